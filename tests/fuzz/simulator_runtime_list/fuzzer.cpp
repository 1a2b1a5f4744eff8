// The simulator tool's runtime listing (JSON): reading it never crashes, the list comes sorted
// largest first, and only runtimes with a size become items.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "core/SimulatorRuntimeSupport.h"

using namespace sorvane;
namespace srs = SimulatorRuntimeSupport;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)srs::parseInternetDateTime(text);
    std::optional<std::vector<srs::RuntimeInfo>> runtimes = srs::parseRuntimeList(text);
    if (!runtimes) return 0;
    for (size_t i = 1; i < runtimes->size(); ++i)
        if ((*runtimes)[i - 1].sizeBytes < (*runtimes)[i].sizeBytes) std::abort();
    size_t sized = 0;
    for (const srs::RuntimeInfo& runtime : *runtimes) sized += runtime.sizeBytes > 0;
    const std::vector<CleanableItem> items = srs::cleanableItems(*runtimes);
    if (items.size() != sized) std::abort();
    for (const CleanableItem& item : items)
        if (item.size <= 0 || item.isSelected || !item.path.starts_with("simctl-runtime:"))
            std::abort();
    return 0;
}
