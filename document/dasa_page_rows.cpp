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

std::string PeriodRow(const CDasaPeriod& period, bool withTimes) {
    if (!withTimes) return period.Name() + ": " + period.StartDate() + " - " + period.EndDate();
    return period.Name() + ": " + period.StartDate() + " (" + period.StartTime() + ")" + " - " +
           period.EndDate() + " (" + period.EndTime() + ")";
}
