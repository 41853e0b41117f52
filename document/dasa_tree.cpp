#include "document/dasa_tree.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/body_names.h"
#include "core/calc_options.h"
#include "core/chart_helpers.h"
#include "core/return_charts.h"
#include "core/text_format.h"
#include "core/zodiac_names.h"
#include "document/document_options.h"

namespace {

// Rasi-Bhukta Vimsottari's third level: the kakshya order Saturn, Jupiter, Mars, Sun, Venus, Mercury,
// Moon, lagna, an eighth of the parent each.
constexpr int kKakshyaOrder[8] = {kSaturn, kJupiter, kMars, kSun, kVenus, kMercury, kMoon, kLagna};
constexpr int kNameAsSign = 0;
constexpr int kNameAsBody = 1;
// A search that steps whole cycles looks at most this many cycles past its estimate.
constexpr int kCycleSearchTries = 4;

// The first `count` values of two tables the same bit for bit (a guard of a cache: a value that only
// compares equal, as -0 and 0, makes the cached work again).
template <class T, std::size_t N>
bool SameBits(const std::array<T, N>& a, const std::array<T, N>& b, int count) {
    // Compared in place: the tables are short and compared on every listing.
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    static_assert(sizeof(T) == sizeof(Bits));
    for (int i = 0; i < count; ++i)
        if (std::bit_cast<Bits>(a[i]) != std::bit_cast<Bits>(b[i])) return false;
    return true;
}

CalcStatus FromSearch(const SearchResult& result) {
    if (result.found()) return {};
    if (!result.status.ok()) return result.status;
    return CalcStatus::Failure("A dasa period's moment could not be found.");
}

} // namespace

CDasaTree::CDasaTree() = default;
CDasaTree::~CDasaTree() = default;

void CDasaTree::Reset() {
    // Everything a calculator fills or reads, as the member initialisers set it; the listings are
    // written whole by the next ExpandPeriod (nCount says how many).
    bRunningValid = false;
    nRunningIndex = 0;
    nDasaCode = 0;
    strName.clear();
    strDescription.clear();
    strNote.clear();
    nYearKind = 0;
    dUserYearDays = 0.0;
    bUseLabelTables = false;
    bPlanetLords = true;
    bShowLabel2 = false;
    bLabel2AtFirstLevelOnly = false;
    strLabel.Clear();
    strLabel2.Clear();
    nPeriods = 0;
    nSubPeriods = 0;
    nLord.Clear();
    bLord2 = false;
    nLord2.Clear();
    bLord3 = false;
    nLord3.Clear();
    dYears.fill(0.0);
    bBalance = false;
    dBalance = 1.0;
    bEqualSubPeriods = false;
    dCycleYears = 0.0;
    bExplicitSubPeriods = false;
    nSubCount.fill(0);
    dSubFraction.Clear();
    dProgressBase = 0.0;
    dProgressStep = kNakshatraDegrees;
    nCount = 0; // the last listing's rows stay for the next listing to write over
    nListedLevel = 0;
    running.fill(CDasaPeriod{});
    // A searched year's moments follow the ephemeris and the ayanamsa too, which the cycle's key does not
    // hold: they are found again. A counted year's start follows from the key alone, and the shares from
    // the first cycle's lords and lengths they are compared with: both are kept while those stay the same.
    if (m_cache.returns) {
        m_cache.valid = false;
        m_cache.returns.reset();
    }
}

double CDasaTree::CycleLengthYears() const {
    double sum = 0.0;
    for (int i = 0; i < nPeriods; ++i) sum += dYears[i];
    return sum;
}

void CDasaTree::ForgetMomentsBefore(double jdUt) {
    if (m_cache.returns) m_cache.returns->ForgetBefore(jdUt);
}

