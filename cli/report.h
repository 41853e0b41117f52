#pragma once
// What a command writes, in the three formats: tables of texts (the window's texts) for text, and one
// JSON document of the versioned schema with the numbers at full precision, of which a CSV is one table.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

// A member of an object built by JsonObject.
struct JsonMember {
    const char* key;
    mutable Json value; // moved out of the braced list, which holds its members const
};

// An object of `members` in their order, each value moved in once. nlohmann's own braced lists make
// every member a two-element array first and copy the values, subtrees whole, each time the object
// grows; a batch builds some thousand objects a birth.
Json JsonObject(std::initializer_list<JsonMember> members);
// Room in `object` for `count` more members: an object that grows copies the members it holds, subtrees
// whole, as nlohmann's ordered map cannot move its keys.
void ReserveMembers(Json& object, std::size_t count);
// `value` under `key` at the end of `object`, which does not hold `key` yet: operator[] looks through every
// member before it for the key first.
void AppendMember(Json& object, const char* key, Json value);

// One table: a section's rows of texts under its column headings.
struct ReportTable {
    std::string title; // the line above the table in text; none when empty
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // Text only: these lines under the title in place of the aligned columns (the dasa page's rows).
    std::vector<std::string> lines;
    // What the other tables are of (the birth): written in text, left out of a CSV, which is one table.
    bool aside = false;
    // The JSON pointer ("/bodies") of this table's rows in the report's JSON: an array of objects, or one
    // object, which a CSV writes flat (CsvOfRows) in place of the texts above.
    std::string jsonRows;
    // A CSV's heading for a flat path of those rows, where the path says less ("signs_1" is "D-9").
    std::vector<std::pair<std::string, std::string>> csvHeadings;
};

// The pieces of `text` between `separator`s: a view's lines ('\n') or a spreadsheet row's cells ('\t').
std::vector<std::string> Split(const std::string& text, char separator);

struct Report {
    std::vector<ReportTable> tables;
    Json json = Json::object();
    // False where the JSON alone is written (a batch): the sections need not build their tables.
    bool tablesWanted = true;
    // False where the tables alone are written (text): the sections need not build their JSON.
    bool jsonWanted = true;
};

enum class OutputFormat { kText, kJson, kCsv };

// "text", "json" or "csv"; throws InputError naming --format for anything else.
OutputFormat ReadOutputFormat(const std::string& text);

// Text: each table under its title, its columns aligned as the window's tables stand, a blank line
// between tables. CSV: the one table's JSON rows flat (CsvOfRows), the tables set aside left out; an
// answer of several tables throws InputError naming --format. JSON: the document, indented by two.
std::string FormatReport(const Report& report, OutputFormat format);

// One CSV line of `cells` (RFC 4180 quoting), ended by CR LF.
std::string CsvRow(const std::vector<std::string>& cells);

// A JSON row's values flat, under the paths of their members: a nested object's members as
// "moment_date", an array's items as "givers_1", "givers_2"; a text as it is, a number as JSON writes it
// (full precision), true or false, and an empty cell for null.
using FlatRow = std::vector<std::pair<std::string, std::string>>;
FlatRow FlatCells(const Json& row);
// `rows` (an array of objects, or one object) as a CSV table: a heading row of every path that some row
// has, each where it first comes after the path before it (or its heading of `headings`), then a line a
// row (RFC 4180 quoting).
std::string CsvOfRows(const Json& rows, const std::vector<std::pair<std::string, std::string>>& headings = {});

// Without the blanks, tabs and line ends around it: no cell or name carries the padding of a view.
std::string Trimmed(const std::string& text);

// A moment: its civil date (ISO) and time of day (to the second) in the zone `zoneEast` (hours east of
// Greenwich), the zone, and its Julian day (UT), as every schema writes one.
Json Moment(double jdUt, double zoneEast);
// A moment held as a local date and time in its zone (a panchanga's sunrise), as Moment writes it.
class CLocalDateTime;
Json LocalMoment(const CLocalDateTime& when);
// "2027-01-01".
std::string IsoDate(int year, int month, int day);
// A thing of a numbered list: {"index": 5, "name": "Friday"}.
Json Named(int index, const char* name);

// A JSON document's head: its schema's name, its version (each schema's own, raised when a member
// changes meaning) and the units of its numbers.
Json SchemaHead(const char* schema);
// True when `schema` names one of the schemas ("kalomithra-chart").
bool IsSchemaName(const std::string& schema);
// The head without the units: a batch line's, whose units would be the same on every line.
Json SchemaNameAndVersion(const char* schema);
