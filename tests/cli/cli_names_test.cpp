// Names as users write them: each choice in its common spellings, a misspelling answered with the
// nearest names, a dasa year in days, true or apparent positions named in the answer, the lords of a
// dasa named whole and every varga column labelled, in the JSON and a CSV's heading.
#include <algorithm>

#include "cli/choice_names.h"
#include "cli/cli_errors.h"
#include "picture/chart_picture.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliNamesTest : public CliTest {
protected:
    Json ChartWith(const std::vector<std::string>& options) const {
        return JsonOf(With({"chart"}, kCrowdedBirth, With(options, {}, {"--sections", "bodies", "--format", "json"})));
    }
};

// Each spelling goes to `chart` as a single argument, so "true node" with its space is one value.
// The expected name is the one the birth section writes back in the member that matches the
// option.
TEST_F(CliNamesTest, EveryCommonSpellingOfAChoiceIsTaken) {
    const struct {
        const char* option;
        const char* spelling;
        const char* member;
        const char* name;
    } cases[] = {
        {"--ayanamsa", "krishnamurti", "ayanamsa_name", "krishnamoorthy"},
        {"--ayanamsa", "kp", "ayanamsa_name", "krishnamoorthy"},
        {"--ayanamsa", "true-chitra", "ayanamsa_name", "true-lahiri"},
        {"--ayanamsa", "true-chitrapaksha", "ayanamsa_name", "true-lahiri"},
        {"--ayanamsa", "Yukteswar", "ayanamsa_name", "yukteshwar"},
        {"--houses", "sripati", "houses", "sripathi"},
        {"--houses", "sripathi", "houses", "sripathi"},
        {"--houses", "whole", "houses", "signs"},
        {"--houses", "whole-sign", "houses", "signs"},
        {"--nodes", "true node", "nodes", "true"},
        {"--positions", "apparent", "positions", "apparent"},
        {"--positions", "geometric", "positions", "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.spelling);
        EXPECT_EQ(ChartWith({c.option, c.spelling}).at("birth").at(c.member), c.name);
    }
}

// Every option here goes to `dasa`, including `--houses` and `--positions`, so the misspelling
// must be refused at the moment the option is read. A refusal exits with status 2. Its message
// starts with the program name, the option and the quoted text, points to the option's `list`, and
// ends in a single newline.
TEST_F(CliNamesTest, AMisspellingIsAnsweredWithTheNearestNames) {
    const struct {
        const char* option;
        const char* typed;
        const char* nearest;
    } cases[] = {{"--ayanamsa", "krisnamurt", "did you mean krishnamoorthy"},
                 {"--ayanamsa", "lahri", "did you mean lahiri"},
                 {"--houses", "placidas", "did you mean placidus"},
                 {"--nodes", "meen", "did you mean mean"},
                 {"--positions", "aparent", "did you mean apparent"},
                 {"--year", "savanna", "did you mean savana"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ProgramRun run = Run(With({"dasa"}, kCrowdedBirth, {c.option, c.typed}));
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with(std::string("kalomithra: ") + c.option + ": \"" + c.typed + "\"")) << run.err;
        EXPECT_NE(run.err.find(c.nearest), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(std::string(c.option) + " list"), std::string::npos) << run.err;
        // Exactly one '\n' means the suggestion and the pointer to the list share one line of the
        // error output.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// Dasas, vargas and sections as users write them: in any case, with spaces, hyphens or none, in the
// common transliterations, and a varga by its name.
TEST_F(CliNamesTest, DasasVargasAndSectionsAreTakenAsUsersWriteThem) {
    const struct {
        const char* spelling;
        int code;
    } dasas[] = {{"vimshottari", 0}, {"Vimsottari", 0}, {"VIMSOTTARI DASA", 0}, {"vimshottari-dasha", 0},
                 {"ashtottari", 1},  {"Astottari", 1},  {"chara", 33},          {"Chara Dasa", 33},
                 {"sudasa", 28},     {"Shoola", 38},    {"shula dasa", 38},     {"narayana", 25},
                 // By its code, and by a name that is a number but no code.
                 {"8", 8},           {"100", 8}};
    // Each spelling must cast with one level and report the code from the table above. "8" and
    // "100" must both give code 8.
    for (const auto& c : dasas) {
        SCOPED_TRACE(c.spelling);
        const ProgramRun run =
            Run(With({"dasa"}, kCrowdedBirth, {"--dasa", c.spelling, "--levels", "1", "--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Json::parse(run.out).at("dasa").at("code"), c.code);
    }
    const struct {
        const char* spelling;
        const char* label;
    } vargas[] = {{"d9", "D-9"},
                  {"D9", "D-9"},
                  {"d-9", "D-9"},
                  {"navamsa", "D-9"},
                  {"Navamsha", "D-9"},
                  {"D-10", "D-10 (Trd)"},
                  {"dashamsha", "D-10 (Trd)"},
                  {"drekkana", "D-3 (Trd)"},
                  {"hora", "Hora"},
                  {"shashtiamsa", "D-60 (Trd)"},
                  {"rasi", "D-1"}};
    // Each spelling must give exactly one column, so a name is never widened into several vargas.
    // The label is compared whole, including any "(Trd)" suffix.
    for (const auto& c : vargas) {
        SCOPED_TRACE(c.spelling);
        const Json json = JsonOf(With({"chart"}, kCrowdedBirth,
                                      {"--sections", "vargas", "--vargas", c.spelling, "--format", "json"}));
        ASSERT_EQ(json.at("vargas").at("columns").size(), 1u);
        EXPECT_EQ(json.at("vargas").at("columns").at(0).at("label"), c.label);
    }
    const struct {
        const char* spelling;
        std::vector<std::string> sections;
    } sections[] = {{"Bodies", {"bodies"}},
                    {"BODIES,Houses", {"bodies", "houses"}},
                    {"special lagnas", {"special_lagnas"}},
                    {"Special-Lagnas,upagrahas", {"special_lagnas", "upagrahas"}}};
    // Sections are separated by commas, and each part is folded for case, spaces and hyphens. Only
    // the presence of the named keys is checked, not the absence of others.
    for (const auto& c : sections) {
        SCOPED_TRACE(c.spelling);
        const ProgramRun run =
            Run(With({"chart"}, kCrowdedBirth, {"--sections", c.spelling, "--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json json = Json::parse(run.out);
        for (const std::string& section : c.sections) EXPECT_TRUE(json.contains(section)) << section;
    }
}

// These names match no entry at all, unlike the misspellings above. They get the same one-line
// refusal and exit status 2. The suggestion uses the choice's own capitalised name, as "Navamsa"
// shows.
TEST_F(CliNamesTest, ANameOfNoneIsAnsweredWithTheNearest) {
    const struct {
        std::vector<std::string> options;
        const char* option;
        const char* typed;
        const char* nearest;
    } cases[] = {
        {{"dasa", "--dasa", "vimshotari"}, "--dasa", "vimshotari", "did you mean vimsottari"},
        {{"dasa", "--dasa", "ashtotari"}, "--dasa", "ashtotari", "did you mean ashtottari"},
        {{"chart", "--sections", "bodys"}, "--sections", "bodys", "did you mean bodies"},
        {{"chart", "--sections", "vargas", "--vargas", "navamas"}, "--vargas", "navamas", "did you mean Navamsa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ProgramRun run = Run(With(c.options, kCrowdedBirth, {}));
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with(std::string("kalomithra: ") + c.option + ": \"" + c.typed + "\"")) << run.err;
        EXPECT_NE(run.err.find(c.nearest), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// A picture's chart style or chakra by its names and spellings, read through the table the command line
// reads --chart with.
TEST(ChoiceNames, ChartStylesAndChakrasAsUsersWriteThem) {
    const struct {
        const char* spelling;
        const char* form;
    } cases[] = {{"sudarshana", "sudarsana"},
                 {"Sudarsana Chakra", "sudarsana"},
                 {"chandra kalanala", "chandra-kalanala"},
                 {"Surya-Kalanala", "surya-kalanala"},
                 {"south indian", "south"},
                 {"North", "north"},
                 {"kala chakra", "kalachakra"},
                 {"shoola", "shoola"},
                 {"Sarvatobhadra", "sarvatobhadra"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spelling);
        // `ReadChoice` returns the matched entry, and its value indexes `kPictureForms`. The
        // form's name must then be the same one the `--chart` option takes.
        EXPECT_EQ(kPictureForms[ReadChoice(PictureChoices(), c.spelling).value].name, c.form);
    }
    // Text that is too far from every name is refused with `InputError` rather than read as the
    // nearest form.
    EXPECT_THROW(ReadChoice(PictureChoices(), "sudarsan chakr"), InputError);
}

// Every name and other name of every table reads back as its own choice, or as a choice whose own name
// it is: no spelling of one choice is taken by another.
TEST(ChoiceNames, EveryNameReadsBackAsItsChoice) {
    // The test walks every table of choices and reads back each choice's own name and each of its
    // other names.
    for (const ChoiceKind& kind : NameTables()) {
        SCOPED_TRACE(kind.option);
        for (const NamedChoice& choice : kind.choices) {
            EXPECT_EQ(ReadChoice(kind, choice.name).value, choice.value) << choice.name;
            for (const std::string& other : choice.otherNames) {
                const NamedChoice& read = ReadChoice(kind, other);
                // An other name may fold to the same text as some other choice's own name, using
                // the table's optional word. In that case the own name wins, and the read is
                // accepted.
                const bool anotherOwnName = FoldedChoiceName(read.name, kind.optionalWord) ==
                                            FoldedChoiceName(other, kind.optionalWord);
                EXPECT_TRUE(read.value == choice.value || anotherOwnName)
                    << other << " read as " << read.name;
            }
        }
    }
}

TEST_F(CliNamesTest, AYearTypedInDaysIsAYearOfThatManyDays) {
    // The lambda casts one level of the default dasa with the given `--year` and returns only the
    // `dasa` member, so whole results can be compared.
    const auto dasa = [&](const char* year) {
        return JsonOf(With({"dasa"}, kCrowdedBirth, {"--year", year, "--levels", "1", "--format", "json"})).at("dasa");
    };
    // A day count equal to a named year must give the same JSON as that name, so "360" reads as
    // savana rather than as a user-defined year.
    EXPECT_EQ(dasa("360"), dasa("savana"));
    EXPECT_EQ(dasa("365.24219"), dasa("mean-tropical"));
    for (const double days : {365.25, 365.0, 354.36707}) {
        SCOPED_TRACE(days);
        // `std::to_string` writes six decimals, so 365.25 is passed as "365.250000". The 1e-9
        // tolerance shows the trailing zeros change nothing.
        const Json json = dasa(std::to_string(days).c_str());
        EXPECT_EQ(json.at("year"), "user-defined");
        EXPECT_NEAR(json.at("year_days").get<double>(), days, 1e-9);
        // Vimsottari's second maha dasa after the Sun's is the Moon's, ten years.
        const Json& moon = json.at("periods").at(1);
        EXPECT_EQ(moon.at("name"), "Moon");
        // The Moon's period is ten years, so its length is ten times the days per year. For 365.25
        // that is 3652.5 days between start and end.
        EXPECT_NEAR(moon.at("end").at("julian_day").get<double>() - moon.at("start").at("julian_day").get<double>(),
                    10 * days, 1e-6);
    }
    const ProgramRun text = Run(With({"dasa"}, kCrowdedBirth, {"--year", "365.25", "--levels", "1"}));
    // The second line of the text output is the settings line, and it names a user-defined year by
    // its day count.
    EXPECT_EQ(Lines(text.out).at(1), "Ayanamsa true-lahiri, mean nodes, true positions, 365.25-day years");
}

TEST_F(CliNamesTest, PositionsAreTrueOrApparentAsAskedAndNamedInTheAnswer) {
    // Reference: swetest -bj2437699.4792491086 -ut -p0 -sid1 -fPl (apparent, swetest's default) and the
    // same with -true (Debian swetest 2.10).
    const struct {
        const char* positions;
        double sun;
    } cases[] = {{"apparent", 291.3460282}, {"true", 291.3518043}};
    // The two expected Sun longitudes differ by 291.3518043 − 291.3460282 = 0.0057761 degrees,
    // about 20.8 arcseconds. The 2e-7 tolerance is far tighter than that gap, so each mode must
    // give its own position.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.positions);
        const Json json = ChartWith({"--ayanamsa", "lahiri", "--positions", c.positions});
        EXPECT_EQ(json.at("birth").at("positions"), c.positions);
        EXPECT_NEAR(json.at("bodies").at(1).at("longitude").get<double>(), c.sun, 2e-7);
    }
    // With no `--positions` option, positions default to true.
    EXPECT_EQ(ChartWith({}).at("birth").at("positions"), "true");
    // `--positions apparent` and the preference `TruePositions=0` must produce the same JSON, so
    // the option and the preference set one and the same thing.
    EXPECT_EQ(ChartWith({"--positions", "apparent"}), ChartWith({"--set", "TruePositions=0"}));
    const ProgramRun text = Run(With({"chart"}, kCrowdedBirth, {"--sections", "bodies"}));
    EXPECT_NE(text.out.find("\nPositions      true\n"), std::string::npos) << text.out;
    // `list` used as a value prints the choices rather than casting a chart, and there are two of
    // them.
    const Json list = JsonOf({"chart", "--positions", "list", "--format", "json"});
    EXPECT_EQ(list.at("choices").size(), 2u);
}

TEST_F(CliNamesTest, ADasasLordsAreNamedWhole) {
    // Saturn's maha dasa, Rahu's antardasa and Venus's pratyantardasa run on 1 January 2030.
    const Json periods =
        JsonOf(With({"dasa"}, kCrowdedBirth, {"--at", "2030-01-01", "--levels", "3", "--format", "json"})).at("dasa").at("periods");
    // With `--at`, each level gives only the period running on that date, so three levels give
    // three periods, one per level.
    ASSERT_EQ(periods.size(), 3u);
    EXPECT_EQ(periods[0].at("name"), "Saturn");
    EXPECT_EQ(periods[1].at("name"), "Rahu");
    EXPECT_EQ(periods[2].at("name"), "Venus");
    const Json listing =
        JsonOf(With({"dasa"}, kCrowdedBirth, {"--levels", "2", "--format", "json"})).at("dasa").at("periods");
    const std::vector<std::string> lords = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
    // Every period of the two-level listing must carry one of the nine lords' full names, never a
    // short form.
    for (const Json& period : listing)
        EXPECT_NE(std::ranges::find(lords, period.at("name").get<std::string>()), lords.end()) << period.dump();
}

TEST_F(CliNamesTest, EveryVargaColumnIsLabelledInTheJsonAndTheCsvHeading) {
    const Json all = JsonOf(With({"chart"}, kCrowdedBirth, {"--sections", "vargas", "--vargas", "all", "--format", "json"}));
    const Json& columns = all.at("vargas").at("columns");
    // `all` gives 29 columns, and each one must have a non-empty label.
    ASSERT_EQ(columns.size(), 29u);
    for (const Json& column : columns) EXPECT_FALSE(column.at("label").get<std::string>().empty()) << column.dump();
    // Column 23 is the user's own division. Its label reads "D-N (not set)" until a preference
    // sets the divisor.
    EXPECT_EQ(columns.at(23).at("label"), "D-N (not set)");
    // The composite of the built-in preferences: D-9 of the D-10, in the variant in force.
    EXPECT_EQ(columns.at(24).at("label"), "D-10 (Trd) x D-9");
    // The user's own division, as the preference file sets it.
    const Json custom = JsonOf(With({"chart"}, kCrowdedBirth,
                                    {"--sections", "vargas", "--vargas", "all", "--set", "CustDivSettings.nCustDivN=7",
                                     "--format", "json"}));
    // Setting `CustDivSettings.nCustDivN=7` through `--set` renames the same column to "D-7".
    EXPECT_EQ(custom.at("vargas").at("columns").at(23).at("label"), "D-7");
    const ProgramRun csv = Run(With({"chart"}, kCrowdedBirth, {"--sections", "vargas", "--vargas", "D-1,D-9,D-10", "--format", "csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The CSV heading is `body,name`, followed by one label per requested varga, in the order
    // typed.
    EXPECT_EQ(Lines(csv.out).at(0), "body,name,D-1,D-9,D-10 (Trd)");
}

} // namespace
