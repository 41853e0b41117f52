// Eclipse searches, their chart titles and contact texts.
#include "document/eclipse_search.h"

#include <swephexp.h>

#include <utility>
#include <vector>

#include "core/chart_core.h"
#include "core/chart_helpers.h"
#include "core/ephemeris_flags.h"

namespace {

// The library marks a contact the eclipse does not have with 0 (or a time beyond any ephemeris).
constexpr double kNoContactLimit = 1e12;

// What differs by kind: the contact a chart cast at the start of the eclipse takes, and the contacts
// listed, in the order the form shows them, with their labels.
struct EclipseKindRules {
    // Contact index that a chart cast at the eclipse's start uses in place of the maximum (see
    // EclipseChartContact).
    int startContact;
    // Pairs of a contact index into EclipseFound::contacts and its label, listed in display order
    // rather than index order.
    EclipseContactLabels labels;
};

// The three rule sets are function-local statics built on the first call, so the returned
// reference stays valid. Any kind that is neither lunar nor global solar gets the local rules.
const EclipseKindRules& RulesOf(EclipseKind kind) {
    static const EclipseKindRules lunar = {kLunarPenumbralStart,
                                           {{6, "Start of penumbral phase: "},
                                            {2, "Start of partial phase: "},
                                            {4, "Start of totality: "},
                                            {0, "Maximum eclipse point: "},
                                            {5, "End of totality: "},
                                            {3, "End of partial phase: "},
                                            {7, "End of penumbral phase: "}}};
    static const EclipseKindRules global = {kSolarGlobalStart,
                                            {{2, "Start of eclipse: "},
                                             {4, "Start of annularity/totality: "},
                                             {0, "Maximum eclipse point: "},
                                             {5, "End of annularity/totality: "},
                                             {3, "End of eclipse: "},
                                             {6, "Start of eclipse on central line: "},
                                             {7, "End of eclipse on central line: "}}};
    static const EclipseKindRules local = {kSolarLocalFirstContact,
                                           {{1, "Start of eclipse: "},
                                            {2, "Start of annularity/totality: "},
                                            {0, "Maximum eclipse point: "},
                                            {3, "End of annularity/totality: "},
                                            {4, "End of eclipse: "}}};
    if (kind == EclipseKind::kLunar) return lunar;
    return kind == EclipseKind::kSolarGlobal ? global : local;
}

} // namespace

EclipseFound FindEclipse(EclipseKind kind, double jdUt, const CChartCore& place, bool backward) {
    // The library takes longitude as east-positive, so the chart's longitude, held positive west,
    // is negated. The same east, latitude and altitude feed both the topocentric flags and the
    // local search's geopos.
    const double east = -place.m_longitude.m_dValue;
    const double latitude = place.m_latitude.m_dValue;
    const std::int32_t flags = SetTopocentric(east, latitude, place.m_dAltitude);
    EclipseFound found;
    // The buffer starts empty, so a failure the library leaves unexplained falls back to the
    // generic message below.
    char error[AS_MAXCH] = "";
    std::int32_t type = 0;
    switch (kind) {
    case EclipseKind::kLunar:
        type = swe_lun_eclipse_when(jdUt, flags, 0, found.contacts.data(), backward, error);
        break;
    case EclipseKind::kSolarGlobal:
        type = swe_sol_eclipse_when_glob(jdUt, flags, 0, found.contacts.data(), backward, error);
        break;
    case EclipseKind::kSolarLocal: {
        double geopos[3] = {east, latitude, place.m_dAltitude};
        double attributes[20] = {};
        type =
            swe_sol_eclipse_when_loc(jdUt, flags, geopos, found.contacts.data(), attributes, backward, error);
        break;
    }
    }
    // A return of zero or less means no eclipse or an error. found.type is then left as it was,
    // and only status carries the reason.
    if (type <= 0) {
        found.status =
            CalcStatus::Failure(error[0] != '\0' ? std::string(error)
                                                 : std::string("No eclipse was found within the ephemeris."));
        return found;
    }
    // These are the library's type bits, which EclipseTitle reads later.
    found.type = type;
    return found;
}

int EclipseChartContact(EclipseKind kind, bool atStart) {
    return atStart ? RulesOf(kind).startContact : kContactMaximum;
}

// Bits are tested in a fixed order, so a type with several bits takes the first one that matches.
// For example, a lunar type with both the total and partial bits reads "Tot Lun Ecli". If no bit
// matches, the title is empty.
std::string EclipseTitle(EclipseKind kind, int type) {
    if (kind == EclipseKind::kLunar) {
        if (type & kEclipseTotal) return "Tot Lun Ecli";
        if (type & kEclipsePenumbral) return "Pen Lun Ecli";
        if (type & kEclipsePartial) return "Part Lun Ecli";
        return {};
    }
    // The total solar title is the only one that differs between the global and local searches.
    if (type & kEclipseTotal)
        return kind == EclipseKind::kSolarGlobal ? "Tot Solar Ecli" : "Total Solar Ecli";
    if (type & kEclipseAnnular) return "Annular Solar Ecli";
    if (type & kEclipsePartial) return "Part Solar Ecli";
    if (type & kEclipseAnnularTotal) return "Ann Tot S.Ecli";
    return {};
}

const EclipseContactLabels& EclipseContacts(EclipseKind kind) {
    return RulesOf(kind).labels;
}

bool HasEclipseContact(const EclipseFound& eclipse, int index) {
    const double jd = eclipse.contacts[static_cast<std::size_t>(index)];
    // A contact counts as present only when the library gave it a nonzero time below
    // kNoContactLimit.
    return jd != 0.0 && jd < kNoContactLimit;
}

std::string EclipseContactText(EclipseKind kind, const EclipseFound& eclipse, double zoneHours, bool amPm) {
    std::string text;
    // Each present contact gets one line, in the kind's display order, indented by four spaces and
    // followed by four spaces and a newline. Absent contacts leave no line.
    for (const auto& [index, label] : RulesOf(kind).labels) {
        if (!HasEclipseContact(eclipse, index)) continue;
        const double jd = eclipse.contacts[index];
        CChartCore moment;
        // The zone is set and split on the chart before JulianDayToDate writes the date into that
        // same chart.
        moment.m_dateTime.m_zone.m_dHours = zoneHours;
        moment.m_dateTime.m_zone.SplitHours();
        moment.JulianDayToDate(jd, moment);
        text += "    ";
        text += label;
        text += FormatDateWithMonth(moment.m_dateTime, amPm);
        text += "    \n";
    }
    return text;
}
