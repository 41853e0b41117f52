#include "picture/chart_picture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHashSeed>
#include <QPainter>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/chart_layout.h"
#include "display/chart_view.h"
#include "display/picture_files.h"
#include "display/styled_text.h"
#include "document/tavro_doc.h"
#include "picture/birth_data_block.h"
#include "picture/picture_drawing.h"
#include "picture/picture_theme.h"
#include "platform/measuring_surface.h"
#include "platform/recording_surface.h"
#include "shell/display_fonts.h"
#include "shell/pane_state.h"
#include "shell/view_registry.h"
#include "views/chakras/chakra_view.h"
#include "views/chakras/chakra_view_registration.h"

namespace {

// The pane of a picture's chart: the first, as the window's chart view numbers them.
constexpr int kPicturePane = 0;

// The offscreen platform tells of window features it lacks (size hints, focus); a picture needs none of
// them, and a command line's standard error is for what the user must know.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "kalomithra: %s\n", qPrintable(message));
}

// The application the pictures are drawn in, closed by ClosePictureDrawing while the program's own statics
// (the fonts made) still stand: left to the end of the program, Qt's font faces were never freed.
std::unique_ptr<QApplication>& Application() {
    static std::unique_ptr<QApplication> application;
    return application;
}

// Where XDG_RUNTIME_DIR is unset (a service, a container), Qt makes a "runtime-<user>" folder in the
// temporary folder and leaves it: the drawing's application is pointed at a folder of the program's own,
// made for the user alone as Qt asks, and removed by ClosePictureDrawing after the application. It is made
// by PreparePictureDrawing in the program, never in a batch's worker, which ends without removing it.
std::optional<QTemporaryDir>& RuntimeFolder() {
    static std::optional<QTemporaryDir> folder;
    return folder;
}

// Made at the first picture, offscreen whatever display the user has: a picture needs none.
void EnsureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "kalomithra";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    Application() = std::make_unique<QApplication>(argc, argv);
    RegisterChakraViews();
    CreateDisplayFonts();
}

// The outermost line of a chart's double frame lies 3 pixels outside its square: a picture keeps two
// pixels more round the square, so that every side of the frame is drawn clear of the picture's edge.
constexpr int kFrameMargin = 5;

// Drawings of a picture's chart at most: the first finds the least graha height, the next bound the lesser
// labels by it.
constexpr int kBoundingPasses = 3;

// A chart view of the picture's own, which the window's reports do not reach: a picture made in the window
// leaves the window's chart view the one they print.
class CPictureChartView : public CChartView {
public:
    CPictureChartView() : CChartView(nullptr, false) {}
};

// A chart in the style of `form`, drawn by the chart view's renderer into the largest square of `area`
// (the picture above the birth data) at the chart scale a pane of that side has in the window: the natal
// chart in a pane of the picture's own, or the chart of a window's pane with that pane's settings.
void RecordChart(RecordingSurface& surface, CTavroDoc& document, const PictureRequest& request, Size area) {
    const bool windowPane = request.chart && request.pane >= 0;
    const int pane = windowPane ? request.pane : kPicturePane;
    const CChart& chart = windowPane ? *request.chart : document.m_natalChart;
    const int savedStyle = g_nChartStyle;
    const bool savedTwoStyles = g_bUseTwoChartStyles;
    const int savedVarga = g_nPaneVarga[pane];
    const KeptChartScale keptScale;
    g_nChartStyle = request.form.chartStyle;
    g_bUseTwoChartStyles = false;
    CPictureChartView view;
    // A pane of the picture's own starts as a new pane does; a window's pane keeps what the user chose.
    if (windowPane)
        view.DrawState().CopyColors();
    else
        view.OnInitialUpdate();
    g_nPaneVarga[pane] = request.varga;
    const double scale = (std::min(area.cx, area.cy) - 2 * kFrameMargin) / 360.0;
    SetChartScale(scale);
    const int side = ChartSideAtScale(scale);
    const Point origin{(area.cx - side) / 2, (area.cy - side) / 2};
    const Rect square{origin.x, origin.y, origin.x + side, origin.y + side};
    // A picture's labels keep off the lines; drawn once to learn the least height its grahas take, the chart
    // is drawn again with its lesser labels and sign numbers no taller, so that no graha reads smaller than
    // they (again where a graha came out smaller still).
    ChartDrawState& state = view.DrawState();
    state.labelsOffLines = true;
    std::optional<RecordingSurface> drawn;
    for (int pass = 0; pass < kBoundingPasses; ++pass) {
        view.DrawChart(drawn.emplace(), square, request.varga, chart, pane, true);
        const int least = state.leastGrahaHeight[pane];
        int& bound = state.lesserHeightBound[pane];
        if (bound > 0 && least >= bound) break;
        bound = least;
    }
    drawn->Replay(surface);
    g_nChartStyle = savedStyle;
    g_bUseTwoChartStyles = savedTwoStyles;
    g_nPaneVarga[pane] = savedVarga;
}

