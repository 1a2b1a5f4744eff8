/*
 * Lists and deletes local Time Machine snapshots by running the context's tmutil, and joins the
 * listing with a startup-item scan. Every run goes through runCommand, which maps the process
 * outcome to a CommandResult or a PerformanceFailure. listSnapshots and deleteSnapshot first check
 * that the tool is an executable regular file. A cancelled listing alone yields none; other
 * failures become issues or returned errors.
 */
#include "system/PerformanceInspector.h"

#include <fcntl.h>

#include <future>

#include "platform/Paths.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"
#include "system/SnapshotListing.h"
#include "system/StartupItems.h"

namespace sorvane {
namespace {

// The tool's wait never ends sooner than this, whatever the timeout.
constexpr std::chrono::milliseconds kShortestTimeout{100};

// These texts appear only in commandFailed messages; the arguments actually passed are built
// separately below.
const char* const kListingCommand = "tmutil listlocalsnapshots";
const char* const kDeletionCommand = "tmutil deletelocalsnapshots";

}  // namespace

std::optional<std::string> PerformanceInspector::verifiedSnapshotTimestamp(
    const PerformanceSnapshot& snapshot) {
    // The qualification is required: an unqualified call would find this member again rather than
    // the free function.
    return sorvane::verifiedSnapshotTimestamp(snapshot);
}

bool PerformanceInspector::toolIsExecutable() const {
    FileStatus status;
    const std::string& tool = context_.paths().inspectors.tmutil;
    // Symlinks are followed, so a linked tmutil counts; 0111 covers the owner, group and other
    // execute bits, and any one set suffices.
    return context_.files().status(AT_FDCWD, tool.c_str(), Follow::yes, status) == 0 &&
           status.isRegular() && (status.mode & 0111) != 0;
}

std::variant<PerformanceInspector::CommandResult, PerformanceFailure>
PerformanceInspector::runCommand(const std::string& executable,
                                 const std::vector<std::string>& arguments,
                                 std::chrono::milliseconds timeout, std::stop_token stop) const {
    ProcessRequest request;
    request.executable = executable;
    request.arguments = arguments;
    // Both streams are read to their end: a listing cut short would end in a cut line, and a cut
    // name can look like another snapshot's. The time limit bounds a tool that never stops.
    request.timeout = std::max(timeout, kShortestTimeout);
    request.killAfter = timing_.killAfter;
    request.finishAfter = timing_.finishAfter;
    request.pipeGraceAfterExit = timing_.pipeGraceAfterExit;
    request.stop = stop;
    ProcessResult result = context_.processes().run(request);

    using Outcome = ProcessResult::Outcome;
    switch (result.outcome) {
        case Outcome::failedToStart:
            return PerformanceFailure(PerformanceFailure::LaunchFailed{result.launchError});
        case Outcome::cancelled:
            return PerformanceFailure(PerformanceFailure::Cancelled{});
        case Outcome::timedOut:
            return PerformanceFailure(
                PerformanceInspectorError::timedOut(lastPathComponent(executable)));
        // These outcomes are not failures here; the termination status and both streams go back to
        // the caller to judge.
        case Outcome::exited:
        case Outcome::signaled:
        case Outcome::outputLimitExceeded:
            break;
    }
    // A stop that arrived as the tool finished still ends the run as cancelled.
    if (stop.stop_requested()) return PerformanceFailure(PerformanceFailure::Cancelled{});
    return CommandResult{result.terminationStatus(), decodingUtf8Lossily(result.standardOutput),
                         decodingUtf8Lossily(result.standardError)};
}

std::optional<PerformanceInspector::SnapshotListing> PerformanceInspector::listSnapshots(
    std::stop_token stop) const {
    SnapshotListing listing;
    if (!toolIsExecutable()) {
        listing.issues.push_back(
            {"Time Machine snapshots are unavailable", "tmutil is not available on this Mac."});
        return listing;
    }
    auto run = runCommand(context_.paths().inspectors.tmutil, {"listlocalsnapshots", "/"},
                          timing_.listingTimeout, stop);
    std::optional<PerformanceFailure> failure;
    // A run failure and a nonzero exit both end in `failure`, so one path below turns either into
    // an issue or a cancellation.
    if (auto* outcome = std::get_if<PerformanceFailure>(&run)) {
        failure = *outcome;
    } else {
        const CommandResult& result = std::get<CommandResult>(run);
        if (result.status == 0) {
            listing.snapshots = parseSnapshots(result.standardOutput);
            return listing;
        }
        failure = PerformanceInspectorError::commandFailed(
            kListingCommand, result.status, trimmingWhitespaceAndNewlines(result.standardError));
    }
    // A cancelled listing yields none, so inspect can report the stop. Launch errors, timeouts and
    // nonzero statuses become an issue, and a listing is still returned.
    if (failure->isCancellation()) return std::nullopt;
    listing.issues.push_back({"Could not list Time Machine snapshots", failure->description()});
    return listing;
}

std::optional<PerformanceFailure> PerformanceInspector::deleteSnapshot(
    const PerformanceSnapshot& snapshot, std::stop_token stop) const {
    // The timestamp is checked before anything runs, and only that checked string reaches the
    // tool, as a separate argument.
    std::optional<std::string> timestamp = verifiedSnapshotTimestamp(snapshot);
    if (!timestamp) return PerformanceInspectorError::invalidSnapshotIdentifier();
    if (!toolIsExecutable())
        return PerformanceInspectorError::commandFailed(kDeletionCommand, -1,
                                                        "tmutil is unavailable");
    auto run = runCommand(context_.paths().inspectors.tmutil, {"deletelocalsnapshots", *timestamp},
                          timing_.deletionTimeout, stop);
    if (auto* failure = std::get_if<PerformanceFailure>(&run)) return *failure;
    const CommandResult& result = std::get<CommandResult>(run);
    if (result.status == 0) return std::nullopt;
    return PerformanceInspectorError::commandFailed(
        kDeletionCommand, result.status, trimmingWhitespaceAndNewlines(result.standardError));
}

std::optional<PerformanceInspection> PerformanceInspector::inspect(std::stop_token stop) const {
    // The scan gets a token of its own that nothing stops: a stopped inspection still waits for
    // it, so its thread never outlives the call.
    std::future<std::optional<StartupScanResult>> startup = std::async(
        std::launch::async, [this] { return scanStartupItems(context_, std::stop_token{}); });
    // The listing runs on this thread while the scan proceeds; get() below joins the scan even
    // after a cancelled listing.
    std::optional<SnapshotListing> listing = listSnapshots(stop);
    // get() also rethrows any exception the scan threw.
    std::optional<StartupScanResult> scan = startup.get();
    // A scan that returns none also makes the whole inspection none, though the scan's own token
    // is never stopped.
    if (!listing || !scan) return std::nullopt;

    PerformanceInspection inspection;
    inspection.startupItems = std::move(scan->items);
    inspection.snapshots = std::move(listing->snapshots);
    inspection.issues = std::move(scan->issues);
    inspection.issues.insert(inspection.issues.end(), listing->issues.begin(),
                             listing->issues.end());
    return inspection;
}

}  // namespace sorvane
