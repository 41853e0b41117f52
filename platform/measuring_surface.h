#pragma once
// A surface that draws nothing, the base of those that note where a drawing goes: colours, brushes and
// clips are ignored, and texts are measured on `measure`, the surface the drawing stands for (its font is
// selected as the drawing selects one), so a text's extent is the one it takes there.
#include "platform/draw_surface.h"

class MeasuringSurface : public DrawSurface {
public:
    explicit MeasuringSurface(DrawSurface& measure) : m_measure(measure) {}

    void SelectPen(const LogicalPen&) override {}
    void SelectBrush(const LogicalBrush&) override {}
    void SelectFont(const LogicalFont& font) override { m_measure.SelectFont(font); }
    void SetTextColor(ColorRef) override {}
    void SetTextBackground(ColorRef, bool) override {}
    void SetTextHalo(ColorRef, int) override {}
    void SetClipRect(const Rect&) override {}
    void ClearClip() override {}
    void Line(Point, Point) override {}
    void Polyline(std::span<const Point>) override {}
    void Polygon(std::span<const Point>) override {}
    void Rectangle(const Rect&) override {}
    void FillRect(const Rect&, ColorRef) override {}
    void Ellipse(const Rect&) override {}
    void Arc(const Rect&, double, double) override {}
    // The rectangle the text would take there.
    Rect DrawText(std::string_view text, const Rect& rect, std::uint32_t format) override {
        return m_measure.DrawText(text, rect, format | kTextCalcRect);
    }
    Size TextExtent(std::string_view text) override { return m_measure.TextExtent(text); }
    double DevicePixelRatio() const override { return m_measure.DevicePixelRatio(); }
    void SetViewportOrigin(Point) override {}
    bool IsPrinter() const override { return m_measure.IsPrinter(); }
    double DotsPerInch() const override { return m_measure.DotsPerInch(); }

protected:
    DrawSurface& m_measure;
};
