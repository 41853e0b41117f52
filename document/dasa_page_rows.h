#pragma once
// The texts of the dasa page's rows: the level headings and a period's row. The window's dasa page and
// the command line write the periods through them, so that both read alike.
#include <string>

struct CDasaPeriod;

// The heading of the periods of level 0-5: "Maha Dasas:" ... "Deha-antardasas in this PAD:".
const char* DasaLevelHeading(int level);

// "Name: start - end", the bounds as dates, or with their times of day in brackets.
std::string PeriodRow(const CDasaPeriod& period, bool withTimes);

// A period's texts as its row writes them: the name, and each bound's date and time of day.
struct PeriodTexts {
    explicit PeriodTexts(const CDasaPeriod& period);
    std::string name, startDate, startTime, endDate, endTime;
};
// The row with times from texts already written, for a caller that writes them apart too.
std::string PeriodRowWithTimes(const PeriodTexts& texts);