// The least window a chakra is laid out in for a picture, pixels each way: in a smaller pane its names and
// labels find no clear places between its lines (the Sudarsana's inner names stood on its spokes in a
// 300-pixel pane), and at its legible height a text there is larger than its figure's places.
constexpr int kLeastChakraWindow = 620;

// A chakra as its pane draws it in a window of `window` pixels; gives the pane's scroll extent, pixels,
// which a figure with a part of fixed size (the Sarvatobhadra's table beside its grid) makes wider or
// taller than the window.
Size RecordChakra(RecordingSurface& surface, CTavroDoc& document, const PictureRequest& request, Size window) {
    CCreateContext context;
    context.m_pCurrentDoc = &document;
    std::unique_ptr<QWidget> pane(CreatePaneOfClass(std::string(request.form.paneClass), nullptr, &context));
    auto* view = dynamic_cast<CChakraView*>(pane.get());
    if (!view) throw std::runtime_error("the " + std::string(request.form.name) + " chakra could not be made");
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFrameShape(QFrame::NoFrame);
    // Laid out at the window's size without being shown: a shown pane paints itself at the next events,
    // a whole layout and drawing for nothing. The resize a hidden widget holds back lays out its viewport.
    view->ensurePolished();
    view->resize(window.cx, window.cy);
    QResizeEvent resized(view->size(), QSize());
    QCoreApplication::sendEvent(view, &resized);
    view->OnInitialUpdate();
    view->OnDraw(surface);
    return view->Layout().extent;
}

// The window a chakra is laid out in: the picture's `area`, made smaller by the factor returned where
// the pane's figure would stop growing, so that the figure, enlarged by it, fills the area.
double ChakraEnlargement(Size area) {
    // A chakra's side is 18/19 of the window's smaller dimension, at most kChakraMaxSide.
    const double largestWindow = kChakraMaxSide * 19.0 / 18.0;
    return std::max(1.0, std::min(area.cx, area.cy) / largestWindow);
}

// The height of the lowest font a recording writes with, pixels; 0 where it writes nothing.
class LowestText : public MeasuringSurface {
public:
    explicit LowestText(DrawSurface& measure) : MeasuringSurface(measure) {}
    void SelectFont(const LogicalFont& font) override { m_font = std::abs(font.height); }
    Rect DrawText(std::string_view text, const Rect& rect, std::uint32_t) override {
        if (!text.empty()) m_lowest = m_lowest == 0 ? m_font : std::min(m_lowest, m_font);
        return rect;
    }
    int Lowest() const { return m_lowest; }

private:
    int m_font = 0;
    int m_lowest = 0;
};

