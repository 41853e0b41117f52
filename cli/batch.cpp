#include "cli/batch.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/batch_workers.h"
#include "cli/birth_input.h"
#include "cli/cli_errors.h"
#include "cli/csv_reader.h"
#include "cli/notices.h"
#include "cli/output_sink.h"
#include "cli/picture_command.h"
#include "cli/place_lookup.h"
#include "core/ayanamsa.h"
#include "core/ephemeris_setup.h"
#include "core/whole_file.h"
#include "core/whole_file_writer.h"
#include "document/tavro_doc.h"

namespace {

const char* const kColumns[] = {"name", "date", "time", "zone", "place", "lon", "lat"};

// The input's descriptor: standard input, or the file of --input (a regular file only, as any file
// the program reads: a fifo would hold it).
class InputFile {
public:
    explicit InputFile(const std::string& input) {
        if (input.empty() || input == "-") return;
        FileReadResult failure;
        m_fd = OpenRegularFile(input, failure);
        if (m_fd >= 0) return;
        if (failure.outcome == FileReadResult::Outcome::kMissing)
            throw InputError("--input", "there is no file \"" + input + "\"; expected a CSV file");
        throw InputError("--input", failure.message);
    }
    ~InputFile() {
        if (m_fd != STDIN_FILENO) ::close(m_fd);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd = STDIN_FILENO;
};

// True when the header is that of a text saved in UTF-16 ("Unicode text", as some spreadsheets save it):
// it begins with the byte order mark, or holds the NUL that UTF-16 writes beside each ASCII letter.
bool SavedAsUtf16(const CsvRecord& header) {
    if (header.fields.empty()) return false;
    const std::string& first = header.fields.front();
    return first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF") ||
           std::ranges::any_of(header.fields, [](const std::string& field) { return field.find('\0') != std::string::npos; });
}

// The answer written over the file its rows are read from would lose the rows not yet read; appended to
// it (`>> births.csv`), or into the pipe they come from, it would be read again as rows, without end. A
// terminal or a socket that is both is no such loop.
void RefuseOutputOverInput(const InputFile& input, const std::string& inputPath, const std::string& outputPath) {
    struct stat read {}, written {};
    if (::fstat(input.Get(), &read) != 0) return;
    if (outputPath.empty() ? ::fstat(STDOUT_FILENO, &written) != 0 : ::stat(outputPath.c_str(), &written) != 0) return;
    if (read.st_dev != written.st_dev || read.st_ino != written.st_ino) return;
    if (!S_ISREG(read.st_mode) && !S_ISFIFO(read.st_mode)) return;
    const std::string rows = inputPath.empty() || inputPath == "-" ? "standard input" : "\"" + inputPath + "\"";
    if (outputPath.empty())
        throw InputError("--input", "standard output is " + rows + ", where the rows are read from: the lines would "
                                    "be read again as rows; write them elsewhere, or give --output FILE");
    throw InputError("--output", "\"" + outputPath + "\" is " + rows + ", where the rows are read from; expected another file");
}

// The column of each known name in the header.
std::map<std::string, std::size_t> HeaderColumns(const CsvRecord& header) {
    if (SavedAsUtf16(header))
        throw InputError("--input", "line " + std::to_string(header.line) +
                                        ": the file is in UTF-16; expected UTF-8 (a spreadsheet writes it as \"CSV "
                                        "UTF-8\"; iconv -f UTF-16 -t UTF-8 converts it)");
    if (!header.fault.empty()) throw InputError("--input", "line " + std::to_string(header.line) + ": " + header.fault);
    std::map<std::string, std::size_t> columns;
    for (std::size_t c = 0; c < header.fields.size(); ++c) {
        const std::string& name = header.fields[c];
        if (std::ranges::find(kColumns, name) == std::end(kColumns))
            throw InputError("--input", "line " + std::to_string(header.line) + ": unknown column \"" + name +
                                            "\"; expected a header of name,date,time,zone,place or lon,lat");
        columns[name] = c;
    }
    const auto has = [&](const char* name) { return columns.contains(name); };
    if (!has("date") || !has("time") || !(has("place") || (has("lon") && has("lat"))))
        throw InputError("--input", "line " + std::to_string(header.line) +
                                        ": the header lacks the columns of a birth; expected "
                                        "name,date,time,zone,place or name,date,time,zone,lon,lat");
    return columns;
}

// What is wrong with a text that is not UTF-8, as the JSON library finds it; empty when it is UTF-8.
std::string Utf8Fault(const std::string& text) {
    try {
        (void)Json(text).dump();
        return {};
    } catch (const Json::type_error& error) {
        const std::string what = error.what();
        const std::size_t tag = what.find("] ");
        return tag == std::string::npos ? what : what.substr(tag + 2);
    }
}

// A record of the CSV as a row: its birth's texts, or what is wrong with it.
BatchRow Row(const CsvRecord& record, const std::map<std::string, std::size_t>& columns,
             std::size_t headerSize) {
    const auto field = [&](const char* name) {
        const auto found = columns.find(name);
        return found == columns.end() || found->second >= record.fields.size() ? std::string()
                                                                                : record.fields[found->second];
    };
    BatchRow row{record.line, field("name"), {}, {}, {}};
    const auto columnOf = [&](std::size_t index) {
        for (const auto& [name, at] : columns)
            if (at == index) return name;
        return std::string();
    };
    if (!record.fault.empty()) {
        row.faultField = columnOf(record.faultField);
        row.fault = record.fault;
        return row;
    }
    if (record.fields.size() > headerSize) {
        row.fault = std::to_string(record.fields.size()) + " fields where the header names " +
                    std::to_string(headerSize) + "; expected no more (a text holding a comma is quoted)";
        return row;
    }
    for (std::size_t c = 0; c < record.fields.size(); ++c)
        if (const std::string fault = Utf8Fault(record.fields[c]); !fault.empty()) {
            row.faultField = columnOf(c);
            row.fault = fault + "; expected UTF-8 text (a spreadsheet writes it as \"CSV UTF-8\")";
            return row;
        }
    row.birth.date = field("date");
    row.birth.time = field("time");
    row.birth.zone = field("zone");
    row.birth.place = field("place");
    row.birth.lon = field("lon");
    row.birth.lat = field("lat");
    return row;
}

Json ErrorObject(const std::string& field, const std::string& message) {
    Json error = {{"field", field.empty() ? Json(nullptr) : Json(field)}, {"message", ShownToUser(message)}};
    if (auto suggestions = SuggestedPlacesOf(message); !suggestions.empty()) error["suggestions"] = std::move(suggestions);
    return error;
}

// Between a row's line and the notices its birth gave (a place several places share): a byte no JSON
// line holds.
constexpr char kNoticesMark = '\0';

// One row's line: its chart, or what was wrong with it, and the notices of its birth, each after
// kNoticesMark, then the line end. Texts that are not UTF-8 are written with their bad bytes replaced:
// every line is UTF-8, whatever the input held.
std::string RowLine(CTavroDoc& document, const BatchRow& row, const BatchRequest& request) {
    std::string notices;
    const NoticeTaker taker([&notices](std::string notice) {
        std::ranges::replace(notice, '\n', ' ');
        notices += kNoticesMark + notice;
    });
    std::string text = BatchLine(document, row, request).dump(-1, ' ', false, Json::error_handler_t::replace);
    return text + notices + '\n';
}

// Writes a row's line to the answer and tells each of its notices that no row before it gave: a batch of
// ten thousand births in one town says once that its name is shared.
void WriteRowLine(std::string_view line, OutputStream& sink) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    const std::size_t mark = line.find(kNoticesMark);
    sink.Write(line.substr(0, mark));
    sink.Write("\n");
    for (std::size_t at = mark; at != std::string_view::npos;) {
        const std::size_t next = line.find(kNoticesMark, at + 1);
        TellNoticeOnce(std::string(line.substr(at + 1, next == std::string_view::npos ? next : next - at - 1)));
        at = next;
    }
}

} // namespace

