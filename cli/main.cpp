// kalomithra: the command-line program beside the window.
#include "cli/command_line.h"

int main(int argc, char** argv) {
    return RunCommandLine(argc, argv);
}
