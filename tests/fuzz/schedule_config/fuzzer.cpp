// The stored schedule settings (JSON): decoding never crashes, and a decoded record encodes to
// JSON that decodes to the same record.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/ScheduleConfig.h"

using sorvane::ScheduleConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<ScheduleConfig> config = ScheduleConfig::decodeJson(text);
    if (!config) return 0;
    const std::string json = config->encodeJson();
    std::optional<ScheduleConfig> again = ScheduleConfig::decodeJson(json);
    if (!again || again->encodeJson() != json) std::abort();
    return 0;
}
