#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <optional>
#include <iostream>
#include <thread>

#include "cli/batch.h"
#include "cli/birth_input.h"
#include "cli/chart_sections.h"
#include "cli/choice_names.h"
#include "cli/cli_errors.h"
#include "cli/dasa_listing.h"
#include "cli/eclipses_command.h"
#include "cli/ephemeris_command.h"
#include "cli/match_command.h"
#include "cli/notices.h"
#include "cli/option_settings.h"
#include "cli/output_sink.h"
#include "cli/panchanga_command.h"
#include "cli/picture_command.h"
#include "cli/places_command.h"
#include "cli/serve_command.h"
#include "cli/year_command.h"
#include "document/dasa_codes.h"
#include "document/tavro_doc.h"

namespace {

// What every subcommand takes: the format, the output file and the options.
struct CommonArguments {
    std::string format = "text";
    std::string output;
    std::string ini;
    std::vector<std::string> settings;
    NamedOptions named; // --ayanamsa, --houses, --nodes, --year
};

// What the chart's sections take; the dasa subcommand takes the dasa part.
struct SectionArguments {
    std::string sections;
    std::string bodies = "shown";
    std::string vargas = "D-1,D-9";
    std::string dasa = "vimsottari";
    int levels = 2;
    std::string from, to, at;
};

void AddCommonOptions(CLI::App& command, CommonArguments& common,
                      const std::string& formats = "text (default), json or csv (one table: one section)") {
    command.add_option("--format", common.format, formats)->option_text("FORMAT");
    command.add_option("--output", common.output, "Write to FILE, whole or not at all, instead of standard output")
        ->option_text("FILE");
    command.add_option("--ini", common.ini, "Preferences from FILE instead of the user's tavro.ini")->option_text("FILE");
    command.add_option("--set", common.settings, "One key of the preference file, as TrueNodes=1 (repeatable)")
        ->option_text("KEY=VALUE")
        ->take_last()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// A whole number from `low` to `high`: a text that is no number is told so, before its range.
CLI::Validator WholeNumber(int low, int high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size())
                return "\"" + text + "\" is not a number; expected a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high);
            if (value < low || value > high)
                return std::to_string(value) + " is out of range; expected a whole number from " + std::to_string(low) +
                       " to " + std::to_string(high);
            return "";
        },
        "", "whole number");
}

// The calculation choices by name, on every command that casts a chart.
void AddChoiceOptions(CLI::App& command, CommonArguments& common) {
    command.add_option("--ayanamsa", common.named.ayanamsa,
                       "Ayanamsa by name: true-lahiri (default), lahiri, raman, kp, ...; list to list the 22")
        ->option_text("NAME");
    command.add_option("--houses", common.named.houses, "House system by name: equal, sripathi, placidus, ...; list")
        ->option_text("NAME");
    command.add_option("--nodes", common.named.nodes, "Rahu and Ketu from the mean or the true lunar node")
        ->option_text("mean|true");
}

void AddDasaOptions(CLI::App& command, SectionArguments& arguments, CommonArguments& common) {
    command.add_option("--dasa", arguments.dasa, "Dasa system by code (0-74) or name (default vimsottari); list")
        ->option_text("DASA");
    command.add_option("--levels", arguments.levels, "Levels of periods, 1-6 (default 2)")
        ->check(WholeNumber(1, kMaxDasaLevels))
        ->option_text("N");
    command.add_option("--from", arguments.from, "Only periods reaching past this date, YYYY-MM-DD[ HH:MM]")
        ->option_text("DATE");
    command.add_option("--to", arguments.to, "Only periods beginning before this date, YYYY-MM-DD[ HH:MM]")
        ->option_text("DATE");
    command.add_option("--year", common.named.year,
                       "The dasa's year by name: true-sidereal (default), mean-tropical, savana, ...; list")
        ->option_text("NAME");
}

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
    command.add_option("--vargas", arguments.vargas, "Varga columns of the vargas section: D-9,D-10,D-60 or all")
        ->option_text("LIST");
    AddDasaOptions(command, arguments, common);
}

DasaListing ReadDasaRequest(const CTavroDoc& document, const SectionArguments& arguments) {
    DasaListing request;
    request.code = ReadDasaCode(arguments.dasa, "--dasa");
    request.levels = arguments.levels;
    if (!arguments.from.empty()) request.fromJd = ReadDasaMoment(document, arguments.from, "--from");
    if (!arguments.to.empty()) request.toJd = ReadDasaMoment(document, arguments.to, "--to");
    if (!arguments.at.empty()) request.atJd = ReadDasaMoment(document, arguments.at, "--at");
    if (!arguments.at.empty() && (request.fromJd || request.toJd))
        throw InputError("--at", "cannot go with --from or --to; give the moment, or the span");
    if (request.fromJd && request.toJd && *request.fromJd > *request.toJd)
        throw InputError("--from", "\"" + arguments.from + "\" comes after --to \"" + arguments.to +
                                       "\"; expected the span's start first");
    return request;
}

