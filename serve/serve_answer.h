#pragma once
// A request answered in a worker process: the command line run with the request's arguments, its output
// (a memory file) the answer's body, byte for byte what `kalomithra` writes for the same arguments.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A descriptor, closed with the last copy of it.
using SharedDescriptor = std::shared_ptr<const int>;
SharedDescriptor ShareDescriptor(int descriptor);

// The most bytes of a body a worker hands the service in its answer's frame, which the service holds whole
// (and may compress); a run's larger output goes as its memory file.
constexpr std::size_t kMostBodyInFrame = 1 << 20;

struct Answer {
    int status = 200; // HTTP: 200, 400 bad input, 500 a failure while computing
    std::string contentType;
    std::string body;
    // A body written by a run past kMostBodyInFrame, in a memory file, in place of `body`: handed from the
    // worker to the service and read from there to the client a piece at a time, never copied whole.
    SharedDescriptor bodyFile;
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
    // What was written to standard output since the last call, into `answer`: its body, which the file
    // then drops, up to kMostBodyInFrame; past that its memory file, standard output then a new one.
    void TakeOutput(Answer& answer);
    // What was written to standard error since the last call, which empties it.
    std::string TakeErrors();

private:
    // Points `target` (standard output or error) at a new memory file.
    static void WriteInto(int target);
};

// `kalomithra <arguments>` (arguments without the program's name) run with its output taken, answered as
// `contentType`. The preferences are process-wide: each run puts the file's and the request's in place.
// A picture is drawn by `kalomithra` beside this program in a process of its own, which hands it on to
// kalomithra-pictures, so that no Qt is loaded here.
Answer RunCommand(RunCapture& capture, const std::vector<std::string>& arguments, const std::string& contentType);