// The chakra of `request` recorded into `drawing.figure` to fill `area`, laid out in a window no smaller
// than kLeastChakraWindow and made smaller as a whole where that or its extent is larger than the area;
// gives the size the area would need for its lowest text to keep the legible height, `area` where it does.
Size RecordChakraFigure(PictureDrawing& drawing, CTavroDoc& document, const PictureRequest& request, Size area) {
    drawing.factor = ChakraEnlargement(area);
    // The window keeps the area's shape, so that the pane's ground fills the picture.
    const double larger = std::max(1.0, kLeastChakraWindow * drawing.factor / std::min(area.cx, area.cy));
    const Size window{static_cast<int>(area.cx * larger / drawing.factor),
                      static_cast<int>(area.cy * larger / drawing.factor)};
    RecordingSurface chakra;
    const Size extent = RecordChakra(chakra, document, request, window);
    // A pane laid out wider or taller than the area (its least window, the Sarvatobhadra's table beside its
    // grid), which the window would scroll over, is made smaller as a whole until all of it fits.
    const Size whole{std::max(window.cx, extent.cx), std::max(window.cy, extent.cy)};
    drawing.factor *= std::min(static_cast<double>(area.cx) / drawing.factor / whole.cx,
                               static_cast<double>(area.cy) / drawing.factor / whole.cy);
    drawing.figure.SetClipRect(Rect{0, 0, whole.cx, whole.cy});
    chakra.Replay(drawing.figure);
    LowestText lowest(chakra);
    chakra.Replay(lowest);
    const double written = lowest.Lowest() * drawing.factor;
    if (lowest.Lowest() == 0 || written >= kLegibleTextHeight) return area;
    const double legible = kLegibleTextHeight / written;
    return Size{static_cast<int>(std::ceil(area.cx * legible)), static_cast<int>(std::ceil(area.cy * legible))};
}

// A figure a pane of the window draws as it stands (the ashtakavarga charts), made smaller or larger as a
// whole to fill `area`.
void RecordPaneFigure(PictureDrawing& drawing, const PictureRequest& request, Size area) {
    RecordingSurface figure;
    const Size extent = request.paneFigure(figure);
    drawing.figure.SetClipRect(Rect{0, 0, extent.cx, extent.cy});
    figure.Replay(drawing.figure);
    drawing.factor = std::min(static_cast<double>(area.cx) / std::max(1, extent.cx),
                              static_cast<double>(area.cy) / std::max(1, extent.cy));
}

// The drawing replayed onto `painter` (already on its device), `dots` device dots to a picture's pixel.
void Replay(const PictureDrawing& drawing, QPainter& painter, double dots, QSizeF area) {
    const ColorRef ground = PictureGround(drawing);
    painter.fillRect(QRectF(QPointF(0, 0), area), QColor(RedOf(ground), GreenOf(ground), BlueOf(ground)));
    PainterSurface surface(painter);
    painter.save();
    painter.scale(dots * drawing.factor, dots * drawing.factor);
    ReplayInTheme(drawing, drawing.figure, surface);
    painter.restore();
    painter.scale(dots, dots);
    ReplayInTheme(drawing, drawing.data, surface);
}

} // namespace

void PreparePictureDrawing() {
    // Qt's hashes are seeded at random in each process, and a PDF's fonts are written in the order of
    // one: the same picture came with its fonts in another order from one run to the next.
    QHashSeed::setDeterministicGlobalSeed();
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    RuntimeFolder().emplace(QDir::tempPath() + "/kalomithra-runtime-XXXXXX");
    if (RuntimeFolder()->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(RuntimeFolder()->path()));
}

void ClosePictureDrawing() {
    Application().reset();
    RuntimeFolder().reset();
}