ChartRequest ReadChartRequest(const CTavroDoc& document, const SectionArguments& arguments,
                              SectionsOf sectionsOf = SectionsOf::kChart) {
    ChartRequest request;
    request.sections = ReadSections(arguments.sections, sectionsOf);
    request.allBodies = arguments.bodies == "all";
    request.vargaColumns = ReadVargaColumns(arguments.vargas);
    request.dasa = ReadDasaRequest(document, arguments);
    return request;
}

Report DasaList() {
    Report report;
    report.json = SchemaNameAndVersion("kalomithra-dasa-systems");
    ReportTable table;
    table.columns = {"Code", "Dasa", "About"};
    table.jsonRows = "/dasa_systems";
    Json systems = Json::array();
    for (int code : DasaCodes()) {
        const DasaSystem& system = DasaSystemFor(code);
        const std::string name = DasaSystemName(code);
        table.rows.push_back({std::to_string(code), name, system.shortText});
        systems.push_back({{"code", code}, {"name", name}, {"about", system.shortText}});
    }
    report.tables.push_back(std::move(table));
    report.json["dasa_systems"] = std::move(systems);
    return report;
}

// The choices of a named option, as `--ayanamsa list` asks.
Report ChoiceList(const ChoiceKind& kind) {
    Report report;
    report.json = SchemaNameAndVersion("kalomithra-choices");
    report.json["option"] = kind.option;
    ReportTable table;
    table.columns = {"Name", "Other name", "Value", "Meaning"};
    table.jsonRows = "/choices";
    Json list = Json::array();
    for (const NamedChoice& choice : kind.choices) {
        table.rows.push_back({choice.name, choice.otherName, std::to_string(choice.value), choice.title});
        list.push_back(JsonObject({{"name", choice.name},
                                   {"other_name", *choice.otherName ? Json(choice.otherName) : Json(nullptr)},
                                   {"value", choice.value},
                                   {"title", choice.title}}));
    }
    report.tables.push_back(std::move(table));
    report.json["choices"] = std::move(list);
    return report;
}

// The list a named option asks for with "list", if one does.
std::optional<Report> RequestedList(const NamedOptions& named, const std::string& dasa) {
    if (named.ayanamsa == "list") return ChoiceList(AyanamsaChoices());
    if (named.houses == "list") return ChoiceList(HouseChoices());
    if (named.nodes == "list") return ChoiceList(NodeChoices());
    if (named.year == "list") return ChoiceList(YearChoices());
    if (dasa == "list") return DasaList();
    return std::nullopt;
}

// A message on one line: the run's name first, line ends made spaces.
std::string OneLine(std::string message) {
    std::replace(message.begin(), message.end(), '\n', ' ');
    return "kalomithra: " + message;
}

void Tell(const std::string& message, const RunResults& results) {
    if (results.message)
        results.message(OneLine(message));
    else
        std::cerr << OneLine(message) << '\n';
}

void Deliver(Report report, OutputFormat format, const std::string& outputPath, const RunResults& results) {
    if (results.report)
        results.report(report);
    else
        WriteOutput(FormatReport(report, format), outputPath);
}

} // namespace

