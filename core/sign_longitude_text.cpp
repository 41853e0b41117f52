/*
 * Splits a longitude with SplitPrintedLongitude down to the field asked for, then prints its
 * degrees, the sign's name from g_pszSignNames and its minutes, with seconds to the hundredth in
 * the long form.
 */
#include "core/sign_longitude_text.h"

#include <cstdio>

#include "core/printed_angle.h"
#include "core/zodiac_names.h"

std::string FormatSignLongitude(double longitude) {
    const PrintedDms split = SplitPrintedLongitude(longitude, DmsField::kHundredths);
    char text[64];
    std::snprintf(text, sizeof text, "%2d %s %02d' %05.2f\"", split.degrees, g_pszSignNames[split.sign],
                  split.minutes, split.seconds);
    return text;
}

std::string FormatShortSignLongitude(double longitude) {
    const PrintedDms split = SplitPrintedLongitude(longitude, DmsField::kMinutes);
    char text[64];
    std::snprintf(text, sizeof text, "%2d%s%02d", split.degrees, g_pszSignNames[split.sign], split.minutes);
    return text;
}
