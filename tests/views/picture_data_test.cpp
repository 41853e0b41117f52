// The birth's data under a chart picture: a line to each fact, labelled, where the figure keeps its room;
// in a small picture the same facts in the same words, written in a few lines so that the chart keeps
// room to write a crowd of grahas apart; beside the chart in a picture wider than tall; never below the
// legible height, within the picture, and clear of the figure.
#include "display/styled_text.h"
#include "picture_probe.h"

namespace {

// The texts of a recording, sorted.
std::vector<std::string> SortedTexts(const PictureProbe& drawn) {
    std::vector<std::string> texts;
    for (const LabelLayoutSurface::Text& t : drawn.texts) texts.push_back(t.text);
    std::ranges::sort(texts);
    return texts;
}

// The texts a compact block writes: the values of the full block's, and of its labels the ayanamsa's alone,
// whose value does not say what it is.
std::vector<std::string> CompactTexts(const std::vector<std::string>& full) {
    std::vector<std::string> texts;
    for (const std::string& text : full)
        if (!text.ends_with(':') || text == "Ayanamsa:") texts.push_back(text);
    return texts;
}

// The rows a block's texts stand on, by their tops.
std::size_t Rows(const PictureProbe& drawn) {
    std::vector<double> tops;
    for (const LabelLayoutSurface::Text& t : drawn.texts) tops.push_back(std::round(t.letters.top()));
    std::ranges::sort(tops);
    return static_cast<std::size_t>(std::ranges::distance(tops.begin(), std::ranges::unique(tops).begin()));
}

// The box the figure's lines and texts take.
QRectF FigureBox(const PictureProbe& figure) {
    QRectF box;
    for (const LabelLayoutSurface::Stroke& s : figure.strokes)
        box |= QRectF(QPointF(s.from.x, s.from.y), QPointF(s.to.x, s.to.y)).normalized().adjusted(0, 0, 1, 1);
    for (const LabelLayoutSurface::Text& t : figure.texts) box |= t.ink;
    return box;
}

// The faults a reader sees in a picture's data block, below its figure or, where `beside`, right of it.
std::vector<std::string> DataBlockFaults(const PictureProbe& figure, const PictureProbe& data, Size picture,
                                         bool beside) {
    const QRectF figureBox = FigureBox(figure);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < data.texts.size(); ++i) {
        const LabelLayoutSurface::Text& t = data.texts[i];
        if (t.fontHeight < kLegibleTextHeight) faults.push_back(At(t) + " below the legible height");
        if (!QRectF(0, 0, picture.cx, picture.cy).contains(t.ink))
            faults.push_back(At(t) + " outside the picture");
        if (beside ? t.ink.left() <= figureBox.right() : t.ink.top() <= figureBox.bottom())
            faults.push_back(At(t) + " not clear of the figure");
        for (std::size_t j = i + 1; j < data.texts.size(); ++j)
            if (t.ink.intersects(data.texts[j].ink)) faults.push_back(At(t) + " meets " + At(data.texts[j]));
    }
    return faults;
}

TEST_F(PictureTest, ASmallPicturesBirthDataLeaveItsChartRoomAndKeepEveryFact) {
    // The crowded birth has no city (five facts, six with a name), the Chennai birth one (six, or seven).
    const Birth& crowded = kBirths[0];
    const Birth& chennai = kBirths[1];
    struct Case {
        const Birth& birth;
        int width, height;
        const char* name;
        bool compact;
        bool beside = false;
    };
    const Case cases[] = {
        {crowded, 200, 200, "", true},
        {crowded, 250, 250, "", false},
        {crowded, 250, 250, "Crowded", true},
        {crowded, 300, 300, "Crowded", false},
        {chennai, 200, 200, "", true},
        {chennai, 250, 250, "", true},
        {chennai, 200, 200, "Chennai", true},
        {chennai, 300, 300, "Chennai", false},
        {chennai, 400, 400, "", false},
        {chennai, 1200, 1200, "Chennai", false},
        {chennai, 200, 400, "Chennai", false}, // a tall picture has room for the full block under its chart
        // A wide picture's chart keeps the whole height, the block beside it.
        {chennai, 600, 300, "Chennai", false, true},
        {crowded, 400, 200, "", false, true},
        {chennai, 800, 600, "Chennai", false, true},
    };
    for (const Case& c : cases) {
        Open(c.birth);
        SCOPED_TRACE(testing::Message() << c.birth.name << ", " << c.width << " x " << c.height << ", name \""
                                        << c.name << "\"");
        PictureRequest request = Request(kPictureForms[1], 0, c.width);
        request.height = c.height;
        request.name = c.name;
        request.ayanamsa = "true-lahiri";
        PictureRequest large = request;
        large.width = large.height = 600;
        PictureProbe figure, data, largeFigure, fullData;
        Record(request, figure, &data);
        Record(large, largeFigure, &fullData);
        // The block of a large picture labels each fact on its own line.
        const std::vector<std::string> full = SortedTexts(fullData);
        for (const char* label : {"Date:", "Time:", "Time Zone:", "Place:", "Ayanamsa:"})
            EXPECT_NE(std::ranges::find(full, label), full.end()) << label;
        EXPECT_EQ(SortedTexts(data), c.compact ? CompactTexts(full) : full);
        // Compactly the name, the moment, the place and the ayanamsa take four lines at most.
        if (c.compact) {
            EXPECT_LE(Rows(data), 4U);
        }
        EXPECT_EQ(DataBlockFaults(figure, data, Size{c.width, c.height}, c.beside),
                  std::vector<std::string>{});
    }
}

TEST_F(PictureTest, ALongNameIsCutShortWithinThePicture) {
    std::string name;
    while (name.size() < 200) name += "Venkata Ramachandra ";
    name.resize(200);
    Open(kBirths[1]);
    for (const Size size : {Size{200, 200}, Size{600, 600}, Size{800, 600}}) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        PictureRequest request = Request(kPictureForms[1], 0, size.cx);
        request.height = size.cy;
        request.name = name;
        PictureProbe figure, data;
        Record(request, figure, &data);
        const auto written = std::ranges::find_if(
            data.texts, [](const LabelLayoutSurface::Text& t) { return t.text.starts_with("Venkata"); });
        ASSERT_NE(written, data.texts.end());
        const std::string ellipsis = "\u2026";
        ASSERT_TRUE(written->text.ends_with(ellipsis)) << written->text;
        const std::string kept = written->text.substr(0, written->text.size() - ellipsis.size());
        EXPECT_TRUE(name.starts_with(kept)) << written->text;
        // Clear of the figure below it or beside it, within the picture, every fact apart.
        const std::vector<std::string> below = DataBlockFaults(figure, data, size, false);
        EXPECT_TRUE(below.empty() || DataBlockFaults(figure, data, size, true).empty())
            << testing::PrintToString(below);
    }
}

} // namespace
