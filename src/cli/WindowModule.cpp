/*
 * Loads the window module's entry table by its fixed file and entry names, filling error on
 * failure.
 */
#include "cli/WindowModule.h"

#include "platform/ProgramFiles.h"

namespace sorvane {

const WindowModule* loadWindowModule(std::string& error) {
    return loadProgramModuleTable<WindowModule>(kWindowModuleFile, kWindowModuleEntry, &error);
}

}  // namespace sorvane
