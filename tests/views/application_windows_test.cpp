// The program as a user meets it, through its menus: the windows opened apart show the chart they were
// opened on, the View menu's bars, Save As, and the screen after a print drawn as before it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <array>
#include <functional>
#include <tuple>
#include <utility>

#include "../display/label_layout_surface.h"
#include "application_fixture.h"
#include "tests/core/typed_places.h"
#include "chart/chart.h"
#include "core/atlas.h"
#include "core/atlas_match.h"
#include "core/body_names.h"
#include "core/chart_helpers.h"
#include "core/data_folder.h"
#include "core/option_snapshot.h"
#include "core/region_table.h"
#include "display/chart_info.h"
#include "display/entry_chart_view.h"
#include "document/chart_file.h"
#include "document/document_state.h"
#include "display/print_pages.h"
#include "platform/frame_wnd.h"
#include "platform/print_job.h"
#include "settings/color_settings.h"
#include "shell/dialogs/birth_data_dlg.h"
#include "shell/dialogs/change_date_time_dlg.h"
#include "shell/dialogs/time_zone_dlg.h"
#include "views/info/ashtakavarga_colors.h"
#include "views/info/ashtakavarga_view.h"
#include "views/info/aspect_table_view.h"
#include "views/info/basic_info_view.h"
#include "views/info/seed_strength_view.h"
#include "views/periods/dasa_transit_view.h"
#include "views/periods/dasa_view.h"
#include "views/periods/transit_calendar_view.h"

namespace {

class ApplicationWindowsTest : public ApplicationStartTest {
protected:
    ~ApplicationWindowsTest() override {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<CFrameWnd*>(widget);
                window && window != m_application.MainFrame())
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CMainFrame& Start() {
        EXPECT_TRUE(m_application.InitInstance(
            {QString::fromStdString(WriteChartFile("chennai.tvd", kChennaiChartText))}));
        return *m_application.MainFrame();
    }

    // Types a birth moment into Edit > Birthdata as the user would, on the 24-hour clock: the month by its
    // index from January, then day, year, hour and minute, no seconds.
    static void TypeMoment(CBirthDataDlg& dialog, int month, const char* day, const char* year, const char* hour,
                           const char* minute) {
        const auto type = [&](BirthField field, const char* text) {
            dialog.Edit(field)->setText(text);
            emit dialog.Edit(field)->textEdited(text);
        };
        dialog.MonthCombo()->setCurrentIndex(month);
        emit dialog.MonthCombo()->activated(month);
        dialog.TimeFormatCombo()->setCurrentIndex(kTwentyFourHours);
        emit dialog.TimeFormatCombo()->activated(kTwentyFourHours);
        type(BirthField::kDay, day);
        type(BirthField::kYear, year);
        type(BirthField::kHour, hour);
        type(BirthField::kMinute, minute);
        type(BirthField::kSecond, "0");
    }

    // The view of class View in a window of its own that is showing; null when there is none.
    template <class View> static View* OpenedView() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<CFrameWnd*>(widget); window && window->isVisible())
                if (auto* view = dynamic_cast<View*>(window->centralWidget())) return view;
        return nullptr;
    }

    CView& ActivePane(unsigned node) {
        CVisualFramework& framework = m_application.MainFrame()->Framework();
        EXPECT_TRUE(framework.ActivateNode(framework.GetNode(node)));
        auto* view = dynamic_cast<CView*>(framework.GetNode(node)->m_pWnd.data());
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // Opens `pane`'s context menu at `content` (pixels of its content) and chooses the item `text` with
    // the keyboard, as the menu's own choice.
    static void ChooseFromContextMenu(CView& pane, Point content, const std::string& text) {
        auto chosen = std::make_shared<bool>(false);
        QTimer::singleShot(20, [chosen, text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions())
                if (action->text().toStdString() == text && action->isEnabled()) {
                    *chosen = true;
                    menu->setActiveAction(action);
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(menu, &enter);
                    // A menu taller than the screen scrolls, and Return passes over an item out of view:
                    // that one is triggered on its own (menus that act through their items' signals).
                    if (menu->isVisible()) {
                        menu->close();
                        action->trigger();
                    }
                    return;
                }
            menu->close();
        });
        pane.OnContextMenu(pane.viewport()->mapToGlobal(QPoint(content.x, content.y)));
        QEventLoop wait;
        QTimer::singleShot(60, &wait, &QEventLoop::quit);
        wait.exec();
        EXPECT_TRUE(*chosen) << text;
    }

    // Dasas > right-click on maha dasa `index` > "Entry chart of this period": the entry chart's view, laid
    // out; null when none opened.
    CEntryChartView* OpenEntryChartOf(int index) {
        g_nCurrentDasaViewType = 0;
        auto& dasa = dynamic_cast<CDasaView&>(ActivePane(kNodeNakshatraDasas));
        Drawn(dasa);
        const Rect row = dasa.PeriodRects()[index];
        ChooseFromContextMenu(dasa, Point{row.left + 5, (row.top + row.bottom) / 2},
                              "&Entry chart of this period");
        QCoreApplication::processEvents();
        return OpenedView<CEntryChartView>();
    }
    // The entry chart's menu item `text`, chosen with the pointer inside the chart.
    static void ChooseFromEntryChart(CEntryChartView& entry, const std::string& text) {
        const Rect area = entry.ChartArea();
        ChooseFromContextMenu(entry, Point{area.left + 5, area.top + 5}, text);
    }

    static DrawnRecord Drawn(CView& view) {
        ProbeSurface probe;
        view.OnDraw(probe);
        return probe;
    }
    static std::vector<std::string> DrawnCalls(CView& view) {
        RecordingSurface recorder;
        view.OnDraw(recorder);
        return recorder.Calls();
    }

    // The item `text` of the menu-bar menu `menu`; null when there is none.
    QAction* MenuItem(const char* menu, const char* text) {
        for (QAction* top : m_application.MainFrame()->menuBar()->actions())
            if (top->text() == menu && top->menu())
                for (QAction* item : top->menu()->actions())
                    if (item->text() == text) return item;
        ADD_FAILURE() << menu << " > " << text << " not found";
        return nullptr;
    }

    // Preferences > Related to Display > Font size adjustment > Use bigger fonts.
    QAction* BiggerFontsCommand() {
        QAction* item = MenuItem("&Preferences", "Related to Display");
        for (const char* text : {"Font size adjustment", "Use bigger fonts"}) {
            if (!item || !item->menu()) return nullptr;
            const QList<QAction*> items = item->menu()->actions();
            const auto named =
                std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == text; });
            item = named != items.end() ? *named : nullptr;
        }
        return item;
    }

    // Answers each modal dialog of class Dialog that comes up while it lives with `answer`, as a user would.
    template <class Dialog> class ModalAnswer {
    public:
        explicit ModalAnswer(std::function<void(Dialog&)> answer) {
            QObject::connect(&m_timer, &QTimer::timeout, [answer] {
                if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget())) answer(*dialog);
            });
            m_timer.start(20);
        }

    private:
        QTimer m_timer;
    };

    // File > Save As with the paths `typed` entered into the dialog's name field, one each time the
    // dialog shows, and Save pressed once the dialog shows it as chosen (while its folder loads it may
    // select the chart's present file again); a showing past the last path is cancelled. Returns how
    // often the dialog showed.
    int SaveAsTyping(const QStringList& typed) {
        struct Progress {
            int showing = 0; // the dialog's showings answered
            int settled = 0;
        };
        auto progress = std::make_shared<Progress>();
        const ModalAnswer<QFileDialog> answer([typed, progress](QFileDialog& dialog) {
            if (progress->showing >= typed.size()) {
                ++progress->showing;
                dialog.reject();
                return;
            }
            const QString& path = typed[progress->showing];
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            if (!name || !dialog.isActiveWindow()) return; // a user types once the dialog has the focus
            if (dialog.selectedFiles().value(0) != path) {
                name->setText(QFileInfo(path).fileName());
                progress->settled = 0;
                return;
            }
            if (++progress->settled < 3) return;
            progress->settled = 0;
            ++progress->showing;
            static_cast<QDialog&>(dialog).accept(); // the file dialog's own, as its Save button
        });
        MenuItem("&File", "Save &As...")->trigger();
        return progress->showing;
    }

    // File > Open with `path` typed into the dialog's name field, and Open pressed once the dialog shows
    // it as chosen.
    void OpenTyping(const QString& path) {
        auto settled = std::make_shared<int>(0);
        const ModalAnswer<QFileDialog> answer([path, settled](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            if (!name || !dialog.isActiveWindow()) return; // a user types once the dialog has the focus
            if (dialog.selectedFiles().value(0) != path) {
                name->setText(path);
                *settled = 0;
                return;
            }
            if (++*settled < 3) return;
            static_cast<QDialog&>(dialog).accept(); // the file dialog's own, as its Open button
        });
        MenuItem("&File", "&Open...")->trigger();
    }
};

