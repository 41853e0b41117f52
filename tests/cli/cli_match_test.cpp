// `kalomithra match`: the table score of two births is the table's entry for the bride's and the
// bridegroom's nakshatra-sign groups, whichever birth is given first; beside it the eight kootas one by
// one with their own total, and each partner's Kuja dosha.
#include "analysis/koota_matching.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliMatchTest : public CliTest {};

const std::vector<std::string> kPartner = {"--partner-date", "1962-02-04", "--partner-time", "05:00:07",
                                           "--partner-place", "New Delhi"};
const std::vector<std::string> kFirst = {"match", "--date", "1990-05-15", "--time", "10:15", "--place", "Chennai"};

TEST_F(CliMatchTest, TheScoreIsTheTablesEntryForTheBrideAndTheBridegroom) {
    // Chennai 1990-05-15 10:15: Moon in Uttarashadha pada 1, Sagittarius (group 26); New Delhi
    // 1962-02-04 05:00: Moon in Uttarashadha pada 4, Capricorn (group 27) (swetest -sid1: 269.71 and 277.02 degrees).
    const struct {
        const char* first;
        int score; // the table's row of the bride, column of the bridegroom
    } cases[] = {{"bridegroom", 19 /* [27][26] */}, {"bride", 18 /* [26][27] */}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const ProgramRun run = Run(With(kFirst, kPartner, {"--first-is", c.first, "--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json json = Json::parse(run.out);
        EXPECT_EQ(json.at("version"), 2);
        const Json& match = json.at("match");
        const bool firstIsBride = std::string(c.first) == "bride";
        const Json& chennai = match.at(firstIsBride ? "bride" : "bridegroom");
        const Json& delhi = match.at(firstIsBride ? "bridegroom" : "bride");
        for (const auto& [partner, pada, group, sign] :
             {std::tuple{&chennai, 1, 26, "Sagittarius"}, std::tuple{&delhi, 4, 27, "Capricorn"}}) {
            EXPECT_EQ(partner->at("nakshatra"), Json({{"index", 20}, {"name", "Uttarashadha"}}));
            EXPECT_EQ(partner->at("pada").at("number"), pada);
            EXPECT_EQ(partner->at("pada").at("name"), std::to_string(pada) + (pada == 1 ? "st" : "th"));
            EXPECT_EQ(partner->at("group").at("index"), group);
            EXPECT_EQ(partner->at("group").at("sign").at("name"), sign);
        }
        const Json& birth = delhi.at("birth");
        EXPECT_EQ(birth.at("date"), "1962-02-04");
        EXPECT_EQ(birth.at("time"), "05:00:07");
        EXPECT_EQ(birth.at("zone"), 5.5);
        EXPECT_NEAR(birth.at("julian_day").get<double>(), 2437699.479247685, 1e-8); // 1962-02-03 23:30:07 UT
        EXPECT_EQ(match.at("score"), c.score);
        EXPECT_EQ(match.at("score"), g_kootaScores[firstIsBride ? 26 : 27][firstIsBride ? 27 : 26]);
        EXPECT_EQ(match.at("maximum"), 36);
        EXPECT_EQ(match.at("level").at("name"), "Average"); // 18 to 21
        EXPECT_TRUE(json.at("units").at("score").get<std::string>().find("table of totals") != std::string::npos);
    }
}

TEST_F(CliMatchTest, TheTextAndTheHelpSayWhichScoreIsWhich) {
    const ProgramRun text = Run(With(kFirst, kPartner, {}));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Table score  19 of 36"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("The eight kootas"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Koota total"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("The table score is the ashta koota total (the gunanka) that the program's table of totals"),
              std::string::npos)
        << text.out;
    const ProgramRun help = Run({"match", "--help"});
    ASSERT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("eight kootas scored one by one"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Kuja dosha"), std::string::npos) << help.out;
}

// A pair worked by hand from the classical koota tables (varna by the sign's element, the groom's at
// least the bride's; vashya classes with Sagittarius human, then a quadruped and Capricorn a quadruped,
// then watery, at 15 degrees; taras counted both ways, Vipat, Pratyak and Naidhana bad; the fourteen
// yonis; natural friendship of the sign lords; gana by the groom's row; bhakoot 2/12, 5/9, 6/8 nil; nadi
// nil for the same nadi), with the Moons of swetest:
//   swetest -b15.5.1990 -ut4:45 -p1 -sid1: Moon 269.7144 = Sagittarius 29.71, Uttarashadha (Chennai)
//   swetest -b2.11.1992 -ut1:10 -p1 -sid1: Moon 282.4577 = Capricorn 12.46, Sravanam (New Delhi)
// Chennai the bridegroom:
//   varna     Vaishya (Cp) / Kshatriya (Sg), the groom higher           1 of 1
//   vashya    Chatushpada (Cp first half) / Chatushpada (Sg second)     2 of 2
//   tara      Sravanam 2nd from Uttarashadha (Sampat), Uttarashadha 27th
//             from Sravanam (Parama Mitra): both good                   3 of 3
//   yoni      Monkey / Mongoose, friends                                3 of 4
//   maitri    Saturn / Jupiter, neutral both ways                       3 of 5
//   gana      Deva bride, Manushya groom                                5 of 6
//   bhakoot   Sg the 12th from Cp                                       0 of 7
//   nadi      Antya / Antya                                             0 of 8   total 17
// Chennai the bride: varna 0 (Kshatriya bride, Vaishya groom), gana 6 (Deva groom), the rest the same:
// total 17.
TEST_F(CliMatchTest, TheEightKootasOfAHandWorkedPair) {
    const std::vector<std::string> bride = {"--partner-date", "1992-11-02", "--partner-time", "6:40",
                                            "--partner-zone", "+5:30", "--partner-place", "New Delhi"};
    const struct {
        const char* first;
        const char* chennaiRole;
        double points[8];
        const char* brideVarna;
    } cases[] = {{"bridegroom", "bridegroom", {1, 2, 3, 3, 3, 5, 0, 0}, "Vaishya"},
                 {"bride", "bride", {0, 2, 3, 3, 3, 6, 0, 0}, "Kshatriya"}};
    const char* const names[8] = {"Varna", "Vashya", "Tara", "Yoni", "Graha maitri", "Gana", "Bhakoot", "Nadi"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const ProgramRun run = Run(With(kFirst, bride, {"--first-is", c.first, "--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json match = Json::parse(run.out).at("match");
        const Json& kootas = match.at("kootas");
        ASSERT_EQ(kootas.size(), 8u);
        double total = 0;
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(names[k]);
            EXPECT_EQ(kootas[k].at("koota"), names[k]);
            EXPECT_EQ(kootas[k].at("points").get<double>(), c.points[k]);
            EXPECT_EQ(kootas[k].at("maximum"), k + 1);
            total += c.points[k];
        }
        EXPECT_EQ(kootas[0].at("bride"), c.brideVarna);
        EXPECT_EQ(kootas[3].at(std::string(c.chennaiRole)), "Mongoose");
        EXPECT_EQ(kootas[4].at(std::string(c.chennaiRole)), "Jupiter");
        EXPECT_EQ(match.at("koota_total").get<double>(), total);
        EXPECT_EQ(total, 17);
    }
}

// A Virgo bride and a Gemini bridegroom are both human (Manava) by vashya, full points; the Moons of
// swetest -b11.1.1990 -ut6:30 -p1 -sid1: 87.89 (Gemini) and -b17.1.1990: 165.49 (Virgo).
TEST_F(CliMatchTest, AVirgoMoonIsHumanByVashya) {
    const ProgramRun run =
        Run({"match", "--date", "1990-01-11", "--time", "12:00", "--place", "New Delhi", "--partner-date",
             "1990-01-17", "--partner-time", "12:00", "--partner-place", "New Delhi", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json match = Json::parse(run.out).at("match");
    const Json& vashya = match.at("kootas").at(1);
    EXPECT_EQ(vashya.at("koota"), "Vashya");
    EXPECT_EQ(vashya.at("bride"), "Manava");
    EXPECT_EQ(vashya.at("bridegroom"), "Manava");
    EXPECT_EQ(vashya.at("points").get<double>(), 2);
}

// Kuja dosha of the same pair, with the lagnas of swetest (-house77.2167,28.6333,E: Ascendant 196.57,
// Libra; -house80.27,13.08,E: 93.44, Cancer) and Mars, Venus and Jupiter of swetest -sid1:
//   New Delhi 1992: Mars 89.49 Gemini, Venus 232.38 Scorpio, Jupiter 160.83 Virgo: Mars the 9th from
//     the lagna, the 6th from the Moon, the 8th from Venus: a dosha that nothing cancels;
//   Chennai 1990: Mars 324.38 Aquarius, Venus 348.75 Pisces, Jupiter 75.76 Gemini: the 8th from the
//     lagna, the 3rd from the Moon, the 12th from Venus, but Mars in Aquarius and in Jupiter's 9th.
TEST_F(CliMatchTest, KujaDoshaOfBothChartsFromTheLagnaTheMoonAndVenus) {
    const std::vector<std::string> bride = {"--partner-date", "1992-11-02", "--partner-time", "6:40",
                                            "--partner-zone", "+5:30", "--partner-place", "New Delhi"};
    const ProgramRun run = Run(With(kFirst, bride, {"--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json match = Json::parse(run.out).at("match");
    const Json& delhi = match.at("bride").at("kuja_dosha");
    const Json& chennai = match.at("bridegroom").at("kuja_dosha");
    const struct {
        const Json* dosha;
        int houses[3];
        bool afflicted[3];
        std::vector<std::string> cancellations;
        bool present;
    } cases[] = {{&delhi, {9, 6, 8}, {false, false, true}, {}, true},
                 {&chennai, {8, 3, 12}, {true, false, true}, {"Mars in Leo or Aquarius", "Mars aspected by Jupiter"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dosha->dump());
        for (int r = 0; r < 3; ++r) {
            const Json& house = c.dosha->at("houses").at(r);
            EXPECT_EQ(house.at("from"), std::vector<std::string>({"Lagna", "Moon", "Venus"})[r]);
            EXPECT_EQ(house.at("house"), c.houses[r]);
            EXPECT_EQ(house.at("afflicted"), c.afflicted[r]);
            EXPECT_TRUE(house.at("excepted").is_null());
        }
        EXPECT_EQ(c.dosha->at("cancellations"), Json(c.cancellations));
        EXPECT_EQ(c.dosha->at("present"), c.present);
    }
    EXPECT_EQ(match.at("kuja_dosha_cancel_each_other"), false);
    EXPECT_EQ(match.at("positions"), "true");
    EXPECT_EQ(match.at("ayanamsa_name"), "true-lahiri");
    const ProgramRun text = Run(With(kFirst, bride, {}));
    EXPECT_NE(text.out.find("Bride: Mars in house 9 from Lagna, 6 from Moon, 8 from Venus; Kuja dosha"),
              std::string::npos)
        << text.out;
}

TEST_F(CliMatchTest, TheCsvIsOneRowOfBothPartnersAndTheScore) {
    const ProgramRun run = Run(With(kFirst, kPartner, {"--format", "csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("bridegroom_birth_date,bridegroom_birth_time,bridegroom_birth_zone,bridegroom_birth_julian_day,bridegroom_place")) << lines[0];
    EXPECT_NE(lines[0].find(",score,maximum,level_index,level_name,kootas_1_koota,kootas_1_bride,"), std::string::npos)
        << lines[0];
    EXPECT_TRUE(lines[0].ends_with(",kootas_8_maximum,koota_total,kuja_dosha_cancel_each_other,ayanamsa_name,nodes,"
                                   "houses,positions"))
        << lines[0];
    EXPECT_NE(lines[1].find(",19,36,1,Average,Varna,"), std::string::npos) << lines[1];
}

} // namespace
