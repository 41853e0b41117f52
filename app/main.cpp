// Kalomithra Hora: start-up and shut-down.
#include <QApplication>

#include "app/application.h"
#include "core/inherited_descriptors.h"
#include "display/chart_view.h"
#include "views/chakras/chakra_view_registration.h"
#include "views/forms/form_view_registration.h"
#include "views/info/info_view_registration.h"
#include "views/periods/period_view_registration.h"

int main(int argc, char* argv[]) {
    TakeInheritedDescriptors();
    QApplication qtApplication(argc, argv);
    // View kinds are registered after the QApplication exists and before start-up, so the first
    // panes can be built from them.
    RegisterChartViews();
    RegisterInfoViews();
    RegisterPeriodViews();
    RegisterChakraViews();
    RegisterFormViews();
    CTavroApp application;
    // The program name is dropped, as ParseCommandLine expects. A failed start returns 1 without
    // running the event loop or ExitInstance.
    if (!application.InitInstance(qtApplication.arguments().mid(1))) return 1;
    const int rc = qtApplication.exec();
    // Runs only after the event loop has ended, as ExitInstance requires.
    application.ExitInstance();
    return rc;
}
