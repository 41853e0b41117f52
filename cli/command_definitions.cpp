/*
 * Builds each subcommand of the command line as a CLI11 App and binds every one of its options to
 * a field of a CommandLineArguments. The per-command Add…Command functions combine shared builders
 * for the common options, the calculation choices, the dasa options and the chart-section options,
 * then add their own options and help footer. CommandDefinitions holds the static table of name,
 * description and builder, and DefineCommands adds every subcommand but runs a builder only for
 * names its predicate accepts. Options write straight into the referenced arguments, so those must
 * outlive the App and its parse.
 */
#include "cli/command_definitions.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "cli/chart_sections.h"
#include "cli/dasa_listing.h"
#include "cli/machine_paths.h"

namespace {

// Adds the four options every subcommand shares. `formats` is only the help text of --format; the
// value stays a free string that the run reads and checks later, so a command with other formats
// (picture, transits) passes its own wording.
void AddCommonOptions(CLI::App& command, CommonArguments& common,
                      const std::string& formats = "text (default), json or csv (one table: one section)") {
    command.add_option("--format", common.format, formats)->option_text("FORMAT");
    NamingMachinePath(
        command.add_option("--output", common.output, "Write to FILE, whole or not at all, instead of standard output"))
        ->option_text("FILE");
    NamingMachinePath(command.add_option("--ini", common.ini, "Preferences from FILE instead of the user's tavro.ini"))
        ->option_text("FILE");
    // With MultiOptionPolicy::TakeAll, every repeated --set is collected into `settings` in the
    // order typed. Each stays a raw KEY=VALUE text that is checked only when the preferences are
    // prepared.
    command.add_option("--set", common.settings, "One key of the preference file, as TrueNodes=1 (repeatable)")
        ->option_text("KEY=VALUE")
        ->take_last()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// A whole number from `low` to `high`: a text that is no number is told so, before its range.
CLI::Validator WholeNumber(int low, int high) {
    // The check fails unless from_chars consumes the whole text. "12a" stops early and "+5" is not
    // parsed at all, so both are told they are not a number. A value too large for int sets an
    // error and is told the same way, not as out of range.
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size())
                return "\"" + text + "\" is not a number; expected a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high);
            // Only a fully parsed number reaches the range check. For WholeNumber(1, 256), "300"
            // gives "300 is out of range; expected a whole number from 1 to 256". The empty string
            // returned below is CLI11's sign that the value passed.
            if (value < low || value > high)
                return std::to_string(value) + " is out of range; expected a whole number from " + std::to_string(low) +
                       " to " + std::to_string(high);
            return "";
        },
        "", "whole number");
}

// The calculation choices by name, on every command that casts a chart.
void AddChoiceOptions(CLI::App& command, CommonArguments& common) {
    // These only store the names typed. The value "list" on any of them is answered by
    // RequestedList in command_line.cpp, which lists the choices and stops the run before any
    // chart is cast.
    command.add_option("--ayanamsa", common.named.ayanamsa,
                       "Ayanamsa by name: true-lahiri (default), lahiri, raman, kp, ...; list to list the 22")
        ->option_text("NAME");
    command.add_option("--houses", common.named.houses,
                       "House system by name: equal, sripathi, placidus, ...; list. Each cusp is its house's middle "
                       "(HouseCuspsInMiddle); --set HouseCuspsInMiddle=0 takes cusps as starts, as KP reads Placidus")
        ->option_text("NAME");
    command.add_option("--nodes", common.named.nodes, "Rahu and Ketu from the mean or the true lunar node")
        ->option_text("mean|true");
    command.add_option("--positions", common.named.positions,
                       "True (geometric, the default) or apparent positions (with light-time and aberration, "
                       "as swetest gives by default)")
        ->option_text("true|apparent");
}

