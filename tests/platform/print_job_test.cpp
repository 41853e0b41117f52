// The print flow on Qt's PDF printer, offscreen: the steps run in order for every page, a job that
// cannot start or stops midway says so and still ends, and the dialogs' stand-in decides.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/print_job.h"

namespace {

// Records the steps it is given; prints `pages` pages.
class StepClient : public CPrintClient {
public:
    explicit StepClient(int pages) : m_pages(pages) {}
    // Returning false here stops the job at its first step: the cases below show it ends cancelled
    // with only "prepare " recorded, before any dialog is asked.
    bool OnPreparePrinting(CPrintInfo&) override {
        steps += "prepare ";
        return m_prepares;
    }
    // Records "again " instead of "begin " when the job flags a repeated drawing. Setting maxPage
    // is how the job learns how many pages to print, and the surface and page area are kept for
    // the tests to check.
    void OnBeginPrinting(DrawSurface& surface, CPrintInfo& info) override {
        steps += info.repeated ? "again " : "begin ";
        info.maxPage = m_pages;
        printer = surface.IsPrinter();
        area = info.pageArea;
    }
    // Each page draws a line so the PDF page has content. The throw lets a test fail a chosen
    // page; the default 0 never matches the page numbers these tests see, which start at 1.
    void OnPrint(DrawSurface& surface, CPrintInfo& info) override {
        steps += "page" + std::to_string(info.currentPage) + " ";
        surface.Line(Point{0, 0}, Point{100, 100});
        if (info.currentPage == m_throwOnPage) throw std::runtime_error("drawing failed");
    }
    // No trailing space, so a repeated preview run reads "endagain".
    void OnEndPrinting(DrawSurface&, CPrintInfo&) override { steps += "end"; }

    std::string steps;
    bool printer = false;
    Size area;
    bool m_prepares = true;
    int m_throwOnPage = 0;

private:
    int m_pages;
};

class PrintJobTest : public testing::Test {
protected:
    // HighResolution gives the printer's own dots, so the page area is in the thousands; the
    // output goes to a PDF in this test's temporary folder.
    PrintJobTest() : m_printer(QPrinter::HighResolution) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_dir.filePath("job.pdf"));
    }
    // Clears the dialog handler so a later test never calls a lambda that captured this test's
    // locals.
    ~PrintJobTest() override { SetPrintDialogHandler({}); }
    // Pages of the PDF written: one page object each.
    int PdfPages() {
        QFile file(m_dir.filePath("job.pdf"));
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const QByteArray pdf = file.readAll();
        // "/Type /Page" also matches the start of "/Type /Pages", so the pages-tree entries are
        // subtracted. The result is -1 when no file was written.
        return static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
    }

    QTemporaryDir m_dir;
    QPrinter m_printer;
};

TEST_F(PrintJobTest, EveryPageIsPrintedBetweenBeginAndEndOnThePrintersDots) {
    StepClient client(3);
    CPrintInfo info;
    const PrintOutcome outcome = PrintPages(m_printer, client, info);
    EXPECT_EQ(outcome.status, PrintStatus::kPrinted);
    EXPECT_EQ(client.steps, "begin page1 page2 page3 end");
    EXPECT_TRUE(client.printer);
    EXPECT_EQ(client.area, (Size{m_printer.width(), m_printer.height()}));
    EXPECT_GT(client.area.cx, 3000); // high resolution: printer dots, not screen pixels
    EXPECT_EQ(PdfPages(), 3);
}

