/*
 * Turns a period's stored UT Julian-day bounds into local moments and texts only when they are
 * read, and builds its name either from lord-name pointers or from a kept text, plus an optional
 * level mark. A NaN bound means the bound was not found: it yields a moment that carries only the
 * zone, and empty texts.
 */
#include "document/dasa_period.h"

#include <cmath>

#include "core/chart_helpers.h"
#include "core/text_format.h"

namespace {

// A bound not found reads as a fresh moment in the zone.
CLocalDateTime LocalBound(double jdUt, const CHmsTime& zone) {
    // NaN never compares equal to anything, so a missing bound has to be tested with isnan.
    if (std::isnan(jdUt)) {
        CLocalDateTime none;
        none.m_zone = zone;
        return none;
    }
    return LocalMomentInSplitZone(jdUt, zone);
}

// A bound's date and time as its texts show them: to the second, the date of the rounded moment.
std::string DateText(double jdUt, const CHmsTime& zone) {
    // The moment is rounded before its date is taken, so the date agrees with the time text:
    // 23:59:59.6 rounds to the next day's 0:00:00, and both texts show that next day.
    return std::isnan(jdUt) ? std::string() : LocalBound(jdUt, zone).RoundedToSecond().FormatDate();
}

std::string TimeText(double jdUt, const CHmsTime& zone, bool amPm) {
    if (std::isnan(jdUt)) return {};
    const CHmsTime time = LocalBound(jdUt, zone).RoundedToSecond().m_time;
    return amPm ? time.FormatHmsAmPm() : time.FormatHms();
}

} // namespace

CLocalDateTime CDasaPeriod::Start() const {
    return LocalBound(dStartJd, zone);
}

CLocalDateTime CDasaPeriod::End() const {
    return LocalBound(dEndJd, zone);
}

std::string CDasaPeriod::StartDate() const {
    return DateText(dStartJd, zone);
}

std::string CDasaPeriod::StartTime() const {
    return TimeText(dStartJd, zone, bAmPm);
}

std::string CDasaPeriod::EndDate() const {
    return DateText(dEndJd, zone);
}

std::string CDasaPeriod::EndTime() const {
    return TimeText(dEndJd, zone, bAmPm);
}

std::string CDasaPeriod::Name() const {
    std::string name;
    // A null first lord pointer selects the text mode. NameByText clears this pointer; NameByLords
    // sets all three pointers.
    if (m_lordNames[0] == nullptr) {
        name = m_text;
    } else {
        name = m_lordNames[0];
        // The second and third lords are appended only when they are non-null, so the lords "Sun",
        // null, "Moon" read "Sun:Moon".
        for (const char* lord : {m_lordNames[1], m_lordNames[2]}) {
            if (lord == nullptr) continue;
            name += ':';
            name += lord;
        }
    }
    if (m_levelMark != nullptr) name += m_levelMark;
    return name;
}

void CDasaPeriod::NameByText(std::string_view text) {
    OverwriteText(m_text, text);
    // Clearing the first lord makes Name() read m_text. Clearing the mark keeps an earlier
    // MarkLevel from carrying over onto the new name.
    m_lordNames[0] = nullptr;
    m_levelMark = nullptr;
}

void CDasaPeriod::NameByText(std::initializer_list<std::string_view> pieces) {
    OverwriteText(m_text, pieces);
    m_lordNames[0] = nullptr;
    m_levelMark = nullptr;
}
