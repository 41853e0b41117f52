// The window's pictures of what is in sight, in the window app/ assembles on a 1366 x 768 screen: Edit > Save
// chart picture saves the pane last clicked, whatever it draws (a chakra, the Navamsa clicked among Many
// Vargas, the Tajaka year's chart, the two-chart view's ring, the ashtakavarga charts), drawn as the command
// line draws it with the birth's data, read back from the SVG; a pane without a chart greys the command; the
// save dialog opens where the last one was left; a pane's own menu saves it too; Copy chart as picture puts
// the same picture on the clipboard.
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>

#include "display/chart_pictures.h"
#include "main_window_test.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "views/chakras/chakra_view.h"
#include "views/forms/return_forms.h"

namespace {

// The Tajaka tab's form, where a year's chart is cast.
constexpr unsigned kTajakaFormNode = 104;
// The Chennai birth's date as the picture's data block writes it.
constexpr const char* kBirthDate = "May 15, 1990";
// The grahas as an English chart and chakra name them.
constexpr const char* kGrahas[] = {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke"};

class PanePicturesTest : public MainWindowTest {
protected:
    PanePicturesTest() {
        m_keptHandler = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
            m_messages.push_back(request.caption + ": " + request.text);
            return MessageResult::kOk;
        });
        SetChartPictureDialogs(PictureDialogs{[this](QWidget*, const PictureTarget& last) {
                                                  m_offered.push_back(last);
                                                  return std::optional<PictureTarget>(m_answer);
                                              },
                                              {}});
    }
    ~PanePicturesTest() override { SetMessageBoxHandler(std::move(m_keptHandler)); }

    // The pane of node `id` shown, and clicked at `at` (its middle where none is given).
    CView* ShowAndClick(unsigned id, std::optional<Point> at = std::nullopt) {
        CVisualNode* node = m_frame->Framework().GetNode(id);
        EXPECT_NE(node, nullptr) << id;
        if (!node) return nullptr;
        Show(node);
        auto* view = dynamic_cast<CView*>(node->m_pWnd.data());
        EXPECT_NE(view, nullptr) << id;
        if (!view) return nullptr;
        const QPoint point = at ? QPoint(at->x, at->y) : view->viewport()->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, point, view->viewport()->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &click);
        }
        QApplication::processEvents();
        return view;
    }

    // Edit's item `text`, its menu opened first so that its items are greyed or not as they are shown.
    QAction* EditItem(const char* text) {
        QAction* edit = MenuItem({"&Edit"});
        if (!edit) return nullptr;
        emit edit->menu()->aboutToShow();
        return MenuItem({"&Edit", text});
    }

    // The texts of the SVG file saved, each whole.
    std::vector<std::string> SavedTexts() const {
        QFile svg(QString::fromStdString(m_answer.path + ".svg"));
        EXPECT_TRUE(svg.open(QIODevice::ReadOnly)) << "nothing saved at " << m_answer.path;
        if (!svg.isOpen()) return {};
        QXmlStreamReader xml(svg.readAll());
        std::vector<std::string> texts;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return texts;
    }

    static bool Holds(const std::vector<std::string>& texts, const std::string& text) {
        return std::ranges::any_of(texts, [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }

    QTemporaryDir m_folder;
    PictureTarget m_answer{m_folder.filePath("saved").toStdString(), PictureFormat::kSvg, true};
    std::vector<PictureTarget> m_offered;
    std::vector<std::string> m_messages;
    MessageBoxHandler m_keptHandler;
};

// Where the pane of Many Vargas that shows `varga` lies: its middle, in the viewport's pixels; none where no
// pane shows it.
std::optional<Point> PaneOfVarga(const CChartView& view, int varga) {
    for (int pane = 0; pane < view.ShownPanes(); ++pane)
        if (g_nPaneVarga[view.VargaPane(pane)] == varga) {
            const Rect& r = view.PaneRect(pane);
            return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        }
    return std::nullopt;
}

TEST_F(PanePicturesTest, SaveChartPictureSavesThePaneClickedWithTheBirthsData) {
    struct Case {
        const char* pane;
        unsigned node;
        const char* title; // a text only that pane's picture writes
        int varga = -1;    // the chart clicked among Many Vargas; -1: the pane's middle
        bool tajakaYear = false; // the year's chart cast first, through the Tajaka form
    };
    const Case cases[] = {
        {"the Sudarsana", 13, "Planets in D-1"},
        {"the Navamsa of Many Vargas", kNodeManyVargas, "Navamsa", 1},
        {"the Tajaka year's chart", 101, "Tajaka", -1, true},
        {"the Kota chakra", 10, "Kota"},
        {"the ashtakavarga charts", 43, "SAV"},
    };
    Start(kSmallScreen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        if (c.tajakaYear) {
            Show(m_frame->Framework().GetNode(kTajakaFormNode));
            auto* form = dynamic_cast<CTajakaFormView*>(m_frame->Framework().GetNode(kTajakaFormNode)->m_pWnd.data());
            ASSERT_NE(form, nullptr);
            form->m_year->setText("2005");
            form->Button("Find Tajaka Chart")->click();
            ASSERT_EQ(m_document.m_nMode, kModeTajaka);
        }
        std::optional<Point> at;
        if (c.varga >= 0) {
            auto* charts = dynamic_cast<CChartView*>(m_frame->Framework().GetNode(c.node)->m_pWnd.data());
            ASSERT_NE(charts, nullptr);
            Show(m_frame->Framework().GetNode(c.node));
            at = PaneOfVarga(*charts, c.varga);
            ASSERT_TRUE(at.has_value()) << "no pane shows varga " << c.varga;
        }
        ShowAndClick(c.node, at);
        QAction* save = EditItem("Save chart picture...");
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->isEnabled());
        save->trigger();
        const std::vector<std::string> texts = SavedTexts();
        std::string read;
        for (const std::string& t : texts) read += t + " | ";
        EXPECT_TRUE(Holds(texts, c.title)) << read;
        if (c.node != 43) {
            for (const char* graha : kGrahas) EXPECT_TRUE(Holds(texts, graha)) << graha;
        }
        EXPECT_TRUE(Holds(texts, kBirthDate));
    }
    EXPECT_EQ(m_messages, std::vector<std::string>{});
}

