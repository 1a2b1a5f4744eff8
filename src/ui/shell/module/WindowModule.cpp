// The entry of the window module: the only symbol the module exports.

#include "cli/WindowModule.h"
#include "ui/shell/WindowApplication.h"

extern "C" __attribute__((visibility("default"))) const void* sorvane_window_module() {
    static constexpr sorvane::WindowModule module{sorvane::WindowModule::kVersion,
                                                  &sorvane::ui::runWindowApplication};
    return &module;
}