// Takes the SectionArguments of the one command, since chart, dasa, year and batch each read into
// their own copy. --year instead goes into the shared named choices. --from and --to stay text
// here because they are read against the birth's zone only after it is cast.
void AddDasaOptions(CLI::App& command, SectionArguments& arguments, CommonArguments& common) {
    command.add_option("--dasa", arguments.dasa, "Dasa system by code (0-74) or name (default vimsottari); list")
        ->option_text("DASA");
    command.add_option("--levels", arguments.levels, "Levels of periods, 1-6 (default 2)")
        ->check(WholeNumber(1, kMaxDasaLevels))
        ->option_text("N");
    command.add_option("--from", arguments.from, "Only periods reaching past this date, YYYY-MM-DD[ HH:MM]")
        ->option_text("MOMENT");
    command.add_option("--to", arguments.to, "Only periods beginning before this date, YYYY-MM-DD[ HH:MM]")
        ->option_text("MOMENT");
    command.add_option("--year", common.named.year,
                       "The dasa's year by name or in days: true-sidereal (default), mean-tropical, savana, 360, "
                       "365.25, ...; list")
        ->option_text("NAME");
}

// The default is written into `sections` before its option is added, so it stands whenever
// --sections is not given. The help lists the section names joined by commas, for example
// "bodies,houses,vargas", with no leading comma because the separator is added only once `all`
// holds something. The dasa options are added too, for the dasa section.
void AddChartOptions(CLI::App& command, SectionArguments& arguments, CommonArguments& common,
                     const std::string& defaultSections) {
    arguments.sections = defaultSections;
    std::string all;
    for (const std::string& name : ChartSectionNames()) all += (all.empty() ? "" : ",") + name;
    command.add_option("--sections", arguments.sections, "Sections, of " + all + ", or all (default " + defaultSections + ")")
        ->option_text("LIST");
    command.add_option("--bodies", arguments.bodies, "shown (the body groups the preferences show) or all (the 105)")
        ->check(CLI::IsMember({"shown", "all"}))
        ->option_text("WHICH");
    command.add_option("--vargas", arguments.vargas,
                       "Varga columns of the vargas section: D-9,D-10,D-60 (also d9, navamsa, ...) or all")
        ->option_text("LIST");
    AddDasaOptions(command, arguments, common);
}

// Options are added in this order: birth, sections, choices, then common. The chart's sections
// default to bodies, houses, karakas and panchanga.
void AddChartCommand(CLI::App& chart, CommandLineArguments& a) {
    AddBirthOptions(chart, a.birth);
    AddChartOptions(chart, a.chartSections, a.common, "bodies,houses,karakas,panchanga");
    AddChoiceOptions(chart, a.common);
    AddCommonOptions(chart, a.common);
    chart.footer("A graha's dignity is counted by the degree ranges of BPHS ch. 3 (Mars's moolatrikona Aries 0-12,\n"
                 "own after), its combustion by the orbs of Surya Siddhanta ch. 9 (Moon 12, Mars 17, Mercury 14 or\n"
                 "12 retrograde, Jupiter 11, Venus 10 or 8 retrograde, Saturn 15 degrees from the Sun).\n"
                 "Examples:\n"
                 "  kalomithra chart --date 1962-02-04 --time 05:00:07.123 --zone +5:30 --place \"New Delhi\" --save birth.tvd\n"
                 "  kalomithra chart --file birth.tvd --sections bodies,vargas --vargas all --format json");
}

// The dasa command reads into dasaSections, not chartSections. Only it and batch add --at, which
// the run refuses alongside --from or --to.
void AddDasaCommand(CLI::App& dasa, CommandLineArguments& a) {
    AddBirthOptions(dasa, a.birth);
    AddDasaOptions(dasa, a.dasaSections, a.common);
    AddChoiceOptions(dasa, a.common);
    dasa.add_option("--at", a.dasaSections.at, "Only the periods running at this moment, YYYY-MM-DD[ HH:MM[:SS]]")
        ->option_text("MOMENT");
    dasa.add_flag("--list", a.listDasas, "List the 49 dasa systems with their codes, and nothing else (--dasa list)");
    AddCommonOptions(dasa, a.common);
    dasa.footer("Examples:\n"
                "  kalomithra dasa --place \"New Delhi\" --date 1962-02-04 --time 05:00:07 --levels 2 --format csv\n"
                "  kalomithra dasa --file birth.tvd --dasa \"chara dasa\" --at \"2030-01-01 14:30\" --levels 3");
}

