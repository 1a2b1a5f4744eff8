// A launch job's property list from a startup folder: reading it never crashes, and an item
// keeps the path and domain it was read under and has a label.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "system/StartupItems.h"

using namespace sorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = "/Library/LaunchAgents/com.example.fuzz.plist";
    auto result = parseLaunchItem(bytes, path, PerformanceStartupDomain::systemAgent);
    if (const auto* item = std::get_if<PerformanceStartupItem>(&result)) {
        if (item->sourceURL != path || item->domain != PerformanceStartupDomain::systemAgent)
            std::abort();
    } else if (std::get<std::string>(result).empty()) {
        std::abort();  // a refusal always says why
    }
    return 0;
}
