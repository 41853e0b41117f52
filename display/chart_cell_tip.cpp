#include "display/chart_cell_tip.h"

#include "chart/chart.h"
#include "core/body_names.h"
#include "core/zodiac_names.h"
#include "display/chart_draw_state.h"
#include "display/chart_label_text.h"
#include "display/pane_settings.h"
#include "core/sign_longitude_text.h"

const char* SignTipName(int sign) {
    return g_pszSignNames == g_signNamesSanskrit ? g_signNamesSanskrit[sign] : g_signNames[sign];
}

std::string BodyTipLine(const CChart& chart, const CChart* inVarga, int body) {
    std::string line = g_pszPlanetNames[body];
    if (chart.m_bodies[body].m_bRetrograde) line += " (R)";
    if (inVarga) line += "  " + FormatSignLongitude(inVarga->m_bodies[body].m_dLongitude);
    return line;
}

std::string ChartCellTip(CChart& chart, int varga, int pane, int sign) {
    std::string tip = SignTipName(sign);
    // The varga chart holds the longitudes within the varga's signs; a column that cannot be calculated
    // leaves them out.
    const CChart* inVarga = chart.GetVargaChart(varga);
    std::string others;
    for (int body = 0; body < kNamedBodyCount; ++body) {
        if (!g_bPaneShowBody[pane][body]) continue;
        const int source = ArudhaPositionSource(chart, body, varga, pane);
        if (chart.m_vargaSign.Sign(source, varga) != sign) continue;
        if (body >= kLabelledBodies) {
            // An arudha counted from the Sun or Moon is named as the cell labels it.
            others += "\n" + (source == body ? std::string(g_pszPlanetNames[body])
                                             : BodyLabelText(chart, body, pane));
            continue;
        }
        tip += "\n" + BodyTipLine(chart, inVarga, body);
    }
    for (int k = 0; k < kExtraPointCount; ++k)
        if (chart.m_extraName[k] != kNoExtraPoint && chart.m_extraVargaSign[k][varga] == sign)
            others += "\n" + chart.m_extraName[k];
    return tip + others;
}
