// The report's charts on paper are as legible as on screen: printed through File > Print and through the
// chart view's print steps on a printer's page, in the South, North and East styles, the crowded birth's
// grahas stand clear of one another and of the lesser labels, no sign number is hidden, and every label
// each chart holds is drawn in the cell of its sign.
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

#include "../display/chart_label_census.h"
#include "display/chart_layout.h"
#include "display/chart_source.h"
#include "display/drawing_factors.h"
#include "display/print_pages.h"
#include "document/document_options.h"
#include "document/report_dispatch.h"
#include "main_window_test.h"
#include "platform/print_job.h"
#include "tests/kept_for_a_look.h"

namespace {

// A printer's page on the recorder, `dotsPerInch` dots to the inch: every text as LabelLayoutSurface keeps
// it, with the origin of the piece it belongs to and the drawing factors it was drawn at.
class PrinterPage : public LabelLayoutSurface {
public:
    struct Placed {
        Point origin;
        double scaleX = 1.0;
        double scaleY = 1.0;
    };
    explicit PrinterPage(double dotsPerInch) {
        SetPrinter(true);
        SetDotsPerInch(dotsPerInch);
    }
    void SetViewportOrigin(Point origin) override {
        m_origin = origin;
        LabelLayoutSurface::SetViewportOrigin(origin);
    }
    Rect DrawText(std::string_view text, const Rect& rect, std::uint32_t format) override {
        const Rect extent = LabelLayoutSurface::DrawText(text, rect, format);
        placed.resize(texts.size(), Placed{m_origin, g_dDrawScaleX, g_dDrawScaleY});
        return extent;
    }
    std::vector<Placed> placed; // one for each of `texts`

private:
    Point m_origin;
};

// A chart's text on the page: its letters and ink where they stand on the paper, and its cell.
struct ChartText {
    const LabelLayoutSurface::Text* text;
    QRectF letters;
    QRectF ink;
    std::string cell; // "slot 1, sign 9"; empty outside every cell
};

// Letter paper at 600 dots per inch, a common laser printer's resolution.
constexpr double kDotsPerInch = 600;
const Size kLetterPage{5100, 6600};
// The report's first page (the Rasi and the Navamsa) and its three pages of six vargas.
constexpr int kChartPages = 0x701;
// A print slot is a third of the print area high for a pane of the print scale with 15 units round it.
constexpr int kSlotMargin = 15;
constexpr double kCoveredShare = 0.2; // a text counts as covered when a fifth of its letters are
constexpr double kTouching = 1e-3;    // more than letter boxes that merely touch

std::string At(const ChartText& t) {
    std::ostringstream at;
    at << '"' << t.text->text << "\" at " << t.letters.left() << "," << t.letters.top() << " (ink to "
       << t.ink.right() << "," << t.ink.bottom() << "; " << t.cell << ")";
    return at.str();
}

// What a printed page's charts show wrong, one line each.
struct PageFaults {
    std::vector<std::string> grahasOnGrahas;
    std::vector<std::string> lesserOnGrahas;
    std::vector<std::string> hiddenNumbers;
    std::vector<std::string> missing;
};

class PrintedChartLabelsTest : public MainWindowTest {
protected:
    PrintedChartLabelsTest() {
        g_askPrintedChartName = [](std::string&) { return false; }; // the chart file's name is printed
    }
    ~PrintedChartLabelsTest() override {
        SetPrintDialogHandler({});
        g_nMaskedPrintPageMap = m_savedMask;
    }

    // The report's charts on page `n` of its chart pages.
    std::vector<PrintPiece> ChartPiecesOfPage(int n) const {
        std::vector<PrintPiece> charts;
        for (const PrintPiece& piece : PiecesOfPage(PageKindOf(kChartPages, n), m_document.m_nMode))
            if (piece.kind == kChartReport) charts.push_back(piece);
        return charts;
    }

