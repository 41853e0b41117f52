/*
 * Builds the rows of the body table from a chart. ListedBodies picks body numbers from the shown
 * body groups, and BodyPoint and ExtraPoint gather each point's label, position, nakshatra, pada
 * and D-1 and D-9 signs. ListedPoints joins the listed bodies and the named extra points, and
 * LongitudeRowTexts turns one point into its column texts. Every function only reads the chart;
 * which groups are shown and the bhava arudha switch come from process-wide settings.
 */
#include "settings/body_table_rows.h"

#include "chart/chart.h"
#include "core/bodies_to_show.h"
#include "core/body_names.h"
#include "core/calc_options.h"
#include "core/sign_longitude_text.h"
#include "core/vocabulary_names.h"
#include "core/zodiac_names.h"
#include "settings/display_options.h"

namespace {
constexpr int kLimitedBodyEnd = 59; // bodies from here on are left out of the limited tables ...
constexpr int kArudhaBodyLast = 82; // ... but with longitude-based bhava arudhas listed up to here
constexpr int kNavamsaColumn = 1;   // varga column of D-9
} // namespace

std::vector<int> ListedBodies(bool limited) {
    std::vector<int> bodies;
    for (int group = 0; group < kBodyTypeCount; ++group) {
        if (!g_bodyTypeShown[group]) continue;
        for (int body = g_bodyTypeRanges[group].first; body <= g_bodyTypeRanges[group].last; ++body) {
            // Example: with the arudha switch off, bodies 59 and 60 are beyond the limit; with it
            // on, bodies 59..82 stay and only 83 on are beyond. When the table is not limited,
            // every body of a shown group is kept whatever this says.
            const bool beyondLimit =
                body >= kLimitedBodyEnd && !(g_bLongitudeBasedBhavaArudhas && body <= kArudhaBodyLast);
            if (!limited || !beyondLimit) bodies.push_back(body);
        }
    }
    return bodies;
}

std::string BodyLabel(const CChart& chart, int body) {
    std::string label = g_pszPlanetNames[body];
    label += chart.m_bodies[body].m_bRetrograde ? " (R) " : " ";
    // Only bodies 1-8 can hold chara karakas, so any other body gets just its name and the
    // retrograde mark.
    if (body < 1 || body > 8) return label;
    std::string karakas;
    // A planet holding several karakas gets all of their abbreviations, in the order of the
    // chart's karaka slots, joined by "/".
    for (int k = 0; k < chart.m_nCharaKarakas; ++k)
        if (chart.m_charaKaraka[k] == body)
            karakas += (karakas.empty() ? "" : "/") + std::string(g_charaKarakaAbbrevs[k]);
    if (!karakas.empty()) label += "- " + karakas;
    return label;
}

ListedPoint BodyPoint(const CChart& chart, int body) {
    return ListedPoint{BodyLabel(chart, body), chart.m_bodies[body], chart.m_nakshatra[body], chart.m_pada[body],
                       chart.m_vargaSign.Sign(body, 0), chart.m_vargaSign.Sign(body, kNavamsaColumn)};
}

ListedPoint ExtraPoint(const CChart& chart, int extra) {
    // Extra points keep their own position and varga signs, but their nakshatra and pada sit in
    // the chart's body arrays at body numbers from kFirstExtraPointBody on.
    const int body = kFirstExtraPointBody + extra;
    return ListedPoint{chart.m_extraName[extra], chart.m_extraPoint[extra], chart.m_nakshatra[body],
                       chart.m_pada[body], chart.m_extraVargaSign[extra][0],
                       chart.m_extraVargaSign[extra][kNavamsaColumn]};
}

std::vector<ListedPoint> ListedPoints(const CChart& chart, bool limited) {
    std::vector<ListedPoint> points;
    for (int body : ListedBodies(limited)) points.push_back(BodyPoint(chart, body));
    // A slot whose name equals kNoExtraPoint is unused and gets no row.
    for (int extra = 0; extra < kExtraPointCount; ++extra)
        if (chart.m_extraName[extra] != kNoExtraPoint) points.push_back(ExtraPoint(chart, extra));
    return points;
}

std::vector<std::string> LongitudeRowTexts(const ListedPoint& point) {
    // The pada is stored counting from 0, so it is shown plus one. Rasi and navamsa are sign
    // indices into the sign names, and the longitude is written within its sign.
    return {point.label, FormatSignLongitude(point.position.m_dLongitude), g_nakshatraNames[point.nakshatra],
            std::to_string(point.pada + 1), g_pszSignNames[point.rasi], g_pszSignNames[point.navamsa]};
}
