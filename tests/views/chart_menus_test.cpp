// The menus of the window app/ assembles on a 1366 x 768 screen: MoreMenus and Shift+F10 open the
// right-click menu of the pane in use (not a message box), and a chart's right-click menu stands in one column of the screen's
// height, none of its items spilling into a second.
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "../display/label_layout_surface.h"
#include "display/chart_pictures.h"
#include "main_window_test.h"
#include "platform/message_box.h"

namespace {

// The work area of a 1366 x 768 screen below a panel of 28 pixels.
constexpr int kLaptopWorkHeight = 768 - 28;

class ChartMenusTest : public MainWindowTest {
protected:
    ChartMenusTest() {
        m_keptHandler = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
            m_messages.push_back(request.caption + ": " + request.text);
            return MessageResult::kOk;
        });
    }
    ~ChartMenusTest() override { SetMessageBoxHandler(std::move(m_keptHandler)); }

    std::vector<std::string> m_messages;
    MessageBoxHandler m_keptHandler;
};

TEST_F(ChartMenusTest, MoreMenusOpensTheMenuOfThePaneInUse) {
    Start(kSmallScreen);
    CChartView* charts = ShowChartView(kBasicsChartNode);
    ASSERT_NE(charts, nullptr);
    QAction* more = MenuItem({"MoreMenus"});
    ASSERT_NE(more, nullptr);
    ASSERT_NE(more->menu(), nullptr) << "MoreMenus is a menu";
    QAction* paneMenu = MenuItem({"MoreMenus", "Menu of this pane (as a right click opens it)"});
    ASSERT_NE(paneMenu, nullptr);
    emit more->menu()->aboutToShow();
    ASSERT_TRUE(paneMenu->isEnabled());
    auto shown = std::make_shared<std::vector<std::string>>();
    QTimer::singleShot(20, [shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) shown->push_back(action->text().toStdString());
        menu->close();
    });
    paneMenu->trigger();
    QEventLoop wait;
    QTimer::singleShot(60, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_NE(std::find(shown->begin(), shown->end(), "&Rasi chakra"), shown->end())
        << "the chart's menu, " << shown->size() << " items";
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// Shift+F10 in a pane opens the menu of the pane in use, as the menu key does.
TEST_F(ChartMenusTest, ShiftF10OpensTheMenuOfThePaneInUse) {
    Start(kSmallScreen);
    CChartView* charts = ShowChartView(kBasicsChartNode);
    ASSERT_NE(charts, nullptr);
    auto shown = std::make_shared<std::vector<std::string>>();
    QTimer::singleShot(20, [shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) shown->push_back(action->text().toStdString());
        menu->close();
    });
    QAction* paneMenu = MenuItem({"MoreMenus", "Menu of this pane (as a right click opens it)"});
    ASSERT_NE(paneMenu, nullptr);
    EXPECT_EQ(paneMenu->shortcut(), QKeySequence("Shift+F10")) << "the menu shows the key";
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::sendEvent(charts, &press);
    QEventLoop wait;
    QTimer::singleShot(60, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_NE(std::find(shown->begin(), shown->end(), "&Rasi chakra"), shown->end())
        << "the chart's menu, " << shown->size() << " items";
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// The fullest menu: the North Indian style (which adds "Show chart from this house"), opened on a planet.
TEST_F(ChartMenusTest, TheChartMenuStandsInOneColumnOnALaptopScreen) {
    Start(kSmallScreen);
    const auto [view, chart] = ShowBasicsChart(kChartStyles[1], 0);
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    LabelLayoutSurface drawn;
    view->OnDraw(drawn);
    const Rect sun = view->DrawState().bodyLabelRect[0][kSun];
    ASSERT_GT(sun.Width(), 0);
    ASSERT_TRUE(view->HitTestForMenu(Point{(sun.left + sun.right) / 2, (sun.top + sun.bottom) / 2}));
    ASSERT_EQ(view->CurrentBody(), kSun);
    QMenu menu;
    view->BuildContextMenu(menu);
    menu.ensurePolished();
    (void)menu.sizeHint(); // lays out the items
    int height = 2 * menu.style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &menu) +
                 2 * menu.style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, &menu);
    for (QAction* action : menu.actions()) height += menu.actionGeometry(action).height();
    EXPECT_LE(height, kLaptopWorkHeight) << menu.actions().size() << " items";
}

// Edit > Save chart picture... in the window as it starts saves the chart the Basics tab shows, at the size
// its pane has on the screen (in a window just started it saved a chart of a pane out of sight, 25 pixels).
TEST_F(ChartMenusTest, SaveChartPictureSavesTheChartShownAtItsPanesSize) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("chart").toStdString();
    SetChartPictureDialogs(
        PictureDialogs{[&](QWidget*, const PictureTarget&) { return std::optional<PictureTarget>(PictureTarget{path, PictureFormat::kPng}); },
                       [](QWidget*, const std::string& title) { return std::optional<std::string>(title); }});
    Start(kSmallScreen);
    CChartView* shown = ShowChartView(kBasicsChartNode);
    ASSERT_NE(shown, nullptr);
    QAction* save = MenuItem({"&Edit", "Save chart picture..."});
    ASSERT_NE(save, nullptr);
    save->trigger();
    const QImage saved(QString::fromStdString(path + ".png"));
    const int pane = shown->PaneRect(shown->CurrentPane()).Width();
    EXPECT_GE(pane, 250); // the rasi, the navamsa below it
    EXPECT_GE(saved.width(), pane) << "the pane is " << pane << " pixels wide";
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

} // namespace
