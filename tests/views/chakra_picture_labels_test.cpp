// Chakra pictures read as a reader reads them, of births whose grahas crowd one sign and of plainer ones,
// from 200 to 1200 pixels: the Sudarsana, the Tripataki, the Sarvatobhadra, the two Kalanalas, the Shoola
// and the Kota draw every graha they hold, no line of the figure and no other text on a graha's letters, no
// text on a line, no halo over a sign's name, and no text below the legible height. A picture asked for
// smaller than a chakra can be read at is drawn at the least size that holds it, and says so; every
// picture, at the least size and with a long name, draws its whole figure.
#include <span>

#include "core/zodiac_names.h"
#include "picture_probe.h"
#include "views/chakras/chakra_groups.h"

namespace {

constexpr int kSizes[] = {200, 300, 400, 600, 800, 1200};
// The sizes the dark theme is tried at as well.
constexpr int kDarkSizes[] = {200, 600};

const PictureForm& Form(std::string_view name) {
    return *std::ranges::find_if(kPictureForms, [&](const PictureForm& f) { return f.name == name; });
}

// How many times each chakra writes a graha (the Sudarsana once in each of its three rings), and whether
// the lagna is among them.
struct ChakraCase {
    std::string_view name;
    int timesEachGraha;
    bool withLagna;
};
// The Kalachakra is left out: its star names sit on its spokes on an opaque ground, as it is drawn.
constexpr ChakraCase kChakras[] = {
    {"sudarsana", 3, true},       {"tripataki", 1, true},
    {"sarvatobhadra", 1, true},   {"chandra-kalanala", 1, true},
    {"surya-kalanala", 1, false}, {"shoola", 1, false},
    {"kota", 1, false},
};

// The faults of a chakra's figure drawn `factor` times its own size: a graha of `grahas` written fewer than
// `times` times, a graha's letters under another text or a line, a text with a halo over a sign's name, a
// text below the legible height.
std::vector<std::string> ChakraFaults(const PictureProbe& drawn, double factor,
                                      const std::vector<std::string>& grahas, int times) {
    std::vector<std::string> faults;
    for (const std::string& graha : grahas) {
        const auto written =
            std::ranges::count_if(drawn.texts, [&](const auto& t) { return t.text == graha; });
        if (written < times)
            faults.push_back('"' + graha + "\" written " + std::to_string(written) + " times");
    }
    const std::set<std::string> names(g_signAbbrevs, g_signAbbrevs + 12);
    for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
        const LabelLayoutSurface::Text& t = drawn.texts[i];
        if (t.fontHeight * factor < kLegibleTextHeight)
            faults.push_back(At(t) + " is " + std::to_string(t.fontHeight * factor) + " px");
        const bool graha = std::ranges::find(grahas, t.text) != grahas.end();
        for (std::size_t j = 0; j < drawn.texts.size(); ++j) {
            const LabelLayoutSurface::Text& other = drawn.texts[j];
            if (j == i) continue;
            if (graha && other.ink.intersects(t.letters)) faults.push_back(At(other) + " over " + At(t));
            const QRectF halo = other.ink.adjusted(-other.halo, -other.halo, other.halo, other.halo);
            if (names.count(t.text) && other.halo > 0 && halo.intersects(t.letters))
                faults.push_back("the halo of " + At(other) + " over " + At(t));
        }
    }
    return faults;
}

