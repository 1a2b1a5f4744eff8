// The X settings table a settings manager publishes: parsing it never reads past its end, and what
// the window takes from a table it accepts keeps the promises of the desktop's settings.
#include <cstdint>
#include <span>

#include "fuzz/DesktopSettingsPromises.h"
#include "platform/XSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = sorvane::parseXSettings(std::span<const uint8_t>(data, size));
    if (table) sorvane::fuzz::requireDesktopSettingsPromises(sorvane::desktopSettingsFrom(*table));
    return 0;
}
