// Homebrew's cask answers: the outdated list and the cask details are read without crashing, every
// token read keeps the token rule, and every application path read lies in an Applications folder.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "support/TempDir.h"
#include "system/CaskAnswers.h"

using namespace sorvane;

namespace {

// Built once per process: a temporary folder with Applications/Editor.app and
// home/Applications/Viewer.app, whose two roots are passed to the parser and used again for the
// path checks below.
const ApplicationLocations& locations() {
    static const test::TempDir dir;
    static const ApplicationLocations where = [] {
        test::makeDirs(dir / "Applications/Editor.app");
        test::makeDirs(dir / "home/Applications/Viewer.app");
        return ApplicationLocations{dir / "Applications", dir / "home"};
    }();
    return where;
}

// True only for a path strictly below the folder: with folder "/a", "/a/x" passes, while "/a/"
// (size 3, not above 3) and "/a" fail.
bool inside(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() + 1 && path.starts_with(folder + "/");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // The first byte chooses the reader; every remaining byte is the JSON text.
    const bool details = input.ConsumeBool();
    const std::string json = input.ConsumeRemainingBytesAsString();

    if (!details) {
        auto outdated = decodeOutdatedCasks(json);
        // A decode that does not give the update list is allowed and left unchecked.
        if (auto* updates = std::get_if<std::vector<ManagedAppUpdate>>(&outdated)) {
            std::vector<std::string> tokens;
            for (const ManagedAppUpdate& update : *updates) {
                if (!isValidCaskToken(update.token) || update.currentVersion.empty()) std::abort();
                tokens.push_back(update.token);
            }
            (void)upgradeArguments(tokens);
        }
        (void)brewFailureMessage(ToolOutput{json, json, 1});
        return 0;
    }
    // Any token the parser hands back must be one of these four.
    const std::set<std::string> requested{"editor", "viewer", "font-x", "fuzz"};
    auto info = parseCaskInfo(json, requested, locations());
    // A refusal to parse is allowed.
    if (!info) return 0;
    for (const auto& [token, cask] : *info) {
        if (!requested.count(token)) std::abort();
        for (const std::string& path : cask.applicationPaths) {
            // Each application path must lie inside the system Applications folder or the home
            // one.
            if (!inside(path, locations().applications) &&
                !inside(path, locations().home + "/Applications"))
                std::abort();
        }
    }
    return 0;
}
