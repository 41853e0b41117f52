/*
 * Turns a command's Report into its written answer: text tables padded to each cell's terminal
 * width, the JSON document dumped with an indent of two, or one table's JSON rows flattened into
 * an RFC 4180 CSV. CsvOfRows uses FlatCells to turn each JSON row into path and value pairs,
 * settles one column order for all rows, and only then writes the lines. The JSON helpers write
 * straight into nlohmann's ordered object map. SchemaHead and Moment build the parts that every
 * schema's document shares: the head with its units, and a moment's civil date, time, zone and
 * Julian day.
 */
#include "cli/report.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <sstream>

#include "cli/cli_errors.h"
#include "core/julian_day.h"
#include "core/angle_time.h"
#include "core/text_format.h"

// Because it uses getline, a trailing separator gives no empty last piece ("a,b," gives two
// pieces), two separators in a row give an empty piece between them, and an empty text gives no
// pieces at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// An empty or all-blank text returns early, before substr. Otherwise a last non-blank character
// exists, so the length is last - first + 1: for "  ab " first is 2, last is 3, and the length is
// 2.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

namespace {

// Characters of a UTF-8 text, as a terminal lays them out.
std::size_t Width(const std::string& text) {
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts as
    // one column; each code point is taken as one column wide.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// On a line of nothing but spaces, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
// whole line is erased.
void RightTrim(std::string& line) {
    line.erase(line.find_last_not_of(' ') + 1);
}

std::string TextTable(const ReportTable& table) {
    // A row may hold more cells than there are headings.
    std::size_t cells = table.columns.size();
    for (const auto& row : table.rows) cells = std::max(cells, row.size());
    // Widths start at zero, so a column with no heading is as wide as its widest cell.
    std::vector<std::size_t> widths(cells);
    // Headings count towards the width, so a heading wider than every cell widens its column.
    for (std::size_t c = 0; c < table.columns.size(); ++c) widths[c] = Width(table.columns[c]);
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
    // Each row or heading line is built from the widths settled above, so every line must be
    // formed after all rows have been measured.
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += cells[c];
            // Every cell but the last is padded to its column's width plus two spaces of gap: a
            // cell of width 3 in a column of width 5 gets 4 spaces.
            if (c + 1 < cells.size()) text += std::string(widths[c] - Width(cells[c]) + 2, ' ');
        }
        // Empty cells at the end of a row would leave the padding of the cells before them
        // trailing; that padding is trimmed here.
        RightTrim(text);
        return text + "\n";
    };
    // An empty title writes no line at all, not a blank one.
    std::string text = table.title.empty() ? "" : table.title + "\n";
    // A table with any lines writes only the lines; its columns and rows are not written.
    if (!table.lines.empty()) {
        for (const std::string& row : table.lines) text += row + "\n";
        return text;
    }
    if (!table.columns.empty()) text += line(table.columns);
    for (const auto& row : table.rows) text += line(row);
    return text;
}

// The cell is trimmed first, so a view's padding never reaches the CSV.
std::string CsvCell(const std::string& padded) {
    const std::string cell = Trimmed(padded);
    // Quoting is applied only when the cell holds a comma, a quote, CR or LF; each quote inside is
    // doubled, so a"b becomes "a""b".
    const bool quoted = cell.find_first_of(",\"\r\n") != std::string::npos;
    if (!quoted) return cell;
    std::string text = "\"";
    for (char c : cell) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

} // namespace

// Every line, the heading included, ends in CR LF; a row with no cells gives a bare CR LF.
std::string CsvRow(const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) text += (c ? "," : "") + CsvCell(cells[c]);
    return text + "\r\n";
}

