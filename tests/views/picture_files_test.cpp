// `kalomithra picture` draws what the window draws: the crowded birth's South Indian rasi chart as SVG
// (well-formed XML naming every graha, its size in the unit asked in), PNG (the pixels of the window's own
// drawing of that chart) and PDF (its texts), each compared with the chart pane of the window the program
// assembles, recorded at the same scale.
#include <QImage>
#include <QProcess>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

#include "application_fixture.h"
#include "platform/recording_surface.h"
#include "tests/cli/program_run.h"

namespace {

constexpr int kFrameMargin = 5; // pixels a picture keeps round a chart's square: its frame lies 3 outside

class PictureFilesTest : public ApplicationStartTest {
protected:
    // The window on the crowded birth, its Basics chart view's first pane recorded showing the rasi chart.
    void SetUp() override {
        m_chartFile = WriteChartFile("crowded.tvd", kCrowdedBirthText);
        ASSERT_TRUE(m_application.InitInstance({QString::fromStdString(m_chartFile)}));
        CMainFrame& frame = *m_application.MainFrame();
        frame.setWindowState(Qt::WindowNoState);
        frame.resize(1366, 768);
        frame.Framework().ActivateNode(frame.Framework().GetNode(kNodeBasicInfo));
        ASSERT_NE(g_pChartView, nullptr);
        ASSERT_EQ(g_nChartStyle, 0) << "the South Indian style is the built-in one";
        CChartView& view = *g_pChartView;
        RecordingSurface shown; // laid out as the window draws it
        view.OnDraw(shown);
        // The picture keeps kFrameMargin pixels round the chart's square for its frame.
        m_side = static_cast<int>(std::lround(g_dChartScale * 360)) + 2 * kFrameMargin;
        ASSERT_GT(m_side, 100);
        const int drawn = view.PaneRect(0).Width();
        m_origin = Point{(m_side - drawn) / 2, (m_side - drawn) / 2};
        view.DrawChart(m_window, Rect{m_origin.x, m_origin.y, m_origin.x + drawn, m_origin.y + drawn}, 0,
                       m_application.Document()->m_natalChart, 0, true);
    }

    // The picture of the chart alone at the window's scale, as `format`; its file's bytes.
    std::string Picture(const std::string& format) {
        const std::string path = m_scratch.Path() / ("rasi." + format);
        const ProgramRun run =
            RunProgram(KH_CLI_PROGRAM, {"picture", "--file", m_chartFile, "--ini", m_ini.string(), "--chart", "south",
                                        "--varga", "D-1", "--size", std::to_string(m_side), "--no-data", "--output", path});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.err.empty()) << run.err;
        return ReadWholeFile(path);
    }

    std::vector<std::string> WindowTexts() const {
        std::vector<std::string> texts;
        for (const std::string& call : m_window.Calls()) {
            if (!call.starts_with("DrawText \"")) continue;
            const std::string text = call.substr(10, call.find('"', 10) - 10);
            if (text.find_first_not_of(' ') != std::string::npos) texts.push_back(text);
        }
        std::ranges::sort(texts);
        return texts;
    }

    ScratchFolder m_scratch{"kh-picture-files"};
    std::filesystem::path m_ini = m_scratch.Write("empty.ini", "");
    std::string m_chartFile;
    RecordingSurface m_window;
    int m_side = 0;
    Point m_origin;
};

TEST_F(PictureFilesTest, SvgIsXmlHoldingTheWindowsTextsAndEveryGrahasName) {
    const std::string svg = Picture("svg");
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    std::vector<std::string> texts;
    QString width, height;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"svg") {
            width = xml.attributes().value("width").toString();
            height = xml.attributes().value("height").toString();
        } else if (xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            if (const std::string text = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
                text.find_first_not_of(' ') != std::string::npos)
                texts.push_back(text);
        }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Its size in the pixels asked for, as a reader lays it out.
    EXPECT_EQ(width.toStdString(), std::to_string(m_side));
    EXPECT_EQ(height.toStdString(), std::to_string(m_side));
    std::ranges::sort(texts);
    EXPECT_EQ(texts, WindowTexts());
    // The grahas as an English chart names them.
    for (const std::string name : {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke"}) {
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& t) { return t.find(name) != std::string::npos; }))
            << name;
    }
}

TEST_F(PictureFilesTest, AnSvgSizeAskedInMillimetresIsWrittenInThem) {
    // 50 mm at 254 dots per inch: 500 pixels, 50 mm again.
    const std::string path = m_scratch.Path() / "paper.svg";
    const ProgramRun run = RunProgram(KH_CLI_PROGRAM, {"picture", "--file", m_chartFile, "--ini", m_ini.string(), "--size",
                                                       "50mm", "--dpi", "254", "--no-data", "--output", path});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadWholeFile(path);
    EXPECT_NE(svg.find(R"( width="50mm" height="50mm")"), std::string::npos) << svg.substr(0, 400);
}

TEST_F(PictureFilesTest, PngHoldsTheWindowsDrawingOfTheChart) {
    const std::string png = Picture("png");
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(QByteArray::fromStdString(png), "PNG"));
    ASSERT_EQ(picture.size(), QSize(m_side, m_side));
    ImageSurface window(Size{m_side, m_side});
    m_window.Replay(window.Surface());
    const QImage expected = window.Image().convertToFormat(QImage::Format_RGB32);
    const QImage got = picture.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < m_side; ++y)
        for (int x = 0; x < m_side; ++x) differing += expected.pixel(x, y) != got.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Read back by poppler's pdftotext, in the order they were drawn.
TEST_F(PictureFilesTest, PdfHoldsTheWindowsTexts) {
    const std::string pdf = Picture("pdf");
    ASSERT_TRUE(pdf.starts_with("%PDF-"));
    const std::filesystem::path file = m_scratch.Write("read.pdf", pdf);
    QProcess reader;
    reader.start("pdftotext", {"-raw", QString::fromStdString(file.string()), "-"});
    ASSERT_TRUE(reader.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    std::string read = reader.readAllStandardOutput().toStdString();
    std::erase_if(read, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    for (std::string text : WindowTexts()) {
        std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        EXPECT_NE(read.find(text), std::string::npos) << text << " in " << read;
    }
}

} // namespace
