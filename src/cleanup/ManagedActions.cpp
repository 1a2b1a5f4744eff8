/*
 * Runs the three tool-driven cleanups and turns every tool result into an ActionOutcome. Each
 * action finds or checks its input, runs its tool to completion with toEnd's launch settings, and
 * then sorts out failure to start, nonzero exit and output. The docker prune reads the reclaimed
 * size from standard output, the purge measures free space before and after, and the simulator
 * deletion reports the size it was given. Log lines carry the LogSource names.
 */
#include "cleanup/ManagedActions.h"

#include "core/ExternalTool.h"
#include "core/SimulatorRuntimeSupport.h"
#include "platform/FileIO.h"
#include "platform/LocalizedText.h"
#include "platform/LogSources.h"
#include "platform/Status.h"
#include "platform/TextEncoding.h"

namespace sorvane {
namespace {

// Tool output is text only when it is valid UTF-8; anything else reads as empty.
std::string_view utf8TextOrEmpty(const std::string& bytes) {
    // Output that is not valid UTF-8 reads as empty, so the text checks below find nothing in it.
    return isValidUtf8(bytes) ? std::string_view(bytes) : std::string_view();
}

// The actions wait for their tools to end: no time limit and no cancellation.
ToolLaunch toEnd(const SystemContext& context) { return ToolLaunch{context.processes(), {}, {}}; }

// The size text of the last "Total reclaimed space:" line: its last non-empty piece between
// colons. Empty when there is no such line.
std::string_view reclaimedSpaceText(std::string_view output) {
    // The last line holding the marker wins. For example, "Total reclaimed space: 1.2GB" gives "
    // 1.2GB", with its leading space.
    std::string_view totalLine;
    for (size_t start = 0; start < output.size();) {
        size_t end = output.find('\n', start);
        if (end == std::string_view::npos) end = output.size();
        std::string_view line = output.substr(start, end - start);
        if (line.find("Total reclaimed space:") != std::string_view::npos) totalLine = line;
        start = end + 1;
    }
    std::string_view lastPiece;
    for (size_t start = 0; start < totalLine.size();) {
        size_t end = totalLine.find(':', start);
        if (end == std::string_view::npos) end = totalLine.size();
        // Empty pieces from adjacent or trailing colons are skipped, so a line ending in ':' still
        // gives the size before it.
        if (end > start) lastPiece = totalLine.substr(start, end - start);
        start = end + 1;
    }
    return lastPiece;
}

}  // namespace

ActionOutcome runDockerPrune(const SystemContext& context) {
    const std::string* docker = nullptr;
    // The first candidate, in list order, that is an executable file is used.
    for (const std::string& candidate : context.paths().cacheTools.dockerExecutables) {
        if (isExecutableFile(candidate)) {
            docker = &candidate;
            break;
        }
    }
    if (docker == nullptr)
        return ActionOutcome::notRun(
            "Docker CLI not found \u2014 install Docker Desktop or OrbStack");

    ProcessResult run = runToolToCompletion(toEnd(context), *docker, {"system", "prune", "-f"});
    if (run.outcome == ProcessResult::Outcome::failedToStart) {
        std::string description = errnoDescription(run.launchError);
        context.log().log("docker system prune failed to launch: " + description, LogLevel::error,
                          LogSource::pruneDockerSystem);
        return ActionOutcome::notRun("Couldn't run docker system prune: " + description);
    }

    // Any nonzero exit or ending by a signal takes this branch.
    if (!run.exitedWith(0)) {
        std::string_view standardError = utf8TextOrEmpty(run.standardError);
        // "Error response from daemon: …" is the daemon's own answer: it runs, and refused.
        const bool daemonAnswered = standardError.starts_with("Error response from daemon");
        // Returns the not-running outcome at the first phrase found, but only when the error did
        // not come from the daemon itself.
        for (std::string_view phrase : {"Cannot connect", "dial unix", "daemon"}) {
            if (!daemonAnswered && standardError.find(phrase) != std::string_view::npos)
                return ActionOutcome{
                    0, false,
                    "Docker isn't running \u2014 start Docker Desktop or OrbStack, then "
                    "clean again"};
        }
        // A tool ended by a signal reports the shell's convention, 128 + the signal.
        std::string status = std::to_string(run.terminationStatus());
        context.log().log(
            "docker system prune exited " + status + ": " + std::string(standardError),
            LogLevel::error, LogSource::pruneDockerSystem);
        return ActionOutcome{0, false, "docker system prune failed (exit " + status + ")"};
    }

    std::optional<int64_t> reclaimed =
        parseByteSize(reclaimedSpaceText(utf8TextOrEmpty(run.standardOutput)));
    // Output with no parseable size gives zero freed and no message.
    if (!reclaimed) return ActionOutcome{0, false, std::nullopt};
    // Never report a loss as a gain.
    int64_t freed = std::max<int64_t>(*reclaimed, 0);
    context.log().log("docker system prune reclaimed " + std::to_string(freed) + " bytes",
                      LogLevel::info, LogSource::pruneDockerSystem);
    return ActionOutcome{freed, false, std::nullopt};
}

ActionOutcome runPurgeablePurge(const SystemContext& context,
                                const std::function<int64_t()>& freeSpace) {
    // Free space is read before the tool starts, so its whole effect falls in the difference.
    int64_t before = freeSpace();
    ProcessResult run = runToolToCompletion(toEnd(context), context.paths().developerTools.diskutil,
                                            {"apfs", "purgePurgeable", "/"});
    if (run.outcome == ProcessResult::Outcome::failedToStart) {
        context.log().log("diskutil purge failed: " + errnoDescription(run.launchError),
                          LogLevel::error, LogSource::purgePurgeableSpace);
        // A default outcome with only `ran` cleared, carrying no message.
        ActionOutcome notRun;
        notRun.ran = false;
        return notRun;
    }
    int64_t after = freeSpace();
    int64_t gained = 0;
    // Other programs may fill the disk meanwhile: a shrinking free space is no gain.
    if (after <= before || __builtin_sub_overflow(after, before, &gained)) gained = 0;
    return ActionOutcome{gained, false, std::nullopt};
}

bool isPlainRuntimeIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.front() == '-') return false;
    for (char c : identifier) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