namespace {

// Walks the JSON depth first, in member order, building each path along the way.
void Flatten(const Json& value, const std::string& path, FlatRow& cells) {
    // Keys are joined by underscores; a top-level scalar keeps the empty path.
    const auto below = [&](const std::string& key) { return path.empty() ? key : path + "_" + key; };
    if (value.is_object()) {
        // An empty object or an empty array adds no cell, so its path appears only if another row
        // gives it content.
        for (const auto& [key, member] : value.items()) Flatten(member, below(key), cells);
    } else if (value.is_array()) {
        // Array items are numbered from 1, so {"givers":["x","y"]} gives givers_1 and givers_2.
        for (std::size_t i = 0; i < value.size(); ++i) Flatten(value[i], below(std::to_string(i + 1)), cells);
    } else if (value.is_null()) {
        // A null still adds its path with an empty cell, which the column pruning in CsvOfRows
        // relies on.
        cells.emplace_back(path, "");
    } else if (value.is_string()) {
        // Strings go in as they are, without JSON's quotes or escapes; numbers and booleans take
        // dump's text, at full precision.
        cells.emplace_back(path, value.get_ref<const std::string&>());
    } else {
        cells.emplace_back(path, value.dump());
    }
}

} // namespace

FlatRow FlatCells(const Json& row) {
    FlatRow cells;
    Flatten(row, "", cells);
    return cells;
}

std::string CsvOfRows(const Json& rows, const std::vector<std::pair<std::string, std::string>>& headings) {
    std::vector<FlatRow> flat;
    // A single object is treated as a one-row table.
    if (rows.is_array()) {
        for (const Json& row : rows) flat.push_back(FlatCells(row));
    } else {
        flat.push_back(FlatCells(rows));
    }
    // The heading: a path that one row has and those before it lack (a third tithi of a day) goes after
    // the path it follows in that row, so that the columns of one member stay together.
    std::vector<std::string> columns;
    for (const FlatRow& row : flat) {
        // next is where the next new path goes: just after the last path of this row already in
        // the heading.
        std::size_t next = 0;
        for (const auto& [path, cell] : row) {
            if (const auto found = std::ranges::find(columns, path); found != columns.end()) {
                next = static_cast<std::size_t>(found - columns.begin()) + 1;
                continue;
            }
            // With rows {a,b} then {a,x,b}, the first gives a,b; in the second, a sets next to 1,
            // x is inserted there giving a,x,b, and b is then found.
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(next), path);
            ++next;
        }
    }
    // A null where other rows have an object (a tithi that runs past the day has no end) is the object's
    // cells left empty, not a column of its own.
    std::erase_if(columns, [&](const std::string& path) {
        // A path is dropped only when another column extends it with "_" and every row holding it
        // has an empty cell there: an end that is null in one row and has end_date in others loses
        // its bare end column.
        const bool parent = std::ranges::any_of(columns, [&](const std::string& other) { return other.starts_with(path + "_"); });
        return parent && std::ranges::all_of(flat, [&](const FlatRow& row) {
                   return std::ranges::all_of(row, [&](const auto& cell) { return cell.first != path || cell.second.empty(); });
               });
    });
    // Only the heading row swaps a path for its name in headings; cells are still matched to
    // columns by path.
    std::vector<std::string> heading = columns;
    for (std::string& path : heading)
        if (const auto named = std::ranges::find(headings, path, [](const auto& pair) { return pair.first; });
            named != headings.end())
            path = named->second;
    std::string text = CsvRow(heading);
    for (const FlatRow& row : flat) {
        // A row that lacks a path leaves that cell empty, and a cell whose path was pruned above
        // is not written.
        std::vector<std::string> cells(columns.size());
        for (const auto& [path, cell] : row)
            if (const auto column = std::ranges::find(columns, path); column != columns.end())
                cells[static_cast<std::size_t>(column - columns.begin())] = cell;
        text += CsvRow(cells);
    }
    return text;
}

// Matching is exact and case-sensitive, so "JSON" is refused.
OutputFormat ReadOutputFormat(const std::string& text) {
    if (text == "text") return OutputFormat::kText;
    if (text == "json") return OutputFormat::kJson;
    if (text == "csv") return OutputFormat::kCsv;
    throw InputError("--format", "\"" + text + "\" is not a format; expected text, json or csv");
}

