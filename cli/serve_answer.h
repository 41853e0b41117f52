#pragma once
// A request answered in a worker process: the command line run with the request's arguments, its output
// taken whole as the answer's body, byte for byte what `kalomithra` writes for the same arguments.
#include <string>
#include <vector>

struct Answer {
    int status = 200; // HTTP: 200, 400 bad input, 500 a failure while computing
    std::string contentType;
    std::string body;
    std::vector<std::string> notices; // what the run said on standard error besides a failure
};

// The answer of a failed request: `status` with the error document of `message`.
Answer ErrorAnswer(int status, const std::string& message);

// Captures the process's standard output and error for the runs of RunCommand: made once in a worker,
// which writes nothing else there.
class RunCapture {
public:
    RunCapture();
    RunCapture(const RunCapture&) = delete;
    RunCapture& operator=(const RunCapture&) = delete;
    // Everything written to standard output / error since the last call, which empties them.
    std::string TakeOutput();
    std::string TakeErrors();
};

// `kalomithra <arguments>` (arguments without the program's name) run with its output taken, answered as
// `contentType`. The preferences are process-wide: each run puts the file's and the request's in place.
// A picture is drawn by `kalomithra` beside this program in a process of its own, which hands it on to
// kalomithra-pictures, so that no Qt is loaded here.
Answer RunCommand(RunCapture& capture, const std::vector<std::string>& arguments, const std::string& contentType);
