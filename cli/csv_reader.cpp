/*
 * Reads CSV records, either as they arrive from a descriptor or from a whole text already in
 * memory. Both paths share ParseRecord, which parses one record from the front of a view and
 * reports a record, a need for more input, or a fault, along with how many bytes it used.
 * CCsvReader keeps a buffer whose offset m_at marks the next record. Next skips a byte-order mark
 * once, parses, and reads more while the record stays unfinished and within kLongestCsvRecord; it
 * then uses Consume to advance the offset and count lines. ReadCsvRecords parses with the input
 * treated as ended and throws at the first fault.
 */
#include "cli/csv_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <unistd.h>

#include "cli/cli_errors.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Each read asks for 64 << 10 = 65536 bytes.
constexpr std::size_t kReadSize = std::size_t{64} << 10;

// kNeedMore consumes nothing: the caller reads more and parses again from the same start.
enum class Parse { kRecord, kNeedMore, kFault };

// One record from the start of `text`; `consumed` is where the next one starts. A fault leaves the
// fields read before it (and a quoted field's text before the text after its quote), and the next record starts at the line after the record's first.
Parse ParseRecord(std::string_view text, bool inputEnded, CsvRecord& record, std::size_t& consumed) {
    record.fields.clear();
    record.fault.clear();
    // A fault is settled only once its line end is in view or the input has ended, so the skip to
    // the next line always covers the whole line.
    const auto fault = [&](std::size_t field, std::string what) {
        const std::size_t lineEnd = text.find('\n');
        if (lineEnd == std::string_view::npos && !inputEnded) return Parse::kNeedMore;
        record.fault = std::move(what);
        record.faultField = field;
        consumed = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        return Parse::kFault;
    };
    std::size_t at = 0;
    for (;;) {
        std::string field;
        if (at < text.size() && text[at] == '"') {
            for (++at;; ++at) {
                if (at >= text.size())
                    return inputEnded ? fault(record.fields.size(), "a quoted field never ends; expected its closing quote")
                                      : Parse::kNeedMore;
                if (text[at] != '"') {
                    field += text[at];
                } else if (at + 1 >= text.size() && !inputEnded) {
                    return Parse::kNeedMore; // a doubled quote or the closing one
                } else if (at + 1 < text.size() && text[at + 1] == '"') {
                    field += '"';
                    ++at;
                } else {
                    ++at;
                    break;
                }
            }
            if (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r') {
                // The text up to the quote is kept, to tell the row by.
                record.fields.push_back(std::move(field));
                return fault(record.fields.size() - 1, "text after a closing quote; expected a comma or the line's end (a quote inside a "
                             "quoted text is doubled)");
            }
        }
        while (at < text.size() && text[at] != ',' && text[at] != '\n') field += text[at++];
        // An unquoted field at the buffer's end may go on in the next read.
        if (at >= text.size() && !inputEnded) return Parse::kNeedMore;
        // Drops the CR of a CR LF line end, including one that follows a closing quote.
        if (!field.empty() && field.back() == '\r') field.pop_back();
        record.fields.push_back(std::move(field));
        if (at >= text.size() || text[at] == '\n') {
            // At the end of ended input there is no line end to step past. For "a,b" at = 3 =
            // size, so consumed is 3, not 4.
            consumed = std::min(at + 1, text.size());
            return Parse::kRecord;
        }
        ++at; // the comma
    }
}

} // namespace

CCsvReader::CCsvReader(int fd, std::string argument) : m_fd(fd), m_argument(std::move(argument)) {}

bool CCsvReader::ReadMore() {
    if (m_ended) return false;
    // What was read already goes before more comes: only the record being read is held.
    m_buffer.erase(0, m_at);
    m_at = 0;
    const std::size_t size = m_buffer.size();
    m_buffer.resize(size + kReadSize);
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buffer.data() + size, kReadSize);
        // A read interrupted by a signal is retried rather than reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw InputError(m_argument, std::string("cannot be read: ") + std::strerror(errno));
        m_buffer.resize(size + static_cast<std::size_t>(n));
        m_ended = n == 0;
        return !m_ended;
    }
}

void CCsvReader::Consume(std::size_t bytes) {
    // Line ends inside quoted fields count too, so m_line is where the next record starts.
    // Consuming "a,\"x\ny\"\n" moves it from 1 to 3.
    m_line += static_cast<int>(std::count(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_at),
                                          m_buffer.begin() + static_cast<std::ptrdiff_t>(m_at + bytes), '\n'));
    m_at += bytes;
}

void CCsvReader::SkipLine() {
    for (;;) {
        const std::size_t end = m_buffer.find('\n', m_at);
        if (end != std::string::npos) return Consume(end + 1 - m_at);
        m_at = m_buffer.size();
        if (!ReadMore()) return;
    }
}

bool CCsvReader::Next(CsvRecord& record) {
    if (!m_started) {
        // Reads until at least three bytes or the end are present, so a mark split across reads is
        // still found.
        while (m_buffer.size() - m_at < kByteOrderMark.size() && ReadMore()) {
        }
        if (std::string_view(m_buffer).substr(m_at).starts_with(kByteOrderMark)) m_at += kByteOrderMark.size();
        m_started = true;
    }
    for (;;) {
        const std::string_view text = std::string_view(m_buffer).substr(m_at);
        if (text.empty() && (m_ended || !ReadMore())) return false;
        std::size_t consumed = 0;
        const Parse parsed = ParseRecord(std::string_view(m_buffer).substr(m_at), m_ended, record, consumed);
        if (parsed == Parse::kNeedMore) {
            // Past the limit the record becomes a fault instead of growing the buffer further.
            if (m_buffer.size() - m_at <= kLongestCsvRecord) {
                ReadMore();
                continue;
            }
            // The fields read whole are kept, to tell the row by; the field at fault is the one that ran long.
            record.line = m_line;
            record.faultField = record.fields.size();
            record.fault = "the row is longer than " + std::to_string(kLongestCsvRecord >> 10) +
                           " KB; expected a birth's row";
            // Skips from the record's start to its first line end, consistent with the other
            // faults.
            SkipLine();
            return true;
        }
        record.line = m_line;
        Consume(consumed);
        // A blank line, or a lone CR, parses as one empty field and is passed over.
        const bool blank = record.fault.empty() && record.fields.size() == 1 && record.fields[0].empty();
        if (!blank) return true;
    }
}

std::vector<CsvRecord> ReadCsvRecords(std::string_view text, const std::string& argument) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<CsvRecord> records;
    int line = 1;
    while (!text.empty()) {
        CsvRecord record;
        std::size_t consumed = 0;
        const Parse parsed = ParseRecord(text, true, record, consumed);
        record.line = line;
        if (parsed == Parse::kFault) throw InputError(argument, "line " + std::to_string(line) + ": " + record.fault);
        // The line count advances by the line ends consumed, which matches how Consume counts.
        line += static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(consumed), '\n'));
        text.remove_prefix(consumed);
        if (record.fields.size() != 1 || !record.fields[0].empty()) records.push_back(std::move(record));
    }
    return records;
}