std::string FormatReport(const Report& report, OutputFormat format) {
    // JSON ignores the tables and writes the whole document.
    if (format == OutputFormat::kJson) return report.json.dump(2) + "\n";
    if (format == OutputFormat::kCsv) {
        std::vector<const ReportTable*> tables;
        std::string titles;
        // For CSV, tables set aside are skipped; if two or more remain, the request is an input
        // error naming every title, with "untitled" for an empty one.
        for (const ReportTable& table : report.tables)
            if (!table.aside) {
                tables.push_back(&table);
                titles += (titles.empty() ? "" : ", ") + (table.title.empty() ? std::string("untitled") : table.title);
            }
        if (tables.size() > 1)
            throw InputError("--format", "a CSV holds one table, and this answer has " + std::to_string(tables.size()) +
                                             " (" + titles + "); ask for one section, or for --format json or text");
        // When no table remains, the answer is empty.
        if (tables.empty()) return {};
        // A table meant for CSV must name its rows; otherwise the fault lies in the program, not
        // in the request.
        if (tables.front()->jsonRows.empty()) throw std::logic_error("table \"" + tables.front()->title + "\" has no JSON rows");
        // jsonRows is a JSON pointer into the report's document; at() throws when nothing stands
        // there.
        return CsvOfRows(report.json.at(Json::json_pointer(tables.front()->jsonRows)), tables.front()->csvHeadings);
    }
    std::string text;
    // Each table's text already ends in a newline, so the extra "\n" before every later table
    // leaves exactly one blank line between tables.
    for (std::size_t t = 0; t < report.tables.size(); ++t) text += (t ? "\n" : "") + TextTable(report.tables[t]);
    return text;
}

// Writes straight into the ordered map, so nothing looks for an earlier member of the same key.
Json JsonObject(std::initializer_list<JsonMember> members) {
    Json object = Json::object();
    ReserveMembers(object, members.size());
    auto& map = object.get_ref<Json::object_t&>();
    // The member is const, but value is mutable, so std::move does move each value out of the
    // braced list.
    for (const JsonMember& member : members) map.emplace_back(member.key, std::move(member.value));
    return object;
}

// Reserves on top of the members already held: an object of 3 members asked for 2 more gets room
// for 5.
void ReserveMembers(Json& object, std::size_t count) {
    auto& map = object.get_ref<Json::object_t&>();
    map.reserve(map.size() + count);
}

