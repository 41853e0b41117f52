#pragma once
// Pictures of the command line as they are recorded, for the tests that read them: births whose grahas
// crowd one sign and plainer ones, a surface that keeps what a reader judges a picture by, and a fixture
// that records a picture of a birth.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>

#include "../display/label_layout_surface.h"
#include "picture/picture_drawing.h"
#include "views/chakras/chakra_view_registration.h"
#include "views_test_support.h"

// Births as chart files hold them (month, day, year, hour, zone hours west, longitude west, latitude;
// angles as degrees.minutes seconds).
struct Birth {
    const char* name;
    std::string text;
};
inline const Birth kBirths[] = {
    {"eight grahas in Capricorn", kCrowdedBirthText},
    {"Chennai", kChennaiChartText},
    // 12 January 2020, 5:00 at New Delhi: five grahas in Sagittarius, the second house, a triangle of the
    // North Indian chart.
    {"five in Sagittarius", "1\r\n12\r\n2020\r\n5.000000000000\r\n-5.300000\r\n-77.123600\r\n28.363600\r\n"},
    // 5 May 2000, 10:00 at New Delhi: the Sun, Mercury, Venus, Saturn and Jupiter near the start of Aries.
    {"crowded Aries", "5\r\n5\r\n2000\r\n10.000000000000\r\n-5.300000\r\n-77.123600\r\n28.363600\r\n"},
};

// Keeps, beside the texts, strokes and fills of a label layout, the colour each text is written in and
// the ground it is written on where it fills its own (an opaque text ground), and the circles filled.
class PictureProbe : public LabelLayoutSurface {
public:
    struct Ink {
        ColorRef color = 0;
        std::optional<ColorRef> ownGround;
    };
    void SetTextColor(ColorRef color) override {
        m_color = color;
        LabelLayoutSurface::SetTextColor(color);
    }
    void SetTextBackground(ColorRef color, bool opaque) override {
        m_ground = opaque ? std::optional<ColorRef>(color) : std::nullopt;
        LabelLayoutSurface::SetTextBackground(color, opaque);
    }
    void SelectBrush(const LogicalBrush& brush) override {
        m_brush = brush;
        LabelLayoutSurface::SelectBrush(brush);
    }
    void Ellipse(const Rect& bounds) override {
        if (!m_brush.hollow) {
            QPolygonF circle;
            const QRectF box(bounds.left, bounds.top, bounds.Width(), bounds.Height());
            for (int k = 0; k < 90; ++k) {
                const double a = 2 * std::numbers::pi * k / 90;
                circle << box.center() + QPointF(box.width() / 2 * std::cos(a), box.height() / 2 * std::sin(a));
            }
            fills.push_back({circle, texts.size(), m_brush.color});
            ClipLastFill();
        }
        LabelLayoutSurface::Ellipse(bounds);
    }
    Rect DrawText(std::string_view text, const Rect& rect, std::uint32_t format) override {
        const Rect extent = LabelLayoutSurface::DrawText(text, rect, format);
        inks.resize(texts.size(), Ink{m_color, m_ground});
        return extent;
    }
    // What is drawn outside the clip is not seen: the areas filled are cut to it.
    void SetClipRect(const Rect& clip) override {
        m_clip = QRectF(clip.left, clip.top, clip.Width(), clip.Height());
        LabelLayoutSurface::SetClipRect(clip);
    }
    void ClearClip() override {
        m_clip.reset();
        LabelLayoutSurface::ClearClip();
    }
    void FillRect(const Rect& r, ColorRef color) override {
        LabelLayoutSurface::FillRect(r, color);
        ClipLastFill();
    }
    void Polygon(std::span<const Point> points) override {
        const std::size_t before = fills.size();
        LabelLayoutSurface::Polygon(points);
        if (fills.size() > before) ClipLastFill();
    }

    std::vector<Ink> inks; // of each text

private:
    void ClipLastFill() {
        if (m_clip) fills.back().area = fills.back().area.intersected(QPolygonF(*m_clip));
    }

    ColorRef m_color = 0;
    std::optional<ColorRef> m_ground;
    std::optional<QRectF> m_clip;
    LogicalBrush m_brush;
};


inline std::string At(const LabelLayoutSurface::Text& t) {
    std::ostringstream at;
    at << '"' << t.text << "\" at " << std::lround(t.ink.left()) << "," << std::lround(t.ink.top());
    return at.str();
}

inline PictureRequest Request(const PictureForm& form, int varga, int size, bool dark = false) {
    PictureRequest request;
    request.form = form;
    request.varga = varga;
    request.width = request.height = size;
    request.dark = dark;
    return request;
}

inline std::string What(const std::string& birth, const PictureForm& form, int varga, int size) {
    std::ostringstream what;
    what << birth << ", " << form.name << ", varga column " << varga << ", " << size << " px";
    return what.str();
}

// Every text a line of the figure runs through, drawn before or after it, or whose halo cuts a line.
inline std::vector<std::string> TextsOnLines(const PictureProbe& drawn) {
    std::vector<std::string> faults;
    for (const LabelLayoutSurface::Text& t : drawn.texts)
        for (const LabelLayoutSurface::Stroke& s : drawn.strokes)
            if (StrokeCrosses(s, t.ink.adjusted(-t.halo, -t.halo, t.halo, t.halo))) {
                std::ostringstream line;
                line << At(t) << " on the line " << s.from.x << "," << s.from.y << "-" << s.to.x << "," << s.to.y;
                faults.push_back(line.str());
                break;
            }
    return faults;
}

// Every text of the figure whose letters reach past the picture, the figure drawn `factor` times its own size.
inline std::vector<std::string> TextsOutside(const PictureProbe& drawn, double factor, Size picture) {
    const QRectF whole(0, 0, picture.cx / factor, picture.cy / factor);
    std::vector<std::string> faults;
    for (const LabelLayoutSurface::Text& t : drawn.texts)
        if (!whole.contains(t.ink)) faults.push_back(At(t));
    return faults;
}

class PictureTest : public testing::Test {
protected:
    PictureTest() { RegisterChakraViews(); }

    // The birth's document, calculated.
    void Open(const Birth& birth) {
        const DocumentStatus status = m_document.ReadChartText(birth.text, "birth.tvd");
        ASSERT_TRUE(status.ok()) << status.error;
    }
    // The figure of the picture `request` asks for into `figure`, in the picture's theme, at its own scale
    // (a chakra's is enlarged or made smaller as a whole in the picture), and where `data` is given the
    // birth data block into it, in the picture's pixels; the picture's ground.
    ColorRef Record(const PictureRequest& request, PictureProbe& figure, PictureProbe* data = nullptr) {
        PictureDrawing drawing;
        RecordPicture(m_document, request, drawing);
        ReplayInTheme(drawing, drawing.figure, figure);
        if (data) ReplayInTheme(drawing, drawing.data, *data);
        return PictureGround(drawing);
    }

    CScopedProcessState m_state; // the chart scale and styles a picture sets, put back
    CTavroDoc m_document;
};