// Each window opened apart shows the application's chart, reached as the user reaches it.
TEST_F(ApplicationWindowsTest, WindowsOpenedApartShowTheChartTheyWereOpenedOn) {
    Start();
    CTavroDoc& document = *m_application.Document();

    // View > Aspect Table with Relationships.
    MenuItem("&View", "Aspect Table with Relationships")->trigger();
    auto* aspects = OpenedView<CAspectTableView>();
    ASSERT_NE(aspects, nullptr);
    EXPECT_EQ(aspects->GetDocument(), &document);
    const DrawnRecord table = Drawn(*aspects);
    for (const char* text : {"Su", "Ke", "1st", "Chart used: D-1"})
        EXPECT_NE(table.FindText(text), nullptr) << text;

    // The dasa page's "Vimsottari seed strength comparison help".
    g_nCurrentDasaViewType = 0;
    auto& dasa = dynamic_cast<CDasaView&>(ActivePane(kNodeNakshatraDasas));
    Drawn(dasa);
    ChooseFromContextMenu(dasa, Point{5, 5}, "Vimsottari seed strength comparison &help");
    auto* seeds = OpenedView<CVimsoStrengthHelpView>();
    ASSERT_NE(seeds, nullptr);
    EXPECT_EQ(seeds->GetDocument(), &document);
    EXPECT_GE(seeds->RowCount(), 12);
    EXPECT_EQ(seeds->CellText(0, 0).empty(), false);

    // "Dasa-Transit Correlation" on a period of the listing.
    Drawn(dasa);
    const Rect period = dasa.PeriodRects()[8];
    ChooseFromContextMenu(dasa, Point{period.left + 5, (period.top + period.bottom) / 2},
                          "&Dasa-Transit Correlation");
    auto* correlation = OpenedView<CDasaSignTransitView>();
    ASSERT_NE(correlation, nullptr);
    EXPECT_EQ(correlation->GetDocument(), &document);
    EXPECT_EQ(correlation->window()->windowTitle().toStdString(),
              "Dasa-Transit Correlation - " + document.GetTitle());
    QCoreApplication::processEvents();
    const DrawnRecord listing = Drawn(*correlation);
    EXPECT_EQ(listing.FindText(" W A I T "), nullptr);
    EXPECT_GT(listing.texts.size(), 12u);

    // The Transit Calendar tab's "Show Transit Calendar".
    constexpr unsigned kTransitCalendarTab = 194;
    QPushButton* show = nullptr;
    for (QPushButton* button : ActivePane(kTransitCalendarTab).findChildren<QPushButton*>())
        if (button->text() == "Show Transit Calendar") show = button;
    ASSERT_NE(show, nullptr);
    show->click();
    auto* calendar = OpenedView<CTransitCalenView>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->GetDocument(), &document);
    QCoreApplication::processEvents();
    const DrawnRecord days = Drawn(*calendar);
    EXPECT_EQ(days.FindText(" W A I T "), nullptr);
    EXPECT_GT(days.texts.size(), 20u);
}

// File > Save As: a name typed without an extension is saved as a chart file, which File > Open lists.
TEST_F(ApplicationWindowsTest, SaveAsGivesANameWithoutExtensionTheChartFilesOwn) {
    Start();
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"ravi", "ravi.tvd"}, {"kumar.tvd", "kumar.tvd"}, {"sita.chart", "sita.chart"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(SaveAsTyping({m_folder.filePath(c.typed)}), 1);
        const QString saved = m_folder.filePath(c.saved);
        EXPECT_TRUE(QFileInfo::exists(saved));
        EXPECT_EQ(m_application.Document()->GetPathName(), saved.toStdString());
        EXPECT_EQ(m_application.MainFrame()->windowTitle().toStdString(),
                  std::string(c.saved) + " - Kalomithra Hora");
    }
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("ravi")));
}

// File > Save As over a 1366x768 main window, as a new user first opens it, shows the size, type and
// date of the chart file whole beside its name, inside the view.
TEST_F(ApplicationWindowsTest, SaveAsShowsTheColumnsBesideTheNameWhole) {
    // Qt's file dialog remembers the widths its columns were left at (in the test settings here): a new
    // user has none. They come back after the test.
    QSettings qtSettings(QSettings::UserScope, "QtProject");
    const QString kHeaderKey = "FileDialog/treeViewHeader";
    const QVariant remembered = qtSettings.value(kHeaderKey);
    qtSettings.remove(kHeaderKey);
    qtSettings.sync();
    Start().resize(1366, 768);
    struct Seen {
        int polls = 0, listed = 0; // the dialog's polls, and those with the folder's rows laid out
        std::vector<std::string> cut;
    };
    auto seen = std::make_shared<Seen>();
    {
        const ModalAnswer<QFileDialog> look([seen](QFileDialog& dialog) {
            auto* tree = dialog.findChild<QTreeView*>("treeView");
            const QAbstractItemView* items = tree; // the detail view's widths as its items ask them
            const int rows = tree ? tree->model()->rowCount(tree->rootIndex()) : 0;
            ++seen->polls;
            if (rows > 0) ++seen->listed;
            if (seen->listed < 3 && seen->polls < 200) return; // the folder is read in the background
            if (rows > 0) {
                const QHeaderView* header = tree->header();
                for (int column = 1; column < header->count(); ++column) {
                    const bool whole =
                        header->sectionSize(column) >= items->sizeHintForColumn(column) &&
                        header->sectionViewportPosition(column) + header->sectionSize(column) <=
                            tree->viewport()->width();
                    if (!whole)
                        seen->cut.push_back(
                            tree->model()->headerData(column, Qt::Horizontal).toString().toStdString());
                }
            }
            dialog.reject();
        });
        MenuItem("&File", "Save &As...")->trigger();
    }
    EXPECT_GE(seen->listed, 3);
    EXPECT_EQ(seen->cut, std::vector<std::string>{});
    if (remembered.isValid())
        qtSettings.setValue(kHeaderKey, remembered);
    else
        qtSettings.remove(kHeaderKey);
}

// File > Save As over an existing chart asks first, under the name it writes: "kumar" typed while
// kumar.tvd exists asks about kumar.tvd, and "No" leaves that file as it was.
TEST_F(ApplicationWindowsTest, SaveAsAsksBeforeReplacingTheChartFileItWrites) {
    Start();
    const std::string existing = WriteChartFile("kumar.tvd", "an earlier chart");
    const std::string chennai = m_application.Document()->GetPathName();
    const QString typed = m_folder.filePath("kumar");
    for (const MessageResult answer : {MessageResult::kNo, MessageResult::kYes}) {
        SCOPED_TRACE(answer == MessageResult::kYes ? "yes" : "no");
        m_messages.clear();
        m_answer = answer;
        SaveAsTyping({typed});
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0], "Save As: " + existing + " already exists.\nDo you want to replace it?");
        if (answer == MessageResult::kNo) {
            EXPECT_EQ(ReadWhole(existing), "an earlier chart");
            EXPECT_EQ(m_application.Document()->GetPathName(), chennai);
        } else {
            EXPECT_EQ(ReadWhole(existing).substr(0, 7), "5\r\n15\r\n");
            EXPECT_EQ(m_application.Document()->GetPathName(), existing);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(typed));
}

// File > Save As onto an existing chart answered "No" is back in the file chooser, where another name
// is typed and saved; the chart that exists stays as it was.
TEST_F(ApplicationWindowsTest, SaveAsAnsweredNoReturnsToTheChooserForAnotherName) {
    Start();
    const std::string existing = WriteChartFile("kumar.tvd", "an earlier chart");
    const QString other = m_folder.filePath("ravi.tvd");
    m_messages.clear();
    m_answer = MessageResult::kNo;
    EXPECT_EQ(SaveAsTyping({m_folder.filePath("kumar.tvd"), other}), 2);
    EXPECT_EQ(m_messages, std::vector<std::string>{"Save As: " + existing +
                                                   " already exists.\nDo you want to replace it?"});
    EXPECT_EQ(ReadWhole(existing), "an earlier chart");
    EXPECT_EQ(ReadWhole(other.toStdString()).substr(0, 7), "5\r\n15\r\n");
    EXPECT_EQ(m_application.Document()->GetPathName(), other.toStdString());
    EXPECT_EQ(m_application.MainFrame()->windowTitle().toStdString(), "ravi.tvd - Kalomithra Hora");
}

