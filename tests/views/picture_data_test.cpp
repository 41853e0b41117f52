// The birth's data under a chart picture: a line to each fact, labelled, where the figure keeps its room;
// in a smaller picture the same facts in the same words, written in a few lines so that the chart keeps
// room to write a crowd of grahas apart, the least of them left out where even that is too tall, and all
// of them where even the date is, each told; beside the chart in a picture wider than tall; never below
// the height the window's tables write their text in, within the picture, and clear of the figure.
#include "display/styled_text.h"
#include "picture_probe.h"
#include "shell/display_fonts.h"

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

// The height the window's tables (the positions on the Basics tab, a list) write their rows in, pixels.
int TablesTextHeight() {
    return g_displayFonts[2].height;
}

// The faults a reader sees in a picture's data block, below its figure or, where `beside`, right of it.
std::vector<std::string> DataBlockFaults(const PictureProbe& figure, const PictureProbe& data, Size picture,
                                         bool beside) {
    const QRectF figureBox = FigureBox(figure);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < data.texts.size(); ++i) {
        const LabelLayoutSurface::Text& t = data.texts[i];
        if (t.fontHeight < TablesTextHeight()) faults.push_back(At(t) + " below the tables' text");
        if (!QRectF(0, 0, picture.cx, picture.cy).contains(t.ink))
            faults.push_back(At(t) + " outside the picture");
        if (beside ? t.ink.left() <= figureBox.right() : t.ink.top() <= figureBox.bottom())
            faults.push_back(At(t) + " not clear of the figure");
        for (std::size_t j = i + 1; j < data.texts.size(); ++j)
            if (t.ink.intersects(data.texts[j].ink)) faults.push_back(At(t) + " meets " + At(data.texts[j]));
    }
    return faults;
}

// The texts of `all` (sorted) that `written` (sorted) lacks.
std::vector<std::string> Lacking(const std::vector<std::string>& all,
                                 const std::vector<std::string>& written) {
    std::vector<std::string> lacking;
    std::ranges::set_difference(all, written, std::back_inserter(lacking));
    return lacking;
}

