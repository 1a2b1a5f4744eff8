// The container tool's decimal size text ("12.5MB"): reading it never crashes and never gives a
// negative number of bytes.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/DecimalSizeText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<int64_t> bytes = sorvane::parseDockerSize(text);
    if (bytes && *bytes < 0) std::abort();
    return 0;
}
