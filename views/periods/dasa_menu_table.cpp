/*
 * Holds the context-menu tables of the dasa page: three pages of dasa entries (nakshatra, rasi and
 * other), each pairing a dasa code with its menu text, plus the year-kind items. DasaMenuEntries
 * picks a page's table by number, and DasaMenuText gives an entry's text, swapping in a
 * Mudda/Vimsottari label in one mode. Each table's order is the menu order, not the code order,
 * and separators carry kDasaMenuSeparator in place of a code. In the texts, '&' marks the mnemonic
 * letter and "&&" shows a single ampersand.
 */
#include "views/periods/dasa_menu_table.h"

#include "core/calc_options.h"

namespace {
// Short name used in the tables below.
constexpr int kSep = kDasaMenuSeparator;

constexpr DasaMenuEntry kNakshatraPage[] = {
    {0, "&Vimsottari dasa"},
    {1, "&Ashtottari dasa"},
    {2, "&Kalachakra dasa"},
    {3, "&Yogini dasa"},
    {kSep, ""},
    {4, "&Dwisaptati sama dasa"},
    {5, "Shat&trimsa sama dasa"},
    {6, "D&wadasottari dasa"},
    {7, "C&haturaseeti sama dasa"},
    {8, "&Sataabdika dasa"},
    {9, "S&hodasottari dasa"},
    {10, "&Panchottari dasa"},
    {11, "Shashti&hayani dasa"},
    {12, "Sapta&rshi nakshatra dasa (as in the traditional texts)"},
};

// Codes on this page start at 25; "&&" shows as one "&".
constexpr DasaMenuEntry kRasiPage[] = {
    {25, "&Narayana dasa (rasi && vargas)"},
    {26, "&Lagnamsaka dasa"},
    {27, "&Padanaathaamsa dasa"},
    {28, "&Sudasa"},
    {29, "&Drigdasa"},
    {30, "&Lagna Kendradi Rasi dasa"},
    {31, "&AK Kendradi Rasi dasa"},
    {32, "&Trikona dasa"},
    {33, "C&hara dasa (Parasara)"},
    {34, "Chara dasa (second variant, in the commentaries)"},
    {35, "Chara dasa (third variant, in the commentaries)"},
    {36, "&Yogardha dasa"},
    {37, "&Paryaaya dasas (3 types)"},
    {kSep, ""},
    {38, "&Shoola dasa (of all houses)"},
    {39, "N&iryaana shoola dasa"},
    {40, "&Brahma dasa"},
    {41, "&Sthira dasa"},
    {42, "Mandooka dasa of D-11 (first variant, in the commentaries)"},
    {43, "Mandooka dasa (second variant, in the commentaries)"},
    {44, "Na&vamsa dasa"},
    {45, "&Varnada dasa"},
};

// The menu order is not numeric: code 74 stands before 64, and 73 after 68.
constexpr DasaMenuEntry kOtherPage[] = {
    {60, "&Moola dasa"},
    {61, "&Naisargika dasa"},
    {62, "&Tara dasa"},
    {63, "&Kaala dasa"},
    {74, "&Chakra dasa"},
    {64, "&AK Kendradi Graha dasa"},
    {kSep, ""},
    {65, "&Patyayini dasa"},
    {66, "&Sudarsana Chakra dasa"},
    {67, "&Buddhi gati dasa (Agni purana)"},
    {68, "&Rasi-Bhukta Vimsottari (RBV) dasa"},
    {73, "&Karaka dasa"},
    {kSep, ""},
    {69, "&Tithi Ashtottari dasa"},
    {70, "Yoga &Vimsottari dasa"},
    {71, "&Karana Chaturaseeti sama dasa"},
    {72, "Tithi &Yogini dasa"},
};

// Year kinds are grouped by type of year, not by number: 0, 7, 6, 3, 1, 4, 2.
constexpr YearMenuEntry kYearItems[] = {
    {0, "&Mean tropical solar year (365.24219 days)"},
    {7, "&True tropical solar year (Sun traversing 360 deg tropically)"},
    {kSep, ""},
    {6, "&Mean sidereal solar year (365.256364 days)"},
    {3, "&True sidereal solar year (Sun traversing 360 deg sidereally)"},
    {kSep, ""},
    {1, "&Savana year (360 days)"},
    {4, "Year with 360 &tithis"},
    {kSep, ""},
    {2, "&User defined year (n days)"},
};
} // namespace

// Any page number other than 1 or 2 gives the nakshatra page.
std::span<const DasaMenuEntry> DasaMenuEntries(int page) {
    switch (page) {
    case 1:
        return kRasiPage;
    case 2:
        return kOtherPage;
    default:
        return kNakshatraPage;
    }
}

std::span<const YearMenuEntry> YearMenuEntries() {
    return kYearItems;
}

const char* DasaMenuText(const DasaMenuEntry& entry, int mode) {
    constexpr int kTajakaMode = 1, kVimsottari = 0;
    // The label changes only for code 0 in mode 1, and only while Vimsottari's seed is taken from
    // the natal chart.
    if (entry.code == kVimsottari && mode == kTajakaMode && g_bUseDasaSeedFromNatalInTajaka[kVimsottari])
        return "Mudda/Vimsottari dasa";
    return entry.text;
}
