// The purgeable-space scan on any answers of the snapshot tool and the volume tool: nothing
// crashes, every snapshot item is a Time Machine line of the snapshot tool's answer with a size
// from the volume listing, and the snapshots never count towards the category's total.
// Input: the snapshot tool's output (up to a lone backslash), then the volume tool's; the last
// byte picks how each tool ends.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/ScanEngine.h"
#include "support/TestSystem.h"

using namespace sorvane;
using test::ScriptedProcessRunner;

namespace {

ProcessResult ending(uint8_t choice, std::string output) {
    switch (choice % 4) {
        case 0:
            return ScriptedProcessRunner::exited(0, std::move(output));
        case 1:
            return ScriptedProcessRunner::exited(3, std::move(output), "noise");
        case 2:
            return ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::failedToStart);
        default:
            return ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::cancelled);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static test::TestSystem* system = [] {
        auto* made = new test::TestSystem;
        made->sandboxPaths();
        return made;
    }();
    FuzzedDataProvider input(data, size);
    const uint8_t choice = input.ConsumeIntegral<uint8_t>();
    const std::string snapshots = input.ConsumeRandomLengthString();
    const std::string listing = input.ConsumeRemainingBytesAsString();

    system->processes.reset();
    system->log.clear();
    const DeveloperToolPaths& tools = system->paths.developerTools;
    system->processes.answer(tools.tmutil, ending(choice, snapshots));
    system->processes.answer(tools.diskutil, ending(choice >> 2, listing));

    ScanEngine engine(system->context());
    const CategoryResult result = engine.scan(CleaningCategory::purgeableSpace);
    if (result.totalSize != 0) std::abort();  // no purgeable figure on this system
    for (const CleanableItem& item : result.items) {
        if (item.size <= 0 || item.path.empty() || item.path.find('\n') != std::string::npos ||
            item.path.find("TimeMachine") == std::string::npos ||
            snapshots.find(item.path) == std::string::npos ||
            item.name != "TM Snapshot: " + item.path)
            std::abort();
    }
    return 0;
}