// --month is a flag, so it sets wholeMonth only when present. The run gives a typed date without a
// time the day's noon.
void AddPanchangaCommand(CLI::App& panchanga, CommandLineArguments& a) {
    AddBirthOptions(panchanga, a.birth);
    panchanga.add_flag("--month", a.wholeMonth, "Every day of the date's month");
    AddChoiceOptions(panchanga, a.common);
    AddCommonOptions(panchanga, a.common);
    panchanga.footer("The time of day may be left out.\nExamples:\n"
                     "  kalomithra panchanga --date 2026-12-12 --place \"New Delhi\"\n"
                     "  kalomithra panchanga --date 2027-01-01 --place Chennai --month --format csv");
}

void AddEphemerisCommand(CLI::App& ephemeris, CommandLineArguments& a) {
    AddBirthOptions(ephemeris, a.birth);
    AddChoiceOptions(ephemeris, a.common);
    AddCommonOptions(ephemeris, a.common);
    ephemeris.footer("The date names the month; the time may be left out.\nExamples:\n"
                     "  kalomithra ephemeris --date 2027-01-01 --place \"New Delhi\"\n"
                     "  kalomithra ephemeris --date 2027-03-01 --place London --format json --output march.json");
}

// --from is required, and CLI11 refuses the run without it. An empty --to is replaced in the run
// by --from plus 365.25 days, and spans over 120 years are refused there.
void AddTransitsCommand(CLI::App& transits, CommandLineArguments& a) {
    AddBirthOptions(transits, a.birth);
    transits.add_option("--from", a.transitsFrom, "From this date, YYYY-MM-DD[ HH:MM], in the birth's zone")
        ->required()
        ->option_text("MOMENT");
    transits.add_option("--to", a.transitsTo, "Until this date, YYYY-MM-DD[ HH:MM] (default: a year on)")
        ->option_text("MOMENT");
    AddChoiceOptions(transits, a.common);
    AddCommonOptions(transits, a.common, "text (default), json or csv");
    transits.footer("Each graha's sign and nakshatra entries (with its stay: the gochara period), its passages over\n"
                    "the natal bodies and house cusps, the stations of Mars to Saturn, and Saturn's Sade Sati (12th,\n"
                    "1st and 2nd from the natal Moon), kantaka (4th) and ashtama (8th), each whole from its first\n"
                    "entry to its last exit across retrogressions; each judged from the natal Moon and lagna\n"
                    "(vedha), by tara, kakshya, natal ashtakavarga and murthi, as the window's transit calendar\n"
                    "counts them: Janma a good tara, Mercury's 10th obstructed by the 7th (Phaladeepika: the 8th),\n"
                    "the bindus differing from BPHS in four places (the manual's Conventions page lists them).\n"
                    "Examples:\n"
                    "  kalomithra transits --date 1962-02-04 --time 05:00:07 --zone +5:30 --place \"New Delhi\" \\\n"
                    "      --from 2027-01-01 --to 2028-01-01\n"
                    "  kalomithra transits --file birth.tvd --from 2027-01-01 --format csv --output transits.csv");
}

// --age is required and checked as a whole number from 0 to 150. The year reads its sections into
// yearSections with only bodies and houses by default.
void AddYearCommand(CLI::App& year, CommandLineArguments& a) {
    AddBirthOptions(year, a.birth);
    year.add_option("--age", a.age, "Completed years of life: the year chart of this birthday")
        ->required()
        ->check(WholeNumber(0, 150))
        ->option_text("N");
    AddChartOptions(year, a.yearSections, a.common, "bodies,houses");
    AddChoiceOptions(year, a.common);
    AddCommonOptions(year, a.common);
    year.footer("The Tajaka options of the preferences choose the year kind, the Muntha and the sunrise chart;\n"
                "the Tithi Pravesha kind is theirs too. The dasa section belongs to the chart command.\n"
                "Examples:\n"
                "  kalomithra year --date 1962-02-04 --time 05:00:07 --zone +5:30 --place \"New Delhi\" --age 64\n"
                "  kalomithra year --file birth.tvd --age 30 --sections bodies,vargas --vargas D-9 --format json");
}

