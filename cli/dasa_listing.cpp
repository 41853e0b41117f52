#include "cli/dasa_listing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "cli/choice_names.h"
#include "cli/cli_errors.h"
#include "cli/moment_text.h"
#include "cli/output_sink.h"
#include "core/body_names.h"
#include "core/julian_day.h"
#include "core/text_format.h"
#include "core/zodiac_names.h"
#include "document/dasa_codes.h"
#include "document/dasa_page_rows.h"
#include "document/document_options.h"
#include "document/tavro_doc.h"

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct ListedPeriod {
    int level;
    CDasaPeriod period;
};
using PeriodVisitor = std::function<void(const ListedPeriod&)>;

// The periods of `level` under the tree's selected chain, each followed by its own sub-periods down to
// the levels asked for, each handed to `visit` as it is found; the span, when given, leaves out the
// periods outside it. Only the chain of the periods being opened is held, and the moments near it.
void ListLevel(CDasaTree& tree, int level, const DasaListing& request, const PeriodVisitor& visit) {
    tree.nLevel = level;
    if (const CalcStatus status = tree.ExpandPeriod(); !status.ok()) throw ComputeError(status.error);
    if (tree.nListedLevel < level) return; // a system that lists fewer levels
    const std::vector<CDasaPeriod> periods(tree.period.begin(), tree.period.begin() + tree.nCount);
    for (int i = 0; i < static_cast<int>(periods.size()); ++i) {
        const CDasaPeriod& period = periods[static_cast<std::size_t>(i)];
        if ((request.fromJd && period.dEndJd < *request.fromJd) || (request.toJd && period.dStartJd > *request.toJd))
            continue;
        visit({level, period});
        if (level + 1 < request.levels) {
            // Nothing before this period is asked for again.
            tree.ForgetMomentsBefore(period.dStartJd);
            tree.nSelected[static_cast<std::size_t>(level)] = i;
            ListLevel(tree, level + 1, request, visit);
        }
    }
}

// The chain running at the moment: the opened periods above, then the running one.
std::vector<ListedPeriod> RunningPeriods(CDasaTree& tree, const DasaListing& request) {
    CLocalDateTime when;
    CivilDateOf(*request.atJd - tree.birth.m_dateTime.m_zone.m_dHours / 24.0, when.m_nYear, when.m_nMonth,
                when.m_nDay, when.m_time.m_dHours, kGregorianCalendar);
    when.m_time.SplitHours();
    when.m_zone = tree.birth.m_dateTime.m_zone;
    const int deepest = request.levels - 1;
    if (const CalcStatus status = tree.FindRunningPeriods(when, deepest); !status.ok() || !tree.bRunningValid)
        throw ComputeError(status.ok() ? "no period of this dasa runs at that moment" : status.error);
    std::vector<ListedPeriod> chain;
    for (int m = 0; m < std::min(deepest, tree.nListedLevel); ++m) chain.push_back({m, tree.running[static_cast<std::size_t>(m)]});
    chain.push_back({tree.nListedLevel, tree.period[static_cast<std::size_t>(tree.nRunningIndex)]});
    return chain;
}

// The periods asked for, each handed to `visit`: those running at the moment, or the listing.
void VisitPeriods(CDasaTree& tree, const DasaListing& request, const PeriodVisitor& visit) {
    tree.nSelected.fill(0);
    if (request.atJd) {
        for (const ListedPeriod& period : RunningPeriods(tree, request)) visit(period);
    } else {
        ListLevel(tree, 0, request, visit);
    }
}

// A moment of a period: its date and time in the birth zone (hours east), and its Julian day; the
// page's date and time, and no day, where the dasa has no moment for it.
Json Bound(const std::string& date, const std::string& time, double zoneEast, double jd) {
    if (std::isfinite(jd)) return Moment(jd, zoneEast);
    return JsonObject({{"date", date}, {"time", time}, {"zone", zoneEast}, {"julian_day", nullptr}});
}

// A Julian day with nine decimals, as "%.9f" writes it (a batch writes some eight hundred a birth).
std::string JulianDayText(double jd) {
    if (!std::isfinite(jd)) return FormatText("%.9f", jd);
    char text[400]; // the longest double in fixed notation fits
    return std::string(text, std::to_chars(text, text + sizeof text, jd, std::chars_format::fixed, 9).ptr);
}

const std::vector<std::string> kPeriodColumns = {"Level",    "Period",          "Start",
                                                 "Start time", "End",           "End time",
                                                 "Start (JD UT)", "End (JD UT)"};

