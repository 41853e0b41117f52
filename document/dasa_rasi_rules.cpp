/*
 * Implements the sign arithmetic the rasi dasas share: lookups by varga column, direction rules,
 * start-sign fallbacks, year tables, and the writing of a CDasaTree's sign rows. A calculator
 * builds its signs with SignsInOrder and its years with YearsOf or RasiYears. It then hands both
 * to FillSignPeriods and to a sub-period setter, which writes sign s's row to nLord[1 + s].
 */
#include "document/dasa_rasi_rules.h"

#include "core/dignity_tables.h"
#include "core/sign_arithmetic.h"
#include "core/zodiac_names.h"

namespace {

// The d-th sign from the lagna in each column: the divisors of the standard columns, then 90 and 150 for
// the user's and the composite column, 2 and 30 for D-150 and the hora, 1 and 9 for the term and bhava
// columns.
constexpr int kNarayanaDivisors[kVargaColumnCount] = {1,  9,   2,   3,  4,   5,  6,  7,  8,  10,
                                                      11, 12,  16,  20, 24,  27, 30, 40, 45, 60,
                                                      81, 108, 144, 90, 150, 2,  30, 1,  9};

} // namespace

// The table is indexed directly, so the column must lie in 0..kVargaColumnCount-1.
int NarayanaVargaDivisor(int column) {
    return kNarayanaDivisors[column];
}

int DirectionException(const CChart& chart, int column, int sign) {
    return chart.m_signLordTables.m_saturnKetu[column][sign];
}

int WithDirectionException(const CChart& chart, int column, int sign, int direction) {
    // Any code other than the two exceptions, kNoDirectionException included, leaves the direction
    // as given. A forward exception yields +1 even when -1 was passed in.
    switch (DirectionException(chart, column, sign)) {
    case kForwardException:
        return 1;
    case kReversedException:
        return -direction;
    default:
        return direction;
    }
}

int NarayanaDirection(int sign) {
    // Aries 0: 8/3 = 2, even, so +1. Taurus 1: 9/3 = 3, odd, so -1. Virgo 5: 13/3 = 4, so +1.
    return ((sign + 8) / 3) % 2 == 0 ? 1 : -1;
}

int ParityDirection(int sign) {
    return IsOddSign(sign) ? 1 : -1;
}

const SignOrder& OrderByNature(int sign, const SignOrder& dualOrder) {
    // The index mod 3 gives the nature: Leo (4) gives 1, fixed, which takes the every-sixth order;
    // Virgo (5) gives 2, dual, which takes the order passed in.
    switch (sign % 3) {
    case 0:
        return kPlainOrder;
    case 1:
        return kEverySixthOrder;
    default:
        return dualOrder;
    }
}

int ChosenOr(int chosen, int computed) {
    // Both -1 and 12 fall through to the computed sign, so any slot outside 0..11 means the user
    // made no choice.
    return chosen >= 0 && chosen < 12 ? chosen : computed;
}

int MarkedStartOr(const CChart& chart, int code, int computed) {
    return ChosenOr(chart.m_signMarker[code], computed);
}

double SumOf(const std::array<double, 12>& years) {
    double sum = 0.0;
    for (double y : years) sum += y;
    return sum;
}

double RasiYears(const CChart& chart, int sign, int column) {
    // The lord is chosen in the same column the years are read in, so the co-lord choice and the
    // years both follow one varga.
    return chart.RasiDasaYears(sign, chart.SignLordForDasa(sign, column), column);
}

std::array<double, 12> SthiraYears(const std::array<int, 12>& signs) {
    // s % 3 gives 7, 8 or 9 years. With four signs of each nature, 4 × (7 + 8 + 9) = 96, which is
    // kSthiraCycleYears.
    return YearsOf(signs, [](int s) { return s % 3 + 7.0; });
}

int SignIn(const CChart& chart, int body, int column) {
    return chart.m_vargaSign.Sign(body, column);
}

int LordOfStrongerSign(const CChart& chart, int sign, int column) {
    const int stronger = chart.GetStrongerSignTable(sign, column);
    return SignIn(chart, chart.SignLordForDasa(stronger, column), column);
}

void FillSignPeriods(CDasaTree& tree, std::span<const int, 12> signs, std::span<const double, 12> years,
                     bool secondCycle, double cycleYears) {
    // These settings overwrite whatever the calculator set earlier, so other balance or sub-period
    // settings must be applied after this call.
    tree.bPlanetLords = false;
    tree.bEqualSubPeriods = true;
    tree.nSubPeriods = 12;
    tree.bBalance = false;
    tree.dBalance = 1.0;
    tree.dCycleYears = cycleYears;
    tree.nPeriods = secondCycle ? 24 : 12;
    for (int i = 0; i < 12; ++i) {
        tree.nLord[0][i] = signs[i];
        tree.dYears[i] = years[i];
        if (secondCycle) {
            tree.nLord[0][12 + i] = signs[i];
            // A sign given 7 years in the first cycle gets 12 - 7 = 5 in the second, so each sign
            // totals 12 across both cycles and the two cycles sum to 144.
            tree.dYears[12 + i] = 12.0 - years[i];
        }
    }
}

std::array<int, 12> SignsInOrder(int start, int direction, const SignOrder& order) {
    std::array<int, 12> signs{};
    // With start 3, direction -1 and kPlainOrder, the first four signs are 3, 2, 1, 0.
    for (int i = 0; i < 12; ++i) signs[i] = SignFrom(start, direction * order[i]);
    return signs;
}

void SetSubSigns(CDasaTree& tree, int sign, int start, int direction, const SignOrder& order) {
    const std::array<int, 12> signs = SignsInOrder(start, direction, order);
    // Row 0 of nLord holds the first level, so sign s's sub-periods go in row 1 + s, the row
    // PeriodsUnder reads for a parent lord s.
    std::copy(signs.begin(), signs.end(), tree.nLord[1 + sign].begin());
}

void SetNarayanaSubPeriods(const CChart& chart, CDasaTree& tree, int column, bool paka) {
    for (int s = 0; s < 12; ++s) {
        // Paka starts from s itself; otherwise it starts from the stronger of s and its seventh.
        // The direction follows the parity of the occupied sign p, while the exception is looked
        // up for a, not for p.
        const int a = paka ? s : chart.GetStrongerSignTable(s, column);
        const int p = SignIn(chart, chart.SignLordForDasa(a, column), column);
        SetSubSigns(tree, s, p, WithDirectionException(chart, column, a, ParityDirection(p)), kPlainOrder);
    }
}

void SetCharaSubPeriods(const CChart& chart, CDasaTree& tree, int column) {
    for (int s = 0; s < 12; ++s)
        SetSubSigns(tree, s, chart.GetStrongerSignTable(s, column), ParityDirection(s),
                    OrderByNature(s, kCharaDualOrder));
}

void AppendVargaName(CDasaTree& tree, int column, const std::string& suffix) {
    // An open title ("Narayana Dasa of ") ends in the word that joins the varga; a closed one is joined.
    if (!tree.strName.empty() && tree.strName.back() != ' ') tree.strName += " of ";
    tree.strName += g_vargaNames[column] + suffix;
}