    // The texts of the charts `pieces` of `page`: those drawn at a print slot's drawing factors, placed on the
    // paper and in the cell of the printing view's slot (pane) they fall in.
    static std::vector<ChartText> ChartTexts(const PrinterPage& page, const std::vector<PrintPiece>& pieces) {
        const double slotScaleY =
            static_cast<double>(g_nPrintAreaHeight) / 3 / (ChartSideAtScale(1.0) + kSlotMargin);
        std::vector<ChartText> texts;
        for (std::size_t i = 0; i < page.texts.size(); ++i) {
            const PrinterPage::Placed& placed = page.placed[i];
            if (std::abs(placed.scaleY - slotScaleY) > 1e-9) continue;
            const LabelLayoutSurface::Text& text = page.texts[i];
            ChartText chartText{&text,
                                text.letters.translated(placed.origin.x, placed.origin.y),
                                text.ink.translated(placed.origin.x, placed.origin.y),
                                {}};
            const int x = static_cast<int>(std::lround(text.ink.center().x() / placed.scaleX));
            const int y = static_cast<int>(std::lround(text.ink.center().y() / placed.scaleY));
            for (const PrintPiece& piece : pieces)
                for (int sign = 0; sign < 12; ++sign)
                    if (g_pChartView->DrawState().Region(piece.b, sign).ContainsPoint(x, y))
                        chartText.cell = "slot " + std::to_string(piece.b) + ", sign " + std::to_string(sign);
            texts.push_back(chartText);
        }
        return texts;
    }

    // The faults of the charts `pieces` printed on `page`.
    static PageFaults FaultsOf(const PrinterPage& page, const std::vector<PrintPiece>& pieces) {
        const std::vector<ChartText> texts = ChartTexts(page, pieces);
        PageFaults faults;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string& own = texts[i].text->text;
            if (IsSignNumber(own)) {
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    const double halo = texts[j].text->halo;
                    if (CoveredShare(texts[i].letters, texts[j].ink.adjusted(-halo, -halo, halo, halo)) >=
                        0.5) {
                        faults.hiddenNumbers.push_back(At(texts[i]) + " under " + At(texts[j]));
                        break;
                    }
                }
                continue;
            }
            if (!IsGrahaLabel(own)) continue;
            for (const bool byGraha : {true, false})
                for (std::size_t j = 0; j < texts.size(); ++j) {
                    const std::string& other = texts[j].text->text;
                    // A graha is covered by a fifth of its letters under another graha, by any of them or
                    // of the ink its brackets take above and below them under a lesser label's letters:
                    // paper has room to keep those off.
                    const QRectF& letters = texts[i].letters;
                    const QRectF inkDown(letters.left(), texts[i].ink.top(), letters.width(), texts[i].ink.height());
                    const double share = CoveredShare(byGraha ? letters : inkDown, texts[j].letters);
                    if (j == i || IsSignNumber(other) || IsGrahaLabel(other) != byGraha ||
                        share < (byGraha ? kCoveredShare : kTouching))
                        continue;
                    (byGraha ? faults.grahasOnGrahas : faults.lesserOnGrahas)
                        .push_back(At(texts[i]) + " under " + At(texts[j]));
                    break;
                }
        }
        const CChart& chart = *g_chartSource.current();
        for (const PrintPiece& piece : pieces)
            for (int sign = 0; sign < 12; ++sign) {
                const std::string cell = "slot " + std::to_string(piece.b) + ", sign " + std::to_string(sign);
                std::vector<std::string> inside;
                for (const ChartText& t : texts)
                    if (t.cell == cell) inside.push_back(t.text->text);
                // The report draws pane `slot`'s bodies in print slot `slot`.
                for (const std::string& label : LabelsInSign(chart, piece.a, piece.b, sign)) {
                    const auto found = std::find(inside.begin(), inside.end(), label);
                    if (found != inside.end())
                        inside.erase(found);
                    else
                        faults.missing.push_back(cell + ": " + label);
                }
            }
        return faults;
    }

    // File > Print answered by printing to a PDF file `name` in the test's scratch folder (kept for a look
    // where asked), on `paper` where given (the printer's page put back afterwards), `printed` then handed
    // the printer; the file's page count.
    int PrintToPdf(const QString& name, const std::optional<QPageSize>& paper = std::nullopt,
                   const std::function<void(QPrinter&)>& printed = {}) {
        const QString path = m_printed.filePath(name);
        QFile::remove(path);
        SetPrintDialogHandler([&](const PrintDialogRequest& request) {
            const QPageLayout asItWas = request.printer.pageLayout();
            request.printer.setOutputFormat(QPrinter::PdfFormat);
            request.printer.setOutputFileName(path);
            if (paper) request.printer.setPageSize(*paper);
            request.paint(request.printer);
            if (printed) printed(request.printer);
            request.printer.setPageLayout(asItWas);
            return true;
        });
        QAction* print = MenuItem({"&File", "&Print..."});
        if (print) print->trigger();
        SetPrintDialogHandler({});
        KeepFileForALook(path, name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return 0;
        const QByteArray pdf = file.readAll();
        return static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
    }

    // The crowded birth and an ordinary one, each in the window started on the 1366 x 768 screen, in each
    // style: `check` handed the Basics chart view, the birth's name and the style.
    void ForEachBirthAndStyle(const std::function<void(CChartView& view, const char* name, int style)>& check) {
        const struct {
            const char* name;
            const std::string* text;
        } births[] = {{"crowded", &kCrowdedBirthText}, {"spread", &kChennaiChartText}};
        for (const auto& [name, text] : births) {
            ASSERT_TRUE(m_document.ReadChartText(*text, std::string(name) + ".tvd").ok());
            Start(kSmallScreen);
            for (const int style : kChartStyles) {
                SCOPED_TRACE(testing::Message() << name << " birth, style " << style);
                ChooseChartStyle(style);
                CChartView* view = ShowChartView(kBasicsChartNode);
                ASSERT_NE(view, nullptr);
                check(*view, name, style);
            }
        }
    }

private:
    int m_savedMask = g_nMaskedPrintPageMap;
    QTemporaryDir m_printed;
};

