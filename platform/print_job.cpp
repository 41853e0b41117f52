/*
 * Prints a CPrintClient's pages through Qt, using the print dialog, the preview dialog, or a
 * handler that SetPrintDialogHandler puts in place of both. RunDialog lets the client prepare,
 * then shows a dialog on the one shared QPrinter and runs PrintPages each time that dialog asks
 * for painting. PrintPages opens a painter, calls OnBeginPrinting, then OnPrint once per chosen
 * page, then OnEndPrinting, and finally checks the printer for an error.
 */
#include "platform/print_job.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <utility>

#include "platform/message_box.h"
#include "platform/painter_surface.h"

namespace {

// Lives as long as the program; while it tests true, RunDialog hands each job to it instead of
// showing a Qt dialog.
PrintDialogHandler& DialogHandler() {
    static PrintDialogHandler handler;
    return handler;
}

// Runs OnEndPrinting on every way out once OnBeginPrinting has run, so no view stays in a job.
class EndOfJob {
public:
    EndOfJob(CPrintClient& client, CPrintInfo& info) : m_client(client), m_info(info) {}
    ~EndOfJob() {
        // A null surface means OnBeginPrinting never returned, so the client gets no OnEndPrinting
        // for a job it never began.
        if (m_surface) m_client.OnEndPrinting(*m_surface, m_info);
    }
    EndOfJob(const EndOfJob&) = delete;
    EndOfJob& operator=(const EndOfJob&) = delete;
    void Begun(DrawSurface& surface) { m_surface = &surface; }

private:
    CPrintClient& m_client;
    CPrintInfo& m_info;
    DrawSurface* m_surface = nullptr;
};

bool PrinterFailed(QPagedPaintDevice& device) {
    auto* printer = dynamic_cast<QPrinter*>(&device);
    // Only a QPrinter reports a state, so any other paged device never counts as failed here.
    return printer && printer->printerState() == QPrinter::Error;
}

// The pages of the job the print dialog chose last (its "Pages from ... to"), which the preview on the same
// printer starts at too; all of the job's where it chose all, or none of them.
std::pair<int, int> ChosenPages(const QPagedPaintDevice& device, const CPrintInfo& info) {
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    if (!printer || printer->printRange() != QPrinter::PageRange || printer->fromPage() < 1)
        return {info.minPage, info.maxPage};
    // With pages 1 to 5 and a chosen 3 to 9, first is 3 and last is clamp(9, 3, 5) = 5; a chosen 7
    // to 2 gives 5 to 5.
    const int first = std::clamp(printer->fromPage(), info.minPage, info.maxPage);
    return {first, std::clamp(printer->toPage(), first, info.maxPage)};
}

// The dialog (or its stand-in) around a job; the job's outcome is that of its last painting.
PrintOutcome RunDialog(QWidget* parent, CPrintClient& client, bool preview) {
    CPrintInfo prepared;
    prepared.preview = preview;
    if (!client.OnPreparePrinting(prepared)) return {PrintStatus::kCancelled, {}};
    PrintOutcome outcome{PrintStatus::kCancelled, {}};
    int paints = 0;
    auto paint = [&](QPrinter& printer) {
        // Each painting starts from the prepared copy, so page state left by an earlier painting
        // does not carry over; repeated marks the second and later paintings.
        CPrintInfo info = prepared;
        info.repeated = paints++ > 0;
        outcome = PrintPages(printer, client, info);
    };
    QPrinter& printer = SharedPrinter();
    if (DialogHandler()) {
        // A handler that returns false cancels the job, whatever it painted.
        if (!DialogHandler()(PrintDialogRequest{printer, preview, paint}))
            return {PrintStatus::kCancelled, {}};
        return outcome;
    }
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&](QPrinter* preview) { paint(*preview); });
        dialog.exec();
        return outcome;
    }
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return {PrintStatus::kCancelled, {}};
    paint(printer);
    return outcome;
}

} // namespace

PrintOutcome PrintPages(QPagedPaintDevice& device, CPrintClient& client, CPrintInfo& info) {
    QPainter painter;
    if (!painter.begin(&device))
        return {PrintStatus::kFailed, "The printer could not be opened; nothing was printed."};
    PainterSurface surface(painter);
    info.pageArea = Size{device.width(), device.height()};
    {
        // The inner scope makes EndOfJob call OnEndPrinting before painter.end() on the normal
        // path.
        EndOfJob end(client, info);
        client.OnBeginPrinting(surface, info);
        // Armed only after OnBeginPrinting returns, so a throw from it skips OnEndPrinting.
        end.Begun(surface);
        const auto [first, last] = ChosenPages(device, info);
        for (int page = first; page <= last; ++page) {
            // The first page is the one begin() opened; every later page needs newPage().
            if (page > first && !device.newPage()) {
                painter.end();
                return {PrintStatus::kFailed, "The printer refused a new page; the print is incomplete."};
            }
            info.currentPage = page;
            // Reset for each page, so an origin the client set while drawing one page does not
            // shift the next.
            surface.SetViewportOrigin(Point{0, 0});
            client.OnPrint(surface, info);
        }
    }
    painter.end();
    if (PrinterFailed(device))
        return {PrintStatus::kFailed, "The printer reported an error; the print may be incomplete."};
    return {PrintStatus::kPrinted, {}};
}

QPrinter& SharedPrinter() {
    // A single static printer keeps the page setup and the dialogs' choices, such as the page
    // range, from one job to the next.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

PrintOutcome RunPrintDialog(QWidget* parent, CPrintClient& client) {
    return RunDialog(parent, client, false);
}

PrintOutcome RunPrintPreview(QWidget* parent, CPrintClient& client) {
    return RunDialog(parent, client, true);
}

void RunPrintSetup(QWidget* parent) {
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    dialog.exec();
}

void ReportPrintOutcome(QWidget* parent, const PrintOutcome& outcome) {
    // Cancelled and printed outcomes show nothing.
    if (outcome.status == PrintStatus::kFailed)
        MessageBox(parent, outcome.message, "Sorry", MessageIcon::kError);
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
    // Returns the handler it replaces, so the caller can put it back.
    return std::exchange(DialogHandler(), std::move(handler));
}