// A lord's whole name in English for the short name or abbreviation the dasa page writes ("Rah" is
// Rahu, "Ar" Aries); a text of no name table, a label, is left as it is.
std::string WholeLordName(const std::string& piece) {
    for (const char* const* table : {g_planetShortNames, g_planetAbbrevs, g_planetShortNamesSanskrit,
                                     g_planetAbbrevsSanskrit, g_planetNamesSanskrit})
        for (int body = 0; body < kNamedBodyCount; ++body)
            if (Trimmed(table[body]) == piece) return g_planetNames[body];
    for (const char* const* table : {g_signAbbrevs, g_signNamesSanskrit})
        for (int sign = 0; sign < kSignCount; ++sign)
            if (Trimmed(table[sign]) == piece) return g_signNames[sign];
    return piece;
}

// A period's name with its lords named whole ("Rahu:Jupiter" for "Rah:Jup"), as every answer names them.
std::string WholePeriodName(const std::string& name) {
    std::string whole;
    for (const std::string& piece : Split(name, ':')) whole += (whole.empty() ? "" : ":") + WholeLordName(piece);
    return whole;
}

// One period in each of the forms the formats write.
struct PeriodForms {
    std::string line;               // text: the dasa page's row, indented by its level
    std::vector<std::string> cells; // the table
    Json json;                      // JSON and CSV
};

PeriodForms FormsOf(const ListedPeriod& item, double zoneEast, bool withTable) {
    const CDasaPeriod& p = item.period;
    const PeriodTexts texts(p);
    const auto& [name, startDate, startTime, endDate, endTime] = texts;
    PeriodForms forms;
    if (withTable) {
        forms.line = std::string(static_cast<std::size_t>(item.level + 1), ' ') + PeriodRowWithTimes(texts);
        forms.cells = {std::to_string(item.level + 1), name, startDate, startTime, endDate, endTime,
                       JulianDayText(p.dStartJd), JulianDayText(p.dEndJd)};
    }
    // The name without the mark of its level that a running chain's upper periods carry (" MD"): the
    // level is a member of its own.
    CDasaPeriod unmarked = p;
    unmarked.MarkLevel(nullptr);
    forms.json = JsonObject({{"level", item.level + 1},
                             {"name", WholePeriodName(unmarked.Name())},
                             {"lord", p.nLord},
                             {"lord_is_body", p.bPlanet},
                             {"start", Bound(startDate, startTime, zoneEast, p.dStartJd)},
                             {"end", Bound(endDate, endTime, zoneEast, p.dEndJd)}});
    return forms;
}

// The dasa calculated, and what stands above its periods: the title and lines of the text, and the
// JSON member without its periods.
struct DasaHead {
    std::string title;
    std::vector<std::string> lines;
    Json json;
    double zoneEast = 0.0;
};

DasaHead StartDasa(CTavroDoc& document, const DasaListing& request) {
    g_nSelectedDasa = request.code;
    g_nDasaCycleOffset = 0;
    if (const CalcStatus status = document.CalculateDasa(); !status.ok()) throw ComputeError(status.error);
    CDasaTree& tree = document.m_dasaTree;
    DasaHead head;
    head.zoneEast = -tree.birth.m_dateTime.m_zone.m_dHours;
    head.title = tree.strName;
    if (!tree.strNote.empty()) head.title += " (" + tree.strNote + ")";
    head.title += ":";
    const std::string year = ChoiceName(YearChoices(), tree.nYearKind);
    const bool daysTyped = tree.nYearKind == kYearUserDefined;
    head.json = {{"code", request.code}, {"name", tree.strName}, {"note", tree.strNote}, {"levels", request.levels},
                 {"year", year}, {"year_days", daysTyped ? Json(tree.dUserYearDays) : Json()}};
    // What the periods were reckoned with, said once above them.
    head.lines.push_back("Ayanamsa " + AyanamsaInForce() + ", " + NodesInForce() + " nodes, " + PositionsInForce() +
                         " positions, " + (daysTyped ? FormatText("%g-day", tree.dUserYearDays) : year) + " years");

    // The balance: the part of the first period still to run at birth.
    tree.nSelected.fill(0);
    tree.nLevel = 0;
    if (const CalcStatus status = tree.ExpandPeriod(); !status.ok()) throw ComputeError(status.error);
    const bool firstListed = tree.nCount > 0 && !(request.toJd && tree.period[0].dStartJd > *request.toJd);
    if (tree.bBalance && !request.atJd && !request.fromJd && firstListed) {
        const CDasaPeriod& first = tree.period[0];
        const double years = tree.dBalance * tree.dYears[0];
        head.lines.push_back(FormatText("Balance at birth: %s, %.4f of its %.4f years (%.4f years) left, until %s",
                                        first.Name().c_str(), tree.dBalance, tree.dYears[0], years,
                                        first.EndDate().c_str()));
        head.json["balance"] = {{"period", first.Name()},
                                {"fraction_left", tree.dBalance},
                                {"years_left", years},
                                {"period_years", tree.dYears[0]},
                                {"until", Bound(first.EndDate(), first.EndTime(), head.zoneEast, first.dEndJd)}};
    } else {
        head.json["balance"] = nullptr;
    }
    if (!request.atJd) head.lines.push_back(std::string(" ") + DasaLevelHeading(0));
    return head;
}

} // namespace

