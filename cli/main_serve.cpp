// kalomithra-serve: the command-line program with the web service, to which `kalomithra serve` hands its
// run.
#include "cli/command_line.h"
#include "cli/serve_http.h"
#include "core/inherited_descriptors.h"

int main(int argc, char** argv) {
    TakeInheritedDescriptors();
    SetServer(ServeHttp);
    return RunCommandLine(argc, argv);
}
