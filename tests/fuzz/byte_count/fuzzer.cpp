// The byte-count text for any signed 64-bit count: never empty, the sign kept, a known unit last.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ByteCount.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int64_t bytes = input.ConsumeIntegral<int64_t>();
    const std::string text = sorvane::formatByteCount(bytes);
    if (text.empty() || (bytes < 0) != text.starts_with("-")) std::abort();
    bool unitLast = false;
    for (std::string_view unit : {" bytes", " byte", " KB", " MB", " GB", " TB", " PB", " EB"})
        unitLast = unitLast || text.ends_with(unit);
    if (!unitLast) std::abort();
    return 0;
}
