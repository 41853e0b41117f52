// kalomithra-pictures: the command-line program with the window's drawing, which draws the pictures that
// `kalomithra` hands it (`picture`, `batch --pictures`).
#include "cli/command_line.h"
#include "cli/picture_command.h"
#include "core/inherited_descriptors.h"

int main(int argc, char** argv) {
    TakeInheritedDescriptors();
    PreparePictureDrawing();
    SetPictureDrawer(DrawPictureFile);
    const int status = RunCommandLine(argc, argv);
    ClosePictureDrawing();
    return status;
}
