/*
 * Holds the constant command tables of the chart views' menus and adds the shared popups to a
 * given QMenu. The tables are handed out as spans, so the views' handlers can map a command id
 * back to its view, varga column or picture and resolution factor. The Add functions create each
 * submenu through AddCommand. They enable entries from what the click hit and check them against
 * the per-pane globals g_nPaneBodyView and g_nPaneDisplayMode and against g_bShowInCharts. Table
 * order is menu order.
 */
#include "display/chart_menu_entries.h"

#include <QMenu>

#include "core/bodies_to_show.h"
#include "core/zodiac_names.h"
#include "display/chart_captions.h"
#include "display/chart_commands.h"
#include "display/menu_commands.h"
#include "display/pane_picture_command.h"
#include "settings/display_options.h"

namespace {

// The higher vargas' command ids do not run on from the plain vargas. Each id therefore carries
// the column the handler must use.
constexpr VargaCommand kHigherVargas[] = {{kCmdVargaD40, 17}, {kCmdVargaD45, 18},  {kCmdVargaD60, 19},
                                          {kCmdVargaD81, 20}, {kCmdVargaD108, 21}, {kCmdVargaD144, 22}};

// Indexed by BodyView value and sized kBodyViewCount, so BodyViewCommands can return a span of
// that fixed extent. An "&" marks the letter Qt underlines as the entry's shortcut.
constexpr ViewCommand kBodyViews[kBodyViewCount] = {
    {kCmdStandardView, "Standard view"},
    {kCmdStandardWithArudhas, "Standard view with graha arudhas"},
    {kCmdUpagrahaView, "&Upagraha view"},
    {kCmdGrahaArudhaView, "&Graha arudha view"},
    {kCmdDualGrahaArudhaView, "&Dual graha arudha view"},
    {kCmdChandraArudhaView, "&Chandra arudha view (from Moon)"},
    {kCmdSuryaArudhaView, "&Surya arudha view (from Sun)"},
    {kCmdVarnadaView, "&Varnada view"},
    {kCmdCharaKarakaView, "&Chara Karaka view"},
    {kCmdSpecialLagnaView, "&Special lagna view"},
};
// Indexed by the same group number as g_bShowInCharts and kOptionalBodyCommands, so the three stay
// in step.
constexpr const char* kOptionalBodyTexts[kShowInChartsCount] = {"Nodes (Rahu and Ketu)",
                                                                "Uranus, Neptune and Pluto",
                                                                "Arudha Lagna",
                                                                "Other Arudhas",
                                                                "Hora Lagna",
                                                                "Ghati Lagna (Ghatika Lagna)",
                                                                "Sree Lagna",
                                                                "Bhrigu Bindu",
                                                                "Pranapada Lagna",
                                                                "Maandi",
                                                                "Gulika"};
// HighlightNeedsSign splits these entries into those enabled by a sign hit and those enabled by a
// planet hit.
constexpr ViewCommand kHighlights[] = {
    {kCmdHighlightArgala, "having &argala on this rasi"},
    {kCmdHighlightVirodhargala, "having &virodhargala on this rasi"},
    {kCmdHighlightGrahaDrishti, "&aspected by this planet (graha drishti)"},
    {kCmdHighlightPlanetRasiDrishti, "aspected by this planet (&rasi drishti)"},
    {kCmdHighlightRasiDrishti, "aspected by this rasi (&rasi drishti)"},
    {kCmdHighlightOwned, "&owned by this planet"},
    {kCmdHighlightMoolatrikona, "which is &moolatrikona of this planet"},
    {kCmdHighlightExalted, "where this planet is &exalted"},
    {kCmdHighlightDebilitated, "where this planet is &debilitated"},
};
constexpr ViewCommand kRelations[] = {
    {kCmdPermanentRelations, "&Permanent relationships of this planet"},
    {kCmdTemporaryRelations, "&Temporary relationships of this planet"},
    {kCmdCompoundRelations, "&Compound relationships of this planet"},
};

// The last field is the resolution factor LayOutChartPicture multiplies by. The as-on-screen 300
// dpi entry uses kScreenPicture300Dpi and the two book entries use kBookPicture300Dpi, matching
// the test in PictureDotsPerInch.
constexpr PictureCommand kPictures[] = {
    {kCmdPictureAsOnScreen, "as a picture (as it is on the screen now)", ChartPicture::kAsOnScreen, kScreenPicture},
    {kCmdPicture300DpiAsOnScreen, "as a 300 dpi picture (as it is on the screen now)", ChartPicture::kAsOnScreen,
     kScreenPicture300Dpi},
    {kCmdPictureSouthNorth, "as a picture (south-north styles)", ChartPicture::kSouthNorth, kScreenPicture},
    {kCmdPicture300DpiSouthNorth, "as a 300 dpi picture for books (south-north styles)", ChartPicture::kSouthNorth,
     kBookPicture300Dpi},
    {kCmdPictureRasiNavamsa, "as a picture (Rasi-Navamsa)", ChartPicture::kRasiNavamsa, kScreenPicture},
    {kCmdPicture300DpiRasiNavamsa, "as a 300 dpi picture for books (Rasi-Navamsa)", ChartPicture::kRasiNavamsa,
     kBookPicture300Dpi},
};

} // namespace