namespace {

// How a picture came out at the size asked: for a chakra, the size the picture would need for its lowest
// text to keep the legible height (its own where it does), and the facts of the birth data left out (all
// of them, or those the block had no room for).
struct PictureFit {
    Size needed;
    bool dataLeftOut = false;
    std::vector<std::string> factsLeftOut;
};

// A picture of the size of `request` recorded into `drawing`, which must be fresh.
PictureFit RecordAtSize(CTavroDoc& document, const PictureRequest& request, PictureDrawing& drawing) {
    drawing.dark = request.dark;
    drawing.size = Size{request.width, request.height};
    BirthDataFit data{drawing.size, {}, false};
    if (request.birthData) data = RecordBirthData(drawing.data, document.m_natalChart, request);
    Size area = data.room;
    // Data that would leave the figure less than half the picture are left out: the figure is what the
    // picture is for. So are data of which the block could write nothing.
    const bool dataLeftOut = request.birthData && (!data.written || 2 * area.cx < drawing.size.cx ||
                                                   2 * area.cy < drawing.size.cy);
    if (dataLeftOut) {
        drawing.data.Clear();
        area = drawing.size;
        data.leftOut.clear();
    }
    // The figure keeps to the room above the data, or beside them.
    if (request.paneFigure) {
        RecordPaneFigure(drawing, request, area);
        return {drawing.size, dataLeftOut, data.leftOut};
    }
    if (request.form.paneClass.empty()) {
        drawing.figure.SetClipRect(Rect{0, 0, area.cx, area.cy});
        RecordChart(drawing.figure, document, request, area);
        return {drawing.size, dataLeftOut, data.leftOut};
    }
    const Size needed = RecordChakraFigure(drawing, document, request, area);
    Size picture{std::max(request.width, needed.cx + drawing.size.cx - area.cx),
                 std::max(request.height, needed.cy + drawing.size.cy - area.cy)};
    // A square asked for stays square.
    if (request.width == request.height) picture.cx = picture.cy = std::max(picture.cx, picture.cy);
    return {picture, dataLeftOut, data.leftOut};
}

// "the zone, the coordinates and the ayanamsa".
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// How many times a chakra's picture is made larger at most: the data block grows with it, and the layout
// of a larger pane may write its lowest text lower.
constexpr int kLargerPictures = 3;

} // namespace

void RecordPicture(CTavroDoc& document, const PictureRequest& request, PictureDrawing& drawing) {
    EnsureApplication();
    PictureRequest drawn = request;
    PictureFit fit;
    for (int larger = 0;; ++larger) {
        fit = RecordAtSize(document, drawn, drawing);
        if ((fit.needed.cx == drawn.width && fit.needed.cy == drawn.height) || larger == kLargerPictures) break;
        drawn.width = fit.needed.cx;
        drawn.height = fit.needed.cy;
        drawing.figure.Clear();
        drawing.data.Clear();
    }
    if (!request.notice) return;
    if (fit.dataLeftOut)
        request.notice("kalomithra: a picture " + std::to_string(drawn.height) +
                       " pixels high has no room for the birth data at the size of the tables' text: drawn "
                       "without them");
    else if (!fit.factsLeftOut.empty())
        request.notice("kalomithra: a picture " + std::to_string(drawn.height) +
                       " pixels high has room for part of the birth data at the size of the tables' text: "
                       "drawn without " +
                       Listed(fit.factsLeftOut));
    if (drawn.width != request.width || drawn.height != request.height)
        request.notice("kalomithra: the " + std::string(request.form.name) + " chakra cannot be read under " +
                       std::to_string(drawn.width) + " x " + std::to_string(drawn.height) +
                       " pixels: the picture is drawn at that size");
}

ColorRef PictureGround(const PictureDrawing& drawing) {
    return drawing.dark ? kDarkGround : Rgb(255, 255, 255);
}

void ReplayInTheme(const PictureDrawing& drawing, const RecordingSurface& recorded, DrawSurface& target) {
    if (!drawing.dark) return recorded.Replay(target);
    DarkThemeSurface dark(target);
    recorded.Replay(dark);
}

std::string EncodePicture(const PictureDrawing& drawing, const PictureRequest& request) {
    const std::string bytes = EncodePictureFile(
        [&](QPainter& painter, double dots, QSizeF area) { Replay(drawing, painter, dots, area); },
        QSize(drawing.size.cx, drawing.size.cy), request.format, request.dotsPerInch,
        request.millimetres ? SvgSizeUnit::kMillimetres : SvgSizeUnit::kPixels);
    if (bytes.empty()) throw std::runtime_error("the picture could not be made");
    return bytes;
}

std::string DrawPictureFile(CTavroDoc& document, const PictureRequest& request) {
    PictureDrawing drawing;
    RecordPicture(document, request, drawing);
    return EncodePicture(drawing, request);
}