// emplace_back skips the key search that operator[] makes, so the caller must not append a key the
// object already holds.
void AppendMember(Json& object, const char* key, Json value) {
    object.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

namespace {

// The units a schema's numbers are in, each said once.
const std::pair<const char*, const char*> kUnits[] = {
    {"longitude", "degrees of the sidereal zodiac, 0 to 360, as the chart holds them (full double precision)"},
    {"ayanamsa", "degrees, subtracted from a tropical longitude to give the sidereal one"},
    {"julian_day", "Julian day, universal time (UT)"},
    {"date", "the civil date, YYYY-MM-DD (Gregorian), in the zone beside it"},
    {"time", "the time of day on the 24-hour clock, in the zone beside it"},
    {"zone", "hours east of Greenwich"},
    {"place", "decimal degrees: longitude east positive, latitude north positive"},
    {"altitude_m", "metres above sea level"},
    {"population", "inhabitants, as the GeoNames list of places gives them (0 where it gives none)"},
    {"dignity", "of a graha at its degree, by BPHS ch. 3: exalted in its exaltation sign (the Moon Taurus to 3 deg, "
                "Mercury Virgo to 15 deg), debilitated in the opposite sign, moolatrikona the Sun Leo to 20 deg, the "
                "Moon Taurus from 3 deg, Mars Aries to 12 deg, Mercury Virgo 15 to 20 deg, Jupiter Sagittarius to 10 "
                "deg, Venus Libra to 15 deg, Saturn Aquarius to 20 deg; own in its own sign; else its compound "
                "relationship to the sign's lord; Rahu and Ketu by the program's sign tables"},
    {"combustion_orb", "degrees from the Sun, either side, within which the graha is combust, as Surya Siddhanta "
                       "ch. 9 gives them: Moon 12, Mars 17, Mercury 14 (12 retrograde), Jupiter 11, Venus 10 (8 "
                       "retrograde), Saturn 15; null for the Sun and the nodes (the window's amsa bala keeps its "
                       "own 6 deg)"},
    {"retrograde", "of a body, moving back along the zodiac: its speed negative, for the nodes as for the others"},
    {"shadbala", "virupas (60 to a rupa); the fields ending in _rupas in rupas, percent_strength in per cent"},
    {"sidereal_time", "hours, 0 to 24: the local sidereal time at the place's mean noon"},
    {"house", "of two bodies a whole number of signs apart, the sign the other stands in counted from the body's, "
              "1 (conjunction) to 12; degrees, the other's longitude less the body's"},
    {"fraction_left", "part of the unit still to run at the moment, 0 to 1"},
    {"score", "gunanka points, the ashta koota total that the program's table of totals gives the bride's and the "
              "bridegroom's nakshatra-sign groups, as the window's matching gives it (not the koota_total)"},
    {"points", "a koota's points by its classical rule, 0 to its maximum (halves in vashya, tara and graha maitri); "
               "koota_total, the eight kootas' points added, out of 36; vashya classes as Muhurta Chintamani gives them "
               "(human: Gemini, Virgo, Libra, Aquarius, Sagittarius to 15 deg; quadruped: Aries, Taurus, Sagittarius "
               "from 15 deg, Capricorn to 15 deg; watery: Cancer, Pisces, Capricorn from 15 deg; wild: Leo; insect: "
               "Scorpio)"},
    {"kuja_dosha", "Mars's house counted sign by sign from the lagna, the Moon and Venus, 1 to 12; afflicted in the "
                   "1st, 2nd, 4th, 7th, 8th and 12th unless the house's exception holds; present unless a "
                   "cancellation stands"},
    {"group", "the nakshatra-sign group, 0 to 35: a nakshatra, or the part of one, within one sign, in zodiac order"},
    {"transit", "of a transiting graha: from_moon and from_lagna the house its sign is counted from the natal Moon's "
                "and lagna's, 1 to 12, good or bad for it, and vedha when a good house is obstructed; tara counted "
                "from the natal Moon's nakshatra, 0 Janma to 8 Parama Mitra; kakshya the lord of the eighth of the "
                "sign (3 deg 45') it stands in, good when that lord gave it a bindu in its natal ashtakavarga; bindus "
                "its points in that ashtakavarga for the sign, 0 to 8 (null for Rahu and Ketu); murthi of a sign "
                "entry, from the Moon's sign then counted from the natal Moon's. As the window's transit calendar "
                "tables count them, not as BPHS and Phaladeepika: Janma is a good tara; Mercury's 10th is "
                "obstructed by the 7th (Phaladeepika: the 8th); the ashtakavarga's bindus differ from BPHS in four "
                "places (the Moon's own 9th and Jupiter's 2nd, not its 12th, given to the Moon, Mars's 9th not; "
                "Mars's 4th, not its 5th, given to Venus). The manual's page Conventions lists them"},
    {"index", "counted from 0: signs from Aries, nakshatras from Aswini, tithis from Sukla Pratipat, yogas from "
              "Vishkambha, karanas from Bava, weekdays from Sunday"},
};

// A document kind: its name, its version, and the keys of kUnits whose texts its head carries.
struct Schema {
    const char* name;
    int version; // raised when a member changes meaning
    std::vector<std::string> units;
};

// Seven of the eleven schemas carry the birth's units, and six of them put them through with,
// which places the birth's keys ahead of the schema's own.
const Schema* FindSchema(const std::string& name) {
    const std::vector<std::string> birth = {"ayanamsa", "julian_day", "date", "time", "zone", "place"};
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), birth.begin(), birth.end());
        return more;
    };
    // Built once, on the first call, so the pointers returned stay valid for the rest of the run.
    static const std::vector<Schema> schemas = {
        {"kalomithra-chart", 4,
         with({"longitude", "dignity", "combustion_orb", "retrograde", "shadbala", "fraction_left", "index"})},
        {"kalomithra-year", 4,
         with({"longitude", "dignity", "combustion_orb", "retrograde", "shadbala", "fraction_left", "index"})},
        {"kalomithra-dasa", 3, with({"fraction_left"})},
        {"kalomithra-panchanga", 3, with({"index"})},
        {"kalomithra-ephemeris", 3, with({"longitude", "sidereal_time", "house", "index"})},
        {"kalomithra-eclipses", 3, birth},
        {"kalomithra-match", 2, {"score", "points", "kuja_dosha", "group", "index"}},
        {"kalomithra-transits", 2, with({"longitude", "transit", "index"})},
        {"kalomithra-places", 3, {"place", "altitude_m", "zone", "population"}},
        {"kalomithra-dasa-systems", 1, {}},
        {"kalomithra-choices", 2, {}},
    };
    // Linear scan by exact name; nullptr when no schema matches.
    for (const Schema& schema : schemas)
        if (name == schema.name) return &schema;
    return nullptr;
}

