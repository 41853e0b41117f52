// The extension module of the Python package: the command line run in this process, its report or its
// batch's request taken as the program would write them, and converted to Python objects.
#include <algorithm>
#include <optional>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_set>
#include <variant>

#include "cli/batch.h"
#include "cli/batch_workers.h"
#include "cli/cli_errors.h"
#include "cli/command_line.h"
#include "cli/option_table.h"
#include "cli/place_lookup.h"
#include "core/data_folder.h"
#include "core/program_files.h"
#include "core/zodiac_names.h"
#include "document/tavro_doc.h"
#include "python/frame_columns.h"
#include "python/json_objects.h"
#include "settings/preference_engine.h"
#include "settings/preference_keys.h"

namespace py = pybind11;

namespace {

// The batch's columns of a birth, in the order the frame hands them over.
constexpr const char* kBirthColumns[] = {"date", "time", "zone", "place", "lon", "lat"};
constexpr std::size_t kBirthColumnCount = std::size(kBirthColumns);
// A cell's text is quoted in a message up to this many characters, as the command line quotes it.
constexpr std::size_t kQuotedCharacters = 100;

// A text made Python's, its bytes that are not UTF-8 replaced (a notice may quote a file's name).
py::str PythonText(const std::string& text) {
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace"));
}

// The distinct notices of a run in their order, each once.
class Notices {
public:
    void Add(const std::string& line) {
        if (m_seen.insert(line).second) m_lines.append(PythonText(line));
    }
    const py::list& Lines() const { return m_lines; }

private:
    std::unordered_set<std::string> m_seen;
    py::list m_lines;
};

// The package's calls, one at a time: each puts in place its preferences, which are process-wide. A call
// from another thread waits for the running one, the GIL let go meanwhile (the running call may be in
// Python code, a __del__, that let it go). One made from the same thread while a call runs there (a
// signal handler run between two rows, a __del__, a callback) would change the preferences under the
// running call: it is refused.
class OneCallAtATime {
public:
    OneCallAtATime() {
        // Read and written with the GIL held.
        if (s_runningIn == std::this_thread::get_id())
            throw std::runtime_error(
                "kalomithra: a call was made while another call of the package was running in the same thread "
                "(from a signal handler, a __del__ method or a callback); it is refused, so that the running "
                "call keeps its own preferences: make it after that call returns");
        if (!s_lock.try_lock()) {
            const py::gil_scoped_release released;
            s_lock.lock();
        }
        s_runningIn = std::this_thread::get_id();
    }
    ~OneCallAtATime() {
        s_runningIn = {};
        s_lock.unlock();
    }
    OneCallAtATime(const OneCallAtATime&) = delete;
    OneCallAtATime& operator=(const OneCallAtATime&) = delete;

private:
    static inline std::mutex s_lock;
    static inline std::thread::id s_runningIn;
};

// Runs `kalomithra <arguments>` with `results` taking what it would write and `notices` its notices; a
// run that fails raises ValueError (bad input) or RuntimeError (a failure while computing) with the
// run's one-line message; a place not found, a ValueError whose `suggestions` lists the forms of the
// places spelled nearest (empty where there are none). The files it opens are close-on-exec, and no
// output of the package's.
void Run(const std::vector<std::string>& arguments, RunResults results, Notices& notices) {
    const OneCallAtATime alone;
    const CloseOnExecOpenedMeanwhile marked;
    std::vector<std::string> texts = {"kalomithra"};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::string message;
    results.message = [&](const std::string& line) { message = line; };
    results.notice = [&](const std::string& line) { notices.Add(line); };
    const int status = RunCommandLine(static_cast<int>(texts.size()), argv.data(), results);
    if (status == kExitBadInput) {
        py::object error = py::reinterpret_steal<py::object>(PyObject_CallOneArg(PyExc_ValueError, PythonText(message).ptr()));
        if (!error) throw py::error_already_set();
        py::list suggestions;
        for (const std::string& form : SuggestedPlacesOf(message)) suggestions.append(PythonText(form));
        error.attr("suggestions") = suggestions;
        PyErr_SetObject(PyExc_ValueError, error.ptr());
        throw py::error_already_set();
    }
    if (status != kExitSuccess) throw std::runtime_error(message);
}

py::tuple Answer(const std::vector<std::string>& arguments) {
    py::object answer = py::none();
    RunResults results;
    results.report = [&](Report& report) { answer = PythonObject(report.json); };
    Notices notices;
    Run(arguments, results, notices);
    return py::make_tuple(answer, notices.Lines());
}

// The preferences a batch of `arguments` computes with (the preference file in force, or --ini, with
// each --set over it), as the text of a preference file that puts them all in place; the keys the
// program works out afresh at every start are left out.
std::string PreferencesText(const std::vector<std::string>& arguments) {
    std::string text;
    RunResults results;
    results.batch = [&](const BatchRequest&) {
        std::vector<PreferenceKey> keys;
        for (const PreferenceKey& key : PreferenceKeys())
            if (!std::holds_alternative<WriteOnlyTextBinding>(key.binding)) keys.push_back(key);
        const PreferenceSection windowSizes[] = {PreferenceSection::kWindowSizes};
        text = FormatPreferences(keys, windowSizes);
    };
    Notices notices;
    Run(arguments, results, notices);
    return text;
}

// The signs' whole names, from Aries, as the lines' bodies write them.
std::vector<std::string> SignNames() {
    return {g_signNames, g_signNames + kSignCount};
}

// A cell as Python's repr writes it, cut to kQuotedCharacters with its length said: a message quotes it.
std::string Quoted(py::handle cell) {
    const py::str shown = py::repr(cell);
    const std::size_t length = py::len(cell);
    if (py::len(shown) <= kQuotedCharacters + 2) return shown.cast<std::string>();
    const py::str cut = shown[py::slice(0, static_cast<py::ssize_t>(kQuotedCharacters), 1)];
    return cut.cast<std::string>() + "... (" + std::to_string(length) + " characters)";
}

// A cell's text as UTF-8 into `text`; else what is wrong with it: a lone surrogate (text decoded with
// surrogateescape holds one for each byte that was not UTF-8), or a NUL, where the C library would end
// the text and read another place.
std::string ReadCell(py::handle cell, std::string& text) {
    text.clear();
    if (cell.is_none()) return {};
    const py::str string = PyUnicode_Check(cell.ptr()) ? py::reinterpret_borrow<py::str>(cell) : py::str(cell);
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(string.ptr(), &size);
    if (!utf8) {
        PyErr_Clear();
        return Quoted(string) + " holds a lone surrogate (a byte that was not UTF-8, decoded with surrogateescape); "
                                "expected UTF-8 text";
    }
    text.assign(utf8, static_cast<std::size_t>(size));
    if (text.find('\0') != std::string::npos)
        return Quoted(string) + " holds a NUL character; expected text without one";
    return {};
}

// The row's birth from its cells, or the first cell at fault (`faults`, the row's fault from Python
// where it found one: a date that holds a time as well as the time column).
BatchRow RowOf(const std::vector<py::object>& cells, const py::dict& faults, std::size_t r) {
    BatchRow row;
    // The line the row would stand on in a batch's CSV, under its header.
    row.line = static_cast<int>(r) + 2;
    const py::int_ index(r);
    if (faults.contains(index)) {
        const auto fault = faults[index].cast<std::pair<std::string, std::string>>();
        row.faultField = fault.first;
        row.fault = fault.second;
        return row;
    }
    std::string* fields[] = {&row.birth.date, &row.birth.time, &row.birth.zone,
                             &row.birth.place, &row.birth.lon, &row.birth.lat};
    for (std::size_t c = 0; c < kBirthColumnCount; ++c) {
        if (cells[c].is_none()) continue;
        const py::handle cell = PyList_GET_ITEM(cells[c].ptr(), static_cast<Py_ssize_t>(r));
        if (std::string fault = ReadCell(cell, *fields[c]); !fault.empty()) {
            row.faultField = kBirthColumns[c];
            row.fault = std::move(fault);
            return row;
        }
    }
    return row;
}

// The frame's columns of the rows (`cells`: a list of texts or None for each of kBirthColumns, or None
// where the births lack the column) and the distinct notices. Signals are looked at between rows:
// Ctrl+C raises KeyboardInterrupt at once, the preferences left in place for the next call.
py::tuple FrameOfRows(const std::vector<std::string>& arguments, const std::vector<py::object>& cells,
                      const py::dict& faults, std::size_t rows, bool dasaAt) {
    if (cells.size() != kBirthColumnCount ||
        std::any_of(cells.begin(), cells.end(), [rows](const py::object& column) {
            return !column.is_none() && (!PyList_Check(column.ptr()) || py::len(column) != rows);
        }))
        throw py::value_error("frame_columns: expected a list of a text a row, or None, for each birth column");
    py::dict values;
    std::optional<py::error_already_set> signal;
    RunResults results;
    results.batch = [&](const BatchRequest& request) {
        FrameColumns frame(rows, dasaAt, SignNames());
        CTavroDoc document;
        // The bodies alone are taken from the chart, without the line's JSON and the body table's texts.
        const bool bodiesOnly = request.chart.sections == std::vector<std::string>{"bodies"};
        for (std::size_t r = 0; r < rows; ++r) {
            if (PyErr_CheckSignals() != 0) {
                signal.emplace();
                return;
            }
            const BatchRow row = RowOf(cells, faults, r);
            if (!bodiesOnly) {
                frame.Add(BatchLine(document, row, request));
                continue;
            }
            std::vector<ChartBody> bodies;
            const Json error = WithBatchBirth(
                document, row, [&] { bodies = ChartBodies(document.m_natalChart, request.chart.allBodies); });
            if (error.is_null())
                frame.AddBodies(document.m_natalChart, bodies);
            else
                frame.AddError(error.at("message").get<std::string>());
        }
        values = frame.TakeColumns();
    };
    Notices notices;
    Run(arguments, results, notices);
    if (signal) throw *signal;
    return py::make_tuple(values, notices.Lines());
}

// The command line's commands, each with its options as dicts (name, form, flag, positional,
// names_machine_path, help), in the order its help lists them: what the functions' signatures are made of.
py::dict OptionTable() {
    const OneCallAtATime alone;
    py::dict table;
    for (const CommandOptions& command : ReadCommandOptions()) {
        py::list options;
        for (const CommandOption& option : command.options) {
            py::dict read;
            read["name"] = option.name;
            read["form"] = option.form;
            read["flag"] = option.flag;
            read["positional"] = option.positional;
            read["names_machine_path"] = option.namesMachinePath;
            read["help"] = option.help;
            options.append(read);
        }
        table[py::str(command.command)] = options;
    }
    return table;
}

} // namespace

