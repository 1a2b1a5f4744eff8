// The cache scans' tool answers: Homebrew's cache folder, the JavaScript package managers' cache
// folders and the container engine's reclaimable sizes. Whatever a tool prints, nothing crashes,
// only folders inside the trusted cache roots are measured, and the prune item has a size.
// Input: the tool's output; the last byte picks the category, the one before it how the tool ends.
// A package manager's answer that begins with "~" has it replaced by the sandbox's home, so that
// seeds can name the trusted folders (Homebrew expands "~" itself).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/NodeCacheScanner.h"
#include "core/ScanEngine.h"
#include "platform/Paths.h"
#include "support/TestSystem.h"

using namespace sorvane;
using test::ScriptedProcessRunner;

namespace {

// A sandboxed system where every tool exists and every trusted cache folder holds a file.
test::TestSystem& fixture() {
    static test::TestSystem* system = [] {
        auto* made = new test::TestSystem;
        made->sandboxPaths();
        const CacheToolPaths& tools = made->paths.cacheTools;
        test::writeExecutable(tools.brewExecutables.front(), "");
        test::writeExecutable(tools.dockerExecutables.front(), "");
        for (const char* name : {"npm", "yarn", "pnpm"})
            test::writeExecutable(tools.nodeToolFolders.front() + "/" + name, "");
        const std::string home = made->home();
        std::vector<std::string> folders = {home + "/Library/Caches/Homebrew/downloads",
                                            tools.brewCacheRoots.front() + "/Homebrew"};
        for (auto manager : {NodeCacheManager::npm, NodeCacheManager::yarn, NodeCacheManager::pnpm})
            for (const std::string& path : defaultCachePaths(manager, home))
                folders.push_back(path + "/v1");
        for (const std::string& folder : folders) test::writeFileOfSize(folder + "/data", 100);
        return made;
    }();
    return *system;
}

ProcessResult ending(uint8_t choice, std::string output) {
    switch (choice % 4) {
        case 0:
            return ScriptedProcessRunner::exited(0, std::move(output));
        case 1:
            return ScriptedProcessRunner::exited(1, std::move(output), "noise");
        case 2:
            return ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::failedToStart);
        default:
            return ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::timedOut);
    }
}

bool insideAny(const std::string& path, const std::vector<std::string>& roots) {
    return isPathEqualOrBelowAny(path, roots);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    test::TestSystem& system = fixture();
    FuzzedDataProvider input(data, size);
    const uint8_t which = input.ConsumeIntegral<uint8_t>();
    const uint8_t end = input.ConsumeIntegral<uint8_t>();
    std::string output = input.ConsumeRemainingBytesAsString();
    if (which % 3 == 1 && output.starts_with('~')) output.replace(0, 1, system.home());

    system.processes.reset();
    system.log.clear();
    const CacheToolPaths& tools = system.paths.cacheTools;
    const std::string home = system.home();
    for (const std::string& tool :
         {tools.brewExecutables.front(), tools.dockerExecutables.front(),
          tools.nodeToolFolders.front() + "/npm", tools.nodeToolFolders.front() + "/yarn",
          tools.nodeToolFolders.front() + "/pnpm"})
        system.processes.answer(tool, ending(end, output));

    ScanEngine engine(system.context());
    switch (which % 3) {
        case 0: {
            std::vector<std::string> roots = {home + "/Library/Caches/Homebrew"};
            roots.insert(roots.end(), tools.brewCacheRoots.begin(), tools.brewCacheRoots.end());
            for (const CleanableItem& item : engine.scan(CleaningCategory::brewCache).items)
                if (!insideAny(item.path, roots)) std::abort();
            break;
        }
        case 1: {
            std::vector<std::string> roots;
            for (auto manager :
                 {NodeCacheManager::npm, NodeCacheManager::yarn, NodeCacheManager::pnpm})
                for (const std::string& path : defaultCachePaths(manager, home))
                    roots.push_back(path);
            for (const CleanableItem& item : engine.scan(CleaningCategory::nodeCache).items)
                if (!insideAny(item.path, roots)) std::abort();
            break;
        }
        default:
            for (const CleanableItem& item : engine.scan(CleaningCategory::dockerCache).items)
                if (item.path.empty() ? item.size <= 0 : !item.path.starts_with(home + "/"))
                    std::abort();
            break;
    }
    return 0;
}
