// Tool output decoded as UTF-8 with replacement: the result is always well-formed, text that was
// already well-formed comes back unchanged, and decoding twice changes nothing more.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = sorvane::decodingUtf8Lossily(bytes);
    if (!sorvane::isValidUtf8(text)) std::abort();
    if (sorvane::isValidUtf8(bytes) && text != bytes) std::abort();
    if (sorvane::decodingUtf8Lossily(text) != text) std::abort();
    return 0;
}
