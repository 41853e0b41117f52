#pragma once
// Whether a body label of a sign chakra is read as one of its place: no line of the figure parts it from
// its sign's name, and every other name of the place's ring stands further from it. A label is judged by
// its box's middle. Pixels of the pane; places and names as DrawPlaces has them (the middle of each
// place's name in `names`).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "views/chakras/sign_chakra_view.h"

class FigureObstacles;

// How much further than its own name every other name of its ring stands from a label read as one of
// its place: near its name, half as far again; across its sector, further at all. The sector's lines
// already say whose a label there is: asked to stand a tenth further, the labels of the inner ring, whose
// names crowd the centre, kept to a strip by their name, and a crowd of three was written at 11 pixels.
enum class Nearness { kByItsName, kInItsSector };

// The middle of `box`, by which a label and the names it is read by are judged.
Point BoxMiddle(const Rect& box);

// Whether a label whose box's middle is `middle` is read as one of place `place`: no line of `figure` parts
// it from the place's name, and every other name of its ring stands further, as `nearness` has it.
bool StandsByItsName(Point middle, std::size_t place, std::span<const SignPlace> places,
                     std::span<const Point> names, const FigureObstacles& figure, Nearness nearness);

// A box (edges included) that holds every middle StandsByItsName takes for place `place`, whatever the
// figure's lines: on its own name's side of the mid-line to every other name of its ring (standing as far
// again), or within the circle round its own name where the other stands half as far again (Apollonius).
Rect MiddlesByItsName(std::size_t place, std::span<const SignPlace> places, std::span<const Point> names,
                      Nearness nearness);

// StandsByItsName with each answer kept: it hangs on the box's middle alone, and the names and the
// figure's lines stand while the labels are laid out again and again, a crowd trying the same middles
// round its name at every height, some hundred thousand times. `places`, `names` and `figure` outlive it.
class NameReading {
public:
    NameReading(std::span<const SignPlace> places, std::span<const Point> names,
                const FigureObstacles& figure);

    // Whether a label at `box` is read as one of place `place` (StandsByItsName).
    bool Reads(const Rect& box, std::size_t place, Nearness nearness);
    // The box that holds every middle Reads takes for `place` (MiddlesByItsName).
    const Rect& Middles(std::size_t place, Nearness nearness);

private:
    // The slot holding `key`, else the empty one where it goes.
    std::size_t SlotOf(std::uint64_t key) const;
    void Grow();

    std::span<const SignPlace> m_places;
    std::span<const Point> m_names;
    const FigureObstacles& m_figure;
    std::vector<std::optional<Rect>> m_middles; // by place and nearness
    // The answers, by place, nearness and middle, in a table of open addressing: a power of two of slots,
    // at most half of them kept.
    std::vector<std::uint64_t> m_keys;
    std::vector<unsigned char> m_reads;
    std::size_t m_kept = 0;
};
