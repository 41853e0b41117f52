/*
 * Builds the text lines of the dasa page: a heading for each level from a fixed table, and a
 * period's row joined from its name and bound texts, with or without the times of day.
 */
#include "document/dasa_page_rows.h"

#include "document/dasa_period.h"

namespace {
const char* const kLevelHeadings[] = {"Maha Dasas:",
                                      "Antardasas in this MD:",
                                      "Pratyantardasas in this AD:",
                                      "Sookshma-antardasas in this PD:",
                                      "Praana-antardasas in this SD:",
                                      "Deha-antardasas in this PAD:"};
} // namespace

const char* DasaLevelHeading(int level) {
    return kLevelHeadings[level];
}

// Without times the row is joined straight from the period's getters; with times it goes through
// PeriodTexts, so the row's format is written in PeriodRowWithTimes alone.
std::string PeriodRow(const CDasaPeriod& period, bool withTimes) {
    if (!withTimes) return period.Name() + ": " + period.StartDate() + " - " + period.EndDate();
    return PeriodRowWithTimes(PeriodTexts(period));
}

PeriodTexts::PeriodTexts(const CDasaPeriod& period)
    : name(period.Name()), startDate(period.StartDate()), startTime(period.StartTime()),
      endDate(period.EndDate()), endTime(period.EndTime()) {}

// For example, a period named Venus with bounds 2001-03-04 at 5:06:07 and 2021-03-04 at 5:06:07
// gives "Venus: 2001-03-04 (5:06:07) - 2021-03-04 (5:06:07)".
std::string PeriodRowWithTimes(const PeriodTexts& texts) {
    return texts.name + ": " + texts.startDate + " (" + texts.startTime + ")" + " - " + texts.endDate + " (" +
           texts.endTime + ")";
}
