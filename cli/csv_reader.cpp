#include "cli/csv_reader.h"

#include "cli/cli_errors.h"

std::vector<CsvRecord> ReadCsvRecords(std::string_view text, const std::string& argument) {
    std::vector<CsvRecord> records;
    int line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        CsvRecord record{line, {}};
        std::string field;
        bool ended = false;
        while (!ended) {
            if (at < text.size() && text[at] == '"') {
                const int opened = line;
                for (++at;; ++at) {
                    if (at >= text.size())
                        throw InputError(argument, "line " + std::to_string(opened) +
                                                       ": a quoted field never ends; expected its closing quote");
                    if (text[at] == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        ++at;
                    } else if (text[at] == '"') {
                        ++at;
                        break;
                    } else {
                        if (text[at] == '\n') ++line;
                        field += text[at];
                    }
                }
                if (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r')
                    throw InputError(argument, "line " + std::to_string(line) +
                                                   ": text after a closing quote; expected a comma or the line's end");
            }
            while (at < text.size() && text[at] != ',' && text[at] != '\n') field += text[at++];
            if (!field.empty() && field.back() == '\r' && (at >= text.size() || text[at] == '\n')) field.pop_back();
            record.fields.push_back(std::move(field));
            field.clear();
            if (at < text.size() && text[at] == ',') {
                ++at;
            } else {
                ended = true;
                if (at < text.size()) ++at, ++line; // the line end
            }
        }
        const bool blank = record.fields.size() == 1 && record.fields[0].empty();
        if (!blank) records.push_back(std::move(record));
    }
    return records;
}
