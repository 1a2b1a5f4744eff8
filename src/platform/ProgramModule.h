#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <type_traits>

#include "platform/LogSink.h"

namespace sorvane {

// The untyped part of ProgramModule below.
class ProgramModuleHandle {
public:
    ProgramModuleHandle(std::string fileName, const char* entry, int version, LogSink* log);

    // The table, loaded on the first call of either; none when it cannot be had.
    const void* table() const;
    // Why table() gives none; empty when it gives one.
    const std::string& failure() const;

private:
    void load() const;

    std::string fileName_;
    const char* entry_;
    int version_;
    LogSink* log_;
    mutable std::once_flag loaded_;
    mutable const void* table_ = nullptr;
    mutable std::string failure_;
};

// One of this program's own modules (ProgramFiles.h) as its user holds it: the first call loads
// the module and reads its function table; every later call answers at once with the same table,
// or with none and the same reason. The reason (the loader's own, naming the module's path) is
// kept for the holder to pass on, and written once to the log when one is given. A loaded module
// stays for the life of the process.
//
// The table is what the module's entry, `const void* entry()`, returns: a standard-layout struct
// whose first member is `int version`, checked against Table::kVersion, since both sides are built
// together and a module of another build must not be called.
// Thread safety: any thread; the module is loaded once. The log must outlive the handle.
template <typename Table>
class ProgramModule {
public:
    ProgramModule(std::string fileName, const char* entry, LogSink* log = nullptr)
        : handle_(std::move(fileName), entry, Table::kVersion, log) {
        static_assert(std::is_standard_layout_v<Table> && offsetof(Table, version) == 0);
    }

    const Table* table() const { return static_cast<const Table*>(handle_.table()); }
    const std::string& failure() const { return handle_.failure(); }

private:
    ProgramModuleHandle handle_;
};

}  // namespace sorvane
