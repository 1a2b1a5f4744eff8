#include "uninstall/AppPathFinder.h"

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "platform/AsciiText.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/Settings.h"
#include "uninstall/NameKeys.h"

namespace sorvane {
namespace {

constexpr size_t kMinimumKeyLength = 5;
constexpr std::string_view kContainerMetadataFile = ".com.apple.containermanagerd.metadata.plist";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// One name of a folder listing and what it is, symbolic links followed.
struct FolderEntry {
    enum class Kind { folder, other, missing };  // missing: vanished, or a broken link
    std::string name;
    Kind kind;
};

// The entries of one folder in the order the file system lists them; none when the folder cannot
// be opened. A link to a folder is listed as that folder. The search has to enter links to
// folders, which the shared tree walker never does, so this is a shallow listing of its own; the
// types come from the listing where it can tell, else from a status relative to the folder.
std::optional<std::vector<FolderEntry>> listFolder(const FileSystem& files, const std::string& path,
                                                   bool skipHidden) {
    if (path.empty()) return std::nullopt;
    UniqueFd folder;
    if (files.openDirectory(AT_FDCWD, path.c_str(), Follow::yes, folder) != 0) return std::nullopt;
    std::vector<FolderEntry> entries;
    DirectoryReader reader(files, folder.get());
    DirectoryReader::Entry entry;
    while (reader.next(entry)) {
        if (skipHidden && entry.name.front() == '.') continue;
        std::string name(entry.name);
        FolderEntry::Kind kind = FolderEntry::Kind::other;
        if (entry.type == DirectoryReader::Type::directory) {
            kind = FolderEntry::Kind::folder;
        } else if (entry.type == DirectoryReader::Type::symlink ||
                   entry.type == DirectoryReader::Type::unknown) {
            FileStatus status;
            if (files.status(folder.get(), name.c_str(), Follow::yes, status) != 0) {
                kind = FolderEntry::Kind::missing;
            } else if (status.isDirectory()) {
                kind = FolderEntry::Kind::folder;
            }
        }
        entries.push_back({std::move(name), kind});
    }
    return entries;
}

// The entry key: a folder or a name without extension keeps its whole name, anything else loses
// its last extension (a property list named after a bundle identifier gives that identifier's
// key). A leading dot does not start an extension.
std::string entryKey(std::string_view name, bool isFolder) {
    if (!isFolder) {
        size_t dot = name.rfind('.');
        if (dot != std::string_view::npos && dot != 0 && dot + 1 < name.size()) {
            name = name.substr(0, dot);
        }
    }
    return normalizedName(name);
}

std::string removingAllOccurrences(std::string text, std::string_view part) {
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos)) {
        text.erase(pos, part.size());
    }
    return text;
}

std::optional<std::string> normalizedIfPresent(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return normalizedName(*text);
}

std::optional<std::string> strippedName(const std::string& appName) {
    std::string stripped = normalizedName(strippingTrailingVersion(appName));
    if (stripped.empty() || stripped == normalizedName(appName)) return std::nullopt;
    return stripped;
}

std::vector<std::string> normalizedEntitlementList(
    const std::optional<std::vector<std::string>>& entitlements) {
    std::vector<std::string> out;
    if (!entitlements) return out;
    for (const std::string& entitlement : *entitlements) {
        std::string key = normalizedName(entitlement);
        if (!key.empty()) out.push_back(std::move(key));
    }
    return out;
}

// An application bundle by its name: the extension "app" in any case.
bool isApplicationBundleName(std::string_view name) {
    const size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot != 0 &&
           asciiLowercased(name.substr(dot + 1)) == "app";
}

bool pathExists(const FileSystem& files, const std::string& path) {
    FileStatus status;
    return files.status(AT_FDCWD, path.c_str(), Follow::yes, status) == 0;
}

}  // namespace

AppPathFinder::Key AppPathFinder::makeKey(std::optional<std::string> text) {
    if (!text) return {};
    Key key;
    key.usable = graphemeClusterCount(*text) >= kMinimumKeyLength;
    key.text = std::move(*text);
    return key;
}

