#include "views/periods/period_view_registration.h"

#include "shell/view_registry.h"
#include "views/periods/dasa_transit_view.h"
#include "views/periods/dasa_view.h"
#include "views/periods/transit_calendar_view.h"
#include "views/periods/transit_view.h"

// The manual's page on the dasa and transit panes; F1 on one of these panes opens it at the anchor of the
// pane's class.
constexpr const char* kHelpPage = "panes-periods.html";

void RegisterPeriodViews() {
    RegisterPane<CDasaView>("CDasaView", kHelpPage);
    RegisterPane<CEntryDasaView>("CEntryDasaView", kHelpPage);
    RegisterPane<CDasaSignTransitView>("CDasaSignTransitView", kHelpPage);
    RegisterPane<CTransitView>("CTransitView", kHelpPage);
    RegisterPane<CTransitCalenView>("CTransitCalenView", kHelpPage);
}
