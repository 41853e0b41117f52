#include "views/chakras/chakra_view_registration.h"

#include "shell/view_registry.h"
#include "views/chakras/kota_chakra_view.h"
#include "views/chakras/panchanga_view.h"
#include "views/chakras/sarvatobhadra_chakra_view.h"
#include "views/chakras/star_chakras.h"
#include "views/chakras/sudarsana_chakra_view.h"
#include "views/chakras/tripataki_chakra_view.h"

// The manual's page on the chakras and the panchanga; F1 on one of these panes opens it at the anchor of the
// pane's class.
constexpr const char* kHelpPage = "panes-chakras.html";

void RegisterChakraViews() {
    RegisterPane<CCKChakraView>("CCKChakraView", kHelpPage);
    RegisterPane<CKalaChakraView>("CKalaChakraView", kHelpPage);
    RegisterPane<CKotaChakraView>("CKotaChakraView", kHelpPage);
    RegisterPane<CPanchangaView>("CPanchangaView", kHelpPage);
    RegisterPane<CShoolaChakraView>("CShoolaChakraView", kHelpPage);
    RegisterPane<CSKChakraView>("CSKChakraView", kHelpPage);
    RegisterPane<CSarvatobhadraChakraView>("CSarvatobhadraChakraView", kHelpPage);
    RegisterPane<CSudarsanaChakraView>("CSudarsanaChakraView", kHelpPage);
    RegisterPane<CTripatakiChakraView>("CTripatakiChakraView", kHelpPage);
}
