#pragma once
// The program as main() assembles it, every pane class registered as main() registers them, started on
// the Chennai chart, with the manual the build compiled; the help window and the classes this fixture
// registered go afterwards.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "application_fixture.h"
#include "shell/help_window.h"
#include "shell/view_registry.h"
#include "views/chakras/chakra_view_registration.h"
#include "views/forms/form_view_registration.h"

class ManualTest : public ApplicationStartTest {
protected:
    ManualTest() {
        const std::vector<std::string> before = RegisteredPaneClasses();
        m_registeredBefore.insert(before.begin(), before.end());
        RegisterChakraViews();
        RegisterFormViews();
    }
    ~ManualTest() override {
        CloseHelpWindow();
        for (const std::string& name : RegisteredPaneClasses())
            if (!m_registeredBefore.count(name)) UnregisterPaneClass(name);
    }

    CMainFrame& Start() {
        EXPECT_TRUE(m_application.InitInstance(
            {QString::fromStdString(WriteChartFile("chennai.tvd", kChennaiChartText))}));
        // The splash takes the first key for itself; the user's keys here come once it has gone.
        CSplashWnd::HideSplashScreen();
        return *m_application.MainFrame();
    }

    // The menu item at `path` ("Help/Index": the menus' texts without '&'); null when there is none.
    QAction* MenuItem(const QString& path) {
        const QStringList steps = path.split('/');
        QList<QAction*> items = m_application.MainFrame()->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& step : steps) {
            found = nullptr;
            for (QAction* item : items)
                if (QString(item->text()).remove('&') == step) found = item;
            if (!found) break;
            items = found->menu() ? found->menu()->actions() : QList<QAction*>();
        }
        if (!found) ADD_FAILURE() << path.toStdString() << " not found";
        return found;
    }

private:
    std::set<std::string> m_registeredBefore;
};
