#include "python/frame_columns.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <pybind11/numpy.h>

#include "core/zodiac_names.h"
#include "python/json_objects.h"

namespace py = pybind11;

namespace {

// "Bhava Lagna" -> "bhava_lagna".
std::string ColumnName(std::string text) {
    for (char& c : text) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "D-10 (Trd)" -> "d10": the label without its note, its hyphens left out.
std::string PlainLabel(const std::string& label) {
    std::string plain = label.substr(0, label.find(" ("));
    plain.erase(std::remove(plain.begin(), plain.end(), '-'), plain.end());
    return ColumnName(plain);
}

} // namespace

std::vector<std::string> VargaColumnNames(const std::vector<std::string>& labels, const std::vector<int>& columns) {
    std::vector<std::string> names;
    for (std::size_t c = 0; c < labels.size(); ++c) {
        const std::string& label = labels[c];
        const std::string plain = PlainLabel(label);
        const bool shared = std::count_if(labels.begin(), labels.end(),
                                          [&](const std::string& other) { return PlainLabel(other) == plain; }) > 1;
        if (label.empty()) {
            names.push_back("varga" + std::to_string(columns[c]));
        } else if (shared && label.find(" (") != std::string::npos) {
            std::string note = label.substr(label.find(" (") + 2);
            note.erase(std::remove(note.begin(), note.end(), ')'), note.end());
            names.push_back(plain + "_" + ColumnName(note));
        } else {
            names.push_back(plain);
        }
    }
    return names;
}

FrameColumns::FrameColumns(bool dasaAt, std::vector<std::string> signNames) : m_dasaAt(dasaAt) {
    for (const std::string& sign : signNames) m_signTexts.push_back(TextId(sign));
    for (const char* nakshatra : g_nakshatraNames) m_nakshatraTexts.push_back(TextId(nakshatra));
}

std::int32_t FrameColumns::TextId(const std::string& text) {
    const auto [found, made] = m_textIds.emplace(text, static_cast<std::int32_t>(m_texts.size()));
    if (made) m_texts.push_back(py::str(text));
    return found->second;
}

std::size_t FrameColumns::Column::Size() const {
    switch (kind) {
    case Kind::kNumber: return numbers.size();
    case Kind::kWhole: return wholes.size();
    case Kind::kFlag: return flags.size();
    case Kind::kText: return texts.size();
    case Kind::kObject: return objects.size();
    }
    return 0;
}

void FrameColumns::Column::AddMissing() {
    switch (kind) {
    case Kind::kNumber: numbers.push_back(std::numeric_limits<double>::quiet_NaN()); return;
    case Kind::kWhole: wholes.push_back(0); break;
    case Kind::kFlag: flags.push_back(false); break;
    case Kind::kText: texts.push_back(-1); return;
    case Kind::kObject: objects.append(py::none()); return;
    }
    missing.push_back(true);
}

std::size_t FrameColumns::At(const std::string& name, Kind kind) {
    const auto [found, made] = m_index.emplace(name, m_columns.size());
    if (made) {
        m_names.push_back(name);
        Column& column = m_columns.emplace_back();
        column.kind = kind;
        for (std::size_t r = 0; r < m_rows; ++r) column.AddMissing();
    }
    return found->second;
}

const FrameColumns::BodyColumns& FrameColumns::BodyColumnsOf(int body, const std::string& name) {
    if (static_cast<std::size_t>(body) >= m_bodies.size()) m_bodies.resize(body + 1);
    BodyColumns& columns = m_bodies[body];
    if (columns.name != name) {
        const std::string column = ColumnName(name);
        columns = {name,
                   {At(column + "_longitude", Kind::kNumber), At(column + "_sign", Kind::kText),
                    At(column + "_nakshatra", Kind::kText), At(column + "_pada", Kind::kWhole),
                    At(column + "_retrograde", Kind::kFlag)}};
    }
    return columns;
}

void FrameColumns::Set(const std::string& column, py::object value) {
    m_columns[At(column, Kind::kObject)].objects.append(std::move(value));
}

void FrameColumns::SetText(const std::string& column, std::int32_t text) {
    m_columns[At(column, Kind::kText)].texts.push_back(text);
}

void FrameColumns::SetBody(const BodyColumns& body, double longitude, int sign, int nakshatra, int pada,
                           bool retrograde) {
    m_columns[body.columns[0]].numbers.push_back(longitude);
    m_columns[body.columns[1]].texts.push_back(m_signTexts.at(sign));
    m_columns[body.columns[2]].texts.push_back(m_nakshatraTexts.at(nakshatra));
    Column& padas = m_columns[body.columns[3]];
    padas.wholes.push_back(pada);
    padas.missing.push_back(false);
    Column& flags = m_columns[body.columns[4]];
    flags.flags.push_back(retrograde);
    flags.missing.push_back(false);
}

void FrameColumns::EndRow() {
    ++m_rows;
    for (Column& column : m_columns)
        if (column.Size() < m_rows) column.AddMissing();
}

void FrameColumns::AddError(const std::string& message) {
    SetText("error", TextId(message));
    EndRow();
}

void FrameColumns::AddBodies(const std::vector<ChartBody>& bodies) {
    for (const ChartBody& body : bodies) {
        if (body.empty) continue;
        const ListedPoint& point = body.point;
        // As the bodies section writes them: the pada counted from 1.
        SetBody(BodyColumnsOf(body.body, ChartBodyName(body)), point.position.m_dLongitude, point.rasi,
                point.nakshatra, point.pada + 1, point.position.m_bRetrograde);
    }
    SetText("error", TextId(""));
    EndRow();
}

void FrameColumns::Add(const Json& line) {
    if (const auto error = line.find("error"); error != line.end()) {
        AddError(error->at("message").get_ref<const std::string&>());
        return;
    }
    std::unordered_map<int, std::string> bodyNames;
    if (const auto bodies = line.find("bodies"); bodies != line.end()) {
        for (const Json& body : *bodies) {
            const int number = body.at("body").get<int>();
            const std::string& name = body.at("name").get_ref<const std::string&>();
            bodyNames[number] = ColumnName(name);
            if (body.contains("empty")) continue;
            SetBody(BodyColumnsOf(number, name), body.at("longitude").get<double>(),
                    body.at("sign").at("index").get<int>(), body.at("nakshatra").at("index").get<int>(),
                    body.at("pada").get<int>(), body.at("retrograde").get<bool>());
        }
    }
    for (const auto& [key, value] : line.items()) {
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
                for (std::size_t c = 0; c < names.size() && c < signs->size(); ++c)
                    SetText(bodyName + "_" + names[c], m_signTexts.at((*signs)[c].get<std::size_t>()));
            }
        } else if (key == "dasa" && m_dasaAt) {
            for (const Json& period : value.at("periods"))
                SetText("dasa_" + std::to_string(period.at("level").get<int>()),
                        TextId(period.at("name").get_ref<const std::string&>()));
        } else {
            Set(key, PythonObject(value));
        }
    }
    SetText("error", TextId(""));
    EndRow();
}

