// The settings file as found on disk: reading it never crashes, and the first write either sets an
// unreadable file aside unchanged or keeps every entry of a readable one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"
#include "support/TempDir.h"

using namespace sorvane;

namespace {

const test::TempDir& folder() {
    static const test::TempDir dir;
    return dir;
}

std::string readAll(const std::string& path) {
    std::string out;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, n);
        std::fclose(file);
    }
    return out;
}

// Values compared through their XML form: NaN stays equal to itself there.
std::optional<std::string> xmlOf(const std::optional<PlistValue>& value) {
    if (!value) return std::nullopt;
    return serializePropertyListXml(*value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = folder() / "settings.plist";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::remove((path + ".corrupt").c_str());
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    PlistFileDefaults defaults(path, [](const std::string&) {});
    // Reads of every type, under keys the seeds use.
    (void)defaults.boolean("Sorvane.OnboardingComplete");
    (void)defaults.integer("settings.cleaning.largeFileThresholdMB");
    (void)defaults.real("ratio");
    (void)defaults.string("settings.general.appearance");
    (void)defaults.stringList("settings.cleaning.excludedPaths");
    (void)defaults.data("Sorvane.ScheduleConfig");
    (void)defaults.date("Sorvane.LastScanDate");

    const std::optional<PlistValue> parsed = parsePropertyList(bytes);
    const PlistDict* entries = parsed ? parsed->asDict() : nullptr;
    defaults.set("fuzz.written", PlistValue(true));
    if (!defaults.lastWriteError().empty()) std::abort();

    PlistFileDefaults reread(path, [](const std::string&) { std::abort(); });
    if (reread.boolean("fuzz.written").valueOr(false) != true) std::abort();
    if (!entries) {
        if (readAll(path + ".corrupt") != bytes) std::abort();
        return 0;
    }
    for (const PlistEntry& entry : *entries) {
        if (entry.key == "fuzz.written") continue;
        if (xmlOf(reread.object(entry.key)) != xmlOf(*parsed->find(entry.key))) std::abort();
    }
    return 0;
}