// The pages the print dialog chose ("Pages from 2 to 3"), within those the job has; the preview on the same
// printer shows them too.
TEST_F(PrintJobTest, OnlyThePagesTheDialogChosePrint) {
    struct Case {
        int from, to;
        const char* steps;
        int pages;
    };
    // The requested range is cut to the job's four pages: a range starting past the end, as in 9
    // to 12, still prints page 4 alone.
    const Case cases[] = {
        {2, 3, "begin page2 page3 end", 2},
        {3, 9, "begin page3 page4 end", 2},
        {9, 12, "begin page4 end", 1},
    };
    // The same printer and output file are reused, so each case overwrites the previous PDF.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
        StepClient client(4);
        m_printer.setPrintRange(QPrinter::PageRange);
        m_printer.setFromTo(c.from, c.to);
        CPrintInfo info;
        EXPECT_EQ(PrintPages(m_printer, client, info).status, PrintStatus::kPrinted);
        EXPECT_EQ(client.steps, c.steps);
        EXPECT_EQ(PdfPages(), c.pages);
    }
}

TEST_F(PrintJobTest, APrinterThatCannotBeOpenedFailsBeforeAnyStep) {
    // A file in a folder that does not exist cannot be opened, and the job reports it before even
    // OnBeginPrinting runs.
    m_printer.setOutputFileName(m_dir.filePath("no such folder/job.pdf"));
    StepClient client(2);
    CPrintInfo info;
    const PrintOutcome outcome = PrintPages(m_printer, client, info);
    EXPECT_EQ(outcome.status, PrintStatus::kFailed);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(client.steps, "");
}

TEST_F(PrintJobTest, APageThatFailsStillEndsTheJob) {
    StepClient client(3);
    client.m_throwOnPage = 2;
    CPrintInfo info;
    // The exception leaves PrintPages, but only after the job has called OnEndPrinting.
    EXPECT_THROW(PrintPages(m_printer, client, info), std::runtime_error);
    EXPECT_EQ(client.steps, "begin page1 page2 end");
}

TEST_F(PrintJobTest, TheDialogDecidesWhetherAJobRuns) {
    struct Case {
        bool prepares;
        bool accepted;
        PrintStatus status;
        const char* steps;
    };
    const Case cases[] = {
        {true, true, PrintStatus::kPrinted, "prepare begin page1 page2 end"},
        {true, false, PrintStatus::kCancelled, "prepare "},
        {false, true, PrintStatus::kCancelled, "prepare "},
    };
    for (const bool preview : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(preview ? "preview " : "print ") + c.steps);
            StepClient client(2);
            client.m_prepares = c.prepares;
            // Starts as the opposite of the expected value, so the later check proves the handler
            // really set it.
            bool askedForPreview = !preview;
            // The handler stands in for the dialog. Accepting points the printer at the PDF and
            // calls paint, which runs begin, pages and end; refusing leaves the job cancelled.
            SetPrintDialogHandler([&](const PrintDialogRequest& request) {
                askedForPreview = request.preview;
                if (!c.accepted) return false;
                request.printer.setOutputFormat(QPrinter::PdfFormat);
                request.printer.setOutputFileName(m_dir.filePath("job.pdf"));
                request.paint(request.printer);
                return true;
            });
            const PrintOutcome outcome =
                preview ? RunPrintPreview(nullptr, client) : RunPrintDialog(nullptr, client);
            EXPECT_EQ(outcome.status, c.status);
            EXPECT_EQ(client.steps, c.steps);
            // Only when prepare succeeds is the dialog reached; otherwise askedForPreview keeps
            // its starting value.
            if (c.prepares) {
                EXPECT_EQ(askedForPreview, preview);
            }
        }
    }
}

TEST_F(PrintJobTest, APreviewDrawingItsPagesAgainSaysSo) {
    StepClient client(1);
    SetPrintDialogHandler([&](const PrintDialogRequest& request) {
        request.printer.setOutputFormat(QPrinter::PdfFormat);
        request.printer.setOutputFileName(m_dir.filePath("job.pdf"));
        request.paint(request.printer);
        // The second paint is expected to run with the repeated flag set, which the client records
        // as "again ".
        request.paint(request.printer); // the preview's page setup changed
        return true;
    });
    EXPECT_EQ(RunPrintPreview(nullptr, client).status, PrintStatus::kPrinted);
    EXPECT_EQ(client.steps, "prepare begin page1 endagain page1 end");
}

} // namespace
