/*
 * Gathers rows from charts or JSON lines into per-column vectors that are handed to Python as
 * numpy arrays, tuples and lists. Each row is built by AddBodies or Add, which write cells through
 * At, SetName, SetNumber, SetSmall and SetFlag. EndRow then pads every column that got no value in
 * that row, so all columns stay as long as the row count. A column first made mid-way is
 * backfilled with missing cells for the earlier rows. Texts are interned once into m_texts by
 * TextId, and name columns store small codes into their own list of text ids. TakeColumns hands
 * every column over and empties its storage.
 */
#include "python/frame_columns.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <utility>
#include <pybind11/numpy.h>

#include "chart/chart.h"
#include "core/body_names.h"
#include "core/zodiac_names.h"
#include "python/json_objects.h"

namespace py = pybind11;

namespace {

// "Bhava Lagna" -> "bhava_lagna".
std::string ColumnName(std::string text) {
    // Spaces become underscores and every other byte is lowercased. The cast to unsigned char
    // keeps tolower defined for bytes above 127.
    for (char& c : text) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "D-10 (Trd)" -> "d10": the label without its note, its hyphens left out.
std::string PlainLabel(const std::string& label) {
    // When there is no " (", find returns npos and substr keeps the whole label.
    std::string plain = label.substr(0, label.find(" ("));
    plain.erase(std::remove(plain.begin(), plain.end(), '-'), plain.end());
    return ColumnName(plain);
}

// What a body's object in a line's bodies says it stands in, as the chart's facts hold it.
BodyFacts FactsOfLine(const Json& body) {
    BodyFacts facts;
    facts.house = body.at("house").get<int>();
    const auto lord = [&](const char* key) {
        const Json& named = body.at(key);
        // A null lord yields nullopt, which SetFacts leaves as a missing cell. Otherwise the lord
        // is the object's "index" field.
        return named.is_null() ? std::nullopt : std::optional<int>(named.at("index").get<int>());
    };
    facts.nakshatraLord = lord("nakshatra_lord");
    facts.subLord = lord("sub_lord");
    // A body object without "dignity" gets only house and lords. Its graha facts stay empty, so
    // SetFacts writes none of the graha columns.
    if (!body.contains("dignity")) return facts;
    GrahaFacts graha;
    const std::string& dignity = body.at("dignity").get_ref<const std::string&>();
    // The dignity becomes its position in kDignityNames. A name not in the list gives the list's
    // length.
    graha.dignity = static_cast<int>(std::find(std::begin(kDignityNames), std::end(kDignityNames), dignity) -
                                     std::begin(kDignityNames));
    graha.speed = body.at("speed").get<double>();
    graha.latitude = body.at("latitude").get<double>();
    graha.declination = body.at("declination").get<double>();
    // A null value leaves the optional empty, so that cell stays missing.
    if (!body.at("combust").is_null()) graha.combust = body.at("combust").get<bool>();
    if (!body.at("combustion_orb").is_null()) graha.combustionOrb = body.at("combustion_orb").get<double>();
    graha.warWins = body.at("planetary_war").at("wins").get<bool>();
    graha.warLoses = body.at("planetary_war").at("loses").get<bool>();
    facts.graha = graha;
    return facts;
}

} // namespace

// Builds column names from varga labels, with notes kept only where plain labels clash. Example:
// "D-10 (Trd)" and "D-10 (Par)" both reduce to "d10", so they become "d10_trd" and "d10_par". A
// lone "D-9 (Nav)" becomes "d9", and an empty label at column 7 becomes "varga7".
std::vector<std::string> VargaColumnNames(const std::vector<std::string>& labels, const std::vector<int>& columns) {
    std::vector<std::string> names;
    for (std::size_t c = 0; c < labels.size(); ++c) {
        const std::string& label = labels[c];
        const std::string plain = PlainLabel(label);
        // The count includes the label itself, so more than 1 means another label shares the plain
        // name.
        const bool shared = std::count_if(labels.begin(), labels.end(),
                                          [&](const std::string& other) { return PlainLabel(other) == plain; }) > 1;
        if (label.empty()) {
            names.push_back("varga" + std::to_string(columns[c]));
        } else if (shared && label.find(" (") != std::string::npos) {
            // The note is the text after " (" with any ')' removed, then passed through
            // ColumnName.
            std::string note = label.substr(label.find(" (") + 2);
            note.erase(std::remove(note.begin(), note.end(), ')'), note.end());
            names.push_back(plain + "_" + ColumnName(note));
        } else {
            names.push_back(plain);
        }
    }
    return names;
}

FrameColumns::FrameColumns(std::size_t rows, bool dasaAt, std::vector<std::string> signNames)
    : m_capacity(rows), m_dasaAt(dasaAt) {
    // Sign, nakshatra, planet and dignity texts are interned up front. Each list holds text ids by
    // position, so an index from the chart maps straight to a text id. The planet list starts at
    // kLagna.
    for (const std::string& sign : signNames) m_signTexts.push_back(TextId(sign));
    for (const char* nakshatra : g_nakshatraNames) m_nakshatraTexts.push_back(TextId(nakshatra));
    for (int body = kLagna; body <= kKetu; ++body) m_planetTexts.push_back(TextId(g_pszPlanetNames[body]));
    for (const char* dignity : kDignityNames) m_dignityTexts.push_back(TextId(dignity));
}

std::int32_t FrameColumns::TextId(const std::string& text) {
    // emplace never overwrites, so a new text takes the next id, which is its index in m_texts. A
    // repeated text returns its first id. Example: "Aries" gets 0 the first time and 0 again after
    // that.
    const auto [found, made] = m_textIds.emplace(text, static_cast<std::int32_t>(m_texts.size()));
    if (made) m_texts.push_back(py::str(text));
    return found->second;
}

std::size_t FrameColumns::Column::Size() const {
    switch (kind) {
    case Kind::kNumber: return numbers.size();
    case Kind::kSmall: return smalls.size();
    case Kind::kFlag: return flags.size();
    case Kind::kName: return codes.size();
    case Kind::kText: return texts.size();
    case Kind::kObject: return objects.size();
    }
    return 0;
}

void FrameColumns::Column::AddMissing() {
    switch (kind) {
    // Number, name, text and object columns mark a missing cell in the value itself: NaN, code -1
    // or None. Small and flag columns push a placeholder and then a true in the separate missing
    // mask.
    case Kind::kNumber: numbers.push_back(std::numeric_limits<double>::quiet_NaN()); return;
    case Kind::kSmall: smalls.push_back(0); break;
    case Kind::kFlag: flags.push_back(false); break;
    case Kind::kName: codes.push_back(-1); return;
    case Kind::kText: texts.push_back(-1); return;
    case Kind::kObject: objects.append(py::none()); return;
    }
    missing.push_back(true);
}

std::size_t FrameColumns::At(const std::string& name, Kind kind, const std::vector<std::int32_t>& names) {
    // An existing name returns its column unchanged; `kind` and `names` then have no effect.
    const auto [found, made] = m_index.emplace(name, m_columns.size());
    if (made) {
        m_names.push_back(name);
        Column& column = m_columns.emplace_back();
        column.kind = kind;
        // Reserved whole: a column grown by doubling would, for a moment, take half as much again.
        switch (kind) {
        // Flag and object columns are not reserved.
        case Kind::kNumber: column.numbers.reserve(m_capacity); break;
        case Kind::kSmall: column.smalls.reserve(m_capacity); break;
        case Kind::kName: column.codes.reserve(m_capacity); break;
        case Kind::kText: column.texts.reserve(m_capacity); break;
        default: break;
        }
        // Preset names take codes 0, 1, ... in the given order, so a sign's code stays the same
        // whichever signs actually occur.
        for (std::int32_t text : names) {
            column.codeOf.emplace(text, static_cast<std::int16_t>(column.names.size()));
            column.names.push_back(text);
        }
        // A column made after some rows gets one missing cell per earlier row. Example: a column
        // first written in row 5 starts with 5 missing cells.
        for (std::size_t r = 0; r < m_rows; ++r) column.AddMissing();
    }
    return found->second;
}

const FrameColumns::BodyColumns& FrameColumns::BodyColumnsOf(int body, const std::string& name) {
    // m_bodies is indexed by body number and grows to reach it.
    if (static_cast<std::size_t>(body) >= m_bodies.size()) m_bodies.resize(body + 1);
    BodyColumns& columns = m_bodies[body];
    // The columns are cached per body and rebuilt only when the body's name changes. The base list
    // holds longitude, sign, nakshatra, pada and retrograde. The facts list holds house and both
    // lords, plus eight graha columns for a total of 11.
    if (columns.name != name) {
        const std::string column = ColumnName(name);
        columns = {name,
                   {At(column + "_longitude", Kind::kNumber), At(column + "_sign", Kind::kName, m_signTexts),
                    At(column + "_nakshatra", Kind::kName, m_nakshatraTexts), At(column + "_pada", Kind::kSmall),
                    At(column + "_retrograde", Kind::kFlag)},
                   {At(column + "_house", Kind::kSmall), At(column + "_nakshatra_lord", Kind::kName, m_planetTexts),
                    At(column + "_sub_lord", Kind::kName, m_planetTexts)}};
        // Only bodies from kSun to kKetu get the graha columns; SetFacts checks for these by the
        // count of 11.
        if (body >= kSun && body <= kKetu)
            columns.facts.insert(
                columns.facts.end(),
                {At(column + "_dignity", Kind::kName, m_dignityTexts), At(column + "_speed", Kind::kNumber),
                 At(column + "_latitude", Kind::kNumber), At(column + "_declination", Kind::kNumber),
                 At(column + "_combust", Kind::kFlag), At(column + "_combustion_orb", Kind::kSmall),
                 At(column + "_war_wins", Kind::kFlag), At(column + "_war_loses", Kind::kFlag)});
    }
    return columns;
}

void FrameColumns::Set(const std::string& column, py::object value) {
    // The object is appended to the object column of that name, which is made on first use.
    m_columns[At(column, Kind::kObject)].objects.append(std::move(value));
}

void FrameColumns::SetName(std::size_t column, std::int32_t text) {
    Column& names = m_columns[column];
    // A name's code is its position in the column's names. A text not seen before in this column
    // takes the next code.
    const auto [found, made] = names.codeOf.emplace(text, static_cast<std::int16_t>(names.names.size()));
    if (made) {
        // Codes are int16, so the 32767th distinct name is the last one accepted; the next one
        // throws before anything is added.
        if (names.names.size() == static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            throw std::length_error("a column of names holds more than 32767 different names");
        names.names.push_back(text);
    }
    names.codes.push_back(found->second);
}

void FrameColumns::SetNumber(const std::string& column, double value) {
    m_columns[At(column, Kind::kNumber)].numbers.push_back(value);
}

void FrameColumns::SetBirth(const std::string& place, double longitude, double latitude, double zone,
                            double julianDay) {
    // The birth place is a name column with no preset names; places get codes in the order they
    // first occur.
    const std::size_t placeColumn = At("birth_place", Kind::kName);
    // An empty place gives a missing cell (code -1) rather than a category for the empty string.
    if (place.empty())
        m_columns[placeColumn].AddMissing();
    else
        SetName(placeColumn, TextId(place));
    SetNumber("birth_longitude", longitude);
    SetNumber("birth_latitude", latitude);
    SetNumber("birth_zone", zone);
    SetNumber("birth_julian_day", julianDay);
}

void FrameColumns::SetBody(const BodyColumns& body, double longitude, int sign, int nakshatra, int pada,
                           bool retrograde) {
    m_columns[body.columns[0]].numbers.push_back(longitude);
    SetName(body.columns[1], m_signTexts.at(sign));
    SetName(body.columns[2], m_nakshatraTexts.at(nakshatra));
    SetSmall(body.columns[3], pada);
    SetFlag(body.columns[4], retrograde);
}

void FrameColumns::SetSmall(std::size_t column, int value) {
    Column& smalls = m_columns[column];
    // The value is narrowed to int8, and the mask records the cell as present.
    smalls.smalls.push_back(static_cast<std::int8_t>(value));
    smalls.missing.push_back(false);
}

void FrameColumns::SetFlag(std::size_t column, bool value) {
    Column& flags = m_columns[column];
    flags.flags.push_back(value);
    flags.missing.push_back(false);
}

// The columns the body has and the facts give; a lord or combustion not given stays missing.
void FrameColumns::SetFacts(const BodyColumns& body, const BodyFacts& facts) {
    const std::vector<std::size_t>& columns = body.facts;
    SetSmall(columns[0], facts.house);
    if (facts.nakshatraLord) SetName(columns[1], m_planetTexts.at(*facts.nakshatraLord));
    if (facts.subLord) SetName(columns[2], m_planetTexts.at(*facts.subLord));
    // Without graha facts, or for a body with only the three base facts columns, the graha columns
    // are left for EndRow to pad as missing.
    if (!facts.graha || columns.size() < 11) return;
    const GrahaFacts& graha = *facts.graha;
    SetName(columns[3], m_dignityTexts.at(graha.dignity));
    m_columns[columns[4]].numbers.push_back(graha.speed);
    m_columns[columns[5]].numbers.push_back(graha.latitude);
    m_columns[columns[6]].numbers.push_back(graha.declination);
    if (graha.combust) SetFlag(columns[7], *graha.combust);
    // The orbs are whole degrees.
    if (graha.combustionOrb) SetSmall(columns[8], static_cast<int>(*graha.combustionOrb));
    SetFlag(columns[9], graha.warWins);
    SetFlag(columns[10], graha.warLoses);
}

void FrameColumns::EndRow(const std::string& error) {
    // Every row writes the error column. Rows without an error store the interned empty string,
    // not None.
    m_columns[At("error", Kind::kText)].texts.push_back(TextId(error));
    ++m_rows;
    // Each column takes at most one value per row. Any column still one short after the count
    // rises gets a missing cell here.
    for (Column& column : m_columns)
        if (column.Size() < m_rows) column.AddMissing();
}

void FrameColumns::AddError(const std::string& message) {
    // An error row writes only the error text; every other column is padded as missing.
    EndRow(message);
}

void FrameColumns::AddBodies(const CChart& chart, const std::vector<ChartBody>& bodies) {
    std::string place = chart.m_strCity;
    // City and state are joined by ", " only when both are present.
    if (!chart.m_strState.empty()) place += (place.empty() ? "" : ", ") + chart.m_strState;
    // As the birth section writes them: degrees east and north, hours east.
    SetBirth(place, -chart.m_longitude.m_dValue, chart.m_latitude.m_dValue, -chart.m_dateTime.m_zone.m_dHours,
             chart.GetJulianDay());
    const ChartBodyFacts factsOfChart(chart);
    for (const ChartBody& body : bodies) {
        // Empty bodies write nothing, so all their columns are padded as missing at EndRow.
        if (body.empty) continue;
        const ListedPoint& point = body.point;
        // As the bodies section writes them: the pada counted from 1.
        const BodyColumns& columns = BodyColumnsOf(body.body, ChartBodyName(body));
        SetBody(columns, point.position.m_dLongitude, point.rasi, point.nakshatra, point.pada + 1,
                MovesBack(chart, body));
        SetFacts(columns, factsOfChart.Of(body));
    }
    EndRow("");
}

void FrameColumns::Add(const Json& line) {
    // A line with "error" becomes an error row, and none of its other keys are read.
    if (const auto error = line.find("error"); error != line.end()) {
        AddError(error->at("message").get_ref<const std::string&>());
        return;
    }
    if (const auto birth = line.find("birth"); birth != line.end()) {
        const std::string& city = birth->at("place").get_ref<const std::string&>();
        const std::string& region = birth->at("region").get_ref<const std::string&>();
        // City and region are joined by ", " only when both are non-empty, as in AddBodies.
        SetBirth(city + (city.empty() || region.empty() ? "" : ", ") + region, birth->at("longitude").get<double>(),
                 birth->at("latitude").get<double>(), birth->at("zone").get<double>(),
                 birth->at("julian_day").get<double>());
    }
    // This maps body numbers to column prefixes for the varga columns below. A varga body not
    // listed under "bodies" makes .at throw.
    std::unordered_map<int, std::string> bodyNames;
    if (const auto bodies = line.find("bodies"); bodies != line.end()) {
        for (const Json& body : *bodies) {
            const int number = body.at("body").get<int>();
            const std::string& name = body.at("name").get_ref<const std::string&>();
            bodyNames[number] = ColumnName(name);
            // An empty body still records its name, so vargas can name columns after it, but it
            // writes no values.
            if (body.contains("empty")) continue;
            const BodyColumns& columns = BodyColumnsOf(number, name);
            // The pada is taken as the line gives it, with no +1 as in AddBodies.
            SetBody(columns, body.at("longitude").get<double>(), body.at("sign").at("index").get<int>(),
                    body.at("nakshatra").at("index").get<int>(), body.at("pada").get<int>(),
                    body.at("retrograde").get<bool>());
            SetFacts(columns, FactsOfLine(body));
        }
    }
    for (const auto& [key, value] : line.items()) {
        // These keys are either read above or carry no per-row data.
        if (key == "schema" || key == "version" || key == "line" || key == "name" || key == "birth" ||
            key == "bodies")
            continue;
        if (key == "vargas") {
            std::vector<std::string> labels;
            std::vector<int> columns;
            for (const Json& column : value.at("columns")) {
                labels.push_back(column.at("label").get<std::string>());
                columns.push_back(column.at("column").get<int>());
            }
            const std::vector<std::string> names = VargaColumnNames(labels, columns);
            for (const Json& body : value.at("bodies")) {
                const auto signs = body.find("signs");
                if (signs == body.end()) continue;
                const std::string& bodyName = bodyNames.at(body.at("body").get<int>());
                // Only as many signs as both the names and the given signs allow are written.
                for (std::size_t c = 0; c < names.size() && c < signs->size(); ++c)
                    SetName(At(bodyName + "_" + names[c], Kind::kName, m_signTexts),
                            m_signTexts.at((*signs)[c].get<std::size_t>()));
            }
        } else if (key == "dasa" && m_dasaAt) {
            for (const Json& period : value.at("periods"))
                SetName(At("dasa_" + std::to_string(period.at("level").get<int>()), Kind::kName),
                        TextId(period.at("name").get_ref<const std::string&>()));
        } else {
            // Any other key becomes an object column named after the key, holding the converted
            // value.
            Set(key, PythonObject(value));
        }
    }
    EndRow("");
}

namespace {

// The values as a new array, their vector emptied and its memory given back.
template <typename T> py::array_t<T> TakeArray(std::vector<T>& values) {
    py::array_t<T> array(static_cast<py::ssize_t>(values.size()), values.data());
    // Swapping with an empty vector releases its capacity, which clear() would keep.
    std::vector<T>().swap(values);
    return array;
}

py::array_t<bool> TakeArray(std::vector<bool>& values) {
    // std::vector<bool> is packed and has no data() pointer, so the bits are copied one by one.
    py::array_t<bool> array(static_cast<py::ssize_t>(values.size()));
    bool* out = array.mutable_data();
    for (std::size_t i = 0; i < values.size(); ++i) out[i] = values[i];
    std::vector<bool>().swap(values);
    return array;
}

// Codes of names as the smallest integers that hold them, as pandas keeps a categorical's codes.
py::array TakeCodes(std::vector<std::int16_t>& codes, std::size_t names) {
    // More than 127 names keep int16 codes. Otherwise the codes fit int8, including -1 for
    // missing. Example: 12 signs give int8 codes.
    if (names > static_cast<std::size_t>(std::numeric_limits<std::int8_t>::max())) return TakeArray(codes);
    py::array_t<std::int8_t> array(static_cast<py::ssize_t>(codes.size()));
    std::int8_t* out = array.mutable_data();
    for (std::size_t i = 0; i < codes.size(); ++i) out[i] = static_cast<std::int8_t>(codes[i]);
    std::vector<std::int16_t>().swap(codes);
    return array;
}

} // namespace

py::object FrameColumns::TakeColumn(Column& column) const {
    switch (column.kind) {
    case Kind::kNumber: return TakeArray(column.numbers);
    case Kind::kSmall: return py::make_tuple(TakeArray(column.smalls), TakeArray(column.missing));
    case Kind::kFlag: return py::make_tuple(TakeArray(column.flags), TakeArray(column.missing));
    case Kind::kName: {
        py::list names(column.names.size());
        // The names list is built in code order, so code n stands for names[n].
        for (std::size_t n = 0; n < column.names.size(); ++n) names[n] = m_texts[column.names[n]];
        return py::make_tuple(TakeCodes(column.codes, column.names.size()), std::move(names));
    }
    case Kind::kText: {
        py::list texts(column.texts.size());
        for (std::size_t r = 0; r < column.texts.size(); ++r)
            texts[r] = column.texts[r] < 0 ? py::none() : m_texts[column.texts[r]];
        std::vector<std::int32_t>().swap(column.texts);
        return texts;
    }
    // The list is handed over and replaced with an empty one.
    case Kind::kObject: return std::exchange(column.objects, py::list());
    }
    return py::none();
}

py::dict FrameColumns::TakeColumns() {
    py::dict columns;
    // m_names and m_columns share indices, so the dict keys follow the order in which the columns
    // were created.
    for (std::size_t c = 0; c < m_names.size(); ++c) columns[py::str(m_names[c])] = TakeColumn(m_columns[c]);
    return columns;
}