Json WithBatchBirth(CTavroDoc& document, const BatchRow& row, const std::function<void()>& work) {
    if (!row.fault.empty())
        return ErrorObject(row.faultField, row.faultField.empty() ? row.fault : row.faultField + ": " + row.fault);
    try {
        CastBirth(document, ReadBirth(row.birth, ArgumentStyle::kColumn));
        work();
    } catch (const InputError& error) {
        return ErrorObject(error.Argument(), error.what());
    } catch (const std::exception& error) {
        return ErrorObject({}, error.what());
    }
    return nullptr;
}

Json BatchLine(CTavroDoc& document, const BatchRow& row, const BatchRequest& request) {
    Json line = SchemaNameAndVersion(kChartSchema);
    line["line"] = row.line;
    line["name"] = row.name;
    Json error = WithBatchBirth(document, row, [&] {
        Report sections;
        sections.tablesWanted = false;
        AddChartSections(document, document.m_natalChart, request.chart, sections);
        // Moved, not copied: a dasa to three levels holds some eight hundred periods.
        ReserveMembers(line, sections.json.size());
        for (auto& [key, value] : sections.json.items()) line[key] = std::move(value);
        if (!request.picturesFolder.empty())
            line["picture"] = WriteBatchPicture(document, request.picture, request.picturesFolder, row.line, row.name);
    });
    if (!error.is_null()) line["error"] = std::move(error);
    return line;
}

