// `kalomithra eclipses`: the eclipses of 2026 and 2027 as the eclipse catalogues list them, each marked
// as seen from New Delhi or not.
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliEclipsesTest : public CliTest {};

TEST_F(CliEclipsesTest, TwoYearsOfEclipsesAtNewDelhi) {
    const ProgramRun run = Run({"eclipses", "--date", "2026-01-01", "--place", "New Delhi", "--to", "2028-01-01",
                                "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json list = Json::parse(run.out).at("eclipses");
    struct Expected {
        const char* date; // of the maximum, Indian time
        const char* name;
        bool seenHere;
    };
    // NASA's Five Millennium Canon: 2026 Feb 17 annular (Antarctica), Mar 3 total lunar, Aug 12 total
    // (Greenland, Iceland, Spain), Aug 28 partial lunar; 2027 Feb 6 annular (South America, Africa),
    // Feb 20 penumbral (Feb 21 in India), Jul 18 penumbral, Aug 2 total (North Africa, Arabia; partial
    // over India), Aug 17 penumbral. A lunar one is seen while the Moon is up in Delhi: the Mar 3 Moon
    // rises eclipsed (about 18:20 IST, the penumbra left near 20:00), the Aug 28 Moon sets near 6:00 IST
    // before the penumbra reaches it (about 6:50), the Feb 21 (4:40 IST) and Jul 18 (21:30 IST) maxima
    // fall in the night, the Aug 17 maximum (12:45 IST) at midday.
    const Expected expected[] = {
        {"2026-02-17", "Annular solar eclipse", false},   {"2026-03-03", "Total lunar eclipse", true},
        {"2026-08-12", "Total solar eclipse", false},     {"2026-08-28", "Partial lunar eclipse", false},
        {"2027-02-06", "Annular solar eclipse", false},   {"2027-02-21", "Penumbral lunar eclipse", true},
        {"2027-07-18", "Penumbral lunar eclipse", true},  {"2027-08-02", "Total solar eclipse", true},
        {"2027-08-17", "Penumbral lunar eclipse", false},
    };
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(expected[i].date);
        const Json& maximum = list[i].at("maximum");
        EXPECT_EQ(maximum.at("date"), expected[i].date);
        EXPECT_EQ(maximum.at("zone"), 5.5);
        EXPECT_EQ(list[i].at("name"), expected[i].name);
        EXPECT_EQ(list[i].at("kind"), std::string(expected[i].name).find("lunar") != std::string::npos ? "lunar" : "solar");
        EXPECT_EQ(list[i].at("seen_here"), expected[i].seenHere);
        // The contacts in their order, the maximum among them.
        const Json& contacts = list[i].at("contacts");
        ASSERT_GE(contacts.size(), 3u);
        bool maximumListed = false;
        for (const Json& contact : contacts) {
            maximumListed |= contact.at("contact") == "Maximum eclipse point" && contact.at("moment") == maximum;
            EXPECT_FALSE(contact.at("contact").get<std::string>().ends_with(" ")) << contact;
        }
        EXPECT_TRUE(maximumListed) << contacts;
    }
    // The table names them whole too.
    const ProgramRun text = Run({"eclipses", "--date", "2026-01-01", "--place", "New Delhi", "--to", "2026-04-01"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("  Annular solar eclipse  "), std::string::npos) << text.out;
}

} // namespace