TEST_F(PictureTest, EveryChakraButTheKalachakraWritesEveryGrahaClearOfLinesAndOfEachOther) {
    for (const Birth& birth : kBirths) {
        Open(birth);
        for (const ChakraCase& chakra : kChakras) {
            std::vector<std::string> grahas;
            for (const ChakraLabel& label :
                 ChakraGroupLabels(kGroupPlanets, m_document.m_natalChart, chakra.withLagna))
                grahas.push_back(label.text);
            for (const bool dark : {false, true})
                for (const int size : kSizes) {
                    if (dark && std::ranges::find(kDarkSizes, size) == std::end(kDarkSizes)) continue;
                    SCOPED_TRACE(What(birth.name, Form(chakra.name), 0, size) + (dark ? ", dark" : ""));
                    PictureDrawing drawing;
                    RecordPicture(m_document, Request(Form(chakra.name), 0, size, dark), drawing);
                    PictureProbe drawn;
                    ReplayInTheme(drawing, drawing.figure, drawn);
                    EXPECT_EQ(TextsOnLines(drawn), std::vector<std::string>{});
                    EXPECT_EQ(ChakraFaults(drawn, drawing.factor, grahas, chakra.timesEachGraha),
                              std::vector<std::string>{});
                }
        }
    }
}

// A 200-pixel Sudarsana of the crowded birth cannot be read: it is drawn at the least size that holds it,
// square as asked, and one line says so; one that can be read is drawn at its size without a word.
TEST_F(PictureTest, AChakraPictureTooSmallToReadIsDrawnLargerAndSaysSo) {
    Open(kBirths[0]);
    for (const int size : {200, 1200}) {
        SCOPED_TRACE(size);
        std::vector<std::string> told;
        PictureRequest request = Request(Form("sudarsana"), 0, size);
        request.notice = [&](const std::string& line) { told.push_back(line); };
        PictureDrawing drawing;
        RecordPicture(m_document, request, drawing);
        EXPECT_EQ(drawing.size.cx, drawing.size.cy);
        if (size == 1200) {
            EXPECT_EQ(drawing.size.cx, size);
            EXPECT_EQ(told, std::vector<std::string>{});
            continue;
        }
        EXPECT_GT(drawing.size.cx, size);
        const std::string least = std::to_string(drawing.size.cx) + " x " + std::to_string(drawing.size.cy);
        EXPECT_EQ(told, std::vector<std::string>{"kalomithra: the sudarsana chakra cannot be read under " +
                                                 least + " pixels: the picture is drawn at that size"});
    }
}

// Every chart and chakra at the least size the command line takes, and in a strip whose height the birth
// data would take whole, with a long name: the figure is drawn, all of it within the picture; the data, left
// out where they would take more than half the picture's height, say so.
TEST_F(PictureTest, EveryPictureDrawsItsWholeFigureWhateverRoomItsDataTake) {
    Open(kBirths[1]);
    struct Shape {
        int width, height;
    };
    for (const PictureForm& form : kPictureForms)
        for (const Shape shape : {Shape{50, 50}, Shape{600, 100}, Shape{200, 200}}) {
            SCOPED_TRACE(What("Chennai", form, 0, shape.width) + " x " + std::to_string(shape.height));
            PictureRequest request = Request(form, 0, shape.width);
            request.height = shape.height;
            request.name = std::string(120, 'N');
            std::vector<std::string> told;
            request.notice = [&](const std::string& line) { told.push_back(line); };
            PictureDrawing drawing;
            RecordPicture(m_document, request, drawing);
            PictureProbe drawn, data;
            drawing.figure.Replay(drawn);
            drawing.data.Replay(data);
            EXPECT_FALSE(drawn.texts.empty());
            EXPECT_FALSE(drawn.strokes.empty());
            EXPECT_EQ(TextsOutside(drawn, drawing.factor, drawing.size), std::vector<std::string>{});
            const bool withData = !data.texts.empty();
            const std::string left = "kalomithra: a picture " + std::to_string(drawing.size.cy) +
                                     " pixels high has no room for the birth data at the size of the tables' text: drawn without them";
            EXPECT_EQ(std::ranges::count(told, left), withData ? 0 : 1);
            for (const LabelLayoutSurface::Text& t : data.texts)
                EXPECT_GE(t.ink.top(), drawing.size.cy / 2.0) << At(t);
        }
}

} // namespace