CalcStatus CDasaTree::CycleStart() {
    // Moves the start by dasa years. Only its moment is set: every year search reads the quantity at
    // its own origin, so the start's positions are never read. A searched kind's start is moved by the
    // moments the bounds are found with, from birth: the start and the bounds are counted alike, and read
    // birth once. A shift by days makes the shifted start their origin.
    CChartCore& start = m_cache.start;
    std::optional<CReturnMoments>& returns = m_cache.returns;
    const bool searched = !CountedYearDays(nYearKind, dUserYearDays);
    if (searched) returns.emplace(birth, nYearKind, dUserYearDays);
    m_cache.startYears = 0.0;
    const auto move = [&](const CChartCore& from, double years) {
        m_cache.startYears += years;
        const SearchResult moved = searched ? returns->Locate(m_cache.startYears)
                                            : from.LocateReturn(years, nYearKind, dUserYearDays);
        if (moved.found()) from.JulianDayToDate(moved.jdUt, start);
        return FromSearch(moved);
    };
    // A balance's move sets the start's moment and place whole; without one the start is the birth.
    if (bBalance) {
        if (CalcStatus status = move(birth, -(1.0 - dBalance) * dYears[0]); !status.ok()) return status;
    } else {
        start.CopyPlaceAndMoment(birth);
    }
    if (nDasaCode >= 0 && nDasaCode < static_cast<int>(g_bDasaShift.size()) && g_bDasaShift[nDasaCode]) {
        start.ShiftByPeriod(g_dDasaShiftDays[nDasaCode], start, 1.0);
        if (searched) returns.emplace(start, nYearKind, dUserYearDays);
        m_cache.startYears = 0.0;
    }
    if (g_nDasaCycleOffset != 0) {
        const CChartCore from = start;
        if (CalcStatus status = move(from, g_nDasaCycleOffset * CycleLengthYears()); !status.ok())
            return status;
    }
    return {};
}

const CDasaTree::Shares& CDasaTree::SubPeriodShares() {
    // Only the lords' shares of the first cycle make a table; equal and explicit shares are read
    // where they are used. The table is kept while the first cycle's lords and lengths stay the same.
    SharesCache& kept = m_cache.shares;
    if (bEqualSubPeriods || bExplicitSubPeriods) return kept.share;
    const DasaLordRows& lords = nLord;
    if (kept.count == nSubPeriods && SameBits(kept.lords, lords[0], nSubPeriods) &&
        SameBits(kept.years, dYears, nSubPeriods))
        return kept.share;
    // A lord's share of any parent is its share of the first cycle, as in Vimsottari.
    kept.share.fill(0.0);
    double sum = 0.0;
    for (int i = 0; i < nSubPeriods; ++i) sum += dYears[i];
    for (int i = 0; i < nSubPeriods; ++i) kept.share[nLord[0][i]] = sum > 0.0 ? dYears[i] / sum : 0.0;
    std::copy_n(nLord[0].begin(), nSubPeriods, kept.lords.begin());
    std::copy_n(dYears.begin(), nSubPeriods, kept.years.begin());
    kept.count = nSubPeriods;
    return kept.share;
}

CDasaTree::PeriodShape CDasaTree::FirstLevelShape(int j) const {
    return {nLord[0][j], nLord2[0][j], nLord3[0][j], dYears[j],
            nDasaCode == kRasiBhuktaVimsottariCode ? kNameAsBody : -1};
}