ActionOutcome runSimulatorRuntimeDeletion(const SystemContext& context,
                                          const std::string& identifier, int64_t reportedSize) {
    if (!isPlainRuntimeIdentifier(identifier)) {
        // It would reach the tool as an option or as something other than one runtime.
        context.log().log(
            "Refusing simulator runtime identifier that is not a plain name: " + identifier,
            LogLevel::warning, LogSource::deleteSimulatorRuntime);
        return ActionOutcome::notRun("Couldn't delete simulator runtime " + identifier);
    }
    const DeveloperToolPaths& tools = context.paths().developerTools;
    const std::string toolsMissing(SimulatorRuntimeSupport::kCommandLineToolsNotFound);
    // A nonzero exit from `xcode-select -p` means the command-line tools are missing; this is
    // checked before xcrun runs.
    if (SimulatorRuntimeSupport::runTool(toEnd(context), tools.xcodeSelect, {"-p"}) != 0)
        return ActionOutcome::notRun(toolsMissing);

    SimulatorRuntimeSupport::XcrunResult run = SimulatorRuntimeSupport::runXcrun(
        toEnd(context), context.log(), tools, {"simctl", "runtime", "delete", identifier});
    if (run.status == 0) {
        context.log().log("Deleted simulator runtime " + identifier + " (~" +
                              std::to_string(reportedSize) + " bytes)",
                          LogLevel::info, LogSource::deleteSimulatorRuntime);
        return ActionOutcome{reportedSize, true, std::nullopt};
    }
    // Standard error is preferred, with standard output used when standard error is empty.
    const std::string& detail = run.standardError.empty() ? run.standardOutput : run.standardError;
    // Exact text equality with the tools-missing message makes it report as missing tools, not as
    // a failed deletion.
    if (detail == toolsMissing) return ActionOutcome::notRun(toolsMissing);
    // A case-insensitive mention of either service name means the simulator services are
    // unavailable; this result is returned without logging.
    if (localizedCaseInsensitiveContains(detail, "CoreSimulator") ||
        localizedCaseInsensitiveContains(detail, "simdiskimaged"))
        return ActionOutcome{
            0, false, "Simulator services unavailable \u2014 open Xcode once, then try again"};
    context.log().log("simctl runtime delete " + identifier + " exited " +
                          std::to_string(run.status) + ": " + detail,
                      LogLevel::error, LogSource::deleteSimulatorRuntime);
    return ActionOutcome{0, false, "Couldn't delete simulator runtime " + identifier};
}

}  // namespace sorvane
