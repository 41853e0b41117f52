/*
 * Lunar and solar calendar preference dialogs. The lunar dialog edits three members: the month
 * kind, the sign kind and the first month. FromOptions splits these out of g_nLunarYrDef and
 * g_nLunarYrSign, and LunarYrDef packs them back once the dialog is accepted. The solar dialog
 * binds g_nSolarYrSign and g_bSolarYrTrop directly.
 */
#include "shell/dialogs/calendar_dlgs.h"

#include <string>

#include "core/calc_options.h"
#include "core/calendar_names.h"
#include "core/zodiac_names.h"
#include "shell/help_topics.h"

namespace {

// "Aries (Vaisakha)" ... "Pisces (Chaitra)": the sign the Sun stands in and the lunar month it names.
std::vector<const char*> FirstMonthItems() {
    // The texts are built once and kept static, so the c_str pointers handed out stay valid on
    // every later call.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> items;
        for (int sign = 0; sign < kSignCount; ++sign)
            items.push_back(std::string(g_signNames[sign]) + " (" + g_lunarMonthNames[sign] + ")");
        return items;
    }();
    std::vector<const char*> items;
    for (const std::string& text : texts) items.push_back(text.c_str());
    return items;
}

const std::vector<const char*> kSignKinds = {"Sidereal signs", "Tropical signs"};

} // namespace

void LunarCalendarMembers::FromOptions(int lunarYrDef, int lunarYrSign) {
    // g_nLunarYrDef packs two choices: the month kind is the value divided by 2, and the odd
    // values 1, 3 and 5 mean tropical signs (1). For example, 3 gives month kind 1 with tropical
    // signs, and 4 gives month kind 2 with sidereal signs.
    m_nMonthKind = lunarYrDef / 2;
    m_nSignKind = lunarYrDef == 1 || lunarYrDef == 3 || lunarYrDef == 5 ? 1 : 0;
    m_nFirstMonth = lunarYrSign;
}

KH_DIALOG_HELP(CLunarCalendarDlg, "preferences.html");

CLunarCalendarDlg::CLunarCalendarDlg(QWidget* parent)
    : COptionFormDlg(parent, "Lunar Calendar Options",
                     {IntOption("Months",
                                {"Suklanta: from full moon to full moon", "Amanta: from new moon to new moon",
                                 "Solar: from the Sun's sign change"},
                                m_nMonthKind),
                      IntOption("Signs", kSignKinds, m_nSignKind),
                      IntOption("First month of the year", FirstMonthItems(), m_nFirstMonth)}) {}

// The members are loaded from the globals before the dialog runs, and the globals are written only
// when RunAndStore returns true, so cancelling leaves them unchanged.
bool CLunarCalendarDlg::RunOnOptions() {
    FromOptions(g_nLunarYrDef, g_nLunarYrSign);
    if (!RunAndStore()) return false;
    g_nLunarYrSign = m_nFirstMonth;
    g_nLunarYrDef = LunarYrDef();
    return true;
}

KH_DIALOG_HELP(CSolarCalendarDlg, "preferences.html");

CSolarCalendarDlg::CSolarCalendarDlg(QWidget* parent)
    : COptionFormDlg(
          parent, "Solar Calendar Options",
          {IntOption("First sign of the year", {g_signNames, g_signNames + kSignCount}, g_nSolarYrSign),
           FlagOption("Signs", kSignKinds, g_bSolarYrTrop)}) {}
