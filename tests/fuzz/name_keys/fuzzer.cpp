// The uninstaller's name keys over any bytes (file names need not be UTF-8): every key function
// terminates without crashing, and the normalised name holds none of the characters it removes.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "uninstall/NameKeys.h"

using namespace sorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string normalized = normalizedName(text);
    if (normalized.find_first_of(" -_.") != std::string::npos) std::abort();
    (void)lowerCased(text);
    (void)bundleLastTwoKey(text);
    (void)lettersOnlyName(text);
    (void)strippingTrailingVersion(text);
    if (std::optional<std::string> company = companyComponent(text)) {
        if (company->find_first_of(" -_.") != std::string::npos) std::abort();
    }
    if (std::optional<std::string> base = baseBundleID(text)) {
        if (base->size() >= text.size() || !text.starts_with(*base)) std::abort();
    }
    return 0;
}
