#include "cli/report.h"

#include <algorithm>
#include <sstream>

#include "cli/cli_errors.h"

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
    return pieces;
}

namespace {

// Characters of a UTF-8 text, as a terminal lays them out.
std::size_t Width(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void RightTrim(std::string& line) {
    line.erase(line.find_last_not_of(' ') + 1);
}

std::string TextTable(const ReportTable& table) {
    // A row may hold more cells than there are headings.
    std::size_t cells = table.columns.size();
    for (const auto& row : table.rows) cells = std::max(cells, row.size());
    std::vector<std::size_t> widths(cells);
    for (std::size_t c = 0; c < table.columns.size(); ++c) widths[c] = Width(table.columns[c]);
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += cells[c];
            if (c + 1 < cells.size()) text += std::string(widths[c] - Width(cells[c]) + 2, ' ');
        }
        RightTrim(text);
        return text + "\n";
    };
    std::string text = table.title.empty() ? "" : table.title + "\n";
    if (!table.lines.empty()) {
        for (const std::string& row : table.lines) text += row + "\n";
        return text;
    }
    if (!table.columns.empty()) text += line(table.columns);
    for (const auto& row : table.rows) text += line(row);
    return text;
}

std::string CsvCell(const std::string& cell) {
    const bool quoted = cell.find_first_of(",\"\r\n") != std::string::npos ||
                        (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quoted) return cell;
    std::string text = "\"";
    for (char c : cell) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

} // namespace

std::string CsvRow(const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) text += (c ? "," : "") + CsvCell(cells[c]);
    return text + "\r\n";
}

namespace {

std::string CsvTable(const ReportTable& table) {
    std::string text = CsvRow(table.columns);
    for (const auto& row : table.rows) text += CsvRow(row);
    return text;
}

} // namespace

OutputFormat ReadOutputFormat(const std::string& text) {
    if (text == "text") return OutputFormat::kText;
    if (text == "json") return OutputFormat::kJson;
    if (text == "csv") return OutputFormat::kCsv;
    throw InputError("--format", "\"" + text + "\" is not a format; expected text, json or csv");
}

std::string FormatReport(const Report& report, OutputFormat format) {
    if (format == OutputFormat::kJson) return report.json.dump(2) + "\n";
    std::string text;
    for (std::size_t t = 0; t < report.tables.size(); ++t) {
        if (t) text += format == OutputFormat::kCsv ? "\r\n" : "\n";
        text += format == OutputFormat::kCsv ? CsvTable(report.tables[t]) : TextTable(report.tables[t]);
    }
    return text;
}

Json JsonObject(std::initializer_list<JsonMember> members) {
    Json object = Json::object();
    ReserveMembers(object, members.size());
    auto& map = object.get_ref<Json::object_t&>();
    for (const JsonMember& member : members) map.emplace_back(member.key, std::move(member.value));
    return object;
}

void ReserveMembers(Json& object, std::size_t count) {
    auto& map = object.get_ref<Json::object_t&>();
    map.reserve(map.size() + count);
}

Json SchemaNameAndVersion(const char* schema) {
    return JsonObject({{"schema", schema}, {"version", kJsonSchemaVersion}});
}

Json SchemaHead(const char* schema) {
    Json head = SchemaNameAndVersion(schema);
    head["units"] = {
        {"longitude", "degrees of the sidereal zodiac, 0 to 360, as the chart holds them (full double precision)"},
        {"julian_day", "Julian day, universal time (UT)"},
        {"zone", "hours east of Greenwich"},
        {"place", "decimal degrees: longitude east positive, latitude north positive"},
        {"shadbala", "virupas (60 to a rupa); the fields ending in _rupas in rupas, percent_strength in per cent"},
        {"fraction_left", "part of the unit still to run at the moment, 0 to 1"},
        {"index", "counted from 0: signs from Aries, nakshatras from Aswini"},
    };
    return head;
}
