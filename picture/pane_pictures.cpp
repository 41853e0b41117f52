#include "picture/pane_pictures.h"

#include <QImage>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "display/chart_pictures.h"
#include "display/chart_view.h"
#include "display/pane_picture_command.h"
#include "document/tavro_doc.h"
#include "picture/picture_drawing.h"
#include "platform/recording_surface.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "shell/copy_notice.h"
#include "shell/main_frame.h"
#include "views/chakras/chakra_view.h"
#include "views/info/ashtakavarga_view.h"
#include "views/info/pane_support.h"

namespace {

// A picture's least side, pixels: the command line's size, at which a chart's and a chakra's texts read
// at the tables' size.
constexpr int kLeastPictureSide = 600;

// A square picture with the data below its chart leaves the chart about three quarters of its side: a
// pane's chart is saved in a picture this much larger than its square on the screen, so that it is drawn
// no smaller there.
constexpr double kChartShareOfPicture = 0.75;

// What a pane draws, as a picture request of its document.
struct PaneFigure {
    CTavroDoc* document = nullptr;
    PictureRequest request;
};

// The class name the window's layout made `pane` of: the class a chakra's picture makes a pane of again,
// laid out at the picture's size; empty for a pane the layout did not make.
std::string LayoutClassOf(const QWidget& pane) {
    const CVisualNode* node = g_pVisualFramework ? g_pVisualFramework->FindNodeByWindow(&pane) : nullptr;
    return node ? node->m_className : std::string();
}

// The chart of a chart view's pane in use: the pane last clicked, the two-chart view's ring clicked.
std::optional<PaneFigure> ChartFigureOf(const CChartView& view) {
    const int pane = view.CurrentPane();
    const CChart* chart = view.PaneChart(pane);
    CTavroDoc* document = TavroDocOf(view);
    if (!chart || !document) return std::nullopt;
    PaneFigure figure{document, {}};
    // The pair a pane belongs to with two chart styles is drawn in the first style, as its first pane is.
    figure.request.form = PictureForm{"chart", "", g_nChartStyle};
    figure.request.varga = g_nPaneVarga[view.VargaPane(pane)];
    figure.request.chart = chart;
    figure.request.pane = pane;
    const int side = std::max(kLeastPictureSide, static_cast<int>(view.PaneRect(pane).Width() / kChartShareOfPicture));
    figure.request.width = figure.request.height = side;
    return figure;
}

// The least picture of the size of `shown` (a pane's visible part): its shape, its smaller side no less than
// the least picture's.
Size PictureOfShape(const Rect& shown) {
    const double larger =
        std::max(1.0, static_cast<double>(kLeastPictureSide) / std::max(1, std::min(shown.Width(), shown.Height())));
    return Size{static_cast<int>(shown.Width() * larger), static_cast<int>(shown.Height() * larger)};
}

// A chakra the command line draws, laid out as its pane is at its size on the screen (no smaller than the
// least picture); none for a chakra pane that is a table of the day (the panchanga).
std::optional<PaneFigure> ChakraFigureOf(const CChakraView& view) {
    CTavroDoc* document = TavroDocOf(view);
    const std::string className = LayoutClassOf(view);
    const auto form = std::find_if(std::begin(kPictureForms), std::end(kPictureForms),
                                   [&](const PictureForm& f) { return !f.paneClass.empty() && f.paneClass == className; });
    if (!document || form == std::end(kPictureForms)) return std::nullopt;
    PaneFigure figure{document, {}};
    figure.request.form = *form;
    const Size size = PictureOfShape(view.GetClientRect());
    figure.request.width = size.cx;
    figure.request.height = size.cy;
    return figure;
}

// The ashtakavarga charts (or the table the pane shows in their place) as the pane draws them, whole.
std::optional<PaneFigure> AshtakavargaFigureOf(CAshtakaVargaView& view) {
    CTavroDoc* document = TavroDocOf(view);
    if (!document || !view.ShownChart()) return std::nullopt;
    PaneFigure figure{document, {}};
    figure.request.form = PictureForm{"ashtakavarga", "", 0};
    figure.request.paneFigure = [&view](RecordingSurface& surface) {
        view.OnDraw(surface);
        const Size total = view.GetTotalSize();
        const Rect shown = view.GetClientRect();
        return Size{std::max(total.cx, shown.Width()), std::max(total.cy, shown.Height())};
    };
    const Size size = PictureOfShape(Rect{0, 0, std::max(view.GetTotalSize().cx, 1), std::max(view.GetTotalSize().cy, 1)});
    figure.request.width = size.cx;
    figure.request.height = size.cy;
    return figure;
}

std::optional<PaneFigure> FigureOf(QWidget* pane) {
    if (const auto* charts = dynamic_cast<const CChartView*>(pane)) return ChartFigureOf(*charts);
    if (const auto* chakra = dynamic_cast<const CChakraView*>(pane)) return ChakraFigureOf(*chakra);
    if (auto* ashtakavarga = dynamic_cast<CAshtakaVargaView*>(pane)) return AshtakavargaFigureOf(*ashtakavarga);
    return std::nullopt;
}

// The picture of `figure` as the bytes of its file; throws std::runtime_error when it cannot be drawn.
std::string DrawFigure(PaneFigure& figure) {
    PictureDrawing drawing;
    RecordPicture(*figure.document, figure.request, drawing);
    return EncodePicture(drawing, figure.request);
}

// Asks for the file, then draws the picture of `pane` and writes it whole; says why where it could not.
void SavePicture(QWidget& pane) {
    std::optional<PaneFigure> figure = FigureOf(&pane);
    if (!figure) {
        MessageBox(&pane, "This pane shows no chart to save.", "Sorry");
        return;
    }
    const std::optional<PictureTarget> target = ChoosePictureTarget(&pane);
    if (!target) return;
    const PictureFile file = PictureFileOf(target->path, target->format);
    figure->request.format = file.format;
    figure->request.birthData = target->birthData;
    FileWriteResult saved;
    try {
        saved = WriteFileWhole(file.path, DrawFigure(*figure));
    } catch (const std::runtime_error& error) {
        saved = FileWriteResult{false, std::string(error.what()) + "."};
    }
    if (!saved.ok)
        MessageBox(&pane, "Failed to save the chart picture\n\n" + saved.message, "Error", MessageIcon::kError);
}

// Puts the picture of `pane` on the clipboard as PNG; says why where it could not.
void CopyPicture(QWidget& pane) {
    std::optional<PaneFigure> figure = FigureOf(&pane);
    if (!figure) {
        MessageBox(&pane, "This pane shows no chart to copy.", "Sorry");
        return;
    }
    figure->request.format = PictureFormat::kPng;
    QImage image;
    try {
        const std::string png = DrawFigure(*figure);
        image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
    } catch (const std::runtime_error&) {
    }
    if (image.isNull() || !PutImageOnClipboard(image)) {
        MessageBox(&pane, "Unable to set Clipboard data", "Error", MessageIcon::kError);
        return;
    }
    TellCopied(&pane, "the chart", CopiedForm::kPicture);
}

// The pane the picture commands act on: the one the user chose; until then (a window just started, a tab
// just shown) the program's active pane when it draws a picture, else the chart in sight, else the first
// pane in sight that draws one (a chakra, the ashtakavarga charts).
QWidget* PaneInUse(CMainFrame& frame) {
    QWidget* active = frame.GetActiveView();
    if (frame.ActiveViewChosenByUser() || PaneHasPicture(active)) return active;
    QWidget* drawing = nullptr;
    for (QWidget* pane : frame.findChildren<QWidget*>()) {
        if (!pane->isVisible() || !PaneHasPicture(pane)) continue;
        if (dynamic_cast<CChartView*>(pane)) return pane;
        if (!drawing) drawing = pane;
    }
    return drawing ? drawing : active;
}

} // namespace

bool PaneHasPicture(QWidget* pane) {
    return FigureOf(pane).has_value();
}

void BindPanePictureCommands(CMainFrame& frame) {
    const auto inUse = [&frame] { return PaneInUse(frame); };
    frame.SetCommandHandler(kCmdCopyChartAsPicture, [&frame, inUse] {
        if (QWidget* pane = inUse()) return CopyPicture(*pane);
        MessageBox(&frame, "No chart is shown to copy.", "Sorry");
    });
    frame.SetCommandHandler(kCmdSaveChartPicture, [&frame, inUse] {
        if (QWidget* pane = inUse()) return SavePicture(*pane);
        MessageBox(&frame, "No chart is shown to save.", "Sorry");
    });
    for (const CommandId id : {kCmdCopyChartAsPicture, kCmdSaveChartPicture})
        frame.SetCommandEnabler(id, [inUse] { return PaneHasPicture(inUse()); });
    g_panePictureSaver = [](CView& pane) { SavePicture(pane); };
}
