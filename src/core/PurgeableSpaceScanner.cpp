/*
 * Reports the startup volume's purgeable space and its Time Machine local snapshots as one
 * category. scanPurgeableSpace takes the purgeable figure from readDiskInfo as a selected item and
 * adds each snapshot from getLocalSnapshots as an unselected one. getLocalSnapshots lists snapshot
 * names with tmutil and looks each size up in the diskutil APFS snapshot plist, which
 * readSnapshotListing reads at most once per call. snapshotSize turns every failure into a size of
 * 0, logging all but a stopped run. A snapshot's date is parsed from a dot-separated piece of its
 * name.
 */
#include "core/PurgeableSpaceScanner.h"

#include <variant>

#include "core/DiskInfoReader.h"
#include "platform/AsciiText.h"
#include "platform/CivilTime.h"
#include "platform/LogSources.h"
#include "platform/PropertyList.h"
#include "platform/Status.h"
#include "platform/TextEncoding.h"

namespace sorvane {
namespace {

// One reading of the volume tool's snapshot listing: the tool's launch error, a stopped run, an
// unreadable listing (no value), or the snapshot dictionaries.
struct LaunchFailure {
    std::string description;
};
struct Stopped {};
using SnapshotListing = std::variant<LaunchFailure, Stopped, std::optional<PlistArray>>;

// Keeps only the Snapshots array, and only when every element is a dictionary; output the parser
// rejects or any other shape counts as unreadable.
SnapshotListing readSnapshotListing(ScanContext& scan) {
    // The snapshot names are only compared with this output; none is ever passed to a tool.
    ProcessResult result =
        runToolToCompletion(scan.toolLaunch(), scan.paths().developerTools.diskutil,
                            {"apfs", "listSnapshots", "/", "-plist"});
    // Launch failure and cancellation are kept apart so snapshotSize can log the first and stay
    // silent on the second.
    if (result.outcome == ProcessResult::Outcome::failedToStart)
        return LaunchFailure{errnoDescription(result.launchError)};
    if (result.outcome == ProcessResult::Outcome::cancelled) return Stopped{};
    std::optional<PlistValue> plist = parsePropertyList(std::string_view(result.standardOutput));
    if (!plist) return std::optional<PlistArray>();
    const PlistValue* snapshots = plist->find("Snapshots");
    const PlistArray* array = snapshots ? snapshots->asArray() : nullptr;
    if (!array) return std::optional<PlistArray>();
    for (const PlistValue& entry : *array)
        if (!entry.asDict()) return std::optional<PlistArray>();
    return std::optional<PlistArray>(*array);
}

int64_t snapshotSize(const ScanContext& scan, const SnapshotListing& listing,
                     const std::string& name) {
    // The launch failure is logged on every call, so once for each snapshot line that shares the
    // listing.
    if (const auto* failure = std::get_if<LaunchFailure>(&listing)) {
        scan.log("diskutil apfs listSnapshots failed: " + failure->description, LogLevel::warning,
                 LogSource::getSnapshotSize);
        return 0;
    }
    // A stopped run yields 0 without a log line.
    if (std::holds_alternative<Stopped>(listing)) return 0;
    const auto& snapshots = std::get<std::optional<PlistArray>>(listing);
    if (!snapshots) {
        scan.log("Could not parse APFS snapshot plist for " + name, LogLevel::info,
                 LogSource::getSnapshotSize);
        return 0;
    }
    for (const PlistValue& entry : *snapshots) {
        const PlistValue* snapshotName = entry.find("SnapshotName");
        const PlistValue* dataSize = entry.find("DataSize");
        // Entries without a name, with another name or without DataSize are passed over; the first
        // matching entry whose DataSize reads as an integer gives the size, and a non-integer one
        // lets the search go on.
        if (!snapshotName || snapshotName->asString() != name || !dataSize) continue;
        if (std::optional<int64_t> size = dataSize->asInteger()) return *size;
    }
    scan.log("Snapshot " + name + " not found in APFS listing", LogLevel::info,
             LogSource::getSnapshotSize);
    return 0;
}

// Tries each dot-separated piece left to right and returns the first that parses whole, e.g. a
// name a.b.<stamp>.local yields the time from its third piece; a name with no such piece yields
// none.
std::optional<Date> dateFromSnapshotName(std::string_view name) {
    size_t start = 0;
    while (true) {
        const size_t dot = name.find('.', start);
        // "yyyy-MM-dd-HHmmss" in the current time zone, the whole piece and nothing else.
        if (auto time = parseCivilTime(name.substr(start, dot - start), "YYYY-MM-DD-hhmmss"))
            return dateFromLocalTime(*time);
        if (dot == std::string_view::npos) return std::nullopt;
        start = dot + 1;
    }
}

}  // namespace

CategoryResult scanPurgeableSpace(ScanContext& scan) {
    std::vector<CleanableItem> items;
    const int64_t purgeable = readDiskInfo(scan.context()).purgeableSpace;
    // Only a positive figure becomes an item; zero or a negative figure leaves the category with
    // the snapshots alone.
    if (purgeable > 0)
        items.push_back(CleanableItem::make("APFS Purgeable Space", "", purgeable,
                                            CleaningCategory::purgeableSpace, true));
    for (const SnapshotInfo& snapshot : getLocalSnapshots(scan)) {
        // getLocalSnapshots already keeps only sizes of at least 1, so this skips nothing it
        // returns.
        if (snapshot.size <= 0) continue;
        items.push_back(CleanableItem::make("TM Snapshot: " + snapshot.name, snapshot.name,
                                            snapshot.size, CleaningCategory::purgeableSpace, false,
                                            snapshot.date));
    }
    CategoryResult result =
        CategoryResult::make(CleaningCategory::purgeableSpace, std::move(items));
    // Snapshot sizes are shown beside the purgeable figure but are not part of it.
    result.totalSize = purgeable > 0 ? purgeable : 0;
    return result;
}

std::vector<SnapshotInfo> getLocalSnapshots(ScanContext& scan) {
    ProcessResult result = runToolToCompletion(
        scan.toolLaunch(), scan.paths().developerTools.tmutil, {"listlocalsnapshots", "/"});
    if (result.outcome == ProcessResult::Outcome::failedToStart) {
        scan.log("tmutil listlocalsnapshots failed: " + errnoDescription(result.launchError),
                 LogLevel::info, LogSource::getLocalSnapshots);
        return {};
    }
    if (result.outcome == ProcessResult::Outcome::cancelled) return {};
    const std::string& output = result.standardOutput;
    // Output that is not valid UTF-8 yields no snapshots and no log line.
    if (!isValidUtf8(output)) return {};

    // The volume listing is read once, when the first snapshot line needs it, and serves every
    // line; each line still logs its own outcome.
    std::optional<SnapshotListing> listing;
    std::vector<SnapshotInfo> snapshots;
    for (std::string_view piece : splitText(output, '\n', true)) {
        const std::string_view line = trimmedOf(piece);
        // Only non-empty lines containing TimeMachine count; the trimmed line is the name looked
        // up in the listing.
        if (line.empty() || line.find("TimeMachine") == std::string_view::npos) continue;
        const std::string name(line);
        if (!listing) listing = readSnapshotListing(scan);
        const int64_t size = snapshotSize(scan, *listing, name);
        // A size of 0 from any failure drops the snapshot, so an unreadable listing leaves the
        // list empty.
        if (size >= 1) snapshots.push_back({name, size, dateFromSnapshotName(name)});
    }
    return snapshots;
}

int64_t getSnapshotSize(ScanContext& scan, const std::string& name) {
    // Reads the listing anew on each call, unlike getLocalSnapshots.
    return snapshotSize(scan, readSnapshotListing(scan), name);
}

}  // namespace sorvane
