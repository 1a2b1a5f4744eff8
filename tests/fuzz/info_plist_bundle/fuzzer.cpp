// An application bundle whose Info.plist holds anything: opening it, naming it and building its
// installed-application record never crash, and the names fall back as documented.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/AppInfoFetcher.h"
#include "platform/Bundle.h"
#include "support/TestSystem.h"

using namespace sorvane;

namespace {

// Created once and never deleted, so the same sandbox serves every run.
test::TestSystem& fixture() {
    static test::TestSystem* system = new test::TestSystem;
    return *system;
}

// The bundle folder and its Contents/MacOS are made on the first call only; Info.plist is
// rewritten on each run.
const std::string& bundlePath() {
    static const std::string path = [] {
        const std::string bundle = fixture().dir / "Fuzzed Tool.app";
        test::makeDirs(bundle + "/Contents/MacOS");
        return bundle;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = bundlePath();
    // If the file cannot be opened, the previous run's Info.plist stays in place.
    if (FILE* file = std::fopen((path + "/Contents/Info.plist").c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }

    std::optional<Bundle> bundle = Bundle::open(path);
    // The folder always exists, so opening must succeed whatever the plist holds.
    if (!bundle) std::abort();  // the folder is there
    const std::string name = bundle->displayName();
    const std::string identifier = bundle->identifierOrFileName();
    (void)bundle->stringList("CFBundleLocalizations");
    (void)bundle->string("CFBundleExecutable");
    // With no readable info dictionary, both names fall back to the folder name without ".app".
    if (!bundle->hasInfoDictionary() && (name != "Fuzzed Tool" || identifier != "Fuzzed Tool"))
        std::abort();

    // Each run starts with an empty log.
    fixture().log.clear();
    std::optional<InstalledApp> app = AppInfoFetcher(fixture().context()).makeInstalledApp(path);
    // The installed-application record must carry exactly the name and identifier the bundle gave.
    if (!app || app->appName != name || app->bundleIdentifier != identifier) std::abort();
    return 0;
}
