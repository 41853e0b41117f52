// The option dialogs of the Preferences menu over their option globals: OK copies the choice back
// (through the row's conversion where the dialog shows another form), Cancel leaves every option.
#include "shell/dialogs/calculation_option_dlgs.h"

#include <QCheckBox>
#include <QComboBox>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/calc_options.h"
#include "core/option_snapshot.h"
#include "dialog_test_support.h"
#include "shell/dialogs/bhava_chalit_ref_dlg.h"
#include "shell/dialogs/calendar_dlgs.h"
#include "shell/dialogs/font_size_dlg.h"
#include "settings/display_options.h"

namespace {

// Row `row` of the form set to `value`: a combo's index, or a check box on (1) or off (0).
void SetRow(COptionFormDlg& dialog, int row, int value) {
    // Any control that is not a check box is taken to be a combo box, so each row of these forms
    // must be one or the other; a check box is checked only for exactly 1, and any other value
    // unchecks it.
    if (auto* check = qobject_cast<QCheckBox*>(dialog.Control(row)))
        check->setChecked(value == 1);
    else
        static_cast<QComboBox*>(dialog.Control(row))->setCurrentIndex(value);
}

// Reads a row back in the same terms SetRow writes it: 1 or 0 for a check box, the current index
// for a combo. A combo with no current item reads -1, which AnUnshownMahakalaDayIsKept relies on.
int ShownRow(COptionFormDlg& dialog, int row) {
    if (auto* check = qobject_cast<QCheckBox*>(dialog.Control(row))) return check->isChecked() ? 1 : 0;
    return static_cast<QComboBox*>(dialog.Control(row))->currentIndex();
}

// A factory rather than one shared dialog, so that each run of a case builds a fresh form, and
// that form loads the options only after setUp has set them.
template <class Form> std::unique_ptr<COptionFormDlg> Make() {
    return std::make_unique<Form>(nullptr);
}

// One row of one form. shown and chosen are in the row's own terms, a combo index or 0/1, while
// stored and expected are the option's own value. After Cancel, stored must read what it read
// before the run.
struct FormCase {
    const char* name;
    std::function<std::unique_ptr<COptionFormDlg>()> make;
    std::function<void()> setUp; // the options before the run
    int row;
    int shown; // what the row shows for them
    // The value SetRow puts on the row before OK or Cancel.
    int chosen;
    std::function<int()> stored; // the option the row writes, as a number
    int expected;                // its value after OK
};

// Worked rows: in "arudha reference kept", body 13 shows as index 10 and OK on index 10 stores 13
// again. In "ashtakavarga references", a true option shows the check box off, and checking it
// stores false.
const FormCase kForms[] = {
    {"sunrise", Make<CSunriseDlg>, [] { g_nSunriseDefinition = 0; }, 0, 0, 2,
     [] { return g_nSunriseDefinition; }, 2},
    {"continuous special lagnas", Make<CSunriseDlg>, [] { g_bContinuousSpecialLagnas = false; }, 1, 0, 1,
     [] { return int(g_bContinuousSpecialLagnas); }, 1},
    // The mahakala hora's day is shown one lower than WeekdayDefinitionKaala holds it.
    {"mahakala hora", Make<CHoraOptionsDlg>, [] { g_nWeekdayDefinitionKaala = 1; }, 1, 0, 1,
     [] { return g_nWeekdayDefinitionKaala; }, 2},
    {"kaala division", Make<CHoraOptionsDlg>, [] { g_bKaalaInDayNightSeparate = true; }, 2, 1, 0,
     [] { return int(g_bKaalaInDayNightSeparate); }, 0},
    // "Reverse the meaning" is the inverse of AshtakaVargaDefinition.
    {"ashtakavarga references", Make<CAshtakavargaPrefDlg>, [] { g_bAshtakaVargaDefinition = true; }, 6, 0, 1,
     [] { return int(g_bAshtakaVargaDefinition); }, 0},
    {"disputed bindu", Make<CAshtakavargaPrefDlg>, [] { g_abAshtakaVargaCalculation[5] = true; }, 5, 1, 0,
     [] { return int(g_abAshtakaVargaCalculation[5]); }, 0},
    // A reference past Ketu shows as the Bhava Lagna and is stored as body 13.
    {"arudha reference kept", Make<CArudhaPadaDlg>, [] { g_nArudhaBasePlanet = 13; }, 5, 10, 10,
     [] { return g_nArudhaBasePlanet; }, 13},
    {"arudha reference to Bhava Lagna", Make<CArudhaPadaDlg>, [] { g_nArudhaBasePlanet = 2; }, 5, 2, 10,
     [] { return g_nArudhaBasePlanet; }, 13},
    {"arudha reference to Mars", Make<CArudhaPadaDlg>, [] { g_nArudhaBasePlanet = 11; }, 5, 10, 3,
     [] { return g_nArudhaBasePlanet; }, 3},
    {"graha arudha exceptions", Make<CArudhaPadaDlg>, [] { g_bExceptionsInGrahaArudhas = true; }, 4, 1, 0,
     [] { return int(g_bExceptionsInGrahaArudhas); }, 0},
    {"vaiseshikamsa special case", Make<CVaiseshikamsaPrefDlg>, [] { g_nSwarudhaInAmsaBala = 0; }, 12, 0, 5,
     [] { return g_nSwarudhaInAmsaBala; }, 5},
    {"vaiseshikamsa sayanadi", Make<CVaiseshikamsaPrefDlg>, [] { g_bSayanadiBadInAmsaBala = true; }, 9, 1, 0,
     [] { return int(g_bSayanadiBadInAmsaBala); }, 0},
    {"chara karakas", Make<CCharaKarakaDlg>, [] { g_nCharaKarakaDefinition = 0; }, 0, 0, 3,
     [] { return g_nCharaKarakaDefinition; }, 3},
    {"mrityu bhaga region", Make<CMrityuBhagaDlg>, [] { g_nMBLocationPreference = 2; }, 1, 2, 0,
     [] { return g_nMBLocationPreference; }, 0},
    {"pushkara bhaga", Make<CPushkaraBhagaDlg>, [] { g_bPushkaraBhagaJP = true; }, 0, 1, 0,
     [] { return int(g_bPushkaraBhagaJP); }, 0},
    {"node exaltation", Make<CNodeExaltationDlg>, [] { g_bNodalExaltationParasara = false; }, 0, 0, 1,
     [] { return int(g_bNodalExaltationParasara); }, 1},
    {"siddhanta", Make<CSiddhantaDlg>, [] { g_nSiddhanta = 0; }, 0, 0, 1, [] { return g_nSiddhanta; }, 1},
    {"tajaka year", Make<CTajakaOptionsDlg>, [] { g_bTropicalTajaka = false; }, 1, 0, 1,
     [] { return int(g_bTropicalTajaka); }, 1},
    {"muntha rule", Make<CTajakaOptionsDlg>, [] { g_nMunthaPreference = 1; }, 2, 1, 2,
     [] { return g_nMunthaPreference; }, 2},
    {"tithi pravesha months", Make<CTithiPraveshaDlg>, [] { g_bSolarMonthUsedInTP = true; }, 0, 1, 0,
     [] { return int(g_bSolarMonthUsedInTP); }, 0},
    {"solar calendar signs", Make<CSolarCalendarDlg>, [] { g_bSolarYrTrop = false; }, 1, 0, 1,
     [] { return int(g_bSolarYrTrop); }, 1},
    {"solar calendar first sign", Make<CSolarCalendarDlg>, [] { g_nSolarYrSign = 0; }, 0, 0, 9,
     [] { return g_nSolarYrSign; }, 9},
    {"bhava chakra varga", Make<CBhavaChalitRefDlg>, [] { g_nBhavaChartVarga = 0; }, 1, 0, 1,
     [] { return g_nBhavaChartVarga; }, 1},
    {"bhava chakra reference", Make<CBhavaChalitRefDlg>, [] { g_nBhavaChartRef = 2; }, 0, 2, 0,
     [] { return g_nBhavaChartRef; }, 0},
    {"font size", Make<CFontSizeDlg>, [] { g_nFontSizeSelection = 3; }, 0, 3, 7,
     [] { return g_nFontSizeSelection; }, 7},
    {"chart font size", Make<CFontSizeDlg>, [] { g_nChartFontSizeSelection = 3; }, 1, 3, 0,
     [] { return g_nChartFontSizeSelection; }, 0},
};

// Each case runs twice, Cancel and then OK. setUp runs again before each run, so the OK run starts
// from the same option values that the Cancel run had to leave untouched.
TEST(CalculationOptionDialogs, OkStoresTheChoiceAndCancelLeavesIt) {
    const CScopedOptions savedOptions;
    // The two font sizes get their own guards beside savedOptions; the last two rows of kForms
    // write them.
    const CScopedOption<int> fontSize(g_nFontSizeSelection, g_nFontSizeSelection);
    const CScopedOption<int> chartFontSize(g_nChartFontSizeSelection, g_nChartFontSizeSelection);
    for (const FormCase& c : kForms) {
        for (bool ok : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (ok ? " OK" : " Cancel"));
            c.setUp();
            // Read after setUp, so `before` is the value setUp gave. The Cancel run compares
            // against it.
            const int before = c.stored();
            // The driver is queued before RunAndStore opens the modal loop, and it finds the
            // dialog once the dialog is shown. It first checks that the form loaded the option
            // into the row, then changes the row and closes. Capturing c by reference is fine
            // because kForms outlives the run.
            WhenModal<COptionFormDlg>([&c, ok](COptionFormDlg& dialog) {
                EXPECT_EQ(ShownRow(dialog, c.row), c.shown);
                SetRow(dialog, c.row, c.chosen);
                ok ? dialog.accept() : dialog.reject();
            });
            // The form is built here, after setUp, so it sees the option just set. The call's
            // result must match the button that closed it.
            EXPECT_EQ(c.make()->RunAndStore(), ok);
            EXPECT_EQ(c.stored(), ok ? c.expected : before);
        }
    }
}

