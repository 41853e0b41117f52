// Chart pictures read as a reader reads them: the drawing `kalomithra picture` records, of births whose
// grahas crowd one sign and of plainer ones, in every chart style and varga, from 200 to 1200 pixels. No
// text stands on a line of the figure, no text covers a sign number, every graha is drawn and every lesser
// label too but in a small picture, and no graha's letters meet another text's, nor is a graha written
// smaller than a lesser label or a sign number.
#include "../display/chart_label_census.h"
#include "picture_probe.h"

namespace {

constexpr int kSizes[] = {200, 250, 300, 400, 600, 800, 1200};
constexpr int kVargaCount = 29;

// The chart styles of the pictures, South, North and East Indian.
const PictureForm kCharts[] = {kPictureForms[0], kPictureForms[1], kPictureForms[2]};

// Every text, or halo round one, whose box meets the letters of a sign number.
std::vector<std::string> NumbersCovered(const PictureProbe& drawn) {
    std::vector<std::string> faults;
    for (const LabelLayoutSurface::Text& number : drawn.texts) {
        if (!IsSignNumber(number.text)) continue;
        for (const LabelLayoutSurface::Text& t : drawn.texts) {
            if (&t == &number || IsSignNumber(t.text)) continue;
            if (t.ink.adjusted(-t.halo, -t.halo, t.halo, t.halo).intersects(number.letters))
                faults.push_back(At(t) + " over the sign number " + At(number));
        }
    }
    return faults;
}

// The labels the picture's pane shows of `chart` in the varga, sign by sign.
std::vector<std::string> ChartLabels(const CChart& chart, int varga) {
    std::vector<std::string> labels;
    for (int sign = 0; sign < 12; ++sign)
        for (std::string& label : LabelsInSign(chart, varga, 0, sign)) labels.push_back(std::move(label));
    return labels;
}

// The labels of `expected` that the drawing lacks or covers: a graha's letters half under a text drawn after
// them, or under a fill. A lesser label missing is a fault only where `lesserLeftOut` is false.
std::vector<std::string> GrahasMissingOrCovered(const PictureProbe& drawn, std::vector<std::string> expected,
                                                bool lesserLeftOut = false) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
        const LabelLayoutSurface::Text& t = drawn.texts[i];
        if (const auto found = std::ranges::find(expected, t.text); found != expected.end()) expected.erase(found);
        if (!IsGrahaLabel(t.text)) continue;
        for (std::size_t j = i + 1; j < drawn.texts.size(); ++j)
            if (CoveredShare(t.letters, drawn.texts[j].letters) >= 0.5)
                faults.push_back(At(t) + " under " + At(drawn.texts[j]));
        for (const LabelLayoutSurface::Fill& fill : drawn.fills)
            if (fill.textsBefore > i && fill.area.containsPoint(t.ink.center(), Qt::OddEvenFill))
                faults.push_back(At(t) + " under a fill");
    }
    for (const std::string& label : expected)
        if (!lesserLeftOut || !IsLesserChartLabel(label)) faults.push_back("\"" + label + "\" not drawn");
    return faults;
}

// The grahas whose letters meet the letters of another text, drawn before or after them.
std::vector<std::string> GrahasMeetingTexts(const PictureProbe& drawn) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < drawn.texts.size(); ++i) {
        const LabelLayoutSurface::Text& t = drawn.texts[i];
        if (!IsGrahaLabel(t.text)) continue;
        for (std::size_t j = 0; j < drawn.texts.size(); ++j) {
            const LabelLayoutSurface::Text& other = drawn.texts[j];
            const bool graha = IsGrahaLabel(other.text);
            if (j == i || (graha && j < i)) continue; // a pair of grahas read once
            if (t.letters.intersects(other.letters)) faults.push_back(At(t) + " meets " + At(other));
        }
    }
    return faults;
}

// The grahas written smaller than a sign number or a lesser label of the chart (one of `labels`).
std::vector<std::string> GrahasSmallerThanLesserLabels(const PictureProbe& drawn,
                                                       const std::vector<std::string>& labels) {
    int largestLesser = 0;
    for (const LabelLayoutSurface::Text& t : drawn.texts)
        if (IsSignNumber(t.text) || (IsLesserChartLabel(t.text) && std::ranges::find(labels, t.text) != labels.end()))
            largestLesser = std::max(largestLesser, t.fontHeight);
    std::vector<std::string> faults;
    for (const LabelLayoutSurface::Text& t : drawn.texts)
        if (IsGrahaLabel(t.text) && t.fontHeight < largestLesser)
            faults.push_back(At(t) + " is " + std::to_string(t.fontHeight) + " px, a lesser label " +
                             std::to_string(largestLesser));
    return faults;
}

// Every chart style at every size for the rasi and navamsa, every varga at the smallest size and at 600.
TEST_F(PictureTest, NoChartTextStandsOnALineOrANumberAndEveryGrahaIsDrawn) {
    for (const Birth& birth : kBirths) {
        Open(birth);
        for (const PictureForm& form : kCharts)
            for (int varga = 0; varga < kVargaCount; ++varga)
                for (const int size : kSizes) {
                    if (varga > 1 && size != 200 && size != 600) continue;
                    SCOPED_TRACE(What(birth.name, form, varga, size));
                    PictureProbe drawn;
                    Record(Request(form, varga, size), drawn);
                    EXPECT_EQ(TextsOnLines(drawn), std::vector<std::string>{});
                    // In a small picture a lesser label with no clear place is left out.
                    const bool small = size < 300;
                    EXPECT_EQ(NumbersCovered(drawn), std::vector<std::string>{});
                    const std::vector<std::string> labels = ChartLabels(m_document.m_natalChart, varga);
                    EXPECT_EQ(GrahasMissingOrCovered(drawn, labels, small), std::vector<std::string>{});
                    EXPECT_EQ(GrahasMeetingTexts(drawn), std::vector<std::string>{});
                    EXPECT_EQ(GrahasSmallerThanLesserLabels(drawn, labels), std::vector<std::string>{});
                }
    }
}

} // namespace
