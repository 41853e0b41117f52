/*
 * Registers the information and strength panes with the shell's view registry. Each pane type is
 * paired with a string that repeats its class name and with the one shared help page of the
 * tables. The registry can reach a pane through this call only once it has been listed here.
 */
#include "views/info/info_view_registration.h"

#include "shell/view_registry.h"
#include "views/info/ashtakavarga_view.h"
#include "views/info/aspect_table_view.h"
#include "views/info/basic_info_view.h"
#include "views/info/core_info_view.h"
#include "views/info/house_view.h"
#include "views/info/kp_view.h"
#include "views/info/laghu_parasari_view.h"
#include "views/info/seed_strength_view.h"
#include "views/info/varga_deity_view.h"
#include "views/info/yogas_view.h"
#include "views/info/shadbala_view.h"
#include "views/info/strength_graph_view.h"
#include "views/info/strengths_view.h"

// The manual's page on the tables; F1 on one of these panes opens it at the anchor of the
// pane's class.
constexpr const char* kHelpPage = "panes-tables.html";

// A new pane in this folder needs its own line here. Its string should repeat its class name,
// because F1 opens the help page at the anchor of the pane's class. The entry variants
// (CEntryBasicInfoView, CEntryAshtakaVargaView) and the small ashtakavarga pane are registered
// apart from their main panes, each under its own name.
void RegisterInfoViews() {
    RegisterPane<CBasicInfoView>("CBasicInfoView", kHelpPage);
    RegisterPane<CEntryBasicInfoView>("CEntryBasicInfoView", kHelpPage);
    RegisterPane<CCoreInfoView>("CCoreInfoView", kHelpPage);
    RegisterPane<CAshtakaVargaView>("CAshtakaVargaView", kHelpPage);
    RegisterPane<CAVSmalView>("CAVSmalView", kHelpPage);
    RegisterPane<CEntryAshtakaVargaView>("CEntryAshtakaVargaView", kHelpPage);
    RegisterPane<CHouseView>("CHouseView", kHelpPage);
    RegisterPane<CKPView>("CKPView", kHelpPage);
    RegisterPane<CLaghuParasariView>("CLaghuParasariView", kHelpPage);
    RegisterPane<CVargaDeityView>("CVargaDeityView", kHelpPage);
    RegisterPane<CVimsoStrengthHelpView>("CVimsoStrengthHelpView", kHelpPage);
    RegisterPane<CYogasView>("CYogasView", kHelpPage);
    RegisterPane<CShadbalasView>("CShadbalasView", kHelpPage);
    RegisterPane<CStrengthsView>("CStrengthsView", kHelpPage);
    RegisterPane<CStrengthGraphView>("CStrengthGraphView", kHelpPage);
    RegisterPane<CAspectTableView>("CAspectTableView", kHelpPage);
}
