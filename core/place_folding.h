#pragma once
// Place names folded for the atlas's search: the atlas generator keys every name of a place so, and a
// typed text is folded alike before it is looked up, so that "St. Petersburg", "Saint-Pétersbourg" and
// "saint petersburg" all read SAINT PETERSBURG.
#include <string>
#include <string_view>

// `utf8` (UTF-8; invalid bytes are dropped) as a search key: Latin letters without their accents and in
// upper case ("Köln" KOLN, "ß" SS), other scripts dropped, apostrophes dropped ("N'Djamena" NDJAMENA),
// every other mark between words (hyphens, points, commas) a single space, and the words "St", "Ste" and
// "Mt" written out as SAINT, SAINTE and MOUNT. Empty when no letter or digit is left.
std::string FoldPlaceName(std::string_view utf8);

// The key of `utf8` whose last word is kept as typed where FoldPlaceName writes it out and no point
// follows it: "St" may be the beginning of "Stockholm" as well as "Saint". Empty where the last word is
// no such abbreviation.
std::string FoldedAsBegun(std::string_view utf8);
