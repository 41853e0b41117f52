/*
 * Builds the panchanga report for a chart's date, either for that one day or for the whole month.
 * ComputePanchangaDays fills one day record per day. DayJson turns each record into its entry in
 * the JSON array "days". DaysText formats the text day by day with FormatMonthlyPanchanga and
 * notes any change in the zone's offset between two days. When the chart's zone is its place's
 * zone, each day follows the civil time of that place on its own date.
 */
#include "cli/panchanga_command.h"

#include <algorithm>

#include "cli/chart_sections.h"
#include "cli/cli_errors.h"
#include "cli/report.h"
#include "core/calendar_names.h"
#include "core/civil_time.h"
#include "core/gregorian_calendar.h"
#include "core/julian_day.h"
#include "core/place_zone.h"
#include "core/zodiac_names.h"
#include "document/panchanga_day.h"
#include "document/panchanga_text.h"
#include "document/tavro_doc.h"

namespace {

// The limbs of the day in turn from its moment: each with the moment it ends, none for the one that
// runs on past the day.
Json LimbList(const CLimbEnds& limb, int count, const char* const* names) {
    Json list = Json::array();
    // The loop runs m_nCount + 1 times: m_nCount limbs end within the day and one more runs past
    // it, with a null end. Indices wrap by `count`. For example, with count 30, m_nIndex 29 and
    // m_nCount 1, the entries are 29 and then 0.
    for (int i = 0; i <= limb.m_nCount; ++i) {
        const int index = (limb.m_nIndex + i) % count;
        Json entry = Named(index, names[index]);
        entry["end"] = i < limb.m_nCount ? LocalMoment(limb.m_end[static_cast<std::size_t>(i)]) : Json(nullptr);
        list.push_back(std::move(entry));
    }
    return list;
}

Json Span(const CPanchangaSpan& span) {
    if (!span.m_bKnown) return nullptr;
    return JsonObject({{"start", LocalMoment(span.m_start)}, {"end", LocalMoment(span.m_end)}});
}

template <std::size_t N> Json Spans(const std::array<CPanchangaSpan, N>& spans, int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(Span(spans[static_cast<std::size_t>(i)]));
    return list;
}

Json DayJson(const CPanchangaDay& day) {
    Json karanas = Json::array();
    // Karanas are taken as stored in m_karana, not worked out by wrapping. The loop stops at
    // kMaxKaranaEnds entries whatever m_nKaranaCount says.
    for (int i = 0; i <= day.m_nKaranaCount && i < kMaxKaranaEnds; ++i) {
        const int karana = day.m_karana[static_cast<std::size_t>(i)];
        Json entry = Named(karana, g_karanaNames[karana]);
        entry["end"] = i < day.m_nKaranaCount ? LocalMoment(day.m_karanaEnd[static_cast<std::size_t>(i)]) : Json(nullptr);
        karanas.push_back(std::move(entry));
    }
    Json moonSigns = Json::array();
    // Signs wrap at 12, and each sign that ends takes m_moonSignEnd. With m_nMoonSign 11 and a
    // count of 1, the list is 11, ending then, followed by 0 with a null end.
    for (int i = 0; i <= day.m_nMoonSignCount; ++i) {
        const int sign = (day.m_nMoonSign + i) % 12;
        Json entry = Named(sign, g_signNames[sign]);
        entry["end"] = i < day.m_nMoonSignCount ? LocalMoment(day.m_moonSignEnd) : Json(nullptr);
        moonSigns.push_back(std::move(entry));
    }
    const CLocalDateTime& date = day.m_moment;
    // A rising or setting the day does not have (its flag is false) is written as null, not as a
    // moment.
    return JsonObject({{"date", IsoDate(date.m_nYear, date.m_nMonth, date.m_nDay)},
                       {"weekday", Named(day.m_nWeekday, g_weekdayNames[day.m_nWeekday])},
                       {"sunrise", day.m_bSunrise ? LocalMoment(day.m_sunrise) : Json(nullptr)},
                       {"sunset", day.m_bSunset ? LocalMoment(day.m_sunset) : Json(nullptr)},
                       {"moonrise", day.m_bMoonrise ? LocalMoment(day.m_moonrise) : Json(nullptr)},
                       {"moonset", day.m_bMoonset ? LocalMoment(day.m_moonset) : Json(nullptr)},
                       {"tithi", LimbList(day.m_tithi, kTithiCount, g_tithiNames)},
                       {"nakshatra", LimbList(day.m_nakshatra, kNakshatraCount, g_nakshatraNames)},
                       {"yoga", LimbList(day.m_yoga, kPanchangaYogaCount, g_yogaNames)},
                       {"karana", std::move(karanas)},
                       {"moon_sign", std::move(moonSigns)},
                       {"rahu_kala", Span(day.m_rahuKala)},
                       {"gulika_kala", Span(day.m_gulikaKala)},
                       {"yama_ganda", Span(day.m_yamaGanda)},
                       {"varjya", Spans(day.m_varjya, day.m_nVarjyaCount)},
                       {"durmuhurta", Spans(day.m_durmuhurta, day.m_nDurmuhurtaCount)},
                       {"start_julian_day", day.m_dStartJd},
                       {"end_julian_day", day.m_dEndJd}});
}

// The days' text: a line naming the zone its times are told in, and before a day whose offset differs from
// the day before's (clocks put forward or back between them) a line saying so; then the days.
std::vector<std::string> DaysText(const CChart& chart, const std::vector<CPanchangaDay>& days,
                                  const std::optional<PlaceZone>& followed) {
    // The zone's m_dHours with its sign turned; this value is what OffsetText is given and what
    // consecutive days are compared by.
    const auto zoneEast = [](const CPanchangaDay& day) { return -day.m_moment.m_zone.m_dHours; };
    std::vector<std::string> lines;
    // With no days, there are no lines at all, not even the heading for the zone.
    if (days.empty()) return lines;
    const std::string name = ChartZoneName(chart, followed);
    // A followed zone may change offset within the month, so its heading names the zone. Otherwise
    // the heading gives the first day's fixed offset, plus the zone's name when it has one.
    lines.push_back(followed ? "Times in the civil time of " + followed->zone + " of each day"
                             : "Times in " + OffsetText(zoneEast(days.front())) + (name.empty() ? "" : "  " + name));
    for (std::size_t d = 0; d < days.size(); ++d) {
        // Each day is formatted on its own, then its trailing blank lines are removed so that the
        // days join without extra gaps.
        std::vector<std::string> block = Split(FormatMonthlyPanchanga({days[d]}), '\n');
        while (!block.empty() && block.back().empty()) block.pop_back();
        // Each day's block begins with a blank line; the note of a change goes after it.
        const auto first = std::find_if(block.begin(), block.end(), [](const std::string& line) { return !line.empty(); });
        // Compared with the day before. For example, an offset of 2 the day before and 1 today
        // puts a line "Clocks changed" after today's opening blank line.
        if (d > 0 && zoneEast(days[d]) != zoneEast(days[d - 1]))
            block.insert(first, "Clocks changed: from here " + OffsetText(zoneEast(days[d])) + ", the day before " +
                                    OffsetText(zoneEast(days[d - 1])));
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return lines;
}

} // namespace

Report PanchangaReport(const CTavroDoc& document, bool wholeMonth) {
    const CChart& chart = document.m_natalChart;
    const CLocalDateTime& date = chart.m_dateTime;
    // A whole month has DaysInMonth days, for example 29 for February 2024; otherwise the report
    // covers a single day.
    const int count = wholeMonth ? DaysInMonth(date.m_nMonth, date.m_nYear) : 1;
    // Each day in the civil time of its own date, where the chart's zone is its place's.
    const std::optional<PlaceZone> followed = FollowedChartZone(chart);
    std::vector<CPanchangaDay> days;
    // A failed computation stops the report with a ComputeError carrying the status's message.
    if (const CalcStatus status = ComputePanchangaDays(chart, count, wholeMonth, days, {}, followed); !status.ok())
        throw ComputeError(status.error);

    Report report;
    report.json = SchemaHead("kalomithra-panchanga");
    // AddBirthSection adds the place and zone to the JSON. The tables it adds are then cleared, so
    // the text and CSV hold only the days.
    AddBirthSection(chart, report);
    report.tables.clear(); // the place and zone go into the JSON; the text and CSV hold the days

    ReportTable table;
    table.lines = DaysText(chart, days, followed);
    // The table's rows are tied to the JSON's "/days" entry, which is filled in below.
    table.jsonRows = "/days";
    report.tables.push_back(std::move(table));

    Json list = Json::array();
    for (const CPanchangaDay& day : days) list.push_back(DayJson(day));
    report.json["days"] = std::move(list);
    return report;
}