// The transit calendar and the aspect table open in windows titled with what they show and the chart
// they show, cascaded over the main window's client area wherever that window stands, never over its
// menu bar; their titles follow the chart the window shows, and the name it is saved under.
TEST_F(ApplicationWindowsTest, WindowsOpenedApartAreTitledAndCascadedOverTheMainWindowBelowItsMenuBar) {
    // No place kept for the aspect table yet, as on the program's first run.
    const CScopedOption<int> left(g_nAspTblPosLeft, 0), top(g_nAspTblPosTop, 0), right(g_nAspTblPosRight, 0),
        bottom(g_nAspTblPosBottom, 0);
    CMainFrame& frame = Start();
    // The user has moved the main window away from the screen's corner.
    frame.showNormal();
    frame.setGeometry(160, 120, 600, 440);
    QCoreApplication::processEvents();
    const int menuBottom = frame.menuBar()->mapToGlobal(QPoint(0, frame.menuBar()->height())).y();
    const QRect belowMenu(QPoint(frame.geometry().left(), menuBottom), frame.geometry().bottomRight());

    MenuItem("&View", "Aspect Table with Relationships")->trigger();
    constexpr unsigned kTransitCalendarTab = 194;
    for (QPushButton* button : ActivePane(kTransitCalendarTab).findChildren<QPushButton*>())
        if (button->text() == "Show Transit Calendar") button->click();
    QCoreApplication::processEvents();
    const struct {
        CView* view;
        const char* title;
    } windows[] = {{OpenedView<CAspectTableView>(), "Aspect Table with Relationships"},
                   {OpenedView<CTransitCalenView>(), "Transit Calendar"}};
    std::vector<QRect> places;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.title);
        ASSERT_NE(w.view, nullptr);
        QWidget* window = w.view->window();
        EXPECT_EQ(window->windowTitle().toStdString(), std::string(w.title) + " - chennai.tvd");
        const QRect place = window->frameGeometry();
        EXPECT_TRUE(belowMenu.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                               << place.height() << " menu bottom " << menuBottom;
        places.push_back(place);
    }
    EXPECT_FALSE(places[0].intersects(places[1]));

    // File > Save As under another name: the windows name it at once.
    ASSERT_EQ(SaveAsTyping({m_folder.filePath("ravi.tvd")}), 1);
    for (const auto& w : windows)
        EXPECT_EQ(w.view->window()->windowTitle().toStdString(), std::string(w.title) + " - ravi.tvd");

    // File > New: the windows now show the new, untitled chart.
    MenuItem("&File", "&New")->trigger();
    QCoreApplication::processEvents();
    for (const auto& w : windows)
        EXPECT_EQ(w.view->window()->windowTitle().toStdString(), std::string(w.title) + " - Untitled");
}