// Eclipses take no calculation choices. The search starts at the birth moment, which the run sets
// to 0:00 when only a date is typed.
void AddEclipsesCommand(CLI::App& eclipses, CommandLineArguments& a) {
    AddBirthOptions(eclipses, a.birth);
    eclipses.add_option("--to", a.eclipsesTo, "Until this date, YYYY-MM-DD[ HH:MM] (default: a year on)")
        ->option_text("MOMENT");
    AddCommonOptions(eclipses, a.common);
    eclipses.footer("The date and time are where the search starts.\nExamples:\n"
                    "  kalomithra eclipses --date 2026-01-01 --place \"New Delhi\" --to 2030-01-01\n"
                    "  kalomithra eclipses --now --place London --format json");
}

void AddMatchCommand(CLI::App& match, CommandLineArguments& a) {
    AddBirthOptions(match, a.birth);
    // The second birth's options take the prefix "partner-", for example --partner-date, and are
    // read into their own BirthArguments.
    AddBirthOptions(match, a.partnerBirth, "partner-");
    AddChoiceOptions(match, a.common);
    match.add_option("--first-is", a.firstIs, "Whose the first birth is: bridegroom (default) or bride")
        ->check(CLI::IsMember({"bridegroom", "bride"}))
        ->option_text("WHO");
    AddCommonOptions(match, a.common);
    match.footer("The table score is the ashta koota total (the gunanka) from the program's table of totals for\n"
                 "the bride's and the bridegroom's nakshatra-sign groups, as the window's matching gives it; the\n"
                 "koota total adds the eight kootas scored one by one by the classical rules, each listed with its\n"
                 "points and maximum. The two may differ. Each partner's Kuja dosha (Mars counted from the lagna,\n"
                 "the Moon and Venus) is given with the cancellations that stand.\n"
                 "Examples:\n"
                 "  kalomithra match --date 1990-05-15 --time 10:15 --place Chennai --save him.tvd \\\n"
                 "      --partner-date 1992-11-02 --partner-time 6:40 --partner-place \"New Delhi\" --partner-save her.tvd\n"
                 "  kalomithra match --file her.tvd --partner-file him.tvd --first-is bride --format json");
}

// The place text is a required positional argument, not an option. PositiveNumber refuses a
// --limit of zero or less.
void AddPlacesCommand(CLI::App& places, CommandLineArguments& a) {
    places.add_option("name", a.placeText,
                      "The place's name or its beginning, with its country or state after a comma if you like")
        ->required();
    places.add_option("--limit", a.placesLimit, "List at most N places (default 25); the rest are counted")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    AddCommonOptions(places, a.common);
    places.footer("The places whose name or other name equals the text come first, then those whose names begin\n"
                  "with it; among equals the most populous first.\n"
                  "Examples:\n  kalomithra places Delhi\n  kalomithra places \"St. Petersburg, Russia\"\n"
                  "  kalomithra places \"San Fran\" --limit 5 --format json");
}

void AddPictureCommand(CLI::App& picture, CommandLineArguments& a) {
    AddBirthOptions(picture, a.birth);
    AddPictureOptions(picture, a.pictureArguments);
    AddChoiceOptions(picture, a.common);
    // The format help names the picture formats. The run ignores the default "text" for this
    // command and takes the ending of --output when --format is absent.
    AddCommonOptions(picture, a.common, "svg, png or pdf (default: the ending of --output, else svg)");
    picture.footer("No display is needed. The birth's data (name, date, time, zone, place and ayanamsa, as the\n"
                   "window's printed chart gives them) stand under or beside the figure unless --no-data.\nExamples:\n"
                   "  kalomithra picture --date 1962-02-04 --time 05:00:07 --zone +5:30 --place \"New Delhi\" \\\n"
                   "      --output rasi.svg\n"
                   "  kalomithra picture --date 1990-05-15 --time 10:15 --place Chennai --chart north --varga D-9 \\\n"
                   "      --size 120mm --theme dark --output navamsa.pdf");
}

