/*
 * Runs the marriage-matching command. The dialog asks for the other person's nakshatra, pada and
 * role. The native's Moon nakshatra and pada come from the natal chart. OnMatchingScore computes a
 * koota score out of 36 and reports it with its level name in a message box. The partner's
 * nakshatra and pada are kept in two globals, so the next run starts from the last answer.
 */
#include "shell/dialogs/matching_dlg.h"

#include <QComboBox>
#include <QString>
#include <iterator>

#include "analysis/koota_matching.h"
#include "chart/chart.h"
#include "core/vocabulary_names.h"
#include "core/zodiac_names.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "shell/dialogs/star_list_search.h"
#include "shell/help_topics.h"

// The last partner entered. These are read into the dialog and written back only after a run that
// is accepted with both choices made.
int g_nMatchingPartnerNakshatra = 0;
int g_nMatchingPartnerPada = 0;

namespace {

constexpr int kFemale = 2; // gender code of the chart

} // namespace

KH_DIALOG_HELP(CMatchingDlg, "dialogs.html");

// The nakshatra row comes first, so Control(0) below is its combo, which is made searchable.
CMatchingDlg::CMatchingDlg(QWidget* parent)
    : COptionFormDlg(parent, "Horoscope Matching for Marriage",
                     {IntOption("Nakshatra of the other person",
                                {std::begin(g_nakshatraNames), std::end(g_nakshatraNames)}, m_nNakshatra),
                      IntOption("Pada", {"First", "Second", "Third", "Fourth"}, m_nPada),
                      IntOption("The other person is the", {"Bride", "Bridegroom"}, m_nRole)}) {
    MakeStarListSearchable(static_cast<QComboBox*>(Control(0)));
}

void OnMatchingScore(CTavroDoc& document, QWidget* parent) {
    const CChart& natal = document.m_natalChart;
    const int nativeNakshatra = natal.m_nakshatra[kMoon];
    const int nativePada = natal.m_pada[kMoon];
    CMatchingDlg dialog(parent);
    dialog.m_nNakshatra = g_nMatchingPartnerNakshatra;
    dialog.m_nPada = g_nMatchingPartnerPada;
    // The role defaults to the other sex: a female native makes the other person the bridegroom
    // (index 1).
    dialog.m_nRole = natal.m_nGender == kFemale ? 1 : 0;
    // A cancel, or a nakshatra or pada left unselected (-1), ends the command before the globals
    // or the score are touched.
    if (!dialog.RunAndStore() || dialog.m_nNakshatra < 0 || dialog.m_nPada < 0) return;
    g_nMatchingPartnerNakshatra = dialog.m_nNakshatra;
    g_nMatchingPartnerPada = dialog.m_nPada;
    const bool partnerIsBridegroom = dialog.m_nRole == 1;
    const int score = ComputeKootaScore(partnerIsBridegroom, dialog.m_nNakshatra, dialog.m_nPada,
                                        nativeNakshatra, nativePada);
    const QString text = QString::asprintf(
        "Native: %s (%s pada)\n%s: %s (%s pada)\n\nGunanka score after matching ashta koota (group of eight "
        "factors) = %d (out of 36).\n\nThe level of match (below average/average/fair/good/excellent) = "
        "%s.\n\n"
        "Please note that this thumbrule is a coarse indicator. You may want to\nconsult a good astrologer "
        "to "
        "verify subjective factors manually.",
        g_nakshatraNames[nativeNakshatra], g_houseOrdinals[nativePada],
        partnerIsBridegroom ? "Bridegroom" : "Bride", g_nakshatraNames[dialog.m_nNakshatra],
        g_houseOrdinals[dialog.m_nPada], score, g_kootaMatchLevelNames[KootaMatchLevel(score)]);
    MessageBox(parent, text.toStdString(), "Result of Horoscope Matching for Marriage");
}
