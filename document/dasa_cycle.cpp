#include "document/dasa_cycle.h"

#include "core/angle_math.h"
#include "core/sign_arithmetic.h"

int SubPeriodOrder::Position(int p, int j, int n) const {
    return countSigns ? ::CountSigns(p, j, n, mode, reverse) : PositiveMod(p + offset + j, n);
}

int SubPeriodOrder::Step() const {
    if (!countSigns) return 1;
    if (mode < 0 || mode > 5) return 0;
    const int forward = mode % 2 == 0 ? 1 : -1; // modes 1, 3 and 5 count backwards
    return reverse ? -forward : forward;
}

void FillLordCycle(CDasaTree& tree, const DasaLordCycle& cycle, int first, int periods, bool reverse,
                   const SubPeriodOrder& order) {
    const int n = static_cast<int>(cycle.lords.size());
    tree.bPlanetLords = true;
    tree.nPeriods = periods;
    tree.nSubPeriods = n;
    tree.dCycleYears = 0.0;
    for (double years : cycle.years) tree.dCycleYears += years;
    auto& firstLords = tree.nLord[0];
    for (int i = 0; i < periods; ++i) {
        const int p = PositiveMod(reverse ? first - i : first + i, n);
        firstLords[i] = cycle.lords[p];
        tree.dYears[i] = cycle.years[p];
    }
    // Each row is the cycle from its first position on by one step at a time; the row is looked up
    // once, as the table checks its room on every lookup.
    const int step = PositiveMod(order.Step(), n);
    for (int p = 0; p < n; ++p) {
        auto& row = tree.nLord[1 + cycle.lords[p]];
        int position = order.Position(p, 0, n);
        for (int j = 0; j < n; ++j) {
            row[j] = cycle.lords[position];
            position += step;
            if (position >= n) position -= n;
        }
    }
}

void AppendNote(CDasaTree& tree, const std::string& piece) {
    if (!tree.strNote.empty()) tree.strNote += ", ";
    tree.strNote += piece;
}
