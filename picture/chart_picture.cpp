#include "picture/chart_picture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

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

// A chart in the style of `form`, drawn by the chart view's renderer into the largest square of `area`
// (the picture above the birth data) at the chart scale a pane of that side has in the window.
void RecordChart(RecordingSurface& surface, CTavroDoc& document, const PictureRequest& request, Size area) {
    const int savedStyle = g_nChartStyle;
    const bool savedTwoStyles = g_bUseTwoChartStyles;
    const int savedVarga = g_nPaneVarga[kPicturePane];
    g_nChartStyle = request.form.chartStyle;
    g_bUseTwoChartStyles = false;
    CChartView view;
    view.OnInitialUpdate();
    g_nPaneVarga[kPicturePane] = request.varga;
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
        view.DrawChart(drawn.emplace(), square, request.varga, document.m_natalChart, kPicturePane, true);
        const int least = state.leastGrahaHeight[kPicturePane];
        int& bound = state.lesserHeightBound[kPicturePane];
        if (bound > 0 && least >= bound) break;
        bound = least;
    }
    drawn->Replay(surface);
    g_nChartStyle = savedStyle;
    g_bUseTwoChartStyles = savedTwoStyles;
    g_nPaneVarga[kPicturePane] = savedVarga;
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
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(window.cx, window.cy);
    view->show();
    QCoreApplication::processEvents();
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
    void Line(Point, Point) override {}
    void Polyline(std::span<const Point>) override {}
    void Polygon(std::span<const Point>) override {}
    void Rectangle(const Rect&) override {}
    void FillRect(const Rect&, ColorRef) override {}
    void Ellipse(const Rect&) override {}
    void Arc(const Rect&, double, double) override {}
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
// gives the least size the area needs for its lowest text to keep the legible height (no larger than
// `area` where it does).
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
    if (lowest.Lowest() == 0) return Size{0, 0};
    const double legible = kLegibleTextHeight / (lowest.Lowest() * drawing.factor);
    return Size{static_cast<int>(std::ceil(area.cx * legible)), static_cast<int>(std::ceil(area.cy * legible))};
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

// The file of `drawing` as `request` asks for it.
std::string WriteFile(const PictureDrawing& drawing, const PictureRequest& request) {
    const PictureFormat format = request.format == PictureFileFormat::kPng   ? PictureFormat::kPng
                                 : request.format == PictureFileFormat::kPdf ? PictureFormat::kPdf
                                                                             : PictureFormat::kSvg;
    const std::string bytes = EncodePictureFile(
        [&](QPainter& painter, double dots, QSizeF area) { Replay(drawing, painter, dots, area); },
        QSize(drawing.size.cx, drawing.size.cy), format, request.dotsPerInch);
    if (bytes.empty()) throw std::runtime_error("the picture could not be made");
    return bytes;
}

} // namespace

void PreparePictureDrawing() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    RuntimeFolder().emplace(QDir::tempPath() + "/kalomithra-runtime-XXXXXX");
    if (RuntimeFolder()->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(RuntimeFolder()->path()));
}

void ClosePictureDrawing() {
    Application().reset();
    RuntimeFolder().reset();
}

