// The extension module of the Python package: the command line run in this process, its report or its
// batch's request taken as the program would write them, and converted to Python objects.
#include <array>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <stdexcept>

#include "cli/batch.h"
#include "cli/batch_workers.h"
#include "cli/cli_errors.h"
#include "cli/command_line.h"
#include "core/data_folder.h"
#include "core/zodiac_names.h"
#include "document/tavro_doc.h"
#include "python/frame_columns.h"
#include "python/json_objects.h"

namespace py = pybind11;

namespace {

// A birth of a frame: name, date, time, zone, place, lon, lat, as the batch's columns hold them.
using BirthRow = std::array<std::string, 7>;

// Runs `kalomithra <arguments>` with `results` taking what it would write; a run that fails raises
// ValueError (bad input) or RuntimeError (a failure while computing) with the run's one-line message.
void Run(const std::vector<std::string>& arguments, RunResults results) {
    std::vector<std::string> texts = {"kalomithra"};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::string message;
    results.message = [&](const std::string& line) { message = line; };
    const int status = RunCommandLine(static_cast<int>(texts.size()), argv.data(), results);
    if (status == kExitBadInput) throw py::value_error(message);
    if (status != kExitSuccess) throw std::runtime_error(message);
}

py::object Answer(const std::vector<std::string>& arguments) {
    py::object answer = py::none();
    RunResults results;
    results.report = [&](Report& report) { answer = PythonObject(report.json); };
    Run(arguments, results);
    return answer;
}

// The signs' whole names, from Aries, as the lines' bodies write them.
std::vector<std::string> SignNames() {
    return {g_signNames, g_signNames + kSignCount};
}

py::dict FrameOfRows(const std::vector<std::string>& arguments, const std::vector<BirthRow>& rows, bool dasaAt) {
    py::dict columns;
    RunResults results;
    results.batch = [&](const BatchRequest& request) {
        FrameColumns frame(dasaAt, SignNames());
        CTavroDoc document;
        // The bodies alone are taken from the chart, without the line's JSON and the body table's texts.
        const bool bodiesOnly = request.chart.sections == std::vector<std::string>{"bodies"};
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const BirthRow& texts = rows[r];
            BatchRow row;
            // The line the row would stand on in a batch's CSV, under its header.
            row.line = static_cast<int>(r) + 2;
            row.name = texts[0];
            row.birth.date = texts[1];
            row.birth.time = texts[2];
            row.birth.zone = texts[3];
            row.birth.place = texts[4];
            row.birth.lon = texts[5];
            row.birth.lat = texts[6];
            if (!bodiesOnly) {
                frame.Add(BatchLine(document, row, request));
                continue;
            }
            std::vector<ChartBody> bodies;
            const Json error = WithBatchBirth(
                document, row, [&] { bodies = ChartBodies(document.m_natalChart, request.chart.allBodies); });
            if (error.is_null())
                frame.AddBodies(bodies);
            else
                frame.AddError(error.at("message").get<std::string>());
        }
        columns = frame.Columns();
    };
    Run(arguments, results);
    return columns;
}

} // namespace

PYBIND11_MODULE(_kalomithra, module) {
    module.doc() = "The command line of Kalomithra Hora run in this process; see the package kalomithra.";
    module.def("answer", &Answer, py::arg("arguments"),
               "The JSON object `kalomithra <arguments> --format json` writes, as Python objects.");
    module.def("frame_columns", &FrameOfRows, py::arg("arguments"), py::arg("rows"), py::arg("dasa_at"),
               "The columns of the lines of `kalomithra batch <arguments>` for the rows (name, date, time, "
               "zone, place, lon, lat), a value a row in order: name to values (longitudes as a float64 array, "
               "padas and flags as an (array, missing mask) pair, other values as a list).");
    module.def("set_installation_folder", &SetInstallationFolder, py::arg("folder"),
               "The folder whose tvcore/ holds the ephemeris, the atlas and the preferences.");
}
