// GTK's settings file as found in a user's or the system's configuration: reading it never
// crashes, and what the window takes from it keeps the promises of the desktop's settings.
#include <cstdint>
#include <string_view>

#include "fuzz/DesktopSettingsPromises.h"
#include "platform/GtkSettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sorvane::fuzz::requireDesktopSettingsPromises(
        sorvane::parseGtkSettingsFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
