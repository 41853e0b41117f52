#include "display/svg_drawing.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

#include "core/data_folder.h"

namespace {

// Loaded once and kept: a run that writes one SVG drawing often writes more. The C library's loader
// rather than QLibrary, whose message would name the last of the other file names it tries.
SvgModuleFunction* LoadSvgModule() {
    const std::string path = ModuleFolder() + "/" + kSvgModuleFile;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* function = module ? ::dlsym(module, kSvgModuleFunction) : nullptr;
    if (!function) throw std::runtime_error(std::string("SVG drawings cannot be written: ") + ::dlerror());
    return reinterpret_cast<SvgModuleFunction*>(function);
}

} // namespace

void PaintSvgDrawing(QIODevice& device, QSize size, int dotsPerInch, SvgSizeUnit unit,
                     const PicturePainting& paint) {
    static SvgModuleFunction* const function = LoadSvgModule();
    function(&device, size, dotsPerInch, unit, &paint);
}