// An unknown name throws std::logic_error here, whereas IsSchemaName answers false for the same
// name.
const Schema& SchemaNamed(const std::string& name) {
    if (const Schema* schema = FindSchema(name)) return *schema;
    throw std::logic_error("no schema " + name);
}

} // namespace

bool IsSchemaName(const std::string& schema) {
    return FindSchema(schema) != nullptr;
}

Json SchemaNameAndVersion(const char* schema) {
    // The version comes from the schema table, so a document's head and its batch lines give the
    // same number.
    return JsonObject({{"schema", schema}, {"version", SchemaNamed(schema).version}});
}

Json SchemaHead(const char* schema) {
    Json head = SchemaNameAndVersion(schema);
    Json units = Json::object();
    // Units come out in the order of the schema's keys, since ordered_json appends each new key; a
    // key with no entry in kUnits is left out.
    for (const std::string& key : SchemaNamed(schema).units)
        for (const auto& [name, text] : kUnits)
            if (key == name) units[name] = text;
    head["units"] = std::move(units);
    return head;
}

Json Moment(double jdUt, double zoneEast) {
    int year = 0, month = 0, day = 0;
    double hours = 0.0;
    // The zone is applied before conversion, so the date is the local one: a zone of 5.5 adds
    // 5.5/24 of a day to jdUt.
    CivilDateOf(jdUt + zoneEast / 24.0, year, month, day, hours, kGregorianCalendar);
    // Whole seconds, carried into the minute, hour and day they complete.
    long seconds = std::lround(hours * 3600.0);
    // Rounding reaches 86400 only within half a second of midnight. The date is then taken again
    // half a second later, which falls in the next day, and the time becomes 00:00:00.
    if (seconds >= 86400) {
        CivilDateOf(jdUt + zoneEast / 24.0 + 0.5 / 86400.0, year, month, day, hours, kGregorianCalendar);
        seconds = 0;
    }
    // The time is split from whole seconds: 3725 seconds give 01:02:05.
    return JsonObject({{"date", IsoDate(year, month, day)},
                       {"time", FormatText("%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60)},
                       {"zone", zoneEast},
                       {"julian_day", jdUt}});
}

// The zone's hours are added to the local time to give UT, so they count west of Greenwich; Moment
// receives them negated, as hours east. A zone of -5.5 gives UT as the local time less 5.5 hours,
// and the moment is written at 5.5 east.
Json LocalMoment(const CLocalDateTime& when) {
    const double zoneWest = when.m_zone.m_dHours;
    return Moment(JulianDay(when.m_nYear, when.m_nMonth, when.m_nDay, when.m_time.m_dHours + zoneWest,
                            kGregorianCalendar),
                  -zoneWest);
}

Json Named(int index, const char* name) {
    return JsonObject({{"index", index}, {"name", name}});
}

// Zero-padded to four, two and two digits: year 27 is written 0027.
std::string IsoDate(int year, int month, int day) {
    return FormatText("%04d-%02d-%02d", year, month, day);
}
