// The dark theme of the pictures read as a reader reads them: every text of every picture kind keeps
// WCAG's contrast for text against what it stands on, the chakras' fixed colours and the user's faint
// ones among them; and the contrast measured is WCAG's.
#include "picture/picture_theme.h"
#include "picture_probe.h"

namespace {

// The least contrast a text keeps with its ground: WCAG 2.x's for text (success criterion 1.4.3, AA).
constexpr double kLeastContrast = 4.5;

// Every text written in a colour that does not read against its ground: its own, else the last area filled
// before it under its middle, else the picture's; and against its halo's colour where it has one.
std::vector<std::string> TextsUnreadable(const PictureProbe& drawn, ColorRef pictureGround) {
    std::vector<std::string> faults;
    const auto judge = [&](const LabelLayoutSurface::Text& t, ColorRef color, ColorRef ground, const char* what) {
        const double contrast = ContrastRatio(color, ground);
        if (contrast >= kLeastContrast) return;
        std::ostringstream fault;
        fault << At(t) << " in " << RedOf(color) << "," << GreenOf(color) << "," << BlueOf(color) << " on " << what
              << " " << RedOf(ground) << "," << GreenOf(ground) << "," << BlueOf(ground) << ": " << contrast << ":1";
        faults.push_back(fault.str());
    };
    for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
        const LabelLayoutSurface::Text& t = drawn.texts[i];
        const PictureProbe::Ink& ink = drawn.inks[i];
        ColorRef ground = pictureGround;
        if (ink.ownGround) {
            ground = *ink.ownGround;
        } else {
            for (auto fill = drawn.fills.rbegin(); fill != drawn.fills.rend(); ++fill)
                if (fill->textsBefore <= i && fill->area.containsPoint(t.ink.center(), Qt::OddEvenFill)) {
                    ground = fill->color;
                    break;
                }
        }
        judge(t, ink.color, ground, "its ground");
        if (t.halo > 0) judge(t, ink.color, t.haloColor, "its halo");
    }
    return faults;
}

// Every picture kind with its birth data, the chakras' fixed colours and the user's faint ones among them.
TEST_F(PictureTest, EveryTextReadsAgainstItsGroundInTheDarkTheme) {
    for (const Birth& birth : {kBirths[0], kBirths[2]}) {
        Open(birth);
        for (const PictureForm& form : kPictureForms)
            for (const int size : {200, 600, 1200}) {
                SCOPED_TRACE(What(birth.name, form, 0, size));
                PictureProbe figure, data;
                const ColorRef ground = Record(Request(form, 0, size, true), figure, &data);
                ASSERT_FALSE(figure.texts.empty());
                ASSERT_FALSE(data.texts.empty());
                EXPECT_EQ(TextsUnreadable(figure, ground), std::vector<std::string>{});
                EXPECT_EQ(TextsUnreadable(data, ground), std::vector<std::string>{});
            }
    }
}

// WebAIM's contrast checker: black on white 21:1, #777777 on white 4.48:1, #767676 4.54:1, #FF0000 4:1.
TEST(ContrastRatio, IsWcagsRatio) {
    struct Pair {
        ColorRef a, b;
        double ratio;
    };
    const Pair pairs[] = {{Rgb(0, 0, 0), Rgb(255, 255, 255), 21.0},
                          {Rgb(0x77, 0x77, 0x77), Rgb(255, 255, 255), 4.48},
                          {Rgb(255, 255, 255), Rgb(0x76, 0x76, 0x76), 4.54},
                          {Rgb(255, 0, 0), Rgb(255, 255, 255), 4.0},
                          {Rgb(12, 34, 56), Rgb(12, 34, 56), 1.0}};
    for (const Pair& p : pairs) EXPECT_NEAR(ContrastRatio(p.a, p.b), p.ratio, 0.005) << p.ratio;
}

} // namespace
