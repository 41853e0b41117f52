// kalomithra-serve: the command-line program with the web service, to which `kalomithra serve` hands its
// run.
#include "cli/command_line.h"
#include "cli/serve_http.h"

int main(int argc, char** argv) {
    SetServer(ServeHttp);
    return RunCommandLine(argc, argv);
}