namespace {

// The room a picture of the size of `request` leaves its figure, pixels from its top left corner, with the
// birth data recorded into `data` where they are asked for; and whether they were left out.
struct FigureRoom {
    Size area;
    bool dataLeftOut = false;
};
FigureRoom RecordDataBlock(RecordingSurface& data, CTavroDoc& document, const PictureRequest& request) {
    const Size picture{request.width, request.height};
    if (!request.birthData) return {picture};
    const Size area = RecordBirthData(data, document.m_natalChart, request);
    // Data that would leave the figure less than half the picture are left out: the figure is what the
    // picture is for.
    if (2 * area.cx >= picture.cx && 2 * area.cy >= picture.cy) return {area};
    data.Clear();
    return {picture, true};
}

// A picture of the size of `request` recorded into `drawing`, which must be fresh; gives its data block's
// room, and for a chakra the least area its figure needs to be read (the room's own for a chart).
std::pair<FigureRoom, Size> RecordAtSize(CTavroDoc& document, const PictureRequest& request,
                                         PictureDrawing& drawing) {
    drawing.dark = request.dark;
    drawing.size = Size{request.width, request.height};
    const FigureRoom room = RecordDataBlock(drawing.data, document, request);
    // The figure keeps to the room above the data, or beside them.
    if (request.form.paneClass.empty()) {
        drawing.figure.SetClipRect(Rect{0, 0, room.area.cx, room.area.cy});
        RecordChart(drawing.figure, document, request, room.area);
        return {room, room.area};
    }
    return {room, RecordChakraFigure(drawing, document, request, room.area)};
}

// `request` at `width` pixels wide, its shape kept.
PictureRequest AtWidth(const PictureRequest& request, int width) {
    PictureRequest sized = request;
    sized.width = width;
    sized.height = request.width == request.height
                       ? width
                       : static_cast<int>(std::lround(static_cast<double>(width) * request.height / request.width));
    return sized;
}

// The least width of a picture in the shape of `request` from which on every wider one leaves its figure
// the area `needed`, pixels. The data block takes a part of the picture that changes with its size (a
// larger text, its facts written compactly or a line each, left out), so that a narrower picture may hold
// the figure where a wider one does not: the least is looked for from a width certain to hold it, down.
int LeastWidth(CTavroDoc& document, const PictureRequest& request, Size needed) {
    const auto holds = [&](int width) {
        RecordingSurface scratch;
        const Size area = RecordDataBlock(scratch, document, AtWidth(request, width)).area;
        return area.cx >= needed.cx && area.cy >= needed.cy;
    };
    // The data leave the figure half the picture each way at least.
    int least = std::max(2 * needed.cx, static_cast<int>(std::ceil(2.0 * needed.cy * request.width / request.height)));
    while (least > 1 && holds(least - 1)) --least;
    return least;
}

// How many sizes a chakra's least picture is looked for at, at most: the area its figure needs changes with
// the shape of the room the data block leaves it, laid out in a window of that shape.
constexpr int kLeastPictureTries = 4;

// The least width of a chakra's picture in the shape of `request` that can be read, the same whatever size
// is asked: looked for from a picture as wide as the least window a chakra is laid out in. `drawing` (which
// must be fresh) holds the picture at that width; gives the width and its room.
std::pair<int, FigureRoom> RecordLeastChakra(CTavroDoc& document, const PictureRequest& request,
                                             PictureDrawing& drawing) {
    int width = kLeastChakraWindow;
    for (int tries = 1;; ++tries) {
        const auto [room, needed] = RecordAtSize(document, AtWidth(request, width), drawing);
        const int least = LeastWidth(document, request, needed);
        if (least == width || tries == kLeastPictureTries) return {width, room};
        width = least;
        drawing.figure.Clear();
        drawing.data.Clear();
    }
}

} // namespace

void RecordPicture(CTavroDoc& document, const PictureRequest& request, PictureDrawing& drawing) {
    EnsureApplication();
    // A chakra is drawn at its least size where the size asked is less, the same whatever size is asked.
    PictureRequest drawn = request;
    std::optional<FigureRoom> room;
    if (!request.form.paneClass.empty()) {
        const auto [least, leastRoom] = RecordLeastChakra(document, request, drawing);
        if (request.width <= least) {
            drawn = AtWidth(request, least);
            room = leastRoom;
        } else {
            drawing.figure.Clear();
            drawing.data.Clear();
        }
    }
    if (!room) room = RecordAtSize(document, drawn, drawing).first;
    if (!request.notice) return;
    if (room->dataLeftOut)
        request.notice("kalomithra: a picture " + std::to_string(drawn.height) +
                       " pixels high has no room for the birth data: drawn without them");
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

std::string DrawPictureFile(CTavroDoc& document, const PictureRequest& request) {
    PictureDrawing drawing;
    RecordPicture(document, request, drawing);
    return WriteFile(drawing, request);
}
