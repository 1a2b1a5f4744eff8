// An application's desktop entry and its Exec value: reading them never crashes, and every
// argument read back, once written as an Exec value by the program's own writer, reads back the
// same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/AutostartEntry.h"
#include "platform/DesktopApplications.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto entry = sorvane::parseDesktopEntry(bytes);
    if (!entry) return 0;
    const auto arguments = sorvane::execArguments(entry->exec);
    if (!arguments) return 0;
    for (const std::string& argument : *arguments) {
        const auto written = sorvane::autostartEntry(argument);
        if (!written) continue;  // not writable there at all (empty, control characters)
        const auto reread = sorvane::parseDesktopEntry(*written);
        if (!reread) std::abort();
        const auto again = sorvane::execArguments(reread->exec);
        // A path with "%" is started through env (autostart loaders look it up before expanding).
        const size_t size = argument.find('%') == std::string::npos ? 1 : 2;
        if (!again || again->size() != size || again->back() != argument) std::abort();
    }
    return 0;
}