CDasaTree::Children CDasaTree::PeriodsUnder(int level, const PeriodShape* parent, const Shares& share) const {
    Children out;
    if (level == 0) {
        out.count = nPeriods;
        for (int j = 0; j < nPeriods; ++j) out.shapes[j] = FirstLevelShape(j);
        return out;
    }
    const int a = parent->lord;
    if (nDasaCode == kRasiBhuktaVimsottariCode && level == 2) {
        out.count = 8;
        for (int j = 0; j < 8; ++j)
            out.shapes[j] = {kKakshyaOrder[j], 0, 0, parent->years * 0.125, kNameAsBody};
        return out;
    }
    out.count = bExplicitSubPeriods ? nSubCount[a] : nSubPeriods;
    // Each row is looked up once: the tables check every lookup. A second or third lord the tree does not
    // keep is never read: it stays 0.
    const auto& lords = nLord[1 + a];
    const int table = nDasaCode == kRasiBhuktaVimsottariCode ? kNameAsSign : -1;
    for (int j = 0; j < out.count; ++j) out.shapes[j] = {lords[j], 0, 0, 0.0, table};
    if (bLord2) {
        const auto& lords2 = nLord2[1 + parent->lord2];
        for (int j = 0; j < out.count; ++j) out.shapes[j].lord2 = lords2[j];
    }
    if (bLord3) {
        const auto& lords3 = nLord3[1 + parent->lord3];
        for (int j = 0; j < out.count; ++j) out.shapes[j].lord3 = lords3[j];
    }
    const double years = parent->years;
    if (bExplicitSubPeriods) {
        const auto& fraction = dSubFraction[a];
        for (int j = 0; j < out.count; ++j) out.shapes[j].years = years * fraction[j];
    } else if (bEqualSubPeriods) {
        const double equalShare = 1.0 / out.count; // count > 0 here
        for (int j = 0; j < out.count; ++j) out.shapes[j].years = years * equalShare;
    } else {
        for (int j = 0; j < out.count; ++j) out.shapes[j].years = years * share[out.shapes[j].lord];
    }
    return out;
}

// Runs for every period listed: kept where the compiler can inline it.
inline void CDasaTree::NameByLordNames(int lord, int lord2, int lord3, CDasaPeriod& out) const {
    out.nLord = lord;
    out.bPlanet = bPlanetLords;
    const char* const* table = bPlanetLords ? g_pszPlanetNamesAlt2 : g_pszSignNames;
    out.NameByLords(table[lord], bLord2 ? table[lord2] : nullptr, bLord3 ? table[lord3] : nullptr);
}

void CDasaTree::FormatPeriodLabel(int level, int lord, int lord2, int lord3, CDasaPeriod& out) const {
    if (!bUseLabelTables) return NameByLordNames(lord, lord2, lord3, out);
    out.nLord = lord;
    if (!g_bPrinting && bShowLabel2 && !(bLabel2AtFirstLevelOnly && level > 0))
        out.NameByText({strLabel[lord], " (", strLabel2[lord], ")"});
    else
        out.NameByText(strLabel[lord]);
}

void CDasaTree::NamePeriod(int level, const PeriodShape& shape, CDasaPeriod& out) const {
    if (shape.table < 0) {
        if (bUseLabelTables) return FormatPeriodLabel(level, shape.lord, shape.lord2, shape.lord3, out);
        return NameByLordNames(shape.lord, shape.lord2, shape.lord3, out);
    }
    out.nLord = shape.lord;
    out.bPlanet = shape.table == kNameAsBody;
    out.NameByLords((out.bPlanet ? g_pszPlanetNamesAlt2 : g_pszSignNames)[shape.lord], nullptr, nullptr);
}

void CDasaTree::NameListedPeriods(const Children& listed, int count) {
    // The shapes of a level are all named alike: by the lords' names, the common case, or otherwise.
    const bool byLordNames = !bUseLabelTables && (count == 0 || listed.shapes[0].table < 0);
    for (int j = 0; j < count; ++j) {
        CDasaPeriod& row = period[j];
        const PeriodShape& shape = listed.shapes[j];
        if (byLordNames) {
            NameByLordNames(shape.lord, shape.lord2, shape.lord3, row);
        } else {
            row.bPlanet = false; // as a fresh row has it: label tables leave it alone
            NamePeriod(nLevel, shape, row);
        }
    }
}