std::span<const PictureCommand> PictureCommands() {
    return kPictures;
}

void AddCopyChartEntries(QMenu& menu, bool rasiNavamsa) {
    QMenu* copy = menu.addMenu("&Copy chart");
    AddCommand(*copy, "as &text to clipboard (current chart style)", kCmdCopyChartText);
    AddCommand(*copy, "as text to clipboard (south-north-east styles)", kCmdCopyChartTextAllStyles);
    copy->addSeparator();
    // The two rasi-navamsa pictures are skipped unless `rasiNavamsa` is set; every other picture
    // is always listed.
    for (const PictureCommand& entry : kPictures)
        if (rasiNavamsa || entry.picture != ChartPicture::kRasiNavamsa) AddCommand(*copy, entry.text, entry.command);
    // The save entry goes on the parent menu, not inside "Copy chart".
    AddSavePictureEntry(menu);
}

std::span<const VargaCommand> HigherVargaCommands() {
    return kHigherVargas;
}

std::string VargaEntryText(int column) {
    return g_vargaNames[column] + " (" + VargaLabel(column) + ")";
}

std::span<const ViewCommand, kBodyViewCount> BodyViewCommands() {
    return kBodyViews;
}

std::span<const ViewCommand> HighlightCommands() {
    return kHighlights;
}

std::span<const ViewCommand> RelationCommands() {
    return kRelations;
}

bool HighlightNeedsSign(int command) {
    return command == kCmdHighlightArgala || command == kCmdHighlightVirodhargala ||
           command == kCmdHighlightRasiDrishti;
}

// The submenu is returned so the caller can add more entries to it.
QMenu* AddRelationEntries(QMenu& menu, bool planetHit) {
    QMenu* relations = menu.addMenu("Relationships");
    for (const ViewCommand& entry : kRelations) AddCommand(*relations, entry.text, entry.command, planetHit);
    return relations;
}

void AddHighlightEntries(QMenu& menu, bool planetHit, bool signHit) {
    QMenu* highlight = menu.addMenu("&Highlight rasi(s)");
    // Argala, virodhargala and the sign's rasi drishti are enabled by `signHit`; all other entries
    // by `planetHit`.
    for (const ViewCommand& entry : kHighlights)
        AddCommand(*highlight, entry.text, entry.command,
                   HighlightNeedsSign(entry.command) ? signHit : planetHit);
}

void AddBodyViewEntries(QMenu& menu, int pane, std::span<const int> presets, std::span<const int> groups) {
    QMenu* views = menu.addMenu("Choose a view (which bodies to show)");
    // Each preset indexes kBodyViews, so it must be below kBodyViewCount. Only the preset equal to
    // the pane's current view is checked.
    for (const int preset : presets)
        Check(AddCommand(*views, kBodyViews[preset].text, kBodyViews[preset].command),
              g_nPaneBodyView[pane] == preset);
    QMenu* optional = views->addMenu("Optional bodies in standard view");
    // Each group indexes the text table, kOptionalBodyCommands and g_bShowInCharts, so it must be
    // below kShowInChartsCount.
    for (const int group : groups)
        Check(AddCommand(*optional, kOptionalBodyTexts[group], kOptionalBodyCommands[group]),
              g_bShowInCharts[group]);
}

void AddDisplayModeEntries(QMenu& menu, int pane) {
    QMenu* mode = menu.addMenu("Chart display mode");
    // If the pane's mode is neither value, neither entry is checked.
    Check(AddCommand(*mode, "&Automatic (Natal, Tajaka etc)", kCmdAutomatic),
          g_nPaneDisplayMode[pane] == kAutomaticChart);
    Check(AddCommand(*mode, "&Natal chart only", kCmdNatalOnly), g_nPaneDisplayMode[pane] == kNatalChartOnly);
}
