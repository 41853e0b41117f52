#pragma once
// The columns of a frame, read off the batch's lines as they come: a row a birth, each line's bodies,
// varga signs and dasa periods spread into flat columns of Python values.
#include <pybind11/pybind11.h>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli/chart_sections.h"
#include "cli/report.h"

class FrameColumns {
public:
    // `dasaAt`: the dasa section lists the periods running at a date, one column a level; else the dasa
    // is one column of its object. `signNames`: the signs' names from Aries, as the lines' bodies write
    // them.
    FrameColumns(bool dasaAt, std::vector<std::string> signNames);

    // One birth's line: for each body <body>_longitude, _sign, _nakshatra, _pada and _retrograde (names
    // in lower case, spaces as "_"); <body>_<varga> for each varga column ("d9"); dasa_<level>; every
    // other section but the head and the birth as one column of its object; and "error", empty for a
    // good line, else the line's message (and its other columns None).
    void Add(const Json& line);
    // One good birth of a frame of the bodies alone: its bodies' columns as Add sets them from its line,
    // taken from the chart without making the line.
    void AddBodies(const std::vector<ChartBody>& bodies);
    // One bad birth: its line's error message.
    void AddError(const std::string& message);

    // Name to the column's values, a value a line in order, the columns in the order they first came:
    // longitudes as a float64 array (NaN where a line has none), padas as an (int64 array, missing mask)
    // pair, flags as a (bool array, missing mask) pair, other values as a list (None where missing).
    pybind11::dict Columns() const;

private:
    enum class Kind { kNumber, kWhole, kFlag, kText, kObject };
    struct Column {
        Kind kind;
        std::vector<double> numbers;
        std::vector<std::int64_t> wholes;
        std::vector<bool> flags;
        std::vector<bool> missing;       // of wholes and flags
        std::vector<std::int32_t> texts; // ids of m_texts, -1 where missing
        pybind11::list objects;
        std::size_t Size() const;
        void AddMissing();
    };
    // A body's five columns (longitude, sign, nakshatra, pada, retrograde) under its name as written.
    struct BodyColumns {
        std::string name;
        std::array<std::size_t, 5> columns;
    };

    // The column of the line being added, made (missing on the lines before) when first met.
    std::size_t At(const std::string& name, Kind kind);
    const BodyColumns& BodyColumnsOf(int body, const std::string& name);
    void Set(const std::string& column, pybind11::object value);
    void SetText(const std::string& column, std::int32_t text);
    void SetBody(const BodyColumns& body, double longitude, int sign, int nakshatra, int pada, bool retrograde);
    // Closes the row: missing where it gave a column nothing.
    void EndRow();
    // The id of a text, each distinct text made a Python text once.
    std::int32_t TextId(const std::string& text);

    bool m_dasaAt;
    std::vector<std::int32_t> m_signTexts;
    std::vector<std::int32_t> m_nakshatraTexts;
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
