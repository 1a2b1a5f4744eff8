#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace sorvane {

// Where this program's own files are. A program run from its build tree uses the files built with
// it; any other (an installed one) only ever the installed files, whatever exists elsewhere. Both
// places are fixed when the program is built: nothing in the environment moves them, since the
// privileged helper's installed path is what the administrator rights are granted to.

// Whether the running executable (links resolved) lies in the build tree it was built in.
bool runsFromBuildTree();

// The path of the module `fileName` of this program: the build tree's module folder for a program
// run from there, else the installed library folder of the program.
std::string programModulePath(std::string_view fileName);

// Loads the module `fileName` (programModulePath) and returns its function `entry`; null, with
// the reason in `error` when given, when either cannot be found. A loaded module stays for the
// life of the process. Thread safety: may be called from any thread.
void* loadProgramModule(std::string_view fileName, const char* entry, std::string* error = nullptr);

// Loads the module `fileName` and returns the function table its function `entry` returns: a
// standard-layout struct whose first member is `int version`, checked against Table::kVersion,
// since both sides are built together and a module of another build must not be called. The
// entry, `const void* entry()`, returns its table untyped, so that the version is read the same
// way whatever table another build has. Null, with the reason in `error` when given, when the
// module, its entry or a table of this build cannot be had.
template <typename Table>
const Table* loadProgramModuleTable(std::string_view fileName, const char* entry,
                                    std::string* error = nullptr) {
    static_assert(std::is_standard_layout_v<Table> && offsetof(Table, version) == 0);
    using Entry = const void* (*)();
    auto function = reinterpret_cast<Entry>(loadProgramModule(fileName, entry, error));
    const void* table = function ? function() : nullptr;
    if (function && (!table || *static_cast<const int*>(table) != Table::kVersion)) {
        if (error)
            *error = programModulePath(fileName) + " belongs to another build of the program";
        return nullptr;
    }
    return static_cast<const Table*>(table);
}

}  // namespace sorvane