AppPathFinder::AppPathFinder(AppInfo appInfo, Locations locations, Sensitivity sensitivity,
                             const SystemContext& context, size_t maxWorkers)
    : appInfo_(std::move(appInfo)),
      locations_(std::move(locations)),
      sensitivity_(sensitivity),
      context_(context),
      maxWorkers_(maxWorkers),
      bundlePath_(normalizeLexically(appInfo_.path)),
      rules_(uninstallRules(context)),
      normalizedBundleID_(normalizedName(appInfo_.bundleIdentifier)),
      bundleLastTwo_(bundleLastTwoKey(appInfo_.bundleIdentifier)),
      normalizedAppName_(normalizedName(appInfo_.appName)),
      appNameLettersOnly_(lettersOnlyName(appInfo_.appName)),
      pathComponentName_(
          normalizedName(removingAllOccurrences(lastPathComponent(appInfo_.path), ".app"))),
      companyName_(companyComponent(appInfo_.bundleIdentifier)),
      baseBundleID_(normalizedIfPresent(sorvane::baseBundleID(appInfo_.bundleIdentifier))),
      strippedAppName_(strippedName(appInfo_.appName)),
      normalizedEntitlements_(normalizedEntitlementList(appInfo_.entitlements)),
      normalizedTeamID_(normalizedIfPresent(appInfo_.teamIdentifier)),
      appNameKey_(makeKey(normalizedAppName_)),
      pathComponentKey_(makeKey(pathComponentName_)),
      lettersOnlyKey_(makeKey(appNameLettersOnly_)),
      bundleIDKey_(makeKey(normalizedBundleID_)),
      lastTwoKey_(makeKey(bundleLastTwo_)),
      baseBundleIDKey_(makeKey(baseBundleID_)),
      strippedAppNameKey_(makeKey(strippedAppName_)),
      companyKey_(makeKey(companyName_)),
      teamKey_(makeKey(normalizedTeamID_)) {}

std::shared_ptr<AppPathFinder> AppPathFinder::create(AppInfo appInfo, Locations locations,
                                                     Sensitivity sensitivity,
                                                     const SystemContext& context,
                                                     size_t maxWorkers) {
    return std::make_shared<AppPathFinder>(std::move(appInfo), std::move(locations), sensitivity,
                                           context, maxWorkers);
}

AppPathFinder::Sensitivity AppPathFinder::sensitivityFromDefaults(const UserDefaults& defaults) {
    const std::string stored = settings::searchSensitivity.read(defaults);
    for (Sensitivity sensitivity :
         {Sensitivity::strict, Sensitivity::enhanced, Sensitivity::deep}) {
        if (rawValue(sensitivity) == stored) return sensitivity;
    }
    return Sensitivity::enhanced;
}

std::string_view rawValue(AppPathFinder::Sensitivity sensitivity) {
    switch (sensitivity) {
        case AppPathFinder::Sensitivity::strict:
            return "Strict";
        case AppPathFinder::Sensitivity::enhanced:
            break;
        case AppPathFinder::Sensitivity::deep:
            return "Deep";
    }
    return "Enhanced";
}

void AppPathFinder::findPaths(Completion completion, Executor executor) {
    std::shared_ptr<AppPathFinder> self = shared_from_this();
    {
        std::lock_guard lock(collectionMutex_);
        collectionSet_.insert(bundlePath_);
    }
    std::vector<std::string> searchPaths = locations_.appSearch.paths;
    auto run = [self, searchPaths = std::move(searchPaths), completion = std::move(completion),
                executor = std::move(executor)]() mutable {
        self->runSearch(std::move(searchPaths));
        Paths result = self->finishCollection();
        auto deliver = [completion = std::move(completion), result = std::move(result)]() mutable {
            completion(std::move(result));
        };
        if (executor) {
            executor(std::move(deliver));
        } else {
            deliver();
        }
    };
    // Shared, so that the task is still there to run when no thread can be started.
    auto task = std::make_shared<decltype(run)>(std::move(run));
    try {
        std::thread([task] { (*task)(); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: search on the caller's thread rather than never answering.
        (*task)();
    }
}

void AppPathFinder::runSearch(std::vector<std::string> searchPaths) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < searchPaths.size(); i = next++) searchLocation(searchPaths[i]);
    };
    const size_t wanted = std::min(searchPaths.size(), std::max<size_t>(maxWorkers_, 1));
    {
        std::vector<std::jthread> helpers;
        for (size_t i = 1; i < wanted; ++i) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // fewer helpers; this thread still works through every folder
            }
        }
        work();
    }  // the helpers are joined here
}