void AddBatchCommand(CLI::App& batch, CommandLineArguments& a) {
    // Zero is set before --jobs is added and stands for "one per processor". WholeNumber(1, 256)
    // refuses a typed 0, so zero arises only when --jobs is absent; RunCommandLine then replaces
    // it with hardware_concurrency, at least 1.
    a.batchRequest.jobs = 0; // one per processor, counted only for a batch
    NamingMachinePath(batch.add_option("--input", a.batchRequest.input, "The CSV file (default: standard input)"))
        ->option_text("FILE");
    batch.add_option("--jobs", a.batchRequest.jobs, "Processes that compute (default: one per processor)")
        ->check(WholeNumber(1, 256))
        ->option_text("N");
    AddChartOptions(batch, a.batchSections, a.common, "bodies");
    batch.add_option("--at", a.batchSections.at, "Only the dasa periods running at this moment, YYYY-MM-DD[ HH:MM[:SS]]")
        ->option_text("MOMENT");
    AddChoiceOptions(batch, a.common);
    CLI::Option* pictures =
        NamingMachinePath(batch.add_option("--pictures", a.batchRequest.picturesFolder,
                                           "Also draw each birth's picture into FOLDER, as the picture command draws it"))
            ->option_text("FOLDER");
    AddPictureOptions(batch, a.pictureArguments);
    batch.add_option("--picture-format", a.pictureFormat, "svg (default), png or pdf")->option_text("FORMAT");
    // Each picture option needs --pictures, so giving --chart without a folder is a parse error.
    // The loop must come after AddPictureOptions and --picture-format are added, because
    // get_option throws for an option not yet defined.
    for (const char* option : {"--chart", "--varga", "--size", "--dpi", "--picture-format"})
        batch.get_option(option)->needs(pictures);
    AddCommonOptions(batch, a.common);
    batch.footer("Columns of the header: name,date,time,zone,place or name,date,time,zone,lon,lat.\n"
                 "Examples:\n"
                 "  kalomithra batch --input births.csv --sections bodies,vargas,dasa --vargas all --levels 3\n"
                 "  cat births.csv | kalomithra batch --jobs 4 > charts.jsonl");
}

// Serve takes only its own options, with no birth, choice or common options.
void AddServeCommand(CLI::App& serve, CommandLineArguments& a) {
    AddServeOptions(serve, a.serveArguments);
    serve.footer("GET /v1/COMMAND?date=...&place=... or POST a JSON object of the same options; /openapi.json\n"
                 "describes them. Examples:\n"
                 "  kalomithra serve\n"
                 "  kalomithra serve --bind 0.0.0.0 --port 8000 --workers 8 --timeout 5");
}

} // namespace

// The function-local static is built once, on first call, and every later call returns the same
// vector. Its order is the order the subcommands are added and listed in the help.
const std::vector<CommandDefinition>& CommandDefinitions() {
    static const std::vector<CommandDefinition> definitions = {
        {"chart", "The chart of a birth: the body table and the sections asked for", AddChartCommand},
        {"dasa", "The periods of a dasa system, level under level, with the balance at birth", AddDasaCommand},
        {"panchanga", "The panchanga of a day, or of its month, at a place", AddPanchangaCommand},
        {"ephemeris", "The month's positions and planetary movements at a place", AddEphemerisCommand},
        {"transits", "The transits of a span against a birth: entries, passages, stations and Sade Sati, judged",
         AddTransitsCommand},
        {"year", "The Tajaka year chart of an age and the Tithi Pravesha chart of that year", AddYearCommand},
        {"eclipses", "Solar and lunar eclipses from a date, each marked as seen from the place or not",
         AddEclipsesCommand},
        {"match", "Two births' ashta koota scores out of 36, koota by koota, and Kuja dosha", AddMatchCommand},
        {"places", "Places of the atlas named by a text or whose names begin with it, the place --place takes first",
         AddPlacesCommand},
        {"picture", "A chart or chakra drawn as the window draws it, as SVG, PNG or PDF", AddPictureCommand},
        {"batch", "Births from CSV, one JSON object a line, in input order", AddBatchCommand},
        {"serve", "Every answer of these commands over HTTP, with a page for browsers", AddServeCommand},
    };
    return definitions;
}

void DefineCommands(CLI::App& app, CommandLineArguments& arguments,
                    const std::function<bool(std::string_view name)>& withOptions) {
    // Every subcommand is added, so the top-level help and the parser know all the names. The
    // builder runs only where `withOptions` accepts the name; MadeTable passes a predicate that
    // accepts just the first argument, so at most one subcommand gets options.
    for (const CommandDefinition& definition : CommandDefinitions()) {
        CLI::App* command = app.add_subcommand(definition.name, definition.description);
        if (withOptions(definition.name)) definition.addOptions(*command, arguments);
    }
}
