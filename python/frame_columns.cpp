#include "python/frame_columns.h"

#include <algorithm>
#include <cctype>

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

FrameColumns::FrameColumns(bool dasaAt, std::vector<std::string> signNames)
    : m_dasaAt(dasaAt), m_signNames(std::move(signNames)) {}

py::object FrameColumns::Text(const std::string& text) {
    auto found = m_texts.find(text);
    if (found == m_texts.end()) found = m_texts.emplace(text, py::str(text)).first;
    return found->second;
}

void FrameColumns::Set(const std::string& column, py::object value) {
    auto found = m_index.find(column);
    if (found == m_index.end()) {
        // A column first met on this line: None on the lines before it.
        found = m_index.emplace(column, m_names.size()).first;
        m_names.push_back(column);
        py::list values;
        for (std::size_t r = 0; r < m_rows; ++r) values.append(py::none());
        m_values.push_back(std::move(values));
    }
    py::list& values = m_values[found->second];
    if (values.size() == m_rows + 1)
        values[m_rows] = std::move(value);
    else
        values.append(std::move(value));
}

void FrameColumns::SetBody(const std::string& name, double longitude, int sign, const char* nakshatra, int pada,
                           bool retrograde) {
    Set(name + "_longitude", py::float_(longitude));
    Set(name + "_sign", Text(m_signNames.at(sign)));
    Set(name + "_nakshatra", Text(nakshatra));
    Set(name + "_pada", py::int_(pada));
    Set(name + "_retrograde", py::bool_(retrograde));
}

void FrameColumns::EndRow() {
    ++m_rows;
    for (py::list& values : m_values)
        if (values.size() < m_rows) values.append(py::none());
}

void FrameColumns::AddError(const std::string& message) {
    Set("error", py::str(message));
    EndRow();
}

void FrameColumns::AddBodies(const std::vector<ChartBody>& bodies) {
    for (const ChartBody& body : bodies) {
        if (body.empty) continue;
        const ListedPoint& point = body.point;
        // As the bodies section writes them: the pada counted from 1.
        SetBody(ColumnName(ChartBodyName(body)), point.position.m_dLongitude, point.rasi,
                g_nakshatraNames[point.nakshatra], point.pada + 1, point.position.m_bRetrograde);
    }
    Set("error", Text(""));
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
            const std::string name = ColumnName(body.at("name").get<std::string>());
            bodyNames[body.at("body").get<int>()] = name;
            if (body.contains("empty")) continue;
            SetBody(name, body.at("longitude").get<double>(), body.at("sign").at("index").get<int>(),
                    body.at("nakshatra").at("name").get_ref<const std::string&>().c_str(),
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
                    Set(bodyName + "_" + names[c], Text(m_signNames.at((*signs)[c].get<std::size_t>())));
            }
        } else if (key == "dasa" && m_dasaAt) {
            for (const Json& period : value.at("periods"))
                Set("dasa_" + std::to_string(period.at("level").get<int>()),
                    Text(period.at("name").get_ref<const std::string&>()));
        } else {
            Set(key, PythonObject(value));
        }
    }
    Set("error", Text(""));
    EndRow();
}

py::dict FrameColumns::Columns() const {
    py::dict columns;
    for (std::size_t c = 0; c < m_names.size(); ++c) columns[py::str(m_names[c])] = m_values[c];
    return columns;
}