void AppPathFinder::searchLocation(const std::string& path) {
    const bool libraryRoot = isLibraryRoot(path);
    searchDirectory(path, 0, libraryRoot ? 2 : 1, libraryRoot);
}

bool AppPathFinder::isLibraryRoot(const std::string& path) const {
    return path == context_.home() + "/Library" || path == context_.paths().uninstall.systemLibrary;
}

bool AppPathFinder::isCollected(const std::string& path) const {
    std::lock_guard lock(collectionMutex_);
    return collectionSet_.count(path) != 0;
}

void AppPathFinder::merge(const std::vector<std::string>& found) {
    if (found.empty()) return;
    std::lock_guard lock(collectionMutex_);
    collectionSet_.insert(found.begin(), found.end());
}

void AppPathFinder::searchDirectory(const std::string& path, int depth, int maxDepth,
                                    bool isLibraryRoot) {
    std::optional<std::vector<FolderEntry>> entries = listFolder(context_.files(), path, false);
    if (!entries) return;
    const auto& protectedNames = protectedLibraryFolderNames();
    // Deep inside a Library root a match stands for its vendor folder, unless that folder is one
    // of the Library's own folders. The vendor folder is taken only when everything in it belongs
    // to the application: a folder shared with other applications would take their data along.
    // The answer rests on the listing alone, never on what other workers have collected so far,
    // so timing cannot change it.
    const bool vendorLevel =
        isLibraryRoot && depth == 2 && !libraryFolderNames().count(lastPathComponent(path));
    bool anyMatch = false;
    bool allBelong = true;
    std::vector<std::string> found;
    std::vector<std::string> toEnter;
    for (const FolderEntry& listed : *entries) {
        if (listed.kind == FolderEntry::Kind::missing) continue;
        const std::string& name = listed.name;
        const bool isFolder = listed.kind == FolderEntry::Kind::folder;
        std::string entry = appendingPathComponent(path, name);
        const std::string key = entryKey(name, isFolder);
        // An entry is neither collected nor entered when a skip rule names it or it is collected
        // already (the seeded bundle, or what any worker has merged so far). The skip rules are
        // applied first; the collected test only after the entry has counted for its vendor
        // folder, whose answer must not depend on another worker's timing.
        if (isSkipped(key, entry)) continue;
        const bool ownBundle = entry == bundlePath_;
        // Another application is never part of this one, whatever its name shares with it.
        const bool otherApplication = isFolder && !ownBundle && isApplicationBundleName(name);
        const bool matches = !ownBundle && !otherApplication && matchesApp(key);
        anyMatch = anyMatch || matches;
        allBelong = allBelong && (matches || ownBundle);
        if (otherApplication || isCollected(entry)) continue;
        if (matches) found.push_back(entry);
        if (isFolder && depth < maxDepth &&
            !(isLibraryRoot && depth == 0 && protectedNames.count(name))) {
            toEnter.push_back(std::move(entry));
        }
    }
    if (vendorLevel && anyMatch && allBelong) found.assign(1, path);
    merge(found);
    for (const std::string& folder : toEnter) {
        searchDirectory(folder, depth + 1, maxDepth, isLibraryRoot);
    }
}

std::vector<const AppCondition*> AppPathFinder::applicableRules() const {
    std::vector<const AppCondition*> rules;
    for (const AppCondition& rule : rules_.appConditions) {
        if (!rule.bundleID.empty() && rule.bundleID == normalizedBundleID_) rules.push_back(&rule);
    }
    return rules;
}