namespace {

template <typename T> py::array_t<T> Array(const std::vector<T>& values) {
    return py::array_t<T>(static_cast<py::ssize_t>(values.size()), values.data());
}

py::array_t<bool> Array(const std::vector<bool>& values) {
    py::array_t<bool> array(static_cast<py::ssize_t>(values.size()));
    bool* out = array.mutable_data();
    for (std::size_t i = 0; i < values.size(); ++i) out[i] = values[i];
    return array;
}

} // namespace

py::dict FrameColumns::Columns() const {
    py::dict columns;
    for (std::size_t c = 0; c < m_names.size(); ++c) {
        const Column& column = m_columns[c];
        py::object values;
        switch (column.kind) {
        case Kind::kNumber: values = Array(column.numbers); break;
        case Kind::kWhole: values = py::make_tuple(Array(column.wholes), Array(column.missing)); break;
        case Kind::kFlag: values = py::make_tuple(Array(column.flags), Array(column.missing)); break;
        case Kind::kText: {
            py::list texts(column.texts.size());
            for (std::size_t r = 0; r < column.texts.size(); ++r)
                texts[r] = column.texts[r] < 0 ? py::none() : m_texts[column.texts[r]];
            values = std::move(texts);
            break;
        }
        case Kind::kObject: values = column.objects; break;
        }
        columns[py::str(m_names[c])] = values;
    }
    return columns;
}
