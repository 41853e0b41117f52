#include "views/forms/form_view_registration.h"

#include "shell/view_registry.h"
#include "views/forms/chart_forms.h"
#include "views/forms/mundane_form.h"
#include "views/forms/research_form.h"
#include "views/forms/transit_forms.h"

// The manual's page on the form panes of the modes; F1 on one of these panes opens it at the anchor of the
// pane's class.
constexpr const char* kHelpPage = "panes-forms.html";

void RegisterFormViews() {
    RegisterPane<CTransitFormView>("CTransitFormView", kHelpPage);
    RegisterPane<CTransitConjFormView>("CTransitConjFormView", kHelpPage);
    RegisterPane<CTransitChartFormView>("CTransitChartFormView", kHelpPage);
    RegisterPane<CTranCalenFormView>("CTranCalenFormView", kHelpPage);
    RegisterPane<CTranResearchFormView>("CTranResearchFormView", kHelpPage);
    RegisterPane<CTranResearchView>("CTranResearchView", kHelpPage);
    RegisterPane<CTajakaFormView>("CTajakaFormView", kHelpPage);
    RegisterPane<CTPFormView>("CTPFormView", kHelpPage);
    RegisterPane<CAngRetFormView>("CAngRetFormView", kHelpPage);
    RegisterPane<CPrasnaFormView>("CPrasnaFormView", kHelpPage);
    RegisterPane<CProgFormView>("CProgFormView", kHelpPage);
    RegisterPane<CMundaneFormView>("CMundaneFormView", kHelpPage);
}
