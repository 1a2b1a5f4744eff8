// A bundle's localized strings file: reading it never crashes, and every key and value of a table
// it accepts is well-formed UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/StringsFile.h"
#include "platform/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto table = sorvane::parseStringsFile(bytes);
    if (!table) return 0;
    for (const auto& [key, value] : *table) {
        if (!sorvane::isValidUtf8(key) || !sorvane::isValidUtf8(value)) std::abort();
    }
    return 0;
}