// The crowded birth (eight grahas in Capricorn) and an ordinary one, each printed in the three styles: on
// the report's chart pages no graha is a fifth under another graha or under a lesser label, no sign number
// is half under a text drawn after it, and every label is printed in its sign's cell.
TEST_F(PrintedChartLabelsTest, TheReportsChartsPrintEveryLabelWithGrahasClearAndNoSignNumberHidden) {
    g_nMaskedPrintPageMap = kChartPages;
    ForEachBirthAndStyle([&](CChartView& view, const char* name, int style) {
        const QString pdf = QString("printed_%1_report_style%2.pdf").arg(name).arg(style);
        EXPECT_EQ(PrintToPdf(pdf), 4);

        CPrintInfo info;
        info.pageArea = kLetterPage;
        PrinterPage begun(kDotsPerInch);
        view.PrintClient().OnBeginPrinting(begun, info);
        ASSERT_EQ(info.maxPage, 4);
        for (int n = 1; n <= info.maxPage; ++n) {
            SCOPED_TRACE(testing::Message() << "page " << n);
            PrinterPage page(kDotsPerInch);
            info.currentPage = n;
            view.PrintClient().OnPrint(page, info);
            const PageFaults faults = FaultsOf(page, ChartPiecesOfPage(n));
            EXPECT_EQ(faults.grahasOnGrahas, std::vector<std::string>{});
            EXPECT_EQ(faults.lesserOnGrahas, std::vector<std::string>{});
            EXPECT_EQ(faults.hiddenNumbers, std::vector<std::string>{});
            EXPECT_EQ(faults.missing, std::vector<std::string>{});
        }
        view.PrintClient().OnEndPrinting(begun, info);
    });
}

// A page 93 x 132 mm (between A6 and A7) at 600 dots per inch: a chart slot a third as high holds the
// crowded birth's Capricorn grahas apart only below the legible size.
const Size kSmallPage{2200, 3110};
constexpr double kMillimetresPerInch = 25.4;

