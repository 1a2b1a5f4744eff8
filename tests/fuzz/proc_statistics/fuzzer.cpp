// The kernel's processor and memory counters (/proc/stat, /proc/meminfo): reading them never
// crashes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "system/ProcStatistics.h"

using namespace sorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)parseProcessorTicks(text);
    (void)parseMemoryInUse(text);
    return 0;
}
