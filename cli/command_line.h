#pragma once
// The command line of `kalomithra`: its subcommands and options, and the exit status of a run
// (0 success, 1 a failure while computing, 2 bad input).
#include <functional>
#include <string>

#include "cli/batch.h"
#include "cli/report.h"

namespace CLI {
class App;
}

// Where a run's results go. Left empty, as the program leaves them: the report written in the run's
// format to standard output or --output, a batch computed and written line by line, a message and the
// notices to standard error. The Python package takes each itself, so that it answers through the same
// options, checks and sections as the program.
struct RunResults {
    std::function<void(Report& report)> report;
    // The batch's request, its options read and checked, in place of running it.
    std::function<void(const BatchRequest& request)> batch;
    // The one-line message of a run that fails, before its exit status is returned.
    std::function<void(const std::string& message)> message;
    // Each notice of the run (a line that tells without stopping it), in place of standard error.
    std::function<void(const std::string& line)> notice;
    // The option table, handed over in place of the help that --help (of the program or of a command)
    // prints from it: the web service makes its endpoints and its description of them from it. Not const,
    // so that the defaults of its options can be read (CLI11 reads them only when asked).
    std::function<void(CLI::App& options)> options;
};

int RunCommandLine(int argc, char** argv, const RunResults& results = {});