// The save dialog opens in the folder, with the format and the data choice, the last save left it; leaving
// the data out leaves the birth's date out of the picture.
TEST_F(PanePicturesTest, TheSaveDialogKeepsTheLastChoiceAndTheDataMayBeLeftOut) {
    Start(kSmallScreen);
    ShowAndClick(13);
    m_answer.birthData = false;
    EditItem("Save chart picture...")->trigger();
    EXPECT_FALSE(Holds(SavedTexts(), kBirthDate));
    EditItem("Save chart picture...")->trigger();
    ASSERT_EQ(m_offered.size(), 2u);
    EXPECT_EQ(m_offered[1].path, m_answer.path);
    EXPECT_EQ(m_offered[1].format, PictureFormat::kSvg);
    EXPECT_FALSE(m_offered[1].birthData);
}

// A table draws no chart: the commands are greyed while it is the pane in use, and a chart clicked again
// enables them.
TEST_F(PanePicturesTest, APaneWithoutAChartGreysThePictureCommands) {
    Start(kSmallScreen);
    ShowAndClick(28); // Basics > Houses
    for (const char* item : {"Save chart picture...", "Copy chart as picture"}) {
        QAction* action = EditItem(item);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled()) << item;
    }
    ShowAndClick(kBasicsChartNode);
    EXPECT_TRUE(EditItem("Save chart picture...")->isEnabled());
}

// The Sudarsana's own menu saves its picture, and Copy chart as picture puts the same figure on the
// clipboard.
TEST_F(PanePicturesTest, APanesMenuSavesItAndCopyPutsItOnTheClipboard) {
    Start(kSmallScreen);
    auto* sudarsana = dynamic_cast<CChakraView*>(ShowAndClick(13));
    ASSERT_NE(sudarsana, nullptr);
    auto chosen = std::make_shared<bool>(false);
    QTimer::singleShot(20, [chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions())
            if (action->text() == "Save picture...") {
                *chosen = true;
                menu->setActiveAction(action);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(menu, &enter);
                return;
            }
        menu->close();
    });
    sudarsana->OnContextMenu(sudarsana->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(*chosen) << "no \"Save picture...\" in the Sudarsana's menu";
    EXPECT_TRUE(Holds(SavedTexts(), kBirthDate));

    QImage copied;
    const ClipboardImageWriter kept = SetClipboardImageWriter([&](const QImage& image) {
        copied = image;
        return true;
    });
    EditItem("Copy chart as picture")->trigger();
    SetClipboardImageWriter(kept);
    EXPECT_GE(std::min(copied.width(), copied.height()), 600);
    EXPECT_EQ(m_messages.size(), 1u) << "the copy is told";
}

} // namespace
