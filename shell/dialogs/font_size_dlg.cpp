/*
 * Offers two choice rows bound straight to the font-size globals: the overall size and the chart
 * fonts' size relative to the rest. The combo index is the stored value, so 3 is "Standard" in the
 * first row and "Same level" in the second.
 */
#include "shell/dialogs/font_size_dlg.h"

#include "settings/display_options.h"
#include "shell/help_topics.h"

KH_DIALOG_HELP(CFontSizeDlg, "preferences.html");

CFontSizeDlg::CFontSizeDlg(QWidget* parent)
    : COptionFormDlg(parent, "Size of the fonts used",
                     {IntOption("Size of all the fonts",
                                {"Much smaller", "Even Smaller", "Smaller", "Standard", "Bigger",
                                 "Even bigger", "Much bigger", "Biggest"},
                                g_nFontSizeSelection),
                      IntOption("Fonts in the charts, compared with the others",
                                {"Make them very much smaller", "Make them much smaller", "Make them smaller",
                                 "Same level", "Make them bigger", "Make them much bigger",
                                 "Make them very much bigger"},
                                g_nChartFontSizeSelection)}) {}