int RunCommandLine(int argc, char** argv, const RunResults& results) {
    IgnoreBrokenPipeSignal();
    std::optional<NoticeTaker> noticeTaker;
    if (results.notice) noticeTaker.emplace(results.notice);
    CLI::App app{"Kalomithra Hora on the command line: the charts, dasas and tables of the window as text, "
                 "JSON or CSV",
                 "kalomithra"};
    app.require_subcommand(0, 1); // none: the help
    app.set_version_flag("--version", std::string("kalomithra ") + KH_VERSION, "The program's version");
    app.footer("Run \"kalomithra COMMAND --help\" for a command's options and examples.");

    CommonArguments common;
    BirthArguments birth;
    SectionArguments chartSections, dasaSections, batchSections, yearSections;

    CLI::App* chart = app.add_subcommand("chart", "The chart of a birth: the body table and the sections asked for");
    AddBirthOptions(*chart, birth);
    AddChartOptions(*chart, chartSections, common, "bodies,houses,karakas,panchanga");
    AddChoiceOptions(*chart, common);
    AddCommonOptions(*chart, common);
    chart->footer("Examples:\n"
                  "  kalomithra chart --date 1962-02-04 --time 05:00:07.123 --zone +5:30 --place \"New Delhi\"\n"
                  "  kalomithra chart --file birth.tvd --sections bodies,vargas --vargas all --format json");

    bool listDasas = false;
    CLI::App* dasa = app.add_subcommand("dasa", "The periods of a dasa system, level under level, with the balance at birth");
    AddBirthOptions(*dasa, birth);
    AddDasaOptions(*dasa, dasaSections, common);
    AddChoiceOptions(*dasa, common);
    dasa->add_option("--at", dasaSections.at, "Only the periods running at this moment, YYYY-MM-DD[ HH:MM[:SS]]")
        ->option_text("MOMENT");
    dasa->add_flag("--list", listDasas, "List the 49 dasa systems with their codes, and nothing else (--dasa list)");
    AddCommonOptions(*dasa, common);
    dasa->footer("Examples:\n"
                 "  kalomithra dasa --place \"New Delhi\" --date 1962-02-04 --time 05:00:07 --levels 2 --format csv\n"
                 "  kalomithra dasa --file birth.tvd --dasa \"chara dasa\" --at \"2030-01-01 14:30\" --levels 3");

    bool wholeMonth = false;
    CLI::App* panchanga = app.add_subcommand("panchanga", "The panchanga of a day, or of its month, at a place");
    AddBirthOptions(*panchanga, birth);
    panchanga->add_flag("--month", wholeMonth, "Every day of the date's month");
    AddChoiceOptions(*panchanga, common);
    AddCommonOptions(*panchanga, common);
    panchanga->footer("The time of day may be left out.\nExamples:\n"
                      "  kalomithra panchanga --date 2026-12-12 --place \"New Delhi\"\n"
                      "  kalomithra panchanga --date 2027-01-01 --place Chennai --month --format csv");

    CLI::App* ephemeris = app.add_subcommand("ephemeris", "The month's positions and planetary movements at a place");
    AddBirthOptions(*ephemeris, birth);
    AddChoiceOptions(*ephemeris, common);
    AddCommonOptions(*ephemeris, common);
    ephemeris->footer("The date names the month; the time may be left out.\nExamples:\n"
                      "  kalomithra ephemeris --date 2027-01-01 --place \"New Delhi\"\n"
                      "  kalomithra ephemeris --date 2027-03-01 --place London --format json --output march.json");

    int age = 0;
    CLI::App* year = app.add_subcommand("year", "The Tajaka year chart of an age and the Tithi Pravesha chart of that year");
    AddBirthOptions(*year, birth);
    year->add_option("--age", age, "Completed years of life: the year chart of this birthday")
        ->required()
        ->check(WholeNumber(0, 150))
        ->option_text("N");
    AddChartOptions(*year, yearSections, common, "bodies,houses");
    AddChoiceOptions(*year, common);
    AddCommonOptions(*year, common);
    year->footer("The Tajaka options of the preferences choose the year kind, the Muntha and the sunrise chart;\n"
                 "the Tithi Pravesha kind is theirs too. The dasa section belongs to the chart command.\n"
                 "Examples:\n"
                 "  kalomithra year --date 1962-02-04 --time 05:00:07 --zone +5:30 --place \"New Delhi\" --age 64\n"
                 "  kalomithra year --file birth.tvd --age 30 --sections bodies,vargas --vargas D-9 --format json");

    std::string eclipsesTo;
    CLI::App* eclipses = app.add_subcommand("eclipses", "Solar and lunar eclipses from a date, each marked as seen from the place or not");
    AddBirthOptions(*eclipses, birth);
    eclipses->add_option("--to", eclipsesTo, "Until this date, YYYY-MM-DD[ HH:MM] (default: a year on)")
        ->option_text("DATE");
    AddCommonOptions(*eclipses, common);
    eclipses->footer("The date and time are where the search starts.\nExamples:\n"
                     "  kalomithra eclipses --date 2026-01-01 --place \"New Delhi\" --to 2030-01-01\n"
                     "  kalomithra eclipses --now --place London --format json");

    BirthArguments partnerBirth;
    std::string firstIs = "bridegroom";
    CLI::App* match = app.add_subcommand("match", "Two births' ashta koota score out of 36 and its level");
    AddBirthOptions(*match, birth);
    AddBirthOptions(*match, partnerBirth, "partner-");
    AddChoiceOptions(*match, common);
    match->add_option("--first-is", firstIs, "Whose the first birth is: bridegroom (default) or bride")
        ->check(CLI::IsMember({"bridegroom", "bride"}))
        ->option_text("WHO");
    AddCommonOptions(*match, common);
    match->footer("The score is the ashta koota total (the gunanka) from the program's table of totals for the\n"
                  "bride's and the bridegroom's nakshatra-sign groups: the eight kootas are not scored one by one,\n"
                  "so no per-koota scores are given.\n"
                  "Examples:\n"
                  "  kalomithra match --file him.tvd --partner-file her.tvd\n"
                  "  kalomithra match --date 1990-05-15 --time 10:15 --place Chennai --partner-date 1992-11-02 \\\n"
                  "      --partner-time 6:40 --partner-place \"New Delhi\" --first-is bride --format json");

    std::string placeText;
    CLI::App* places = app.add_subcommand("places", "Places of the atlas whose names begin with a text");
    places->add_option("name", placeText, "The beginning of the place's name")->required();
    AddCommonOptions(*places, common);
    places->footer("Examples:\n  kalomithra places Delhi\n  kalomithra places \"San Fran\" --format json");

    PictureArguments pictureArguments;
    CLI::App* picture =
        app.add_subcommand("picture", "A chart or chakra drawn as the window draws it, as SVG, PNG or PDF");
    AddBirthOptions(*picture, birth);
    AddPictureOptions(*picture, pictureArguments);
    AddChoiceOptions(*picture, common);
    AddCommonOptions(*picture, common, "svg, png or pdf (default: the ending of --output, else svg)");
    picture->footer("No display is needed. Examples:\n"
                    "  kalomithra picture --date 1962-02-04 --time 05:00:07 --zone +5:30 --place \"New Delhi\" \\\n"
                    "      --output rasi.svg\n"
                    "  kalomithra picture --date 1990-05-15 --time 10:15 --place Chennai --chart north --varga D-9 \\\n"
                    "      --size 120mm --output navamsa.pdf");

    BatchRequest batchRequest;
    batchRequest.jobs = 0; // one per processor, counted only for a batch
    CLI::App* batch = app.add_subcommand("batch", "Births from CSV, one JSON object a line, in input order");
    batch->add_option("--input", batchRequest.input, "The CSV file (default: standard input)")->option_text("FILE");
    batch->add_option("--jobs", batchRequest.jobs, "Processes that compute (default: one per processor)")
        ->check(WholeNumber(1, 256))
        ->option_text("N");
    AddChartOptions(*batch, batchSections, common, "bodies");
    batch->add_option("--at", batchSections.at, "Only the dasa periods running at this moment, YYYY-MM-DD[ HH:MM[:SS]]")
        ->option_text("DATE");
    AddChoiceOptions(*batch, common);
    std::string pictureFormat;
    CLI::Option* pictures =
        batch->add_option("--pictures", batchRequest.picturesFolder,
                          "Also draw each birth's picture into FOLDER, as the picture command draws it")
            ->option_text("FOLDER");
    AddPictureOptions(*batch, pictureArguments);
    batch->add_option("--picture-format", pictureFormat, "svg (default), png or pdf")->option_text("FORMAT");
    for (const char* option : {"--chart", "--varga", "--size", "--dpi", "--picture-format"})
        batch->get_option(option)->needs(pictures);
    AddCommonOptions(*batch, common);
    batch->footer("Columns of the header: name,date,time,zone,place or name,date,time,zone,lon,lat.\n"
                  "Examples:\n"
                  "  kalomithra batch --input births.csv --sections bodies,vargas,dasa --vargas all --levels 3\n"
                  "  cat births.csv | kalomithra batch --jobs 4 > charts.jsonl");

    ServeArguments serveArguments;
    CLI::App* serve = app.add_subcommand("serve", "Every answer of these commands over HTTP, with a page for browsers");
    AddServeOptions(*serve, serveArguments);
    serve->footer("GET /v1/COMMAND?date=...&place=... or POST a JSON object of the same options; /openapi.json\n"
                  "describes them. Examples:\n"
                  "  kalomithra serve\n"
                  "  kalomithra serve --bind 0.0.0.0 --port 8000 --workers 8 --timeout 5");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        if (!results.options) return app.exit(help);
        results.options(app);
        return kExitSuccess;
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        Tell(error.what(), results);
        return kExitBadInput;
    }

    if (app.get_subcommands().empty()) {
        std::cout << app.help();
        return kExitSuccess;
    }

    try {
        if (serve->parsed()) {
            EnsureServer(argv);
            return Serve(serveArguments);
        }
        if (picture->parsed()) EnsurePictureDrawer(argv, "picture");
        if (!batchRequest.picturesFolder.empty()) EnsurePictureDrawer(argv, "--pictures");
        const OutputFormat format = picture->parsed() ? OutputFormat::kText : ReadOutputFormat(common.format);
        const SectionArguments& dasaArguments = batch->parsed()  ? batchSections
                                                : chart->parsed() ? chartSections
                                                : year->parsed()  ? yearSections
                                                                  : dasaSections;
        if (std::optional<Report> list = RequestedList(common.named, dasaArguments.dasa)) {
            Deliver(std::move(*list), format, common.output, results);
            return kExitSuccess;
        }
        for (std::string& setting : SettingsOfNamedOptions(common.named, ReadDasaCode(dasaArguments.dasa, "--dasa")))
            common.settings.push_back(std::move(setting));
        if (batch->parsed() && format != OutputFormat::kJson && common.format != "text")
            throw InputError("--format", "batch writes JSON lines; expected json");
        PrepareOptions(common.ini, common.settings);
        if (places->parsed()) {
            Deliver(PlacesReport(placeText), format, common.output, results);
        } else if (dasa->parsed() && listDasas) {
            Deliver(DasaList(), format, common.output, results);
        } else if (batch->parsed()) {
            if (batchRequest.jobs == 0)
                batchRequest.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
            CTavroDoc check;
            batchRequest.chart = ReadChartRequest(check, batchSections);
            if (!batchRequest.picturesFolder.empty())
                batchRequest.picture = ReadPictureRequest(pictureArguments, pictureFormat, "", "--picture-format");
            if (results.batch)
                results.batch(batchRequest);
            else
                RunBatch(batchRequest, common.output);
        } else {
            // A panchanga is of a day: its time is the day's noon unless given.
            const bool typedDate = !birth.now && birth.file.empty() && birth.time.empty();
            if ((panchanga->parsed() || ephemeris->parsed()) && typedDate) birth.time = "12:00";
            if (eclipses->parsed() && typedDate) birth.time = "0:00";
            const BirthValues values = ReadBirth(birth);
            CTavroDoc document;
            CastBirth(document, values);
            if (picture->parsed()) {
                // The format's default is the ending of --output, not text.
                const std::string given = picture->get_option("--format")->empty() ? "" : common.format;
                const PictureRequest request = ReadPictureRequest(pictureArguments, given, common.output, "--format");
                WriteOutput(DrawPicture(document, request), common.output);
                return kExitSuccess;
            }
            Report report;
            if (chart->parsed()) {
                report = ChartReport(document, ReadChartRequest(document, chartSections));
            } else if (year->parsed()) {
                report = YearReport(document, age, ReadChartRequest(document, yearSections, SectionsOf::kYear));
            } else if (match->parsed()) {
                const BirthValues partnerValues = ReadBirth(partnerBirth, ArgumentStyle::kOption, "partner-");
                CTavroDoc partner;
                CastBirth(partner, partnerValues);
                report = MatchReport(document, partner, firstIs == "bridegroom");
            } else if (panchanga->parsed()) {
                report = PanchangaReport(document, wholeMonth);
            } else if (ephemeris->parsed()) {
                report = EphemerisReport(document);
            } else if (eclipses->parsed()) {
                const double fromJd = document.m_natalChart.GetJulianDay();
                const double toJd = eclipsesTo.empty() ? fromJd + 365.25 : ReadDasaMoment(document, eclipsesTo, "--to");
                if (toJd < fromJd)
                    throw InputError("--to", "\"" + eclipsesTo + "\" comes before the start of the search; expected a "
                                             "later date");
                report = EclipsesReport(document, toJd);
            } else {
                // The birth goes into the JSON; the text and CSV hold the periods alone.
                const DasaListing request = ReadDasaRequest(document, dasaSections);
                Report head;
                head.json = SchemaHead("kalomithra-dasa");
                AddBirthSection(document.m_natalChart, head);
                if (results.report) {
                    // Taken whole, its periods held rather than written as they come.
                    AddDasaSection(document, request, head);
                    results.report(head);
                    return kExitSuccess;
                }
                OutputStream out(common.output);
                WriteDasaListing(document, request, std::move(head.json), format, out);
                return kExitSuccess;
            }
            Deliver(std::move(report), format, common.output, results);
        }
    } catch (const InputError& error) {
        Tell(error.what(), results);
        return kExitBadInput;
    } catch (const std::exception& error) {
        Tell(error.what(), results);
        return kExitComputeFailure;
    }
    return kExitSuccess;
}