CalcStatus CDasaTree::PrepareCycleStart() {
    const int code = nDasaCode >= 0 && nDasaCode < static_cast<int>(g_bDasaShift.size()) ? nDasaCode : 0;
    const CLocalDateTime& born = birth.m_dateTime;
    const CycleKey key{born.m_nYear,
                       born.m_nMonth,
                       born.m_nDay,
                       born.m_time.m_dHours + born.m_zone.m_dHours,
                       born.m_zone.m_dHours,
                       g_nCalendarFlag,
                       bBalance,
                       dBalance,
                       g_bDasaShift[code] ? g_dDasaShiftDays[code] : 0.0,
                       g_nDasaCycleOffset,
                       nYearKind,
                       dUserYearDays,
                       nPeriods};
    // The first-level lengths (the balance's period, the cycle's length) are compared whole.
    const int periods = std::clamp(nPeriods, 0, kDasaMaxPeriods);
    if (m_cache.valid && m_cache.key == key && SameBits(m_cache.firstYears, dYears, periods)) return {};
    m_cache.valid = false;
    m_cache.returns.reset();
    m_cache.firstCount = -1;
    for (LevelSpans& level : m_cache.levelSpans) level.valid = false;
    if (CalcStatus status = CycleStart(); !status.ok()) return status;
    m_cache.startJd = m_cache.start.GetJulianDay();
    m_cache.countedYearDays = CountedYearDays(nYearKind, dUserYearDays);
    m_cache.zone = m_cache.start.m_dateTime.m_zone;
    m_cache.zone.SplitHours();
    m_cache.key = key;
    std::copy_n(dYears.begin(), periods, m_cache.firstYears.begin());
    m_cache.valid = true;
    return {};
}

double CDasaTree::CountedMoment(double years) const {
    return m_cache.startJd + years * *m_cache.countedYearDays; // as LocateReturn counts them
}

CalcStatus CDasaTree::MomentAt(double years, double& jd) {
    if (m_cache.countedYearDays) {
        jd = CountedMoment(years);
        return {};
    }
    const SearchResult result = m_cache.returns->Locate(m_cache.startYears + years);
    if (CalcStatus status = FromSearch(result); !status.ok()) return status;
    jd = result.jdUt;
    return {};
}

CalcStatus CDasaTree::SpanPeriods(const Children& children, double offset, const Span* parent, Spans& out,
                                  int& found) {
    found = 0;
    const int count = children.count;
    if (count <= 0) return {};
    const bool counted = m_cache.countedYearDays.has_value();
    const double firstOffset = offset;
    // The raw ends first, each from the years before it (a year counted in days is made in place); then
    // each period starts where the one before ends, and the ends are held within their bounds.
    if (counted) {
        for (int j = 0; j < count; ++j) {
            offset += children.shapes[j].years;
            out[j].end = CountedMoment(offset);
        }
    }
    double start = 0.0;
    if (parent) {
        start = parent->start;
    } else if (counted) {
        start = CountedMoment(firstOffset);
    } else if (CalcStatus status = MomentAt(firstOffset, start); !status.ok()) {
        return status;
    }
    for (int j = 0; j < count; ++j) {
        Span& span = out[j];
        span.start = start;
        found = j + 1;
        double end = 0.0;
        if (parent && j == count - 1) {
            end = parent->end;
        } else {
            if (counted) {
                end = span.end;
            } else {
                offset += children.shapes[j].years;
                if (CalcStatus status = MomentAt(offset, end); !status.ok()) return status;
            }
            if (end < start) end = start;
            if (parent && end > parent->end) end = parent->end;
        }
        span.end = end;
        start = end;
        found = j + 2;
    }
    return {};
}

