#pragma once
// A dasa of the chart as the dasa page lists it: its periods level under level, each row the page's
// row text, and the balance at birth.
#include <optional>
#include <string>

#include "cli/report.h"

class CTavroDoc;

inline constexpr int kMaxDasaLevels = 6;

struct DasaListing {
    int code = 0;   // the dasa system, 0-74
    int levels = 2; // 1-6
    // Periods that reach into this span only (UT Julian days); none: all.
    std::optional<double> fromJd, toJd;
    // The periods running at this moment (UT Julian day), down to `levels`, in place of the listing.
    std::optional<double> atJd;
};

// A dasa by code ("0", "68") or name ("vimsottari", "Chara dasa of K.N.Rao": letters and digits
// compared in any case, "dasa" left out); throws InputError naming `argument` for no such system.
int ReadDasaCode(const std::string& text, const std::string& argument);
// The system's name whole: its title without the open end ("Narayana Dasa of ") the chart completes.
std::string DasaSystemName(int code);
// The 49 codes that name a dasa system.
const std::vector<int>& DasaCodes();

// A date "YYYY-MM-DD", with a time of day after it or midnight ("2030-01-01 14:30"), in the chart's
// birth zone, as a UT Julian day; throws InputError.
double ReadDasaMoment(const CTavroDoc& document, const std::string& text, const std::string& argument);

// The dasa of the document's natal chart into the report: a table and the JSON "dasa" member.
// Throws ComputeError when a period's moment cannot be found.
void AddDasaSection(CTavroDoc& document, const DasaListing& request, Report& report);

class OutputStream;
// The dasa command's answer, written to `out` as its periods are found, so that its memory does not grow
// with their number: text (the title, the balance and the dasa page's rows), CSV (one table of the
// periods) or JSON (`answer`, the document's head and birth, with the "dasa" member added last).
void WriteDasaListing(CTavroDoc& document, const DasaListing& request, Json answer, OutputFormat format,
                      OutputStream& out);
