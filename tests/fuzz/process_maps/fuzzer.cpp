// The kernel's list of a process's mappings (/proc/<pid>/maps): reading it never crashes, and
// every identity it yields comes from a whole line.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/FilesInUse.h"

using namespace sorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DeviceInodeSet found;
    addMappedFiles(text, found);
    if (text.find('\n') == std::string_view::npos && !found.empty()) std::abort();
    return 0;
}
