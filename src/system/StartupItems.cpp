/*
 * Scans three launch folders (the user's agents, the system agents and the system daemons) for
 * property-list files. Each file is read up to a size limit and turned into a
 * PerformanceStartupItem with its program, arguments, label, triggers and disabled flag. A file
 * that cannot be examined, read or parsed becomes an issue instead of an item. A stop request ends
 * the scan with none. The items are finally ordered by domain and then by label under localized
 * collation.
 */
#include "system/StartupItems.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/Collation.h"
#include "platform/Paths.h"
#include "platform/Status.h"
#include "platform/UnicodeText.h"
#include "system/PerformanceInspectorError.h"

namespace sorvane {
namespace {

// The file name without its extension, as the label of a job without one.
std::string withoutExtension(const std::string& name) {
    // When pathExtensionLower reports no extension, the name is kept whole. Otherwise everything
    // from the last dot is cut, so "agent.plist" gives "agent".
    if (pathExtensionLower(name).empty()) return name;
    return name.substr(0, name.rfind('.'));
}

// The bytes of a regular file, opened without following a link; 0 or an errno (EFBIG for a file
// beyond the limit, which is never read).
int readLaunchFile(const FileSystem& files, const std::string& path, std::string& out) {
    UniqueFd fd;
    if (int err = files.openForReading(AT_FDCWD, path.c_str(), fd)) return err;
    FileStatus status;
    if (int err = files.statusOf(fd.get(), status)) return err;
    // The status comes from the open descriptor, so it describes the file that was actually
    // opened.
    if (!status.isRegular()) return EINVAL;
    // The size check comes before any read, so an oversized file is rejected unread.
    if (status.size > static_cast<int64_t>(kLaunchFileLimit)) return EFBIG;
    out.clear();
    char buffer[16384];
    for (;;) {
        size_t count = 0;
        if (int err = files.read(fd.get(), buffer, sizeof buffer, count)) return err;
        // A zero-byte read is end of file, and the bytes so far are the result.
        if (count == 0) return 0;
        // The file may have grown since its status was read.
        if (out.size() + count > kLaunchFileLimit) return EFBIG;
        out.append(buffer, count);
    }
}

// The integer part of a number value; none for other types and for reals that have no integer
// value in range (NaN, infinities, beyond 64 bits).
std::optional<int64_t> integerValue(const PlistValue* value) {
    if (!value) return std::nullopt;
    if (auto integer = value->asInteger()) return integer;
    if (auto real = value->asReal()) {
        const double truncated = std::trunc(*real);
        // The ±9.2e18 bound stays inside int64's range of about ±9.22e18, so the cast below is
        // defined. NaN and infinities fail isfinite.
        if (!std::isfinite(truncated) || truncated < -9.2e18 || truncated > 9.2e18)
            return std::nullopt;
        return static_cast<int64_t>(truncated);
    }
    return std::nullopt;
}

std::vector<std::string> triggersOf(const PlistValue& job) {
    std::vector<std::string> triggers;
    // plistBool gives none for an absent or non-boolean-like value, and none compares unequal to
    // true.
    if (plistBool(job.find("RunAtLoad")) == true) triggers.push_back("At login");
    const PlistValue* keepAlive = job.find("KeepAlive");
    // KeepAlive that is true gives "Keep alive", and a non-empty dictionary gives the conditional
    // form. A false value or an empty dictionary adds nothing.
    if (plistBool(keepAlive) == true) {
        triggers.push_back("Keep alive");
    } else if (keepAlive && keepAlive->asDict() && !keepAlive->asDict()->empty()) {
        triggers.push_back("Conditional keep alive");
    }
    // Reals are truncated, so 90.7 gives "Every 90 seconds", while 0.5 truncates to 0 and adds
    // nothing.
    if (auto interval = integerValue(job.find("StartInterval")); interval && *interval >= 1)
        triggers.push_back("Every " + std::to_string(*interval) + " seconds");
    // Only the key's presence counts here, whatever type its value has.
    if (job.find("StartCalendarInterval")) triggers.push_back("Scheduled");
    // plistStrings drops non-strings and blank strings, so an array holding only blanks adds no
    // trigger.
    if (!plistStrings(job.find("WatchPaths")).empty()) triggers.push_back("Watches paths");
    if (!plistStrings(job.find("QueueDirectories")).empty()) triggers.push_back("Watches folders");
    if (plistBool(job.find("NetworkState")) == true) triggers.push_back("Network state");
    return triggers;
}

}  // namespace

std::vector<StartupFolder> startupFolders(const SystemContext& context) {
    // Issues follow this folder order; items are re-sorted by domain at the end.
    return {
        {context.home() + "/Library/LaunchAgents", PerformanceStartupDomain::userAgent},
        {context.paths().startup.systemAgents, PerformanceStartupDomain::systemAgent},
        {context.paths().startup.systemDaemons, PerformanceStartupDomain::systemDaemon},
    };
}

std::vector<std::string> plistStrings(const PlistValue* value) {
    std::vector<std::string> strings;
    // A missing value or one that is not an array gives an empty list.
    const PlistArray* array = value ? value->asArray() : nullptr;
    if (!array) return strings;
    for (const PlistValue& element : *array) {
        if (auto text = plistString(&element)) strings.push_back(std::move(*text));
    }
    return strings;
}

std::optional<std::string> plistString(const PlistValue* value) {
    if (!value) return std::nullopt;
    auto text = value->asString();
    if (!text) return std::nullopt;
    std::string trimmed = trimmingWhitespaceAndNewlines(*text);
    // A string that is only white space counts as no string at all.
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

std::optional<bool> plistBool(const PlistValue* value) {
    if (!value) return std::nullopt;
    if (auto flag = value->asBool()) return flag;
    if (auto integer = value->asInteger()) return *integer != 0;
    if (auto real = value->asReal()) return *real != 0;  // NaN is non-zero, as a number reads it
    return std::nullopt;
}

std::variant<PerformanceStartupItem, std::string> parseLaunchItem(std::string_view data,
                                                                  const std::string& sourceURL,
                                                                  PerformanceStartupDomain domain) {
    std::optional<PlistValue> root = parsePropertyList(data);
    // Text that does not parse and a root that is not a dictionary give different messages.
    if (!root) return std::string(kPropertyListFormatError);
    if (!root->asDict()) return PerformanceInspectorError::invalidPropertyList().description();
    const PlistValue& job = *root;

    PerformanceStartupItem item;
    item.sourceURL = sourceURL;
    item.domain = domain;

    std::vector<std::string> mainList = plistStrings(job.find("ProgramArguments"));
    std::vector<std::string> bundleList = plistStrings(job.find("BundleProgramArguments"));
    item.program = plistString(job.find("Program"));
    // Program takes precedence, and BundleProgram is used only when Program is missing or blank.
    if (!item.program) item.program = plistString(job.find("BundleProgram"));
    // BundleProgramArguments is used only when ProgramArguments gives no usable string.
    item.arguments = !mainList.empty() ? std::move(mainList) : std::move(bundleList);
    // Without an explicit program, the first argument becomes the program. That argument is then
    // removed below: ["/bin/tool", "-x"] gives program "/bin/tool" and arguments ["-x"].
    if (!item.program && !item.arguments.empty()) item.program = item.arguments.front();
    // An explicit program that differs from the first argument leaves the list as it is.
    if (item.program && !item.arguments.empty() && item.arguments.front() == *item.program)
        item.arguments.erase(item.arguments.begin());

    // The label defaults to the file name without its extension; a non-blank Label replaces it.
    item.label = withoutExtension(lastPathComponent(sourceURL));
    if (auto label = plistString(job.find("Label"))) item.label = std::move(*label);
    item.triggers = triggersOf(job);
    item.isDisabled = plistBool(job.find("Disabled")) == true;
    return item;
}

void orderStartupItems(std::vector<PerformanceStartupItem>& items) {
    const LocalizedStandardCollator collator;
    std::stable_sort(items.begin(), items.end(),
                     [&](const PerformanceStartupItem& a, const PerformanceStartupItem& b) {
                         // Domains compare by their enumeration order. Equal labels keep the order
                         // in which the files were found.
                         if (a.domain != b.domain) return a.domain < b.domain;
                         return collator.compare(a.label, b.label) < 0;
                     });
}

std::optional<StartupScanResult> scanStartupItems(const SystemContext& context,
                                                  std::stop_token stop) {
    const FileSystem& files = context.files();
    StartupScanResult result;
    for (const StartupFolder& folder : startupFolders(context)) {
        // Stops are checked before each folder and each file, never during a read.
        if (stop.stop_requested()) return std::nullopt;
        // Only a folder that is not there is passed over in silence; one that cannot be reached
        // is reported below.
        FileStatus folderStatus;
        const int statusError =
            files.status(AT_FDCWD, folder.path.c_str(), Follow::yes, folderStatus);
        // A status error other than these falls through to the listing, which reports its own
        // error if it cannot read the folder.
        if (statusError == ENOENT || statusError == ENOTDIR) continue;
        int listError = 0;
        auto names = listFolderNames(files, folder.path, Follow::yes, &listError);
        if (!names) {
            result.issues.push_back({"Could not read " + folder.path, errnoDescription(listError)});
            continue;
        }
        for (const std::string& name : *names) {
            if (name.starts_with('.') || pathExtensionLower(name) != "plist") continue;
            if (stop.stop_requested()) return std::nullopt;
            const std::string path = folder.path + "/" + name;
            auto fail = [&](const std::string& detail) {
                result.issues.push_back({"Could not inspect " + name, detail});
            };
            FileStatus status;
            // With Follow::no, a symbolic link reports itself, so the regular-file check below
            // skips it.
            if (int err = files.status(AT_FDCWD, path.c_str(), Follow::no, status)) {
                fail(errnoDescription(err));
                continue;
            }
            if (!status.isRegular()) continue;  // folders, links and the like
            std::string bytes;
            // readLaunchFile checks the opened file again, because the path may have changed since
            // the status above.
            if (int err = readLaunchFile(files, path, bytes)) {
                fail(errnoDescription(err));
                continue;
            }
            auto parsed = parseLaunchItem(bytes, path, folder.domain);
            if (auto* item = std::get_if<PerformanceStartupItem>(&parsed)) {
                result.items.push_back(std::move(*item));
            } else {
                fail(std::get<std::string>(parsed));
            }
        }
    }
    // Sorting happens once, after all folders, so items from every folder are ordered together.
    orderStartupItems(result.items);
    return result;
}

}  // namespace sorvane