// View > Aspect Table with Relationships in the window as the program starts it: the table opens over the
// panes, below the menu bar and the toolbars and above the status bar, where it hides none of the window's
// commands; on the first run, and where it was kept over the menu bar (a window once dragged there).
TEST_F(ApplicationWindowsTest, TheAspectTableOpensOverThePanesBelowTheMenuAndToolBars) {
    const struct {
        const char* name;
        Rect kept;
    } cases[] = {{"first run", Rect{0, 0, 0, 0}}, {"kept over the menu bar", Rect{0, 0, 752, 448}}};
    CMainFrame& frame = Start();
    QCoreApplication::processEvents();
    const QWidget* panes = frame.centralWidget();
    ASSERT_NE(panes, nullptr);
    const QRect work(panes->mapToGlobal(QPoint(0, 0)), panes->size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CScopedOption<int> left(g_nAspTblPosLeft, c.kept.left), top(g_nAspTblPosTop, c.kept.top),
            right(g_nAspTblPosRight, c.kept.right), bottom(g_nAspTblPosBottom, c.kept.bottom);
        MenuItem("&View", "Aspect Table with Relationships")->trigger();
        QCoreApplication::processEvents();
        CAspectTableView* table = OpenedView<CAspectTableView>();
        ASSERT_NE(table, nullptr);
        const QRect place = table->window()->frameGeometry();
        EXPECT_TRUE(work.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                          << place.height() << " over the panes at " << work.x() << ","
                                          << work.y() << " " << work.width() << "x" << work.height();
        table->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// View > Aspect Table with Relationships on the first run in a window the user has made 700 pixels wide, with
// the fonts made three sizes bigger: the table opens over the panes as wide as they let it be, every planet's
// column and every row in sight (at a quarter of the panes, the columns past Venus were behind a scroll).
// Its header and row labels are read from what it draws.
TEST_F(ApplicationWindowsTest, TheAspectTableOpensWithEveryPlanetsColumnInANarrowWindowWithBiggerFonts) {
    const CScopedOption<int> left(g_nAspTblPosLeft, 0), top(g_nAspTblPosTop, 0), right(g_nAspTblPosRight, 0),
        bottom(g_nAspTblPosBottom, 0);
    CMainFrame& frame = Start();
    frame.showNormal();
    frame.setGeometry(0, 0, 700, 700);
    QAction* bigger = BiggerFontsCommand();
    ASSERT_NE(bigger, nullptr);
    for (int press = 0; press < 3; ++press) bigger->trigger();
    QCoreApplication::processEvents();
    const QWidget* panes = frame.centralWidget();
    ASSERT_NE(panes, nullptr);
    const QRect work(panes->mapToGlobal(QPoint(0, 0)), panes->size());

    MenuItem("&View", "Aspect Table with Relationships")->trigger();
    QCoreApplication::processEvents();
    CAspectTableView* table = OpenedView<CAspectTableView>();
    ASSERT_NE(table, nullptr);
    const QRect place = table->window()->frameGeometry();
    EXPECT_TRUE(work.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                      << place.height() << " over the panes at " << work.x() << "," << work.y()
                                      << " " << work.width() << "x" << work.height();
    LabelLayoutSurface drawn;
    table->OnDraw(drawn);
    int columnsRight = 0, rowsBottom = 0;
    for (const LabelLayoutSurface::Text& t : drawn.texts)
        if (t.text == ChosenPlanetAbbrevs()[kKetu]) { // the last planet's column header and row label
            columnsRight = std::max(columnsRight, static_cast<int>(t.ink.right()));
            rowsBottom = std::max(rowsBottom, static_cast<int>(t.ink.bottom()));
        }
    ASSERT_GT(columnsRight, 0);
    EXPECT_LE(columnsRight, table->viewport()->width());
    EXPECT_LE(rowsBottom, table->viewport()->height());
}

// Rows `shift` pixels apart in two pictures of a view that differ: those of `moved` against those `shift`
// pixels lower in `top` (the view drawn from its top).
int RowsUnlike(const QImage& moved, const QImage& top, int shift) {
    int unlike = 0;
    for (int y = 0; y + shift < top.height() && y < moved.height(); ++y)
        for (int x = 0; x < std::min(moved.width(), top.width()); ++x)
            if (moved.pixel(x, y) != top.pixel(x, y + shift)) {
                ++unlike;
                break;
            }
    return unlike;
}

// Dasas > a maha dasa > "Entry chart of this period" at the largest fonts, its window scrolled to its end
// and then maximised, where its key data still reach below the window's end: the view is drawn from where
// its scroll bar stands, painting leaves the bar there, and a notch of the wheel moves the bar and the
// drawing by the same pixels.
TEST_F(ApplicationWindowsTest, TheEntryChartsScrollBarFollowsItsViewWhenMaximised) {
    Start();
    QAction* bigger = BiggerFontsCommand();
    ASSERT_NE(bigger, nullptr);
    while (g_nFontSizeSelection < kFontSizeSteps - 1) bigger->trigger();
    CEntryChartView* entry = OpenEntryChartOf(3);
    ASSERT_NE(entry, nullptr);
    QScrollBar& bar = *entry->verticalScrollBar();
    GetParentFrame(entry)->resize(500, 300);
    QCoreApplication::processEvents();
    bar.setValue(bar.maximum());
    QCoreApplication::processEvents();
    // Maximising gives the window the screen's room; the view is resized before it is painted again.
    GetParentFrame(entry)->resize(QGuiApplication::primaryScreen()->availableSize());

    const int visible = entry->viewport()->height();
    const int end = bar.maximum(), at = bar.value();
    const QImage maximised = entry->viewport()->grab().toImage();
    EXPECT_EQ(bar.maximum(), end);
    EXPECT_EQ(bar.value(), at);
    ASSERT_GT(end, 0) << "the view " << visible << " px high shows it all";
    EXPECT_EQ(end, entry->GetTotalSize().cy - visible);
    bar.setValue(0);
    const QImage top = entry->viewport()->grab().toImage();
    EXPECT_EQ(RowsUnlike(maximised, top, at), 0) << "the bar at " << at;

    const int step = TurnWheel(*entry, Qt::NoModifier).y;
    ASSERT_GT(step, 0);
    const QImage moved = entry->viewport()->grab().toImage();
    EXPECT_EQ(bar.value(), step);
    EXPECT_EQ(RowsUnlike(moved, top, step), 0) << "the bar at " << step;
}

// Dasas > a maha dasa > "Entry chart of this period" > "Show ashtakavarga of this chart": the tables are
// those of a chart cast for the period's start, not the birth chart's.
TEST_F(ApplicationWindowsTest, TheEntryChartsAshtakavargaIsTheEntryChartsOwn) {
    Start();
    const CTavroDoc& document = *m_application.Document();
    constexpr int kMaha = 4;
    CEntryChartView* entry = OpenEntryChartOf(kMaha);
    ASSERT_NE(entry, nullptr);
    const CDasaPeriod maha = document.m_dasaTree.period[kMaha];
    ChooseFromEntryChart(*entry, "Show ashtakavarga of this chart");
    auto* ashtakavarga = OpenedView<CEntryAshtakaVargaView>();
    ASSERT_NE(ashtakavarga, nullptr);
    const CChart* shown = ashtakavarga->ShownChart();
    ASSERT_NE(shown, nullptr);

    // The chart cast for the period's start directly, at the birth place.
    CChart cast = document.m_natalChart;
    cast.m_pNatalChart = nullptr;
    cast.m_pAnalysisChart = nullptr;
    cast.m_dateTime = maha.Start();
    ASSERT_TRUE(cast.ComputeAll(false).ok());
    ASSERT_NEAR(shown->GetJulianDay(), cast.GetJulianDay(), 1e-9);
    const CAshtakavarga& own = cast.m_ashtakavarga;
    const CAshtakavarga& shownTables = shown->m_ashtakavarga;
    for (int v = 0; v < kVargaColumnCount; ++v) {
        if (v == 25 || v == 27) continue; // columns the ashtakavarga leaves alone
        SCOPED_TRACE(v);
        EXPECT_EQ(shownTables.m_bhinna[v], own.m_bhinna[v]);
        EXPECT_EQ(shownTables.m_sarva[v], own.m_sarva[v]);
        EXPECT_EQ(shownTables.m_sodhyaPinda[v], own.m_sodhyaPinda[v]);
    }
    EXPECT_NE(shownTables.m_bhinna[0], document.m_natalChart.m_ashtakavarga.m_bhinna[0]);

    // By hand. The signs at JD 2462486.73008667 UT, Chennai: swetest -bj2462486.73008667 -ut -p0123456
    // -sid1 -house80.16,13.05,P gives the lagna 309.6 (Aquarius), Sun 240.3, Moon 8.5, Mars 278.1,
    // Mercury 260.6, Jupiter 203.4, Venus 269.7, Saturn 24.8.
    const std::array<int, 8> signs = {10, 8, 0, 9, 8, 6, 8, 0}; // Lagna, Sun .. Saturn
    for (int r = 0; r < 8; ++r) ASSERT_EQ(shown->m_vargaSign.Sign(r, 0), signs[r]) << r;
    // The Sun's bindus, counted from each contributor's sign with the Sun's places of the classical table
    // (from the lagna 3 4 6 10 11 12; the Sun, Mars and Saturn 1 2 4 7 8 9 10 11; the Moon 3 6 10 11;
    // Mercury 3 5 6 9 10 11 12; Jupiter 5 6 9 11; Venus 6 7 12): 48 in all.
    const SignBindus sun = {4, 4, 4, 4, 4, 4, 4, 5, 3, 5, 5, 2};
    EXPECT_EQ(shownTables.m_bhinna[0][1], sun);
}

// The four period-entry windows are titled with what they show and the period whose entry chart it is.
TEST_F(ApplicationWindowsTest, PeriodEntryWindowsAreTitledByWhatTheyShow) {
    Start();
    CEntryChartView* entry = OpenEntryChartOf(2);
    ASSERT_NE(entry, nullptr);
    for (const char* item :
         {"Planet longitudes", "Show ashtakavarga of this chart", "Compressed Patyayini dasa"})
        ChooseFromEntryChart(*entry, item);
    const std::string period = dynamic_cast<CDasaView&>(*PaneOf(kNodeNakshatraDasas)).PickedLabel();
    ASSERT_FALSE(period.empty());
    const struct {
        CView* view;
        const char* what;
    } windows[] = {{entry, "Period Entry Chart"},
                   {OpenedView<CEntryBasicInfoView>(), "Planet Longitudes"},
                   {OpenedView<CEntryAshtakaVargaView>(), "Ashtakavarga"},
                   {OpenedView<CEntryDasaView>(), "Compressed Patyayini Dasa"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        ASSERT_NE(w.view, nullptr);
        EXPECT_EQ(w.view->window()->windowTitle().toStdString(), std::string(w.what) + " - " + period);
    }
}

// The transit pane's "Change the transit date & time" and the dasa page's "Locate an event" answered OK
// without an edit: the moment keeps the seconds and zone minutes that the boxes show rounded.
TEST_F(ApplicationWindowsTest, OkWithoutAnEditKeepsTheMomentTheTimeDialogsShowRounded) {
    Start();
    constexpr unsigned kTransitPane = 85;
    const struct {
        unsigned node;
        const char* item;
    } cases[] = {{kTransitPane, "&Change the transit date && time"},
                 {kNodeNakshatraDasas, "&Locate an event"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // 10:20:07.123 in the zone 5 h 21.1833333 min east of Greenwich.
        g_transitMoment.m_time.m_dHours = 10 + (20 + 7.123 / 60) / 60;
        g_transitMoment.m_time.SplitHours();
        g_transitMoment.m_zone.m_dHours = -(5 + 21.1833333 / 60);
        g_transitMoment.m_zone.SplitHours();
        std::vector<std::string> shown;
        const ModalAnswer<CChangeDateTimeDlg> ok([&shown](CChangeDateTimeDlg& dialog) {
            for (const auto field : {CChangeDateTimeDlg::kSecond, CChangeDateTimeDlg::kZoneMinutes})
                shown.push_back(dialog.Edit(field)->text().toStdString());
            dialog.accept();
        });
        CView& pane = ActivePane(c.node);
        Drawn(pane);
        ChooseFromContextMenu(pane, Point{5, 5}, c.item);
        EXPECT_EQ(shown, (std::vector<std::string>{"7.12", "21.18"}));
        EXPECT_NEAR(g_transitMoment.m_time.m_dSeconds, 7.123, 1e-6);
        EXPECT_EQ(g_transitMoment.m_zone.m_nMinutes, 21);
        EXPECT_NEAR(g_transitMoment.m_zone.m_dSeconds, 0.1833333 * 60, 1e-6);
    }
}

// 4 February 1962, 5:00:07.123, 5 h 21 min 10.998 s east of Greenwich, New Delhi at 77 12 31.014 E,
// 28 36 50.436 N.
const std::string kDelhiChartText =
    "2\r\n4\r\n1962\r\n5.001187166666667\r\n-5.211833\r\n-77.125169\r\n28.368406\r\n216.000000\r\n"
    "-5.353055\r\n-5.353055\r\n0\r\n105\r\nNew^Delhi\r\nDelhi\r\n1\r\n1013.250000\r\n25.000000\r\n1\r\n";

// Edit > Birthdata (Ctrl+D) answered OK without an edit, then File > Save: the chart file comes back
// byte for byte; the boxes show the seconds to the thousandth, as the file holds them, and the zone's
// 21 minutes 10.998 seconds to the second.
TEST_F(ApplicationWindowsTest, BirthDataLeftUneditedIsSavedAsItWasRead) {
    const std::string path = WriteChartFile("delhi.tvd", kDelhiChartText);
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    QAction* birthData = MenuItem("&Edit", "&Birthdata");
    ASSERT_NE(birthData, nullptr);
    EXPECT_EQ(birthData->shortcut(), QKeySequence("Ctrl+D"));
    std::vector<std::string> shown;
    {
        const ModalAnswer<CBirthDataDlg> ok([&shown](CBirthDataDlg& dialog) {
            for (const BirthField field :
                 {BirthField::kSecond, BirthField::kZoneMinutes, BirthField::kLonSec, BirthField::kLatSec})
                shown.push_back(dialog.Edit(field)->text().toStdString());
            dialog.accept();
        });
        birthData->trigger();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"7.123", "21:11", "31.014", "50.436"}));
    MenuItem("&File", "&Save")->trigger();
    EXPECT_EQ(ReadWhole(path), kDelhiChartText);
}

// The New Delhi birth on the place's own mean time (77 12 31.014 E / 15: 5 h 8 min 50.068 s), not its
// civil time: Edit > Birthdata shows it as such in every field, "Use LMT" ticked, the zone boxes it
// ignores empty and greyed, the kind and the note naming it; OK and File > Save keep the file as it was.
TEST_F(ApplicationWindowsTest, ALocalMeanTimeBirthIsShownAsOneAndKeptAsItWasRead) {
    QStringList lines = QString::fromStdString(kDelhiChartText).split("\r\n");
    lines[4] = "-5.088345";
    lines[8] = lines[9] = "-5.147242"; // standard and daylight zone: the zone itself, as typed zones are kept
    const std::string text = lines.join("\r\n").toStdString();
    const std::string path = WriteChartFile("delhi-lmt.tvd", text);
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    bool ticked = false, zoneBoxesGreyed = false;
    std::vector<std::string> shown;
    {
        const ModalAnswer<CBirthDataDlg> ok([&](CBirthDataDlg& dialog) {
            ticked = dialog.UseLmtBox()->isChecked();
            zoneBoxesGreyed = !dialog.Edit(BirthField::kZoneHours)->isEnabled() &&
                              !dialog.Edit(BirthField::kZoneMinutes)->isEnabled() &&
                              !dialog.ZoneSideCombo()->isEnabled();
            shown = {dialog.Edit(BirthField::kZoneHours)->text().toStdString(),
                     dialog.Edit(BirthField::kZoneMinutes)->text().toStdString(),
                     dialog.ZoneKindLabel()->text().toStdString(), dialog.ZoneNoteLabel()->text().toStdString()};
            dialog.accept();
        });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(zoneBoxesGreyed);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "Local Mean Time", "+5:08:50, local mean time of New Delhi"}));
    MenuItem("&File", "&Save")->trigger();
    EXPECT_EQ(ReadWhole(path), text);
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// A chart file saved before zones came from the zone database: London, 15 January 1970, at +0:00 as the
// region's rules gave it (Britain kept +1:00 all that winter). Opened, Edit > Birthdata answered OK and
// saved, it keeps its zone: opening a file never works its zone out again.
TEST_F(ApplicationWindowsTest, AFileSavedBeforeZonesCameFromTheDatabaseKeepsItsStoredZone) {
    const std::string text = "1\r\n15\r\n1970\r\n12.000000000000000\r\n0.000000\r\n0.075500\r\n51.304333\r\n"
                             "0.000000\r\n0.000000\r\n-1.000000\r\n0\r\n" +
                             std::to_string(*FindRegionRow("UK")) +
                             "\r\nLondon\r\nUnited^Kingdom\r\n1\r\n1013.250000\r\n25.000000\r\n1\r\n";
    const std::string path = WriteChartFile("london.tvd", text);
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    EXPECT_EQ(m_application.Document()->m_natalChart.m_dateTime.m_zone.m_dHours, 0.0);
    {
        const ModalAnswer<CBirthDataDlg> ok([](CBirthDataDlg& dialog) { dialog.accept(); });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    MenuItem("&File", "&Save")->trigger();
    EXPECT_EQ(ReadWhole(path), text);
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// Edit > Birthdata at 1:30 on 27 October 2024, when London's clocks went back from 2:00 BST to 1:00 GMT:
// choosing the place found for "London" asks which of the two offsets is meant, and OK does not ask again.
// Answered Yes the chart takes +1:00 (BST, daylight saving), No +0:00 (GMT).
TEST_F(ApplicationWindowsTest, ADoubledHourAtThePlacePickedAsksWhichOffsetIsMeant) {
    Start();
    for (const auto& [answer, zoneWest, daylight] :
         {std::tuple{MessageResult::kYes, -1.0, 1}, std::tuple{MessageResult::kNo, 0.0, 0}}) {
        SCOPED_TRACE(zoneWest);
        m_messages.clear();
        m_answer = answer;
        std::string note;
        {
            const ModalAnswer<CBirthDataDlg> ok([&](CBirthDataDlg& dialog) {
                TypeMoment(dialog, 9, "27", "2024", "1", "30");
                dialog.CityEdit()->setText("London");
                dialog.CountryList()->setCurrentIndex(*FindRegionRow("UK") + 1);
                dialog.SearchWorldButton()->click();
                emit dialog.ResultList()->activated(0); // London chosen
                note = dialog.ZoneNoteLabel()->text().toStdString();
                dialog.accept();
            });
            MenuItem("&Edit", "&Birthdata")->trigger();
        }
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0].rfind("Enter Birthdata: The clocks in Europe/London were put back over this time", 0),
                  0u)
            << m_messages[0];
        EXPECT_NE(m_messages[0].find("+1:00 (Europe/London, BST)"), std::string::npos) << m_messages[0];
        EXPECT_NE(m_messages[0].find("+0:00 (Europe/London, GMT)"), std::string::npos) << m_messages[0];
        const CChart& natal = m_application.Document()->m_natalChart;
        EXPECT_EQ(natal.m_strCity, "London");
        EXPECT_EQ(natal.m_strState, "England, United Kingdom");
        EXPECT_EQ(natal.m_dateTime.m_zone.m_dHours, zoneWest);
        EXPECT_EQ(natal.m_bDst, daylight);
        EXPECT_EQ(note.rfind(zoneWest < 0 ? "+1:00, Europe/London, BST" : "+0:00, Europe/London, GMT", 0), 0u)
            << note;
    }
}

// A chart file of a birth at the atlas place `city` of `region` (a region code) at a local date and time
// (hours) in the zone `zoneEast` (hours east), with the atlas's coordinates and zones, as the window
// saves one for a place picked.
std::string AtlasBirthText(const char* city, const char* region, int year, int month, int day, double hours,
                           double zoneEast) {
    std::array<AtlasMatch, 100> found;
    int count = 0;
    FindPlaceInAtlas(city, region, count, found, AtlasFilePath());
    const auto place = std::find_if(found.begin(), found.begin() + count,
                                    [&](const AtlasMatch& p) { return std::string(p.szName) == city; });
    EXPECT_NE(place, found.begin() + count) << city;
    if (place == found.begin() + count) return {};
    ChartFileValues values;
    values.count = kChartFileValueCount;
    values.year = year, values.month = month, values.day = day;
    CHmsTime time, zone;
    time.m_dHours = hours;
    time.SplitHours();
    zone.m_dHours = -zoneEast;
    zone.SplitHours();
    CDmsAngle longitude, latitude; // positive west, positive north
    longitude.m_dValue = -AtlasLongitudeEast(*place);
    longitude.SplitDegrees();
    latitude.m_dValue = AtlasLatitudeNorth(*place);
    latitude.SplitDegrees();
    values.packedTime = PackHms(time);
    values.packedZone = PackHms(zone);
    values.packedLongitude = PackDms(longitude);
    values.packedLatitude = PackDms(latitude);
    values.standardZone = -place->dStandardZone;
    values.daylightZone = -place->dDaylightZone;
    values.dstFlag = zoneEast != place->dStandardZone;
    values.placeCode = place->nRegion;
    values.city = place->szName;
    values.state = g_regionTable[place->nRegion].name;
    values.pressure = 1013.25, values.temperature = 25;
    return FormatChartText(values);
}

// A New York birth of 1 March 2021 at noon (EST), saved and opened again: its header names the zone,
// and Edit > Birthdata shows the zone line of the place and follows its rules. The date typed as
// 14 March at 2:30, an hour the clocks skipped (2:00 EST became 3:00 EDT), is told beside the zone and
// asked about on OK; answered No, it is read in EDT. Opened again with no edit, nothing is asked.
TEST_F(ApplicationWindowsTest, TheReopenedBirthDataDialogKeepsTheZonesRules) {
    const std::string path =
        WriteChartFile("new-york.tvd", AtlasBirthText("New York City", "USNY", 2021, 3, 1, 12, -5));
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    const CChart& natal = m_application.Document()->m_natalChart;
    EXPECT_EQ(FormatInfoZone(natal), "-5:00 America/New_York, EST");
    const auto type = [](CBirthDataDlg& dialog, BirthField field, const char* text) {
        dialog.Edit(field)->setText(text);
        emit dialog.Edit(field)->textEdited(text);
    };
    std::string opened, skipped;
    bool noteFits = false;
    m_answer = MessageResult::kNo;
    {
        const ModalAnswer<CBirthDataDlg> ok([&](CBirthDataDlg& dialog) {
            opened = dialog.ZoneNoteLabel()->text().toStdString();
            type(dialog, BirthField::kDay, "14");
            type(dialog, BirthField::kHour, "2");
            type(dialog, BirthField::kMinute, "30");
            skipped = dialog.ZoneNoteLabel()->text().toStdString();
            // The note names both offsets whole: the lines it wraps into fit its height.
            dialog.layout()->activate();
            const QLabel* note = dialog.ZoneNoteLabel();
            noteFits = note->height() >= note->heightForWidth(note->width());
            dialog.accept();
        });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    EXPECT_EQ(opened, "-5:00, America/New_York, EST");
    EXPECT_EQ(skipped, "this time did not exist here: -5:00 (America/New_York, EST), then -4:00 "
                       "(America/New_York, EDT)");
    EXPECT_TRUE(noteFits);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].rfind("Enter Birthdata: The clocks in America/New_York were put forward over this time", 0),
              0u)
        << m_messages[0];
    EXPECT_EQ(natal.m_dateTime.m_nDay, 14);
    EXPECT_EQ(natal.m_dateTime.m_zone.m_dHours, 4.0);

    m_messages.clear();
    {
        const ModalAnswer<CBirthDataDlg> ok([&](CBirthDataDlg& dialog) { dialog.accept(); });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    EXPECT_EQ(m_messages, std::vector<std::string>{});
    EXPECT_EQ(natal.m_dateTime.m_zone.m_dHours, 4.0);
}

// The shared transit moment (10:15 UT on 1 June 2024) keeps its instant while the birth changes: the
// birth's zone typed from -5:00 to +5:30, it is told in the new zone, 15:45.
TEST_F(ApplicationWindowsTest, AChangeOfBirthKeepsTheTransitMomentsInstant) {
    const std::string path =
        WriteChartFile("new-york.tvd", AtlasBirthText("New York City", "USNY", 2021, 3, 1, 12, -5));
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    g_transitMoment.m_nYear = 2024, g_transitMoment.m_nMonth = 6, g_transitMoment.m_nDay = 1;
    g_transitMoment.m_time.m_dHours = 5.25;
    g_transitMoment.m_time.SplitHours();
    ASSERT_EQ(g_transitMoment.m_zone.m_dHours, 5.0);
    const double instant = JulianDayOf(g_transitMoment);
    {
        const ModalAnswer<CBirthDataDlg> ok([](CBirthDataDlg& dialog) {
            dialog.Edit(BirthField::kZoneHours)->setText("+5:30");
            emit dialog.Edit(BirthField::kZoneHours)->textEdited("+5:30");
            dialog.accept();
        });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    EXPECT_EQ(m_application.Document()->m_natalChart.m_dateTime.m_zone.m_dHours, -5.5);
    EXPECT_EQ(g_transitMoment.m_zone.m_dHours, -5.5);
    EXPECT_NEAR(JulianDayOf(g_transitMoment), instant, 1e-9);
    EXPECT_NEAR(g_transitMoment.m_time.m_dHours, 15.75, 1e-9);
}

// Edit > Birthdata: each name of the table of typed places, which the command line's --place takes to the
// place meant, lists that place first and shows it in the fields, searched in all the countries, and a
// place of the USA in all US states too ("Paris, Texas" with either button); a name with its region after
// a comma finds it whatever country or state the lists hold ("Portland, OR" with India and Illinois
// chosen, as a list keeps the last search's choice).
TEST_F(ApplicationWindowsTest, TheBirthDataSearchListsThePlaceMeantFirst) {
    Start();
    const std::vector<TypedPlace> table = ReadTypedPlaces(KH_TYPED_PLACES);
    ASSERT_GE(table.size(), 40u);
    const int india = *FindRegionRow("IN") + 1, illinois = *FindRegionRow("USIL") - kFirstUsStateRow + 1;
    bool searched = false;
    {
        const ModalAnswer<CBirthDataDlg> search([&](CBirthDataDlg& dialog) {
            if (std::exchange(searched, true)) return;
            for (const TypedPlace& row : table) {
                SCOPED_TRACE(row.typed);
                const bool withRegion = row.typed.find(',') != std::string::npos;
                for (const bool usa : {false, true})
                    for (const bool chosen : {false, true}) {
                        if (usa && !row.place.ends_with(", USA")) continue;
                        if (chosen && !withRegion) continue;
                        SCOPED_TRACE(std::string(usa ? "USA" : "world") +
                                     (chosen ? ", a region chosen" : ""));
                        dialog.CityEdit()->setText(QString::fromStdString(row.typed));
                        if (usa) {
                            // 0: "All the states in USA"
                            dialog.StateList()->setCurrentIndex(chosen ? illinois : 0);
                            dialog.SearchUsaButton()->click();
                        } else {
                            dialog.CountryList()->setCurrentIndex(chosen ? india : 0); // 0: all the countries
                            dialog.SearchWorldButton()->click();
                        }
                        ASSERT_GE(dialog.ResultList()->count(), 2);
                        EXPECT_TRUE(dialog.ResultList()->itemText(0).startsWith(
                            QString::fromStdString(row.place + "   (")))
                            << dialog.ResultList()->itemText(0).toStdString();
                        EXPECT_EQ(dialog.ResultList()->currentIndex(), 0);
                        EXPECT_EQ(dialog.m_strChartCity + ", " + dialog.m_strChartRegion, row.place);
                        EXPECT_EQ(dialog.m_strZoneName, row.zone);
                    }
            }
            dialog.reject();
        });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    EXPECT_TRUE(searched);
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// Edit > Birthdata: a name no place has lists the places the command line offers for it, spelled nearest
// and among the equally near the most populous first (GeoNames: Springfield, Missouri 166,810;
// Massachusetts 154,341; Illinois 116,565), with either button; none is taken until the user chooses one.
TEST_F(ApplicationWindowsTest, TheBirthDataSearchOffersThePlacesSpelledNearestForANameOfNone) {
    Start();
    const struct {
        const char* typed;
        std::vector<std::string> first; // the first places listed, as the program writes them
        bool usa;                       // a place of the USA, searched with either button
    } cases[] = {
        {"Chenai", {"Chennai, Tamil Nadu, India"}, false},
        {"Kolkatta", {"Kolkata, West Bengal, India"}, false},
        {"Springfeild",
         {"Springfield, Missouri, USA", "Springfield, Massachusetts, USA", "Springfield, Illinois, USA"},
         true},
        {"Portlnd, OR", {"Portland, Oregon, USA"}, true},
    };
    bool searched = false;
    {
        const ModalAnswer<CBirthDataDlg> search([&](CBirthDataDlg& dialog) {
            if (std::exchange(searched, true)) return;
            for (const auto& c : cases) {
                SCOPED_TRACE(c.typed);
                for (const bool usa : {false, true}) {
                    if (usa && !c.usa) continue;
                    SCOPED_TRACE(usa ? "USA" : "world");
                    dialog.CityEdit()->setText(c.typed);
                    if (usa) {
                        dialog.StateList()->setCurrentIndex(0);
                        dialog.SearchUsaButton()->click();
                    } else {
                        dialog.CountryList()->setCurrentIndex(0);
                        dialog.SearchWorldButton()->click();
                    }
                    EXPECT_EQ(dialog.StatusLine()->text(),
                              "Search result(s): Approximate matches below (no perfect matches)");
                    ASSERT_GT(dialog.ResultList()->count(), static_cast<int>(c.first.size()));
                    for (std::size_t i = 0; i < c.first.size(); ++i)
                        EXPECT_TRUE(dialog.ResultList()
                                        ->itemText(static_cast<int>(i))
                                        .startsWith(QString::fromStdString(c.first[i] + "   (")))
                            << i << ": " << dialog.ResultList()->itemText(static_cast<int>(i)).toStdString();
                    EXPECT_EQ(dialog.ResultList()->currentText(),
                              "None of these - will enter longitude etc manually");
                    EXPECT_EQ(dialog.m_strChartCity, c.typed);
                }
            }
            dialog.reject();
        });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    EXPECT_TRUE(searched);
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// Edit > Birthdata at 2:30 on 14 March 2021, an hour New York's clocks skipped: "New York" lists New
// York City first among several and shows it without a question; the question comes when the user
// chooses a place, and Cancel leaves the dialog as it was; the dialog cancelled leaves the chart as it
// was. Before, the search took Pittsburg, California, asked about it, and its Cancel left Pittsburg's
// coordinates under New York's zone.
TEST_F(ApplicationWindowsTest, NewYorkIsShownAmongSeveralAndAskedAboutOnlyWhenChosen) {
    Start();
    const auto fields = [](const CBirthDataDlg& dialog) {
        std::vector<std::string> texts;
        for (const BirthField field : {BirthField::kZoneHours, BirthField::kZoneMinutes, BirthField::kLonDeg,
                                       BirthField::kLonMin, BirthField::kLatDeg, BirthField::kLatMin})
            texts.push_back(dialog.Edit(field)->text().toStdString());
        texts.push_back(dialog.ZoneNoteLabel()->text().toStdString());
        return texts;
    };
    const auto choose = [](CBirthDataDlg& dialog, int entry) {
        dialog.ResultList()->setCurrentIndex(entry);
        emit dialog.ResultList()->activated(entry);
    };
    const auto search = [&](CBirthDataDlg& dialog) {
        TypeMoment(dialog, 2, "14", "2021", "2", "30");
        dialog.CityEdit()->setText("New York");
        dialog.StateList()->setCurrentIndex(0); // all the states
        dialog.SearchUsaButton()->click();
    };
    const std::string city = m_application.Document()->m_natalChart.m_strCity;
    {
        const ModalAnswer<CBirthDataDlg> cancelled([&](CBirthDataDlg& dialog) {
            search(dialog);
            dialog.reject();
        });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    EXPECT_EQ(m_application.Document()->m_natalChart.m_strCity, city);
    EXPECT_EQ(m_messages, std::vector<std::string>{});

    std::vector<std::string> shown, afterCancel;
    std::size_t askedOnSearch = 99, askedOnCancel = 99;
    bool driven = false;
    {
        const ModalAnswer<CBirthDataDlg> ok([&](CBirthDataDlg& dialog) {
            if (std::exchange(driven, true)) return;
            search(dialog);
            askedOnSearch = m_messages.size();
            EXPECT_GT(dialog.ResultList()->count(), 3);
            EXPECT_TRUE(dialog.ResultList()->itemText(0).startsWith("New York City, New York, USA   ("));
            EXPECT_NE(dialog.ResultList()->itemText(0).indexOf("America/New_York"), -1);
            EXPECT_NE(dialog.ResultList()->itemText(0).indexOf("population 8,175,133"), -1);
            shown = fields(dialog);
            m_answer = MessageResult::kCancel;
            choose(dialog, 1); // another place of the name, in another zone
            askedOnCancel = m_messages.size();
            afterCancel = fields(dialog);
            EXPECT_EQ(dialog.ResultList()->currentIndex(), 0);
            EXPECT_EQ(dialog.m_strChartCity, "New York City");
            m_answer = MessageResult::kNo; // the offset after the change, daylight saving
            choose(dialog, 0);
            dialog.accept();
        });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    EXPECT_EQ(askedOnSearch, 0u);
    ASSERT_EQ(askedOnCancel, 1u);
    EXPECT_EQ(afterCancel, shown);
    EXPECT_EQ(shown[2], "74"); // New York City, 74 W 0, 40 N 42
    EXPECT_EQ(shown[4], "40");
    ASSERT_EQ(m_messages.size(), 2u) << "OK asks nothing chosen already";
    EXPECT_NE(m_messages[1].find("America/New_York"), std::string::npos) << m_messages[1];
    const CChart& natal = m_application.Document()->m_natalChart;
    EXPECT_EQ(natal.m_strCity, "New York City");
    EXPECT_EQ(natal.m_dateTime.m_zone.m_dHours, 4.0); // EDT, four hours west
}

// File > Save alone writes a chart file back as it was read, with what it holds finer than the program
// writes: a birth time to the ten-millionth of a second (7.1235 s; 59.9995 s, a half millisecond before
// the next minute), a zone, coordinates and an altitude with more decimals.
TEST_F(ApplicationWindowsTest, SaveWritesAFileWithNoEditBackAsItWasRead) {
    const std::string kTexts[] = {
        "2\r\n4\r\n1962\r\n5.001187250000000\r\n-5.211833\r\n-77.125169\r\n28.368406\r\n216.000000\r\n"
        "-5.353055\r\n-5.353055\r\n0\r\n105\r\nNew^Delhi\r\nDelhi\r\n1\r\n1013.250000\r\n25.000000\r\n1\r\n",
        "2\r\n4\r\n1962\r\n5.009999916666667\r\n-5.2118331\r\n-77.1251694\r\n28.36840571\r\n216.25\r\n"
        "-5.353055\r\n-5.353055\r\n0\r\n105\r\nNew^Delhi\r\nDelhi\r\n1\r\n1013.250000\r\n25.000000\r\n1\r\n",
    };
    const std::string path = WriteChartFile("delhi.tvd", kTexts[0]);
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text);
        // Opened again from the recent-file list.
        WriteChartFile("delhi.tvd", text);
        MenuItem("&File", "&New")->trigger();
        m_application.MainFrame()->FindAction(kCmdRecentFile1)->trigger();
        MenuItem("&File", "&Save")->trigger();
        EXPECT_EQ(ReadWhole(path), text);
    }
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// File > Open of a chart file that a text editor left with LF line ends, or with a UTF-8 byte-order mark
// before its first value, then File > Save with no edit: the file comes back byte for byte. An LF file
// was saved with CR LF (137 bytes became 155), and one with the mark was refused as damaged.
TEST_F(ApplicationWindowsTest, AChartFileKeepsItsLineEndsAndByteOrderMarkWhenSaved) {
    Start();
    std::string lf = kDelhiChartText;
    std::erase(lf, '\r');
    const std::string mark = "\xEF\xBB\xBF";
    for (const std::string& text : {lf, mark + kDelhiChartText, mark + lf}) {
        SCOPED_TRACE(text);
        const std::string path = WriteChartFile("edited.tvd", text);
        OpenTyping(QString::fromStdString(path));
        ASSERT_EQ(m_messages, std::vector<std::string>{});
        ASSERT_EQ(m_application.Document()->GetPathName(), path);
        MenuItem("&File", "&Save")->trigger();
        EXPECT_EQ(ReadWhole(path), text);
        MenuItem("&File", "&New")->trigger(); // the next file is opened anew
    }
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// Edit > Birthdata shows the birth time's seconds as the file holds them, to the ten-millionth (7.1235 s
// showed "7.124"), and a value typed over them is saved as typed: 7.124 typed over what showed "7.124"
// counted as no edit, and the file kept 7.1235.
TEST_F(ApplicationWindowsTest, TheSecondsBoxShowsTheSecondsTheFileHoldsAndSavesWhatIsTyped) {
    const std::string path = WriteChartFile("delhi.tvd", kDelhiChartText);
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    struct Case {
        const char* fileTime; // the time of day the file holds (its line 3, counting the month as 0)
        const char* shown;    // in the seconds box
        const char* typed;    // over it; null: OK with no edit
        const char* saved;
    };
    const Case cases[] = {
        {"5.001187250000000", "7.1235", "7.124", "5.001187333333333"},
        {"5.001187250000000", "7.1235", nullptr, "5.001187250000000"},
        {"5.0011872501", "7.1235006", "7.1235", "5.001187250000000"},
        {"5.001187166666667", "7.123", "7.1234", "5.001187233333333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileTime);
        QStringList lines = QString::fromStdString(kDelhiChartText).split("\r\n");
        lines[3] = c.fileTime;
        // The chart as the file holds it, opened again from the recent-file list.
        WriteChartFile("delhi.tvd", lines.join("\r\n").toStdString());
        MenuItem("&File", "&New")->trigger();
        m_application.MainFrame()->FindAction(kCmdRecentFile1)->trigger();
        std::string shown;
        {
            const ModalAnswer<CBirthDataDlg> ok([&c, &shown](CBirthDataDlg& dialog) {
                QLineEdit* seconds = dialog.Edit(BirthField::kSecond);
                shown = seconds->text().toStdString();
                if (c.typed) {
                    seconds->setText(c.typed);
                    emit seconds->textEdited(c.typed);
                }
                dialog.accept();
            });
            MenuItem("&Edit", "&Birthdata")->trigger();
        }
        EXPECT_EQ(shown, c.shown);
        MenuItem("&File", "&Save")->trigger();
        lines[3] = c.saved;
        EXPECT_EQ(ReadWhole(path), lines.join("\r\n").toStdString());
    }
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// Edit > Birthdata with one box edited as the user edits it, OK, then File > Save: the file changes
// only where that box says, and every other box, of its own group too, keeps what the file held (the
// birth time's 7.123 s, the zone's 10.998 s past its 21 minutes, the coordinates' seconds); a time
// edited leaves the zone as it was. A zone edited becomes the standard and daylight zone as well.
TEST_F(ApplicationWindowsTest, EachBirthDataBoxEditedChangesOnlyItsOwnPartOfTheFile) {
    const std::string path = WriteChartFile("delhi.tvd", kDelhiChartText);
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    const auto type = [](CBirthDataDlg& dialog, BirthField field, const char* text) {
        dialog.Edit(field)->setText(text);
        emit dialog.Edit(field)->textEdited(text);
    };
    const auto choose = [](QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    using F = BirthField;
    struct Case {
        const char* edit;
        std::function<void(CBirthDataDlg&)> apply;
        std::vector<std::pair<int, std::string>> lines; // file lines (0 the month) and what they become
    };
    const Case cases[] = {
        {"time minutes 1", [&](CBirthDataDlg& d) { type(d, F::kMinute, "1"); }, {{3, "5.011187166666667"}}},
        {"time hours 6", [&](CBirthDataDlg& d) { type(d, F::kHour, "6"); }, {{3, "6.001187166666667"}}},
        {"time seconds 8", [&](CBirthDataDlg& d) { type(d, F::kSecond, "8"); }, {{3, "5.001333333333333"}}},
        {"time pm", [&](CBirthDataDlg& d) { choose(d.TimeFormatCombo(), kPm); }, {{3, "17.001187166666667"}}},
        {"zone hours 6",
         [&](CBirthDataDlg& d) { type(d, F::kZoneHours, "6"); },
         {{4, "-6.211833"}, {8, "-6.353055"}, {9, "-6.353055"}}},
        {"zone minutes 30",
         [&](CBirthDataDlg& d) { type(d, F::kZoneMinutes, "30"); },
         {{4, "-5.300000"}, {8, "-5.500000"}, {9, "-5.500000"}}},
        {"zone west",
         [&](CBirthDataDlg& d) { choose(d.ZoneSideCombo(), 1); },
         {{4, "5.211833"}, {8, "5.353055"}, {9, "5.353055"}}},
        // 77 12 31.014 E / 15: 5.147241 h, 5 h 8 min 50.068 s; a zone of its own becomes the standard and
        // daylight zone as well.
        {"use LMT",
         [&](CBirthDataDlg& d) { d.UseLmtBox()->click(); },
         {{4, "-5.088345"}, {8, "-5.147241"}, {9, "-5.147241"}}},
        {"longitude degrees 78", [&](CBirthDataDlg& d) { type(d, F::kLonDeg, "78"); }, {{5, "-78.125169"}}},
        {"longitude minutes 13", [&](CBirthDataDlg& d) { type(d, F::kLonMin, "13"); }, {{5, "-77.135169"}}},
        {"longitude seconds 32", [&](CBirthDataDlg& d) { type(d, F::kLonSec, "32"); }, {{5, "-77.125333"}}},
        {"longitude west", [&](CBirthDataDlg& d) { choose(d.LonSideCombo(), 1); }, {{5, "77.125169"}}},
        {"latitude degrees 29", [&](CBirthDataDlg& d) { type(d, F::kLatDeg, "29"); }, {{6, "29.368406"}}},
        {"latitude minutes 37", [&](CBirthDataDlg& d) { type(d, F::kLatMin, "37"); }, {{6, "28.378406"}}},
        {"latitude seconds 51", [&](CBirthDataDlg& d) { type(d, F::kLatSec, "51"); }, {{6, "28.368500"}}},
        {"latitude south", [&](CBirthDataDlg& d) { choose(d.LatSideCombo(), 1); }, {{6, "-28.368406"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // The chart as the file holds it, opened again from the recent-file list.
        WriteChartFile("delhi.tvd", kDelhiChartText);
        MenuItem("&File", "&New")->trigger();
        m_application.MainFrame()->FindAction(kCmdRecentFile1)->trigger();
        {
            const ModalAnswer<CBirthDataDlg> ok([&c](CBirthDataDlg& dialog) {
                c.apply(dialog);
                dialog.accept();
            });
            MenuItem("&Edit", "&Birthdata")->trigger();
        }
        MenuItem("&File", "&Save")->trigger();
        QStringList expected = QString::fromStdString(kDelhiChartText).split("\r\n");
        for (const auto& [line, text] : c.lines) expected[line] = QString::fromStdString(text);
        EXPECT_EQ(ReadWhole(path), expected.join("\r\n").toStdString());
    }
}

// Edit > Birthdata with the birth time typed, OK, then File > Save: the file holds the time as typed, to
// the ten-millionth of a second, however close to the time it held or to a whole millisecond; so too
// while another zone is shown (Edit > Change timezone), whose trips through Julian days leave it so.
TEST_F(ApplicationWindowsTest, ABirthTimeTypedIsSavedAsTyped) {
    const std::string path = WriteChartFile("delhi.tvd", kDelhiChartText);
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    using F = BirthField;
    struct Case {
        const char* edit;
        const char* fileTime; // the time of day the file holds (its line 3, counting the month as 0)
        F field;
        const char* typed;
        bool otherZone; // another zone shown while the time is typed and saved
        const char* saved;
    };
    const Case cases[] = {
        {"seconds 7.1239 over 7.1235", "5.001187250000000", F::kSecond, "7.1239", false, "5.001187316666667"},
        {"seconds 7.1237 over 7.1235", "5.001187250000000", F::kSecond, "7.1237", false, "5.001187283333333"},
        {"another zone shown, seconds 7.1237 over 7.1235", "5.001187250000000", F::kSecond, "7.1237", true,
         "5.001187283333333"},
        {"minutes 1 over 7.1232", "5.001187200000000", F::kMinute, "1", false, "5.011187200000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        QStringList lines = QString::fromStdString(kDelhiChartText).split("\r\n");
        lines[3] = c.fileTime;
        // The chart as the file holds it, opened again from the recent-file list.
        WriteChartFile("delhi.tvd", lines.join("\r\n").toStdString());
        MenuItem("&File", "&New")->trigger();
        m_application.MainFrame()->FindAction(kCmdRecentFile1)->trigger();
        if (c.otherZone) {
            const ModalAnswer<CTimeZoneDlg> ok([](CTimeZoneDlg& dialog) {
                dialog.ChoiceCombo()->setCurrentIndex(1);
                dialog.SideCombo()->setCurrentIndex(1);
                dialog.HoursEdit()->setText("3");
                dialog.MinutesEdit()->setText("15");
                dialog.accept();
            });
            MenuItem("&Edit", "Change timezone")->trigger();
            ASSERT_TRUE(g_bZoneOverride);
        }
        {
            const ModalAnswer<CBirthDataDlg> ok([&c](CBirthDataDlg& dialog) {
                dialog.Edit(c.field)->setText(c.typed);
                emit dialog.Edit(c.field)->textEdited(c.typed);
                dialog.accept();
            });
            MenuItem("&Edit", "&Birthdata")->trigger();
        }
        MenuItem("&File", "&Save")->trigger();
        lines[3] = c.saved;
        EXPECT_EQ(ReadWhole(path), lines.join("\r\n").toStdString());
    }
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// A birth time within a ten-thousandth of a second of midnight shows in Edit > Birthdata as the file holds
// it, within its day, which OK takes; the file is saved back as it was read.
TEST_F(ApplicationWindowsTest, ABirthTimeAHairBeforeMidnightIsTakenByTheBirthData) {
    QStringList lines = QString::fromStdString(kDelhiChartText).split("\r\n");
    lines[3] = "23.599999995000000"; // 23:59:59.99997
    const std::string text = lines.join("\r\n").toStdString();
    const std::string path = WriteChartFile("delhi.tvd", text);
    ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(path)}));
    std::vector<std::string> shown;
    int answers = 0;
    {
        const ModalAnswer<CBirthDataDlg> ok([&shown, &answers](CBirthDataDlg& dialog) {
            if (++answers > 1) {
                dialog.reject(); // OK was refused
                return;
            }
            for (const BirthField field : {BirthField::kHour, BirthField::kMinute, BirthField::kSecond})
                shown.push_back(dialog.Edit(field)->text().toStdString());
            dialog.accept();
        });
        MenuItem("&Edit", "&Birthdata")->trigger();
    }
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"23", "59", "59.99997"}));
    EXPECT_EQ(m_messages, std::vector<std::string>{});
    MenuItem("&File", "&Save")->trigger();
    EXPECT_EQ(ReadWhole(path), text);
}

// View > Toolbar and View > Status Bar carry a check mark while their bar shows and hide that bar alone.
TEST_F(ApplicationWindowsTest, ToolbarAndStatusBarItemsAreCheckedAndHideTheirOwnBarOnly) {
    CMainFrame& frame = Start();
    QAction* toolbarItem = MenuItem("&View", "&Toolbar");
    QAction* statusItem = MenuItem("&View", "&Status Bar");
    ASSERT_TRUE(toolbarItem && statusItem);
    const QList<QToolBar*> bars = frame.findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 3);
    QToolBar* main = frame.findChild<QToolBar*>(kMainToolBarName);
    ASSERT_NE(main, nullptr);
    const auto shown = [&] {
        std::vector<bool> state{!frame.statusBar()->isHidden()};
        for (QToolBar* bar : bars) state.push_back(!bar->isHidden());
        return state;
    };
    const auto expectBars = [&](bool toolbar, bool status) {
        EXPECT_TRUE(toolbarItem->isCheckable());
        EXPECT_TRUE(statusItem->isCheckable());
        EXPECT_EQ(toolbarItem->isChecked(), toolbar);
        EXPECT_EQ(statusItem->isChecked(), status);
        std::vector<bool> expected{status};
        for (QToolBar* bar : bars)
            expected.push_back(bar == main ? toolbar : true); // the time-step bars stay
        EXPECT_EQ(shown(), expected);
    };
    expectBars(true, true);
    toolbarItem->trigger();
    expectBars(false, true);
    statusItem->trigger();
    expectBars(false, false);
    toolbarItem->trigger();
    expectBars(true, false);
    statusItem->trigger();
    expectBars(true, true);
    // The tool bar area's own menu hides the main tool bar too: the item follows.
    main->toggleViewAction()->trigger();
    expectBars(false, true);
}

// Printing and its preview leave nothing behind: the ashtakavarga page (with its highlighted signs) and
// the chart draw after them exactly as before.
TEST_F(ApplicationWindowsTest, TheScreenDrawsTheSameAfterAPrintAndAPreview) {
    Start();
    CView& ashtakavarga = ActivePane(kNodeAshtakavarga);
    QApplication::processEvents(); // the page shown, its scroll bars as its size wants them
    const std::vector<std::string> before = DrawnCalls(ashtakavarga);
    CView* chart = PaneOf(41); // the chart beside it on the Strengths page
    ASSERT_NE(chart, nullptr);
    const std::vector<std::string> chartBefore = DrawnCalls(*chart);
    // The sign of each planet is highlighted in its chart (filled, or a region filled by the brush).
    char highlight[16];
    std::snprintf(highlight, sizeof highlight, " 0x%06x", g_colors[kAvColorHighlight]);
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&](const std::string& call) {
        return call.find(highlight) != std::string::npos;
    }));

    const QString pdf = m_folder.filePath("report.pdf");
    const PrintDialogHandler previous = SetPrintDialogHandler([pdf](const PrintDialogRequest& request) {
        request.printer.setOutputFormat(QPrinter::PdfFormat);
        request.printer.setOutputFileName(pdf);
        request.paint(request.printer);
        return true;
    });
    const ModalAnswer<QDialog> title([](QDialog& dialog) { dialog.accept(); }); // "Enter the chart title"
    for (const char* item : {"&Print...", "Print Pre&view"}) {
        SCOPED_TRACE(item);
        ActivePane(kNodeAshtakavarga);
        QFile::remove(pdf);
        MenuItem("&File", item)->trigger();
        EXPECT_TRUE(QFileInfo(pdf).size() > 0);
        EXPECT_EQ(DrawnCalls(ashtakavarga), before);
        EXPECT_EQ(DrawnCalls(*chart), chartBefore);
    }
    SetPrintDialogHandler(previous);
}

} // namespace