CalcStatus CDasaTree::SpanLevel(int level, const Children& children, double offset, const Span& parent,
                                Spans& out, int& found) {
    LevelSpans& kept = m_cache.levelSpans[static_cast<std::size_t>(level)];
    std::array<double, kDasaMaxPeriods> years{};
    for (int j = 0; j < children.count; ++j) years[j] = children.shapes[j].years;
    const std::array<double, 3> from{offset, parent.start, parent.end};
    if (kept.valid && kept.count == children.count && SameBits(kept.from, from, 3) &&
        SameBits(kept.years, years, children.count)) {
        std::copy_n(kept.spans.begin(), std::max(children.count, 0), out.begin());
        found = kept.found;
        return {};
    }
    kept.valid = false;
    if (CalcStatus status = SpanPeriods(children, offset, &parent, out, found); !status.ok()) return status;
    kept = {true, from, children.count, years, out, found};
    return {};
}

CalcStatus CDasaTree::SpanFirstLevel(int& found) {
    if (m_cache.firstCount == nPeriods) {
        found = nPeriods + 1;
        return {};
    }
    const Children children = PeriodsUnder(0, nullptr, m_cache.shares.share); // shares unread here
    if (CalcStatus status = SpanPeriods(children, 0.0, nullptr, m_cache.firstSpans, found); !status.ok())
        return status;
    double offset = 0.0;
    for (int j = 0; j < nPeriods; ++j) {
        m_cache.firstOffsets[j] = offset;
        offset += dYears[j];
    }
    m_cache.firstCount = nPeriods;
    return {};
}

void CDasaTree::SetBounds(double start, double end, CDasaPeriod& out) const {
    out.dStartJd = start;
    out.dEndJd = end;
    out.zone = m_cache.zone;
    out.bAmPm = g_bTimeDisplayWithAmPm;
}

CalcStatus CDasaTree::ExpandPeriod() {
    bRunningValid = false;
    if (CalcStatus status = PrepareCycleStart(); !status.ok()) return status;
    const Shares& share = SubPeriodShares();
    const int deepest = nDasaCode == kRasiBhuktaVimsottariCode ? kRasiBhuktaLevels - 1 : kDasaLevels - 1;
    if (nLevel > deepest) nLevel = deepest;
    if (nLevel < 0) nLevel = 0;

    // Each level above the listed one is spanned whole, so that the chosen period has the bounds its
    // own level shows, and becomes the parent of the next.
    double offset = 0.0; // dasa years from the cycle start to the listed parent's start
    PeriodShape parent{};
    Span parentSpan;
    Spans spans;
    int found = 0;
    for (int level = 0; level < nLevel; ++level) {
        // The first level is kept whole in the cache: only the chosen period's shape is made here.
        if (level == 0) {
            const int selected = std::clamp(nSelected[0], 0, std::max(0, nPeriods - 1));
            nSelected[0] = selected;
            if (CalcStatus status = SpanFirstLevel(found); !status.ok()) return status;
            offset = m_cache.firstOffsets[selected];
            parent = FirstLevelShape(selected);
            parentSpan = m_cache.firstSpans[selected];
        } else {
            const Children children = PeriodsUnder(level, &parent, share);
            const int selected = std::clamp(nSelected[level], 0, std::max(0, children.count - 1));
            nSelected[level] = selected;
            if (CalcStatus status = SpanLevel(level, children, offset, parentSpan, spans, found);
                !status.ok())
                return status;
            for (int j = 0; j < selected; ++j) offset += children.shapes[j].years;
            parent = children.shapes[selected];
            parentSpan = spans[selected];
        }
        CDasaPeriod& chosen = running[level];
        chosen.bPlanet = false; // as a fresh row has it: label tables leave it alone
        NamePeriod(level, parent, chosen);
        SetBounds(parentSpan.start, parentSpan.end, chosen);
    }

    const Children listed = PeriodsUnder(nLevel, nLevel == 0 ? nullptr : &parent, share);
    nCount = listed.count;
    // The rows of the last listing are written over, not made anew.
    period.resize(static_cast<std::size_t>(std::max(nCount, 0)));
    const CalcStatus status =
        nLevel == 0 ? SpanFirstLevel(found) : SpanPeriods(listed, offset, &parentSpan, spans, found);
    const Spans& listedSpans = nLevel == 0 ? m_cache.firstSpans : spans;
    // When a moment cannot be found, the periods before it are listed, and the one it belongs to is
    // named with its start if that was found.
    const int named = std::min(nCount, std::max(found, 1));
    // A period whose start was not found holds its name alone, as a fresh row.
    for (int j = std::min(found, named); j < named; ++j) period[j] = CDasaPeriod{};
    NameListedPeriods(listed, named);
    for (int j = 0; j < named; ++j) {
        CDasaPeriod& row = period[j];
        if (j + 1 < found)
            SetBounds(listedSpans[j].start, listedSpans[j].end, row);
        else if (j < found)
            SetBounds(listedSpans[j].start, kNoBound, row);
    }
    if (!status.ok()) {
        // The rows past the last one found hold nothing of this listing.
        for (int j = std::max(found, 1); j < nCount; ++j) period[j] = CDasaPeriod{};
        return status;
    }
    for (int level = 0; level < nLevel; ++level) running[level].MarkLevel(kDasaLevelMarks[level]);
    nListedLevel = nLevel;
    return {};
}