TEST(CalculationOptionDialogs, AnUnshownMahakalaDayIsKept) {
    // WeekdayDefinitionKaala 0 has no item: the combo shows nothing and OK keeps the value.
    const CScopedOption<int> kaala(g_nWeekdayDefinitionKaala, 0);
    // The combo has no current item, so the row reads -1. OK is pressed without picking anything.
    WhenModal<COptionFormDlg>([](COptionFormDlg& dialog) {
        EXPECT_EQ(ShownRow(dialog, 1), -1);
        dialog.accept();
    });
    // OK still counts as accepted, even though the row holds no choice.
    ASSERT_TRUE(CHoraOptionsDlg(nullptr).RunAndStore());
    EXPECT_EQ(g_nWeekdayDefinitionKaala, 0);
}

// The cases show the packing LunarYrDef = 2 × monthKind + signKind. For example, 5 unpacks to
// month kind 2 and sign kind 1. LunarYrDef() must rebuild the same number, and the first month, 7,
// passes through untouched.
TEST(LunarCalendar, LunarYrDefPacksMonthKindAndSignKind) {
    struct Case {
        int lunarYrDef, monthKind, signKind;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 1}, {4, 2, 0}, {5, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lunarYrDef);
        LunarCalendarMembers members;
        members.FromOptions(c.lunarYrDef, 7);
        EXPECT_EQ(members.m_nMonthKind, c.monthKind);
        EXPECT_EQ(members.m_nSignKind, c.signKind);
        EXPECT_EQ(members.m_nFirstMonth, 7);
        EXPECT_EQ(members.LunarYrDef(), c.lunarYrDef);
    }
}

