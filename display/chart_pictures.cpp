/*
 * Lays out chart pictures, lets the user choose where to save them, and encodes a recorded drawing
 * as PNG, SVG or PDF. The file and title dialogs are reached through a PictureDialogs pair kept in
 * a function-level static. SetChartPictureDialogs swaps in replacements and returns the previous
 * pair for restoring. ChoosePictureTarget keeps the last accepted choice in g_lastPictureTarget,
 * which fills the next dialog. SaveChartPictureFile replays the drawing onto a QPainter scaled by
 * the factor and dots per inch, then writes the encoded bytes as a whole file.
 */
#include "display/chart_pictures.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/painter_surface.h"
#include "platform/recording_surface.h"
#include "shell/dialogs/entry_dialogs.h"

namespace {

struct FormatEnding {
    PictureFormat format;
    const char* ending;
    const char* filter;
};
// EndingOf dereferences its search without a check, so every PictureFormat it is given must have a
// row here.
constexpr FormatEnding kFormats[] = {
    {PictureFormat::kPng, ".png", "PNG pictures (*.png)"},
    {PictureFormat::kSvg, ".svg", "SVG drawings (*.svg)"},
    {PictureFormat::kPdf, ".pdf", "PDF documents (*.pdf)"},
};

// Compares from the end, so "CHART.PNG" ends with ".png". Characters go through unsigned char
// before std::tolower.
bool EndsWithNoCase(const std::string& text, const std::string& ending) {
    if (text.size() < ending.size()) return false;
    return std::equal(ending.rbegin(), ending.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

const FormatEnding& EndingOf(PictureFormat format) {
    return *std::find_if(std::begin(kFormats), std::end(kFormats),
                         [&](const FormatEnding& f) { return f.format == format; });
}

std::optional<PictureTarget> ChooseFileInDialog(QWidget* parent, const PictureTarget& last) {
    QStringList filters;
    for (const FormatEnding& f : kFormats) filters << f.filter;
    // Qt's own dialog, so that the choice of the birth's data stands in it.
    QFileDialog dialog(parent, "Save chart picture as");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(EndingOf(last.format).filter);
    if (!last.path.empty()) dialog.setDirectory(QFileInfo(QString::fromStdString(last.path)).absolutePath());
    // The check box is parented to the dialog so it goes with it. It is added as a new row
    // spanning every column when the dialog's layout is a grid, and its state is read either way.
    auto* birthData = new QCheckBox("Draw the birth's data with the figure", &dialog);
    birthData->setChecked(last.birthData);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(birthData, grid->rowCount(), 0, 1, grid->columnCount());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString filter = dialog.selectedNameFilter();
    const auto chosen = std::find_if(std::begin(kFormats), std::end(kFormats),
                                     [&](const FormatEnding& f) { return filter == f.filter; });
    // The chosen path is returned as typed; PictureFileOf adds any missing ending. A filter that
    // matches no row falls back to PNG.
    return PictureTarget{dialog.selectedFiles().front().toStdString(),
                         chosen != std::end(kFormats) ? chosen->format : PictureFormat::kPng, birthData->isChecked()};
}

std::optional<std::string> AskTitleInDialog(QWidget* parent, const std::string& title) {
    CChartTitleDlg dialog(parent);
    dialog.m_strText = title;
    // A false DoModal means the title was cancelled, which gives no title at all rather than the
    // old one.
    if (!dialog.DoModal()) return std::nullopt;
    return dialog.m_strText;
}

PictureDialogs& Dialogs() {
    static PictureDialogs dialogs{ChooseFileInDialog, AskTitleInDialog};
    return dialogs;
}

} // namespace

ChartPictureLayout LayOutChartPicture(ChartPicture picture, int k) {
    // With k = 1 the picture is 382 by 382 pixels, the chart fills 6 to 366 on both axes, and the
    // second chart square stays empty.
    if (picture == ChartPicture::kAsOnScreen) {
        // The chart as a screen pane of 360k pixels draws it (the pane's side is a multiple of four).
        return ChartPictureLayout{Size{360 * k + 22, 360 * k + 22}, Rect{6 * k, 6 * k, 366 * k, 366 * k},
                                  Rect{}};
    }
    // Two charts of side 319k stand 12k apart. At k = 1 they are 6-325 and 337-656 across a 663 by
    // 392 picture.
    return ChartPictureLayout{Size{663 * k, 392 * k}, Rect{6 * k, 6 * k, 325 * k, 325 * k},
                              Rect{337 * k, 6 * k, 656 * k, 325 * k}};
}

int PictureDotsPerInch(ChartPicture picture, int k) {
    const bool at300Dpi =
        picture == ChartPicture::kAsOnScreen ? k == kScreenPicture300Dpi : k == kBookPicture300Dpi;
    return at300Dpi ? kPrintDotsPerInch : kScreenDotsPerInch;
}

PictureFile PictureFileOf(const std::string& typed, PictureFormat chosen) {
    // A typed ending wins over the chosen format: "chart.SVG" with PNG chosen is saved as SVG
    // unchanged. "chart" with PDF chosen becomes "chart.pdf".
    for (const FormatEnding& f : kFormats)
        if (EndsWithNoCase(typed, f.ending)) return PictureFile{typed, f.format};
    return PictureFile{typed + EndingOf(chosen).ending, chosen};
}

FileWriteResult SaveChartPictureFile(const RecordingSurface& drawing, double factor, Size size,
                                     const PictureFile& file, int dotsPerInch) {
    // The area is filled white before the drawing is replayed. The scale is the dots factor times
    // `factor`.
    const auto paint = [&](QPainter& painter, double dots, QSizeF area) {
        painter.fillRect(QRectF(QPointF(0, 0), area), Qt::white);
        painter.scale(dots * factor, dots * factor);
        PainterSurface surface(painter);
        drawing.Replay(surface);
    };
    std::string bytes;
    try {
        bytes = EncodePictureFile(paint, QSize(size.cx, size.cy), file.format, dotsPerInch);
    } catch (const std::runtime_error& error) {
        // An encoder runtime_error becomes a failed result with its message and a full stop.
        return FileWriteResult{false, std::string(error.what()) + "."};
    }
    if (bytes.empty()) return FileWriteResult{false, "The picture could not be made (too little memory?)."};
    return WriteFileWhole(file.path, bytes);
}

const PictureDialogs& ChartPictureDialogs() {
    return Dialogs();
}

PictureDialogs SetChartPictureDialogs(PictureDialogs dialogs) {
    PictureDialogs previous = Dialogs();
    // An empty function in `dialogs` restores the Qt dialog for that slot.
    Dialogs().chooseFile = dialogs.chooseFile ? std::move(dialogs.chooseFile) : ChooseFileInDialog;
    Dialogs().askTitle = dialogs.askTitle ? std::move(dialogs.askTitle) : AskTitleInDialog;
    return previous;
}

PictureTarget g_lastPictureTarget;

std::optional<PictureTarget> ChoosePictureTarget(QWidget* parent) {
    std::optional<PictureTarget> chosen = Dialogs().chooseFile(parent, g_lastPictureTarget);
    // Only an accepted choice replaces the remembered target; a cancel leaves it as it was.
    if (chosen) g_lastPictureTarget = *chosen;
    return chosen;
}
