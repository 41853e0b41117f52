#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <charconv>
#include <optional>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

#include "cli/batch.h"
#include "cli/birth_input.h"
#include "cli/chart_sections.h"
#include "cli/choice_names.h"
#include "cli/command_definitions.h"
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
#include "cli/transits_command.h"
#include "cli/year_command.h"
#include "document/dasa_codes.h"
#include "document/tavro_doc.h"

namespace {

// A span of --from and --to (their texts and UT Julian days): refused when it ends before it starts.
void CheckSpan(const std::string& from, double fromJd, const std::string& to, double toJd) {
    if (fromJd > toJd)
        throw InputError("--from", "\"" + from + "\" comes after --to \"" + to + "\"; expected the span's start first");
}

// The longest span of a transit listing, days: a lifetime, which lists some 150,000 transits.
constexpr double kLongestTransitSpan = 120 * 365.25;

DasaListing ReadDasaRequest(const CTavroDoc& document, const SectionArguments& arguments) {
    DasaListing request;
    request.code = ReadDasaCode(arguments.dasa, "--dasa");
    request.levels = arguments.levels;
    if (!arguments.from.empty()) request.fromJd = ReadDasaMoment(document, arguments.from, "--from");
    if (!arguments.to.empty()) request.toJd = ReadDasaMoment(document, arguments.to, "--to");
    if (!arguments.at.empty()) request.atJd = ReadDasaMoment(document, arguments.at, "--at");
    if (!arguments.at.empty() && (request.fromJd || request.toJd))
        throw InputError("--at", "cannot go with --from or --to; give the moment, or the span");
    if (request.fromJd && request.toJd) CheckSpan(arguments.from, *request.fromJd, arguments.to, *request.toJd);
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

// Whether the chart's sections asked for read its analysis; sections that cannot be read are told when the
// request is read, after the chart is cast, as they always were.
bool ChartReadsAnalysis(const SectionArguments& arguments) {
    try {
        return SectionsReadAnalysis(ReadSections(arguments.sections));
    } catch (const InputError&) {
        return true;
    }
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
    table.columns = {"Name", "Other names", "Value", "Meaning"};
    table.jsonRows = "/choices";
    Json list = Json::array();
    for (const NamedChoice& choice : kind.choices) {
        std::string others;
        for (const std::string& other : choice.otherNames) others += (others.empty() ? "" : ", ") + other;
        table.rows.push_back({choice.name, others, std::to_string(choice.value), choice.title});
        list.push_back(JsonObject({{"name", choice.name},
                                   {"other_names", Json(choice.otherNames)},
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
    if (named.positions == "list") return ChoiceList(PositionChoices());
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

// The option table of the runs whose first argument is one subcommand (or none), and what its options are
// read into.
struct CommandLineTable {
    CLI::App app{"Kalomithra Hora on the command line: the charts, dasas and tables of the window as text, JSON or "
                 "CSV",
                 "kalomithra"};
    CommandLineArguments arguments;
    CommandLineArguments made; // the values before any run
    bool inUse = false;        // by a run that has not returned
};

std::unique_ptr<CommandLineTable> MadeTable(std::string_view asked) {
    auto table = std::make_unique<CommandLineTable>();
    CLI::App& app = table->app;
    app.require_subcommand(0, 1); // none: the help
    app.set_version_flag("--version", std::string("kalomithra ") + KH_VERSION, "The program's version");
    app.footer("Run \"kalomithra COMMAND --help\" for a command's options and examples.");
    DefineCommands(app, table->arguments, [asked](std::string_view name) { return name == asked; });
    table->made = table->arguments;
    return table;
}

// The table lent to one run: made once a thread for each subcommand, and read again by each run, the
// values first put back to what the table was made with (a worker of the web service runs thousands of
// requests, and building the table was a tenth of each); a table of its own while the one kept is in use
// by a run that called this one (the service reading the option table).
class LentTable {
public:
    explicit LentTable(std::string_view asked) {
        thread_local std::map<std::string, std::unique_ptr<CommandLineTable>, std::less<>> kept;
        const bool isCommand =
            std::ranges::any_of(CommandDefinitions(), [&](const CommandDefinition& d) { return asked == d.name; });
        std::unique_ptr<CommandLineTable>& table = kept[isCommand ? std::string(asked) : std::string()];
        if (!table) {
            table = MadeTable(asked);
        } else if (table->inUse) {
            m_own = MadeTable(asked);
        } else {
            table->arguments = table->made;
            table->app.clear();
        }
        m_table = m_own ? m_own.get() : table.get();
        m_table->inUse = true;
    }
    ~LentTable() { m_table->inUse = false; }
    LentTable(const LentTable&) = delete;
    LentTable& operator=(const LentTable&) = delete;
    CommandLineTable& operator*() const { return *m_table; }

private:
    std::unique_ptr<CommandLineTable> m_own;
    CommandLineTable* m_table = nullptr;
};

} // namespace

int RunCommandLine(int argc, char** argv, const RunResults& results) {
    IgnoreBrokenPipeSignal();
    std::optional<NoticeTaker> noticeTaker;
    if (results.notice) noticeTaker.emplace(results.notice);
    // The subcommand is the first argument: only its options are built.
    const LentTable table(argc > 1 ? argv[1] : "");
    CLI::App& app = (*table).app;
    CommandLineArguments& arguments = (*table).arguments;
    CommonArguments& common = arguments.common;
    BirthArguments& birth = arguments.birth;
    BatchRequest& batchRequest = arguments.batchRequest;
    CLI::App* chart = app.get_subcommand("chart");
    CLI::App* year = app.get_subcommand("year");
    CLI::App* dasa = app.get_subcommand("dasa");
    CLI::App* panchanga = app.get_subcommand("panchanga");
    CLI::App* ephemeris = app.get_subcommand("ephemeris");
    CLI::App* eclipses = app.get_subcommand("eclipses");
    CLI::App* transits = app.get_subcommand("transits");
    CLI::App* match = app.get_subcommand("match");
    CLI::App* places = app.get_subcommand("places");
    CLI::App* picture = app.get_subcommand("picture");
    CLI::App* batch = app.get_subcommand("batch");
    CLI::App* serve = app.get_subcommand("serve");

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
        Tell(ShownToUser(error.what()), results);
        return kExitBadInput;
    }

    if (app.get_subcommands().empty()) {
        std::cout << app.help();
        return kExitSuccess;
    }

    try {
        if (serve->parsed()) {
            EnsureServer(argv);
            return Serve(arguments.serveArguments);
        }
        if (picture->parsed()) EnsurePictureDrawer(argv, "picture");
        if (!batchRequest.picturesFolder.empty()) EnsurePictureDrawer(argv, "--pictures");
        const OutputFormat format = picture->parsed() ? OutputFormat::kText : ReadOutputFormat(common.format);
        const SectionArguments& dasaArguments = batch->parsed()  ? arguments.batchSections
                                                : chart->parsed() ? arguments.chartSections
                                                : year->parsed()  ? arguments.yearSections
                                                                  : arguments.dasaSections;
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
            Report list = PlacesReport(arguments.placeText, arguments.placesLimit);
            // A CSV is the one table: the count past the limit is told beside it.
            if (const std::size_t more = list.json.at("more"); format == OutputFormat::kCsv && more > 0)
                std::cerr << "kalomithra: places: " << more << " more past --limit " << arguments.placesLimit
                          << '\n';
            Deliver(std::move(list), format, common.output, results);
        } else if (dasa->parsed() && arguments.listDasas) {
            Deliver(DasaList(), format, common.output, results);
        } else if (batch->parsed()) {
            if (batchRequest.jobs == 0)
                batchRequest.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
            CTavroDoc check;
            batchRequest.chart = ReadChartRequest(check, arguments.batchSections);
            if (!batchRequest.picturesFolder.empty())
                batchRequest.picture = ReadPictureRequest(arguments.pictureArguments, arguments.pictureFormat, "", "--picture-format");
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
            if (chart->parsed()) document.m_natalChart.m_bMakesAnalysis = ChartReadsAnalysis(arguments.chartSections);
            CastBirth(document, values);
            SaveBirth(document, birth);
            if (picture->parsed()) {
                // The format's default is the ending of --output, not text.
                const std::string given = picture->get_option("--format")->empty() ? "" : common.format;
                PictureRequest request = ReadPictureRequest(arguments.pictureArguments, given, common.output, "--format");
                // A chart file's birth is named by the file, as the window's title names it.
                if (!birth.file.empty()) request.name = std::filesystem::path(birth.file).stem().string();
                WriteOutput(DrawPicture(document, request), common.output);
                return kExitSuccess;
            }
            Report report;
            if (chart->parsed()) {
                // Text is written from the tables alone, JSON from the JSON alone (a CSV reads the JSON
                // through its table).
                const bool jsonWanted = format != OutputFormat::kText || results.report;
                const bool tablesWanted = format != OutputFormat::kJson || results.report;
                report = ChartReport(document, ReadChartRequest(document, arguments.chartSections), jsonWanted,
                                     tablesWanted);
            } else if (year->parsed()) {
                report = YearReport(document, arguments.age, ReadChartRequest(document, arguments.yearSections, SectionsOf::kYear));
            } else if (match->parsed()) {
                const BirthValues partnerValues = ReadBirth(arguments.partnerBirth, ArgumentStyle::kOption, "partner-");
                CTavroDoc partner;
                CastBirth(partner, partnerValues);
                SaveBirth(partner, arguments.partnerBirth, "partner-");
                report = MatchReport(document, partner, arguments.firstIs == "bridegroom");
            } else if (panchanga->parsed()) {
                report = PanchangaReport(document, arguments.wholeMonth);
            } else if (ephemeris->parsed()) {
                report = EphemerisReport(document);
            } else if (transits->parsed()) {
                const double fromJd = ReadDasaMoment(document, arguments.transitsFrom, "--from");
                const double toJd = arguments.transitsTo.empty() ? fromJd + 365.25
                                                                 : ReadDasaMoment(document, arguments.transitsTo, "--to");
                CheckSpan(arguments.transitsFrom, fromJd, arguments.transitsTo, toJd);
                if (toJd - fromJd > kLongestTransitSpan)
                    throw InputError("--to", "\"" + arguments.transitsTo + "\" lies more than 120 years after --from; "
                                             "expected a shorter span");
                report = TransitsReport(document, fromJd, toJd);
            } else if (eclipses->parsed()) {
                const double fromJd = document.m_natalChart.GetJulianDay();
                const double toJd = arguments.eclipsesTo.empty() ? fromJd + 365.25 : ReadDasaMoment(document, arguments.eclipsesTo, "--to");
                if (toJd < fromJd)
                    throw InputError("--to", "\"" + arguments.eclipsesTo + "\" comes before the start of the search; expected a "
                                             "later date");
                report = EclipsesReport(document, toJd);
            } else {
                // The birth goes into the JSON; the text and CSV hold the periods alone.
                const DasaListing request = ReadDasaRequest(document, arguments.dasaSections);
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
