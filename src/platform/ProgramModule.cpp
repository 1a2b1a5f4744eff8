/*
 * Loads a program module lazily. Whichever of table() or failure() is called first runs load()
 * once, and every later call returns the stored table_ or failure_. load() accepts the entry's
 * table only when its first int equals version_; otherwise it keeps the reason and logs it.
 */
#include "platform/ProgramModule.h"

#include <dlfcn.h>

#include "platform/ProgramFiles.h"

namespace sorvane {

ProgramModuleHandle::ProgramModuleHandle(std::string fileName, const char* entry, int version,
                                         LogSink* log)
    : fileName_(std::move(fileName)), entry_(entry), version_(version), log_(log) {}

const void* ProgramModuleHandle::table() const {
    std::call_once(loaded_, [this] { load(); });
    return table_;
}

const std::string& ProgramModuleHandle::failure() const {
    std::call_once(loaded_, [this] { load(); });
    return failure_;
}

void ProgramModuleHandle::load() const {
    const std::string path = programModulePath(fileName_);
    // Every symbol bound now: a module of another build fails here, not half-way through a run.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entry = const void* (*)();
    auto entry = reinterpret_cast<Entry>(module ? ::dlsym(module, entry_) : nullptr);
    if (!entry) {
        // dlerror gives the loader's reason for a failed dlopen or dlsym; without one, the missing
        // entry is named.
        const char* reason = ::dlerror();
        failure_ = reason ? reason : path + ": no " + entry_;
    } else if (const void* table = entry(); !table || *static_cast<const int*>(table) != version_) {
        // Reached for a null table or a mismatch, such as a table starting with 3 checked against
        // version_ 4.
        failure_ = path + " belongs to another build of the program";
    } else {
        table_ = table;
        return;
    }
    if (log_)
        log_->log("A module of the program cannot be loaded: " + failure_, LogLevel::error,
                  "ProgramModule");
}

}  // namespace sorvane
