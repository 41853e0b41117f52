// Pictures fit for a report: the birth's data under the figure (or not, with --no-data), the whole frame
// of every chart style at every size, and the dark theme's ground and light lines of a chart.
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>

#include "tests/cli/program_run.h"
#include "views_test_support.h"

namespace {

class PictureReportTest : public testing::Test {
protected:
    // The picture of the crowded birth with `options`, as `format`; its file's bytes.
    std::string Picture(const std::string& format, std::vector<std::string> options) const {
        const std::string path = m_scratch.Path() / ("picture." + format);
        std::vector<std::string> arguments = {"picture", "--file", m_chartFile.string(), "--ini", m_ini.string(),
                                              "--output", path};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const ProgramRun run = RunProgram(KH_CLI_PROGRAM, arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return ReadWholeFile(path);
    }
    QImage Png(std::vector<std::string> options) const {
        QImage image;
        EXPECT_TRUE(image.loadFromData(QByteArray::fromStdString(Picture("png", std::move(options))), "PNG"));
        return image.convertToFormat(QImage::Format_RGB32);
    }
    std::vector<std::string> SvgTexts(std::vector<std::string> options) const {
        QXmlStreamReader xml(QByteArray::fromStdString(Picture("svg", std::move(options))));
        std::vector<std::string> texts;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return texts;
    }

    ScratchFolder m_scratch{"kh-picture-report"};
    std::filesystem::path m_ini = m_scratch.Write("empty.ini", "");
    std::filesystem::path m_chartFile = m_scratch.Write("Crowded.tvd", kCrowdedBirthText);
};

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::any_of(texts, [&](const std::string& t) { return t.find(text) != std::string::npos; });
}

TEST_F(PictureReportTest, EveryPictureBearsTheBirthsDataUnlessAskedNotTo) {
    // The crowded birth: 4 February 1962, 5:00:07 at New Delhi's coordinates, zone 5:30 east, the civil time
    // of the zone that holds them; the true Lahiri ayanamsa.
    const char* const data[] = {"Name:", "Crowded", "Date:", "February 4, 1962", "Time:", "5:00:07",
                                "Time Zone:", "+5:30 Asia/Kolkata, IST", "Place:", "77 E 12'", "Ayanamsa:",
                                "true-lahiri 23-18-"};
    for (const char* chart : {"south", "north", "east", "sudarsana"}) {
        SCOPED_TRACE(chart);
        const std::vector<std::string> texts = SvgTexts({"--chart", chart});
        for (const char* text : data) EXPECT_TRUE(Holds(texts, text)) << text;
        const std::vector<std::string> bare = SvgTexts({"--chart", chart, "--no-data"});
        for (const char* text : {"Date:", "Ayanamsa:", "February 4, 1962"}) EXPECT_FALSE(Holds(bare, text)) << text;
    }
}

// Every side of a chart's frame is drawn: nothing reaches the picture's edges, and the lowest row and
// the rightmost column drawn are the frame's lines, long ones.
TEST_F(PictureReportTest, TheWholeFrameIsDrawnAtEverySize) {
    for (const char* chart : {"south", "north", "east"}) {
        for (const int side : {200, 333, 600, 1001}) {
            SCOPED_TRACE(testing::Message() << chart << " " << side);
            const QImage image = Png({"--chart", chart, "--size", std::to_string(side), "--no-data"});
            ASSERT_EQ(image.size(), QSize(side, side));
            const QRgb ground = image.pixel(0, 0);
            int top = side, bottom = -1, left = side, right = -1;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    if (image.pixel(x, y) != ground) {
                        top = std::min(top, y), bottom = std::max(bottom, y);
                        left = std::min(left, x), right = std::max(right, x);
                    }
            EXPECT_GT(top, 0);
            EXPECT_LT(bottom, side - 1);
            EXPECT_GT(left, 0);
            EXPECT_LT(right, side - 1);
            int lowestRow = 0, rightmostColumn = 0;
            for (int i = 0; i < side; ++i) {
                lowestRow += image.pixel(i, bottom) != ground;
                rightmostColumn += image.pixel(right, i) != ground;
            }
            EXPECT_GT(lowestRow, side / 3);
            EXPECT_GT(rightmostColumn, side / 3);
        }
    }
}

TEST_F(PictureReportTest, TheDarkThemeDrawsAChartsLightLinesOnADarkGround) {
    for (const char* chart : {"south", "north", "east"}) {
        SCOPED_TRACE(chart);
        const QImage light = Png({"--chart", chart});
        const QImage dark = Png({"--chart", chart, "--theme", "dark"});
        EXPECT_EQ(light.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_LT(qGray(dark.pixel(0, 0)), 64);
        // Most of the light picture's dark pixels (its lines and texts) are light in the dark one.
        int darkInLight = 0, lightInDark = 0;
        for (int y = 0; y < light.height(); ++y)
            for (int x = 0; x < light.width(); ++x)
                if (qGray(light.pixel(x, y)) < 96) {
                    ++darkInLight;
                    lightInDark += qGray(dark.pixel(x, y)) > 160;
                }
        ASSERT_GT(darkInLight, 0);
        EXPECT_GT(lightInDark, darkInLight * 3 / 4);
    }
}

} // namespace