bool AppPathFinder::matchesApp(std::string_view key) const {
    for (const AppCondition& rule : rules_.appConditions) {
        if (rule.bundleID.empty() || rule.bundleID != normalizedBundleID_) continue;
        for (const std::string& term : rule.excludeTerms) {
            if (contains(key, term)) return false;
        }
        for (const std::string& term : rule.includeTerms) {
            if (contains(key, term)) return true;
        }
    }

    const bool strict = sensitivity_ == Sensitivity::strict;
    for (const std::string& entitlement : normalizedEntitlements_) {
        if (strict ? key == entitlement : contains(key, entitlement)) return true;
    }

    auto primary = [&](const Key& name) {
        return name.usable && (strict ? key == name.text : contains(key, name.text));
    };
    if (primary(appNameKey_) || primary(pathComponentKey_) || primary(lettersOnlyKey_)) {
        return true;
    }
    auto contained = [&](const Key& name) { return name.usable && contains(key, name.text); };
    if (contained(bundleIDKey_)) return true;
    if (strict) return false;

    if (contained(lastTwoKey_) || contained(baseBundleIDKey_) || contained(strippedAppNameKey_)) {
        return true;
    }
    if (sensitivity_ == Sensitivity::enhanced) return false;

    return contained(companyKey_) || contained(teamKey_);
}

bool AppPathFinder::isSkipped(std::string_view key, const std::string& path) const {
    for (const SkipCondition& skip : rules_.skipConditions) {
        for (const std::string& skipPath : skip.skipPaths) {
            if (path.starts_with(skipPath)) return true;
        }
        for (const std::string& prefix : skip.skipPrefixes) {
            if (!key.starts_with(prefix)) continue;
            bool allowed = false;
            for (const std::string& allow : skip.allowPrefixes)
                allowed = allowed || key.starts_with(allow);
            if (!allowed) return true;
            break;  // an allowed name: this record excludes nothing further
        }
    }
    return false;
}

std::vector<std::string> AppPathFinder::findContainerDirectories() const {
    std::vector<std::string> containers;
    const std::string folder = context_.home() + "/Library/Containers";
    std::optional<std::vector<FolderEntry>> entries = listFolder(context_.files(), folder, true);
    if (!entries) return containers;
    for (const FolderEntry& listed : *entries) {
        const std::string& name = listed.name;
        const std::string entry = folder + "/" + name;
        // Containers named by a generated identifier say whose they are in their metadata.
        if (graphemeClusterCount(name) == 36 && contains(name, "-")) {
            std::optional<PlistValue> metadata =
                loadPropertyList(entry + "/" + std::string(kContainerMetadataFile));
            if (metadata && metadata->asDict()) {
                const PlistValue* identifier = metadata->find("MCMMetadataIdentifier");
                std::optional<std::string> text =
                    identifier ? identifier->asString() : std::nullopt;
                if (text && *text == appInfo_.bundleIdentifier) containers.push_back(entry);
            }
        }
        if (bundleIDKey_.usable && normalizedName(name) == normalizedBundleID_) {
            containers.push_back(entry);
        }
    }
    return containers;
}

void AppPathFinder::applyAppConditions() {
    for (const AppCondition* rule : applicableRules()) {
        if (rule->forceIncludePaths) {
            for (const std::string& path : *rule->forceIncludePaths) {
                if (pathExists(context_.files(), path)) collectionSet_.insert(path);
            }
        }
        if (rule->forceExcludePaths) {
            for (const std::string& path : *rule->forceExcludePaths) collectionSet_.erase(path);
        }
    }
}

AppPathFinder::Paths AppPathFinder::finishCollection() {
    merge(findContainerDirectories());
    std::lock_guard lock(collectionMutex_);
    applyAppConditions();
    return consolidatedPaths({collectionSet_.begin(), collectionSet_.end()});
}

AppPathFinder::Paths AppPathFinder::consolidatedPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> sorted;
    sorted.reserve(paths.size());
    for (const std::string& path : paths) sorted.push_back(normalizeLexically(path));
    std::sort(sorted.begin(), sorted.end());

    // Sorted ascending, an ancestor comes before everything below it, so each path only needs
    // its own ancestors looked up among the paths already kept.
    std::unordered_set<std::string> kept;
    std::vector<std::string> result;
    for (std::string& path : sorted) {
        bool inside = false;
        for (size_t slash = path.find('/', 1); slash != std::string::npos && !inside;
             slash = path.find('/', slash + 1)) {
            inside = kept.count(path.substr(0, slash)) != 0;
        }
        if (inside) continue;
        kept.insert(path);
        result.push_back(std::move(path));
    }
    if (result.size() == 1 && contains(result.front(), ".Trash")) return {};
    return Paths(result.begin(), result.end());
}

}  // namespace sorvane