int CDasaTree::PeriodAt(double jd) const {
    for (int j = 0; j < nCount; ++j) {
        if (period[j].dStartJd <= jd && jd <= period[j].dEndJd) return j;
    }
    return -1;
}

CalcStatus CDasaTree::FindRunningPeriods(const CLocalDateTime& when, int maxLevel) {
    if (nDasaCode == kRasiBhuktaVimsottariCode) maxLevel = std::min(maxLevel, kRasiBhuktaLevels - 1);
    maxLevel = std::clamp(maxLevel, 0, kDasaLevels - 1);
    if (!(CycleLengthYears() > 0.0)) return CalcStatus::Failure("The dasa's cycle has no length.");
    const double jd = JulianDayOf(when);

    // The cycle that holds the moment: estimated from the listed cycle's span in days, then stepped
    // by whole cycles a bounded number of times (true years make a cycle's span vary a little).
    nLevel = 0;
    if (CalcStatus status = ExpandPeriod(); !status.ok()) return status;
    int index = PeriodAt(jd);
    for (int attempt = 0; index < 0 && attempt < kCycleSearchTries; ++attempt) {
        const double cycleStart = period[0].dStartJd;
        const double cycleDays = period[nCount - 1].dEndJd - cycleStart;
        if (!(cycleDays > 0.0)) return CalcStatus::Failure("The dasa's cycle has no length.");
        const int step = static_cast<int>(std::floor((jd - cycleStart) / cycleDays));
        g_nDasaCycleOffset += step != 0 ? step : (jd > cycleStart ? 1 : -1);
        if (CalcStatus status = ExpandPeriod(); !status.ok()) return status;
        index = PeriodAt(jd);
    }
    if (index < 0) return CalcStatus::Failure("No dasa period runs at the moment asked for.");
    nSelected[0] = index;

    for (int level = 1; level <= maxLevel; ++level) {
        nLevel = level;
        if (CalcStatus status = ExpandPeriod(); !status.ok()) return status;
        // The children tile their parent; a moment at the parent's very end belongs to the last child.
        const int j = PeriodAt(jd);
        nSelected[level] = j >= 0 ? j : nCount - 1;
    }

    double position = dProgressBase;
    double step = dProgressStep;
    for (int level = 0; level <= maxLevel; ++level) {
        position += nSelected[level] * step;
        if (level == maxLevel) {
            const CDasaPeriod& p = period[nSelected[level]];
            const double span = p.dEndJd - p.dStartJd;
            if (span > 0.0) position += step * (jd - p.dStartJd) / span;
        }
        step /= nCount;
    }
    g_dDasaProgressPosition = position;
    bRunningValid = true;
    nRunningIndex = nSelected[maxLevel];
    return {};
}