PYBIND11_MODULE(_kalomithra, module) {
    module.doc() = "The command line of Kalomithra Hora run in this process; see the package kalomithra.";
    module.attr("__version__") = KH_VERSION;
    module.def("answer", &Answer, py::arg("arguments"),
               "The JSON object `kalomithra <arguments> --format json` writes, as Python objects, and the "
               "run's distinct notices.");
    module.def("frame_columns", &FrameOfRows, py::arg("arguments"), py::arg("cells"), py::arg("faults"),
               py::arg("rows"), py::arg("dasa_at"),
               "The columns of the lines of `kalomithra batch <arguments>` for the rows (`cells`: texts of "
               "date, time, zone, place, lon, lat, or None for a column the births lack; `faults`: row to "
               "(column, message) for rows already found bad), a value a row in order: name to values "
               "(see FrameColumns::TakeColumns), and the distinct notices.");
    module.def("preferences", &PreferencesText, py::arg("arguments"),
               "The text of a preference file that puts in place the preferences `kalomithra batch "
               "<arguments>` computes with.");
    module.def("option_table", &OptionTable,
               "Each command of the command line (`chart`, ...) with its options, in the order its help lists "
               "them: dicts of name, form (as the help writes the value: DATE, N, LIST), flag, positional, "
               "names_machine_path (a file or folder) and help.");
    module.def("set_installation_folder", &SetInstallationFolder, py::arg("folder"),
               "The installation's prefix (its share/kalomithra-hora holds the ephemeris link and the atlas) "
               "or the build folder (its tvcore/).");
}
