#pragma once
// Text as names of files show it: without the characters that are no part of what it reads but change
// how it is shown.
#include <string>
#include <string_view>

// `text` (UTF-8) without the characters of Unicode's grapheme break class Control (UAX #29, from
// utf8proc's tables) nor line ends: C0 and C1 controls, bidirectional controls and marks (after U+202E
// a name reads backwards: "9-<U+202E>gnp.exe.png" shows as a ".exe"), line and paragraph separators,
// U+FEFF. Every letter, mark and digit is kept, and the joiners U+200C and U+200D that some scripts'
// spellings need; bytes that are not UTF-8 are kept as they are.
std::string WithoutControls(std::string_view text);