void RunBatch(const BatchRequest& request, const std::string& outputPath) {
    // Every birth builds and frees a tree and a line of the same size, up to half a megabyte with a dasa:
    // memory once had is kept, not handed back and faulted in again for the next birth.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    const InputFile input(request.input);
    RefuseOutputOverInput(input, request.input, outputPath);
    CCsvReader reader(input.Get(), "--input");
    CsvRecord record;
    if (!reader.Next(record)) throw InputError("--input", "no header; expected name,date,time,zone,place or lon,lat");
    const std::map<std::string, std::size_t> columns = HeaderColumns(record);
    const std::size_t headerSize = record.fields.size();
    if (!request.picturesFolder.empty()) {
        // A link another user planted on the way is refused before a folder is made through it.
        const auto refuseLinks = [&request] {
            if (const std::string refusal = PathRefusal(request.picturesFolder); !refusal.empty())
                throw InputError("--pictures", refusal);
        };
        std::error_code error;
        if (std::filesystem::exists(request.picturesFolder, error)) refuseLinks();
        std::filesystem::create_directories(request.picturesFolder, error);
        if (error)
            throw InputError("--pictures", "the folder \"" + request.picturesFolder + "\" cannot be made: " +
                                               error.message());
        refuseLinks();
        RemoveStaleBatchPictures(request.picturesFolder, request.picture);
    }
    // Opened before any work: an output path that cannot be written is told at once.
    OutputStream sink(outputPath);
    const auto next = [&]() -> std::optional<BatchRow> {
        if (!reader.Next(record)) return std::nullopt;
        return Row(record, columns, headerSize);
    };
    if (request.jobs <= 1) {
        CTavroDoc document;
        while (const std::optional<BatchRow> row = next()) WriteRowLine(RowLine(document, *row, request), sink);
    } else {
        const auto startWorker = [&request]() -> RowComputer {
            // The library's files were opened by the parent: a worker reads them through descriptors of its own.
            CloseEphemeris();
            InitialiseEphemeris();
            ApplyAyanamsaSettings(g_ayanamsaSettings);
            auto document = std::make_shared<CTavroDoc>();
            return [document, &request](const BatchRow& row) { return RowLine(*document, row, request); };
        };
        ComputeInWorkers(request.jobs, next, startWorker, [&](std::string_view line) { WriteRowLine(line, sink); });
    }
    sink.Finish();
}
