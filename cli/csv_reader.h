#pragma once
// Records of a CSV text (RFC 4180): fields split at commas, quoted fields with "" for a quote and line
// ends inside them, lines ending in LF or CR LF. Blank lines are skipped.
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line = 0; // the line the record starts on, from 1
    std::vector<std::string> fields;
};

// Throws InputError naming `argument` for a quoted field that never ends or text after a closing quote.
std::vector<CsvRecord> ReadCsvRecords(std::string_view text, const std::string& argument);