// On a small page, where the crowded birth's Capricorn cannot hold its grahas apart at the legible size, the
// report's charts are printed at sizes legible on paper, measured in millimetres of the paper: the grahas'
// capitals 1.5 mm high or more, those of every other text of the charts 1.2 mm or more; the crowded grahas
// written smaller than the legible size (in some style: this page takes the crowded path) stand clear of one
// another and of the lesser labels, and every label is printed in its sign's cell, in each style.
TEST_F(PrintedChartLabelsTest, ASmallPagePrintsACrowdedCellSmallerButLegibleInMillimetres) {
    constexpr double kLeastGrahaCapitals = 1.5; // mm
    constexpr double kLeastCapitals = 1.2;      // mm
    constexpr double kLegibleCapitals = 1.75;   // mm: the legible 1.8, less the rounding of a font's dots
    g_nMaskedPrintPageMap = kChartPages;
    ASSERT_TRUE(m_document.ReadChartText(kCrowdedBirthText, "crowded.tvd").ok());
    Start(kSmallScreen);
    double smallestGraha = kLegibleCapitals; // of every style
    for (const int style : kChartStyles) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        ChooseChartStyle(style);
        CChartView* view = ShowChartView(kBasicsChartNode);
        ASSERT_NE(view, nullptr);
        CPrintInfo info;
        info.pageArea = kSmallPage;
        PrinterPage begun(kDotsPerInch);
        view->PrintClient().OnBeginPrinting(begun, info);
        for (int n = 1; n <= info.maxPage; ++n) {
            SCOPED_TRACE(testing::Message() << "page " << n);
            PrinterPage page(kDotsPerInch);
            info.currentPage = n;
            view->PrintClient().OnPrint(page, info);
            const std::vector<PrintPiece> charts = ChartPiecesOfPage(n);
            for (const ChartText& t : ChartTexts(page, charts)) {
                const double capitals = t.letters.height() / kDotsPerInch * kMillimetresPerInch;
                const bool graha = IsGrahaLabel(t.text->text);
                EXPECT_GE(capitals, graha ? kLeastGrahaCapitals : kLeastCapitals)
                    << At(t) << ", font " << t.text->fontHeight << " dots";
                if (graha) smallestGraha = std::min(smallestGraha, capitals);
            }
            const PageFaults faults = FaultsOf(page, charts);
            EXPECT_EQ(faults.grahasOnGrahas, std::vector<std::string>{});
            EXPECT_EQ(faults.lesserOnGrahas, std::vector<std::string>{});
            EXPECT_EQ(faults.missing, std::vector<std::string>{});
        }
        view->PrintClient().OnEndPrinting(begun, info);
    }
    // The page is one where the crowded cell must shrink its grahas, in the South and East squares at least.
    EXPECT_LT(smallestGraha, kLegibleCapitals);
}

// The millimetres between the inks of two texts of a page printed at `dotsPerInch`: 0 where they touch or
// overlap.
double InkGap(const ChartText& a, const ChartText& b, double dotsPerInch) {
    const double dx = std::max({b.ink.left() - a.ink.right(), a.ink.left() - b.ink.right(), 0.0});
    const double dy = std::max({b.ink.top() - a.ink.bottom(), a.ink.top() - b.ink.bottom(), 0.0});
    return std::hypot(dx, dy) / dotsPerInch * kMillimetresPerInch;
}

// A6 paper (105 x 148 mm) chosen in the print dialog, the report printed through File > Print to a PDF
// file, and its chart pages drawn again at that printer's resolution and on its page: in the crowded birth's
// Capricorn of the North Rasi the grahas fill the cell at the legible height, and the lesser labels, at
// their least height there, find no room beside them. For the crowded and an ordinary birth in each style,
// no lesser label's ink comes nearer than a tenth of a millimetre to a graha's (letters and brackets), so
// that none touches a graha on the printed page.
TEST_F(PrintedChartLabelsTest, OnA6PaperLesserLabelsKeepClearOfTheGrahas) {
    constexpr double kLeastGap = 0.1; // mm
    g_nMaskedPrintPageMap = kChartPages;
    ForEachBirthAndStyle([&](CChartView& view, const char* name, int style) {
        std::vector<std::string> touching;
        int pages = 0;
        const auto drawnAgain = [&](QPrinter& printer) {
            const double dotsPerInch = printer.resolution();
            CPrintInfo info;
            info.pageArea = Size{printer.width(), printer.height()};
            PrinterPage begun(dotsPerInch);
            view.PrintClient().OnBeginPrinting(begun, info);
            pages = info.maxPage;
            for (int n = 1; n <= info.maxPage; ++n) {
                PrinterPage page(dotsPerInch);
                info.currentPage = n;
                view.PrintClient().OnPrint(page, info);
                const std::vector<ChartText> texts = ChartTexts(page, ChartPiecesOfPage(n));
                for (const ChartText& graha : texts) {
                    if (!IsGrahaLabel(graha.text->text)) continue;
                    for (const ChartText& lesser : texts) {
                        const double gap = InkGap(graha, lesser, dotsPerInch);
                        if (IsLesserChartLabel(lesser.text->text) && gap < kLeastGap)
                            touching.push_back("page " + std::to_string(n) + ": " + At(lesser) + " " +
                                               std::to_string(gap) + " mm from " + At(graha));
                    }
                }
            }
            view.PrintClient().OnEndPrinting(begun, info);
        };
        const QString pdf = QString("printed_%1_a6_style%2.pdf").arg(name).arg(style);
        EXPECT_EQ(PrintToPdf(pdf, QPageSize(QPageSize::A6), drawnAgain), 4);
        EXPECT_EQ(pages, 4);
        EXPECT_EQ(touching, std::vector<std::string>{});
    });
}

} // namespace