TEST_F(PictureTest, ThePicturesBirthDataAreNeverBelowTheTablesTextAndWhatIsLeftOutIsTold) {
    ASSERT_GE(TablesTextHeight(), kLegibleTextHeight);
    // The crowded birth has no city (five facts, six with a name), the Chennai birth one (six, or seven).
    const Birth& crowded = kBirths[0];
    const Birth& chennai = kBirths[1];
    enum class Block { kFull, kCompact, kPart, kNone };
    struct Case {
        const Birth& birth;
        int width, height;
        const char* name;
        Block block;
        std::vector<std::string> leftOut; // the facts the notice names, where it names some
        bool beside = false;
        const PictureForm& form = kPictureForms[1];
    };
    const Case cases[] = {
        {crowded, 200, 200, "", Block::kPart, {"the zone", "the coordinates", "the ayanamsa"}},
        {chennai, 200, 200, "", Block::kPart, {"the zone", "the place", "the coordinates", "the ayanamsa"}},
        {chennai,
         200,
         200,
         "Chennai",
         Block::kPart,
         {"the name", "the zone", "the place", "the coordinates", "the ayanamsa"}},
        {chennai, 120, 120, "", Block::kNone, {}}, // not even the date leaves the chart its room
        {chennai, 300, 300, "Chennai", Block::kPart, {"the ayanamsa"}},
        {chennai, 400, 400, "", Block::kCompact, {}},
        {chennai, 600, 600, "Chennai", Block::kCompact, {}},
        {chennai, 1200, 1200, "Chennai", Block::kFull, {}},
        {chennai, 300, 600, "Chennai", Block::kFull, {}}, // a tall picture has room for the block under its
                                                          // chart
        // A wide picture's chart keeps the whole height, the block beside it.
        {chennai, 600, 300, "Chennai", Block::kFull, {}, true},
        {chennai, 800, 600, "Chennai", Block::kFull, {}, true},
        // A chakra's block stands under it alike; a chakra asked for smaller than it can be read is drawn at
        // the least size that holds it (312 pixels for the Sudarsana), and its block written for that size.
        {chennai, 200, 200, "", Block::kPart, {"the ayanamsa"}, false, kPictureForms[6]},
        {chennai, 800, 800, "Chennai", Block::kFull, {}, false, kPictureForms[6]},
    };
    for (const Case& c : cases) {
        Open(c.birth);
        SCOPED_TRACE(testing::Message() << c.birth.name << ", " << c.form.name << ", " << c.width << " x "
                                        << c.height << ", name \"" << c.name << "\"");
        std::vector<std::string> notices;
        PictureRequest request = Request(c.form, 0, c.width);
        request.height = c.height;
        request.name = c.name;
        request.ayanamsa = "true-lahiri";
        request.notice = [&](const std::string& line) { notices.push_back(line); };
        PictureRequest large = request;
        large.width = large.height = 1200;
        PictureProbe figure, data, largeFigure, fullData;
        Record(request, figure, &data);
        const std::vector<std::string> told = notices;
        Record(large, largeFigure, &fullData);
        // The block of a large picture labels each fact on its own line.
        const std::vector<std::string> full = SortedTexts(fullData);
        for (const char* label : {"Date:", "Time:", "Time Zone:", "Place:", "Ayanamsa:"})
            EXPECT_NE(std::ranges::find(full, label), full.end()) << label;
        const std::vector<std::string> written = SortedTexts(data);
        const std::string toldText = testing::PrintToString(told);
        switch (c.block) {
        case Block::kFull:
            EXPECT_EQ(written, full);
            break;
        case Block::kCompact:
            EXPECT_EQ(written, CompactTexts(full));
            EXPECT_LE(Rows(data), 4U);
            break;
        case Block::kPart: {
            // The facts kept, in the compact block's words; those left out named in one notice.
            const std::vector<std::string> lacking = Lacking(CompactTexts(full), written);
            EXPECT_EQ(lacking.size() + written.size(), CompactTexts(full).size())
                << testing::PrintToString(written);
            EXPECT_EQ(lacking.empty(), c.leftOut.empty());
            std::string named;
            for (std::size_t i = 0; i < c.leftOut.size(); ++i)
                named += (i == 0 ? "" : i + 1 == c.leftOut.size() ? " and " : ", ") + c.leftOut[i];
            const std::string line =
                "has room for part of the birth data at the size of the tables' text: drawn without " + named;
            EXPECT_EQ(std::ranges::count_if(told, [&](const std::string& t) { return t.ends_with(line); }), 1)
                << toldText;
            break;
        }
        case Block::kNone:
            EXPECT_EQ(written, std::vector<std::string>{});
            ASSERT_FALSE(told.empty());
            EXPECT_NE(
                told.back().find(
                    "has no room for the birth data at the size of the tables' text: drawn without them"),
                std::string::npos)
                << toldText;
            break;
        }
        if (c.block == Block::kFull || c.block == Block::kCompact) {
            EXPECT_TRUE(std::ranges::none_of(told, [](const std::string& line) {
                return line.find("birth data") != std::string::npos;
            })) << toldText;
        }
        if (!c.form.paneClass.empty())
            continue; // a chakra's figure is enlarged as a whole: its box is not the picture's
        EXPECT_EQ(DataBlockFaults(figure, data, Size{c.width, c.height}, c.beside),
                  std::vector<std::string>{});
    }
}

TEST_F(PictureTest, ALongNameIsCutShortWithinThePicture) {
    std::string name;
    while (name.size() < 200) name += "Venkata Ramachandra ";
    name.resize(200);
    Open(kBirths[1]);
    for (const Size size : {Size{300, 300}, Size{600, 600}, Size{800, 600}}) {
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
