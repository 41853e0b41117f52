#pragma once
// Records of a CSV text (RFC 4180) read as they come from a descriptor: fields split at commas, quoted
// fields with "" for a quote and line ends inside them, lines ending in LF or CR LF, a byte-order mark
// at the start (as spreadsheets write it) passed over. Blank lines are skipped. Only one record is held
// at a time, so memory does not grow with the input.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line = 0; // the line the record starts on, from 1
    std::vector<std::string> fields;
    // What is wrong with the record's form, empty when nothing is: a quoted field that never ends, text
    // after a closing quote, a record longer than kLongestCsvRecord. The fields are then those read
    // before the fault, and reading goes on at the line after the record's first.
    std::string fault;
    std::size_t faultField = 0; // the field at fault, counted from 0
};

// A record longer than this is a fault: far above any row of a birth, and what one record may hold.
constexpr std::size_t kLongestCsvRecord = std::size_t{64} << 10;

class CCsvReader {
public:
    // Reads `fd`, which the caller keeps open; `argument` names it in messages ("--input").
    CCsvReader(int fd, std::string argument);
    // The next record; false at the end of the input. Throws InputError when the input cannot be read.
    bool Next(CsvRecord& record);

private:
    bool ReadMore(); // false at the end of the input
    void Consume(std::size_t bytes);
    void SkipLine(); // past the next line end, read as it comes

    int m_fd;
    std::string m_argument;
    std::string m_buffer;
    std::size_t m_at = 0; // where the next record starts in m_buffer
    bool m_ended = false;
    bool m_started = false; // the byte-order mark looked for
    int m_line = 1;
};

// The records of a whole text; throws InputError naming `argument` and the line at a record's fault.
std::vector<CsvRecord> ReadCsvRecords(std::string_view text, const std::string& argument);
