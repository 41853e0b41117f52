#pragma once
// The columns of a frame, read off the batch's lines as they come: a row a birth, each line's bodies,
// varga signs and dasa periods spread into flat columns of compact values.
#include <pybind11/pybind11.h>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli/body_facts.h"
#include "cli/chart_sections.h"
#include "cli/report.h"

class CChart;

class FrameColumns {
public:
    // `rows`: the births the frame will hold. `dasaAt`: the dasa section lists the periods running at a
    // date, one column a level; else the dasa is one column of its object. `signNames`: the signs'
    // names from Aries, as the lines' bodies write them.
    FrameColumns(std::size_t rows, bool dasaAt, std::vector<std::string> signNames);

    // One birth's line: the birth's place, longitude, latitude, zone and Julian day (birth_place ...
    // birth_julian_day); for each body <body>_longitude, _sign, _nakshatra, _pada, _retrograde, _house,
    // _nakshatra_lord and _sub_lord, and for a graha _dignity, _speed, _latitude, _declination, _combust,
    // _war_wins and _war_loses (names in lower case, spaces as "_"); <body>_<varga> for each varga column ("d9"); dasa_<level>; every
    // other section but the head as one column of its object; and "error", empty for a good line, else
    // the line's message (and its other columns missing).
    void Add(const Json& line);
    // One good birth of a frame of the bodies alone: its columns as Add sets them from its line, taken
    // from the chart without making the line.
    void AddBodies(const CChart& chart, const std::vector<ChartBody>& bodies);
    // One bad birth: its line's error message.
    void AddError(const std::string& message);

    // Name to the column's values, a value a line in order, the columns in the order they first came;
    // each column's storage is handed over and freed as it goes, so that the frame is not held twice.
    // Numbers as a float64 array (NaN where missing); padas and flags as an (int8 or bool array, missing
    // mask) pair; names (signs, nakshatras, dasa lords, places) as a (codes, names) pair, -1 where
    // missing, the codes int8 while the names fit; the error as a list of texts; other values as a list
    // (None where missing).
    pybind11::dict TakeColumns();

private:
    enum class Kind { kNumber, kSmall, kFlag, kName, kText, kObject };
    struct Column {
        Kind kind;
        std::vector<double> numbers;
        std::vector<std::int8_t> smalls;
        std::vector<bool> flags;
        std::vector<bool> missing;        // of smalls and flags
        std::vector<std::int16_t> codes;  // of names: index into `names`, -1 where missing
        std::vector<std::int32_t> names;  // of names: text ids, in the order of their codes
        std::unordered_map<std::int32_t, std::int16_t> codeOf; // text id to code
        std::vector<std::int32_t> texts;  // of texts: text ids, -1 where missing
        pybind11::list objects;
        std::size_t Size() const;
        void AddMissing();
    };
    // A body's five columns (longitude, sign, nakshatra, pada, retrograde) under its name as written,
    // and those of what it stands in: house, nakshatra lord and sub lord, and for a graha its dignity,
    // speed, latitude, declination, combustion and its orb, and planetary war (won, lost).
    struct BodyColumns {
        std::string name;
        std::array<std::size_t, 5> columns;
        std::vector<std::size_t> facts;
    };

    // The column of the line being added, made (missing on the lines before) when first met; a column
    // of names starts with `names`, in their order, whether the rows give them or not.
    std::size_t At(const std::string& name, Kind kind, const std::vector<std::int32_t>& names = {});
    const BodyColumns& BodyColumnsOf(int body, const std::string& name);
    void Set(const std::string& column, pybind11::object value);
    void SetName(std::size_t column, std::int32_t text);
    void SetNumber(const std::string& column, double value);
    void SetBirth(const std::string& place, double longitude, double latitude, double zone, double julianDay);
    void SetBody(const BodyColumns& body, double longitude, int sign, int nakshatra, int pada, bool retrograde);
    void SetFacts(const BodyColumns& body, const BodyFacts& facts);
    void SetSmall(std::size_t column, int value);
    void SetFlag(std::size_t column, bool value);
    // Closes the row with its error (empty for a good one): missing where it gave a column nothing.
    void EndRow(const std::string& error);
    // The id of a text, each distinct text made a Python text once.
    std::int32_t TextId(const std::string& text);
    pybind11::object TakeColumn(Column& column) const;

    std::size_t m_capacity;
    bool m_dasaAt;
    std::vector<std::int32_t> m_signTexts;
    std::vector<std::int32_t> m_nakshatraTexts;
    std::vector<std::int32_t> m_planetTexts;  // Lagna .. Ketu, by body number
    std::vector<std::int32_t> m_dignityTexts; // as kDignityNames
    std::size_t m_rows = 0;
    std::vector<std::string> m_names;
    std::vector<Column> m_columns;
    std::unordered_map<std::string, std::size_t> m_index;
    std::vector<BodyColumns> m_bodies; // by body number
    std::vector<pybind11::object> m_texts;
    std::unordered_map<std::string, std::int32_t> m_textIds;
};

// The vargas' column names: "D-9" -> "d9", "D-10 (Trd)" -> "d10"; the note in brackets is kept where two
// of `labels` share the rest ("D-1" -> "d1", "D-1 (Moon)" -> "d1_moon"); an empty label (a custom varga
// left unnamed) goes by its column number, `columns`' entry ("varga23").
std::vector<std::string> VargaColumnNames(const std::vector<std::string>& labels, const std::vector<int>& columns);
