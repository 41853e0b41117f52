#include "cli/dasa_listing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "cli/choice_names.h"
#include "cli/cli_errors.h"
#include "cli/moment_text.h"
#include "core/julian_day.h"
#include "core/text_format.h"
#include "document/dasa_codes.h"
#include "document/dasa_page_rows.h"
#include "document/document_options.h"
#include "document/tavro_doc.h"

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Letters and digits in lower case, "dasa" left out, and a title's open "of " or "from " end.
std::string FoldedName(std::string_view name) {
    if (EndsWith(name, "of ")) name.remove_suffix(3);
    if (EndsWith(name, "from ")) name.remove_suffix(5);
    std::string folded;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto at = folded.find("dasa"); at != std::string::npos; at = folded.find("dasa")) folded.erase(at, 4);
    return folded;
}

struct ListedPeriod {
    int level;
    CDasaPeriod period;
};

// The periods of `level` under the tree's selected chain, each followed by its own sub-periods down to
// the levels asked for; the span, when given, leaves out the periods outside it.
void ListLevel(CDasaTree& tree, int level, const DasaListing& request, std::vector<ListedPeriod>& out) {
    tree.nLevel = level;
    if (const CalcStatus status = tree.ExpandPeriod(); !status.ok()) throw ComputeError(status.error);
    if (tree.nListedLevel < level) return; // a system that lists fewer levels
    const std::vector<CDasaPeriod> periods(tree.period.begin(), tree.period.begin() + tree.nCount);
    for (int i = 0; i < static_cast<int>(periods.size()); ++i) {
        const CDasaPeriod& period = periods[static_cast<std::size_t>(i)];
        if ((request.fromJd && period.dEndJd < *request.fromJd) || (request.toJd && period.dStartJd > *request.toJd))
            continue;
        out.push_back({level, period});
        if (level + 1 < request.levels) {
            tree.nSelected[static_cast<std::size_t>(level)] = i;
            ListLevel(tree, level + 1, request, out);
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

Json Bound(const std::string& date, const std::string& time, double jd) {
    return JsonObject({{"date", date}, {"time", time}, {"julian_day", std::isnan(jd) ? Json(nullptr) : Json(jd)}});
}

// A Julian day with nine decimals, as "%.9f" writes it (a batch writes some eight hundred a birth).
std::string JulianDayText(double jd) {
    if (!std::isfinite(jd)) return FormatText("%.9f", jd);
    char text[400]; // the longest double in fixed notation fits
    return std::string(text, std::to_chars(text, text + sizeof text, jd, std::chars_format::fixed, 9).ptr);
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
    } else {
        const std::string wanted = FoldedName(text);
        for (int candidate : DasaCodes())
            if (!wanted.empty() && FoldedName(DasaSystemFor(candidate).title) == wanted) return candidate;
    }
    throw InputError(argument, "\"" + text + "\" is no dasa system; expected a code 0-12, 25-45 or 60-74, or a "
                                             "name as vimsottari (\"kalomithra dasa --list\" lists them)");
}

double ReadDasaMoment(const CTavroDoc& document, const std::string& text, const std::string& argument) {
    const CivilMoment moment = ReadIsoMoment(text, argument);
    // In the birth zone (positive west: universal time is local time plus the zone).
    return JulianDay(moment.date.year, moment.date.month, moment.date.day,
                     moment.time.m_dHours + document.m_natalChart.m_dateTime.m_zone.m_dHours, kGregorianCalendar);
}

void AddDasaSection(CTavroDoc& document, const DasaListing& request, Report& report) {
    g_nSelectedDasa = request.code;
    g_nDasaCycleOffset = 0;
    if (const CalcStatus status = document.CalculateDasa(); !status.ok()) throw ComputeError(status.error);
    CDasaTree& tree = document.m_dasaTree;
    tree.nSelected.fill(0);

    std::vector<ListedPeriod> listed;
    if (request.atJd) {
        listed = RunningPeriods(tree, request);
    } else {
        ListLevel(tree, 0, request, listed);
    }

    std::string title = tree.strName;
    if (!tree.strNote.empty()) title += " (" + tree.strNote + ")";
    const std::string year = ChoiceName(YearChoices(), tree.nYearKind);
    Json dasa = {{"code", request.code}, {"name", tree.strName}, {"note", tree.strNote}, {"levels", request.levels},
                 {"year", year}};

    ReportTable table;
    table.title = title + ":";
    // What the periods were reckoned with, said once above them.
    table.lines.push_back("Ayanamsa " + AyanamsaInForce() + ", " + NodesInForce() + " nodes, " + year + " years");
    // The balance: the part of the first period still to run at birth.
    const auto first = std::ranges::find_if(listed, [](const ListedPeriod& p) { return p.level == 0; });
    if (tree.bBalance && !request.atJd && !request.fromJd && first != listed.end()) {
        const double years = tree.dBalance * tree.dYears[0];
        table.lines.push_back(FormatText("Balance at birth: %s, %.4f of its %.4f years (%.4f years) left, until %s",
                                         first->period.Name().c_str(), tree.dBalance, tree.dYears[0], years,
                                         first->period.EndDate().c_str()));
        dasa["balance"] = {{"period", first->period.Name()},
                           {"fraction_left", tree.dBalance},
                           {"years_left", years},
                           {"period_years", tree.dYears[0]},
                           {"until", Bound(first->period.EndDate(), first->period.EndTime(), first->period.dEndJd)}};
    } else {
        dasa["balance"] = nullptr;
    }
    if (!request.atJd) table.lines.push_back(std::string(" ") + DasaLevelHeading(0));
    table.columns = {"Level", "Period", "Start", "Start time", "End", "End time", "Start (JD UT)", "End (JD UT)"};
    Json periods = Json::array();
    for (const ListedPeriod& item : listed) {
        const CDasaPeriod& p = item.period;
        const PeriodTexts texts(p);
        const auto& [name, startDate, startTime, endDate, endTime] = texts;
        const std::string row = PeriodRowWithTimes(texts);
        if (report.tablesWanted) {
            table.lines.push_back(std::string(static_cast<std::size_t>(item.level + 1), ' ') + row);
            table.rows.push_back({std::to_string(item.level + 1), name, startDate, startTime, endDate, endTime,
                                  JulianDayText(p.dStartJd), JulianDayText(p.dEndJd)});
        }
        periods.push_back(JsonObject({{"level", item.level + 1},
                                      {"name", name},
                                      {"lord", p.nLord},
                                      {"lord_is_body", p.bPlanet},
                                      {"start", Bound(startDate, startTime, p.dStartJd)},
                                      {"end", Bound(endDate, endTime, p.dEndJd)},
                                      {"row", row}}));
    }
    dasa["periods"] = std::move(periods);
    if (report.tablesWanted) report.tables.push_back(std::move(table));
    report.json["dasa"] = std::move(dasa);
}
