// kalomithra: the command-line program beside the window.
#include "cli/command_line.h"
#include "core/inherited_descriptors.h"

int main(int argc, char** argv) {
    TakeInheritedDescriptors();
    return RunCommandLine(argc, argv);
}