// Definition 3 unpacks to month kind 1 and sign kind 1, so rows 0 and 1 both show index 1.
// Choosing month kind 2 and sign kind 0 packs to 2 × 2 + 0 = 4 on OK. Sign 11 shows as the first
// month's text, and index 0 stores 0.
TEST(LunarCalendar, OkWritesBothOptionsAndCancelNeither) {
    const CScopedOption<int> definition(g_nLunarYrDef, 3);
    const CScopedOption<int> sign(g_nLunarYrSign, 11);
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        WhenModal<COptionFormDlg>([ok](COptionFormDlg& dialog) {
            SavePicture(dialog, "lunar_calendar_dialog");
            EXPECT_EQ(ShownRow(dialog, 0), 1); // Amanta
            EXPECT_EQ(ShownRow(dialog, 1), 1); // tropical
            // This row is read as a combo directly, because its item text is checked, not only its
            // index.
            auto* firstMonth = static_cast<QComboBox*>(dialog.Control(2));
            EXPECT_EQ(firstMonth->currentText(), "Pisces (Chaitra)");
            SetRow(dialog, 0, 2); // solar months
            SetRow(dialog, 1, 0); // sidereal signs
            firstMonth->setCurrentIndex(0);
            ok ? dialog.accept() : dialog.reject();
        });
        // This dialog is run with RunOnOptions, which reads g_nLunarYrDef and g_nLunarYrSign and
        // writes them back only on OK.
        EXPECT_EQ(CLunarCalendarDlg(nullptr).RunOnOptions(), ok);
        EXPECT_EQ(g_nLunarYrDef, ok ? 4 : 3);
        EXPECT_EQ(g_nLunarYrSign, ok ? 0 : 11);
    }
}

// The reference list has 47 entries without the extended bodies and 71 with them. Reference 5
// stays at index 5 in both lists, so the shorter list is a prefix in that respect.
TEST(BhavaChalitReference, TheBodyListFollowsTheExtendedBodyOption) {
    const CScopedOption<int> reference(g_nBhavaChartRef, 5);
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        const CScopedOption<bool> bodies(g_bExtendedBodies, extended);
        CBhavaChalitRefDlg dialog(nullptr);
        // The reference goes first in m_values; the dialog is filled from these values when shown,
        // not from the global directly.
        dialog.m_values = {g_nBhavaChartRef, 0, 1, 1};
        // Shown without a modal loop, so the combo can be read straight away; reject then closes
        // it.
        dialog.ShowModeless();
        EXPECT_EQ(dialog.ReferenceCombo()->count(), extended ? 71 : 47);
        EXPECT_EQ(dialog.ReferenceCombo()->currentIndex(), 5);
        if (extended) SavePicture(dialog, "bhava_chalit_reference_dialog");
        dialog.reject();
    }
}

} // namespace