const std::vector<int>& DasaCodes() {
    static const std::vector<int> codes = [] {
        std::vector<int> all;
        for (int code = 0; code < kDasaCodeCount; ++code)
            if (DasaSystemFor(code).code == code) all.push_back(code);
        return all;
    }();
    return codes;
}

std::string DasaSystemName(int code) {
    std::string name = DasaSystemFor(code).title;
    for (std::string_view open : {" of ", " from "})
        if (EndsWith(name, open)) name.resize(name.size() - open.size());
    return name;
}

int ReadDasaCode(const std::string& text, const std::string& argument) {
    int code = -1, used = 0;
    if (std::sscanf(text.c_str(), "%d%n", &code, &used) == 1 && used == static_cast<int>(text.size())) {
        if (std::ranges::find(DasaCodes(), code) != DasaCodes().end()) return code;
        // A number that is no code may still be a system's name ("100", the Shatabdika).
        try {
            return ReadChoice(DasaChoices(), text, argument).value;
        } catch (const InputError&) {
            throw InputError(argument, "\"" + text +
                                           "\" is no dasa system; expected a code 0-12, 25-45 or 60-74, or a "
                                           "name as vimsottari (\"kalomithra dasa --list\" lists them)");
        }
    }
    return ReadChoice(DasaChoices(), text, argument).value;
}

double ReadDasaMoment(const CTavroDoc& document, const std::string& text, const std::string& argument) {
    const CivilMoment moment = ReadIsoMoment(text, argument);
    // In the birth zone (positive west: universal time is local time plus the zone).
    return JulianDay(moment.date.year, moment.date.month, moment.date.day,
                     moment.time.m_dHours + document.m_natalChart.m_dateTime.m_zone.m_dHours, kGregorianCalendar);
}

void AddDasaSection(CTavroDoc& document, const DasaListing& request, Report& report) {
    DasaHead head = StartDasa(document, request);
    ReportTable table;
    table.title = head.title;
    table.lines = std::move(head.lines);
    table.columns = kPeriodColumns;
    table.jsonRows = "/dasa/periods";
    Json periods = Json::array();
    VisitPeriods(document.m_dasaTree, request, [&](const ListedPeriod& item) {
        PeriodForms forms = FormsOf(item, head.zoneEast, report.tablesWanted);
        if (report.tablesWanted) {
            table.lines.push_back(std::move(forms.line));
            table.rows.push_back(std::move(forms.cells));
        }
        periods.push_back(std::move(forms.json));
    });
    head.json["periods"] = std::move(periods);
    if (report.tablesWanted) report.tables.push_back(std::move(table));
    report.json["dasa"] = std::move(head.json);
}

void WriteDasaListing(CTavroDoc& document, const DasaListing& request, Json answer, OutputFormat format,
                      OutputStream& out) {
    DasaHead head = StartDasa(document, request);
    std::string close; // what follows the periods
    if (format == OutputFormat::kText) {
        out.Write(head.title + "\n");
        for (const std::string& line : head.lines) out.Write(line + "\n");
    } else if (format == OutputFormat::kCsv) {
        // The heading of every period's row: the paths of one.
        std::vector<std::string> columns;
        for (const auto& [path, cell] : FlatCells(FormsOf({0, CDasaPeriod{}}, head.zoneEast, false).json))
            columns.push_back(path);
        out.Write(CsvRow(columns));
    } else {
        // The document with no periods yet, cut where they go: the periods are the last member of the
        // last member, each written on a line of its own as it comes.
        head.json["periods"] = Json::array();
        answer["dasa"] = std::move(head.json);
        const std::string whole = answer.dump(2);
        const std::string empty = "\"periods\": []";
        const std::size_t at = whole.rfind(empty);
        out.Write(whole.substr(0, at + empty.size() - 1));
        close = whole.substr(at + empty.size() - 1) + "\n";
    }
    bool first = true;
    VisitPeriods(document.m_dasaTree, request, [&](const ListedPeriod& item) {
        const PeriodForms forms = FormsOf(item, head.zoneEast, format == OutputFormat::kText);
        if (format == OutputFormat::kText) {
            out.Write(forms.line + "\n");
        } else if (format == OutputFormat::kCsv) {
            std::vector<std::string> cells;
            for (auto& [path, cell] : FlatCells(forms.json)) cells.push_back(std::move(cell));
            out.Write(CsvRow(cells));
        } else
            out.Write((first ? "\n      " : ",\n      ") + forms.json.dump());
        first = false;
    });
    if (format == OutputFormat::kJson && !first) out.Write("\n    ");
    out.Write(close);
    out.Finish();
}
