/*
 * Reads the command line's ISO dates, clock times and moments into civil values, and throws
 * InputError naming the argument for any text not in the expected form. TakeNumber and TakeChar
 * consume the text from the front through a string_view, so each reader checks one field after
 * another and then that nothing is left over. ReadIsoMoment splits a moment and hands the halves
 * to the date and time readers.
 */
#include "cli/moment_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "cli/cli_errors.h"
#include "core/julian_day.h"
#include "settings/display_options.h"
#include "settings/ephemeris_range.h"
#include "settings/preferences.h"

namespace {

// Digits at the front of `text`, read as a number and taken off; the count of digits read.
std::size_t TakeNumber(std::string_view& text, int& value) {
    // from_chars would read a leading minus sign, so the first character must also be a digit. On
    // failure nothing is taken and 0 is returned, which callers treat as a missing field. The
    // count is of characters, so "007" counts 3.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || (!text.empty() && !std::isdigit(static_cast<unsigned char>(text.front())))) return 0;
    const std::size_t used = static_cast<std::size_t>(end - text.data());
    text.remove_prefix(used);
    return used;
}

bool TakeChar(std::string_view& text, char wanted) {
    if (text.empty() || text.front() != wanted) return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

CivilDate ReadIsoDate(const std::string& text, const std::string& argument) {
    CivilDate date;
    std::string_view rest = text;
    // A minus before the year gives a negative year. The year needs at least four digits, so
    // "-0500-03-01" reads as year -500 while "500-03-01" is refused.
    const bool negative = TakeChar(rest, '-');
    const std::size_t yearDigits = TakeNumber(rest, date.year);
    bool read = yearDigits >= 4 && TakeChar(rest, '-');
    if (read) {
        const std::size_t monthDigits = TakeNumber(rest, date.month);
        read = monthDigits >= 1 && monthDigits <= 2 && TakeChar(rest, '-');
    }
    if (read) {
        const std::size_t dayDigits = TakeNumber(rest, date.day);
        // The day must end the text, so "1962-02-04x" fails here. One-digit months and days pass,
        // so "1962-2-4" is read.
        read = dayDigits >= 1 && dayDigits <= 2 && rest.empty();
    }
    // The sign is applied before the month length is checked, so the leap year rule sees the
    // signed year.
    if (negative) date.year = -date.year;
    if (!read || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > MonthLength(date.year, date.month, kGregorianCalendar))
        throw InputError(argument, "\"" + text + "\" is not a date; expected YYYY-MM-DD with the year in four digits, "
                                                 "as 1962-02-04");
    // Every folder gives the years of the built-in ephemeris: the files are looked at for a year beyond.
    if (date.year < kYearsWithoutFiles.min || date.year > kYearsWithoutFiles.max) {
        // Only a year outside the built-in span looks up the folder's files.
        const YearRange years = EphemerisYearRange(EphemerisFolderInUse());
        if (date.year < years.min || date.year > years.max)
            throw InputError(argument, "\"" + text + "\" lies outside the ephemeris files; expected a year from " +
                                           std::to_string(years.min) + " to " + std::to_string(years.max));
    }
    return date;
}

CHmsTime ReadClockTime(const std::string& text, const std::string& argument) {
    // Seconds start at 0, so a time without them, such as "5:07", reads as 05:07:00.
    int hours = -1, minutes = -1;
    double seconds = 0.0;
    std::string_view rest = text;
    const std::size_t hourDigits = TakeNumber(rest, hours);
    bool read = hourDigits >= 1 && hourDigits <= 2 && TakeChar(rest, ':');
    if (read) {
        const std::size_t minuteDigits = TakeNumber(rest, minutes);
        read = minuteDigits >= 1 && minuteDigits <= 2;
    }
    if (read && TakeChar(rest, ':')) {
        // The first character must be a digit, because from_chars also accepts a minus sign and
        // texts such as "inf". The seconds must run to the end of the text, and rest is emptied so
        // the check below passes.
        read = !rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()));
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
        read = read && error == std::errc() && end == rest.data() + rest.size();
        rest = {};
    }
    // The negated range test also refuses NaN seconds. Hours and minutes cannot be negative here,
    // since TakeNumber takes only digits.
    if (!read || !rest.empty() || hours > 23 || minutes > 59 || !(seconds >= 0 && seconds < 60))
        throw InputError(argument, "\"" + text + "\" is not a time of day; expected HH:MM[:SS[.fff]], as 05:00:07.123");
    CHmsTime time;
    time.m_nHours = hours;
    time.m_nMinutes = minutes;
    time.m_dSeconds = seconds;
    time.JoinHours();
    return time;
}

CivilMoment ReadIsoMoment(const std::string& text, const std::string& argument) {
    // The first space or T ends the date, so "2030-01-01T14:30" and "2030-01-01 14:30" read alike.
    // With neither, the whole text is the date and the time keeps its default.
    const std::size_t split = text.find_first_of(" T");
    CivilMoment moment;
    moment.date = ReadIsoDate(text.substr(0, split), argument);
    if (split != std::string::npos) moment.time = ReadClockTime(text.substr(split + 1), argument);
    return moment;
}
