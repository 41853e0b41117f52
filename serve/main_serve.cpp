// kalomithra-serve: the command-line program with the web service, to which `kalomithra serve` hands its
// run.
#include "cli/command_line.h"
#include "core/inherited_descriptors.h"
#include "serve/serve_http.h"

int main(int argc, char** argv) {
    TakeInheritedDescriptors();
    SetServer(ServeHttp);
    return RunCommandLine(argc, argv);
}
