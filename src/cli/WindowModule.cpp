#include "cli/WindowModule.h"

#include "platform/ProgramFiles.h"

namespace sorvane {

const WindowModule* loadWindowModule(std::string& error) {
    using Entry = const WindowModule* (*)();
    auto entry =
        reinterpret_cast<Entry>(loadProgramModule(kWindowModuleFile, kWindowModuleEntry, &error));
    if (!entry) return nullptr;
    const WindowModule* module = entry();
    if (!module || module->version != WindowModule::kVersion) {
        error = programModulePath(kWindowModuleFile) + " belongs to another build of the program";
        return nullptr;
    }
    return module;
}

}  // namespace sorvane
