#include "cli/batch.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <malloc.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/birth_input.h"
#include "cli/cli_errors.h"
#include "cli/csv_reader.h"
#include "cli/output_sink.h"
#include "core/ayanamsa.h"
#include "core/ephemeris_setup.h"
#include "core/whole_file.h"
#include "document/tavro_doc.h"

namespace {

// CSV input far above any real batch: a million births take some 60 MB.
constexpr FileSizeLimit kBatchFileLimit = {std::uint64_t{4} << 30, "a batch file"};
const char* const kColumns[] = {"name", "date", "time", "zone", "place", "lon", "lat"};

std::string ReadInput(const std::string& input) {
    if (input.empty() || input == "-") {
        std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        if (std::cin.bad()) throw InputError("--input", "standard input cannot be read");
        return text;
    }
    const FileReadResult file = ReadFileWhole(input, kBatchFileLimit);
    if (file.outcome == FileReadResult::Outcome::kMissing)
        throw InputError("--input", "there is no file \"" + input + "\"; expected a CSV file");
    if (file.outcome == FileReadResult::Outcome::kUnreadable) throw InputError("--input", file.message);
    return file.text;
}

// The column of each known name in the header.
std::map<std::string, std::size_t> HeaderColumns(const CsvRecord& header) {
    std::map<std::string, std::size_t> columns;
    for (std::size_t c = 0; c < header.fields.size(); ++c) {
        const std::string& name = header.fields[c];
        if (std::ranges::find(kColumns, name) == std::end(kColumns))
            throw InputError("--input", "line 1: unknown column \"" + name +
                                            "\"; expected a header of name,date,time,zone,place or lon,lat");
        columns[name] = c;
    }
    const auto has = [&](const char* name) { return columns.contains(name); };
    if (!has("date") || !has("time") || !(has("place") || (has("lon") && has("lat"))))
        throw InputError("--input", "line 1: the header lacks the columns of a birth; expected "
                                    "name,date,time,zone,place or name,date,time,zone,lon,lat");
    return columns;
}

struct BatchRow {
    int line;
    BirthArguments birth;
    std::string name;
};

std::vector<BatchRow> Rows(const std::vector<CsvRecord>& records) {
    if (records.empty()) throw InputError("--input", "no header; expected name,date,time,zone,place or lon,lat");
    const std::map<std::string, std::size_t> columns = HeaderColumns(records.front());
    std::vector<BatchRow> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        const auto field = [&](const char* name) {
            const auto found = columns.find(name);
            return found == columns.end() || found->second >= record.fields.size() ? std::string()
                                                                                    : record.fields[found->second];
        };
        BatchRow row{record.line, {}, field("name")};
        row.birth.date = field("date");
        row.birth.time = field("time");
        row.birth.zone = field("zone");
        row.birth.place = field("place");
        row.birth.lon = field("lon");
        row.birth.lat = field("lat");
        rows.push_back(std::move(row));
    }
    return rows;
}

// One row's line: its chart, or what was wrong with it.
std::string RowLine(CTavroDoc& document, const BatchRow& row, const ChartRequest& request) {
    Json line = SchemaNameAndVersion(kChartSchema);
    line["line"] = row.line;
    line["name"] = row.name;
    try {
        CastBirth(document, ReadBirth(row.birth, ArgumentStyle::kColumn));
        Report sections;
        sections.tablesWanted = false;
        AddChartSections(document, document.m_natalChart, request, sections);
        // Moved, not copied: a dasa to three levels holds some eight hundred periods.
        ReserveMembers(line, sections.json.size());
        for (auto& [key, value] : sections.json.items()) line[key] = std::move(value);
    } catch (const InputError& error) {
        line["error"] = {{"field", error.Argument()}, {"message", error.what()}};
    } catch (const std::exception& error) {
        line["error"] = {{"field", nullptr}, {"message", error.what()}};
    }
    std::string text = line.dump();
    text += '\n';
    return text;
}

// A worker's rows written to `out`; its exit status says whether it could write them all.
void RunWorker(const std::vector<BatchRow>& rows, std::size_t first, std::size_t end, const ChartRequest& request,
               std::FILE* out) {
    // The library's files were opened by the parent: a worker reads them through descriptors of its own.
    CloseEphemeris();
    InitialiseEphemeris();
    ApplyAyanamsaSettings(g_ayanamsaSettings);
    CTavroDoc document;
    for (std::size_t r = first; r < end; ++r) {
        const std::string line = RowLine(document, rows[r], request);
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) _exit(kExitComputeFailure);
    }
    _exit(std::fflush(out) == 0 ? kExitSuccess : kExitComputeFailure);
}

void Emit(const std::string& text, const std::string& outputPath, std::string& held) {
    if (outputPath.empty())
        WriteStandardOutput(text);
    else
        held += text;
}

} // namespace

void RunBatch(const BatchRequest& request, const std::string& outputPath) {
    // Every birth builds and frees a tree and a line of the same size, up to half a megabyte with a dasa:
    // memory once had is kept, not handed back and faulted in again for the next birth.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    const std::vector<BatchRow> rows = Rows(ReadCsvRecords(ReadInput(request.input), "--input"));
    std::string held; // the whole output, when it goes to a file
    const std::size_t jobs = std::min<std::size_t>(static_cast<std::size_t>(std::max(request.jobs, 1)), rows.size());
    if (jobs <= 1) {
        CTavroDoc document;
        for (const BatchRow& row : rows) Emit(RowLine(document, row, request.chart), outputPath, held);
    } else {
        // Chunks in input order, one process each; their lines are put together in that order.
        std::vector<std::FILE*> outputs;
        std::vector<pid_t> workers;
        std::fflush(nullptr);
        for (std::size_t j = 0; j < jobs; ++j) {
            std::FILE* out = std::tmpfile();
            if (!out) throw ComputeError("cannot make a temporary file for the workers' output");
            const std::size_t first = rows.size() * j / jobs, end = rows.size() * (j + 1) / jobs;
            const pid_t pid = fork();
            if (pid < 0) throw ComputeError("cannot start a worker process");
            if (pid == 0) RunWorker(rows, first, end, request.chart, out);
            outputs.push_back(out);
            workers.push_back(pid);
        }
        bool failed = false;
        for (pid_t pid : workers) {
            int status = 0;
            if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != kExitSuccess)
                failed = true;
        }
        if (failed) throw ComputeError("a worker process failed; no line was written");
        for (std::FILE* out : outputs) {
            std::rewind(out);
            std::string text;
            char buffer[1 << 16];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
            std::fclose(out);
            Emit(text, outputPath, held);
        }
    }
    if (!outputPath.empty()) WriteOutput(held, outputPath);
}
