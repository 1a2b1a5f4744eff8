#include "core/AppInfoFetcher.h"

#include <algorithm>

#include "core/FileSizes.h"
#include "platform/Bundle.h"
#include "platform/Collation.h"
#include "platform/DirectoryWalker.h"
#include "platform/FileNameRules.h"
#include "platform/Paths.h"

namespace sorvane {
namespace {

// The extension is exactly "app" (letter case counts), as bundles are recognised by name.
bool hasAppExtension(std::string_view path) {
    std::string name = lastPathComponent(path);
    size_t dot = name.rfind('.');
    return dot != std::string::npos && dot > 0 &&
           name.compare(dot + 1, std::string::npos, "app") == 0;
}

bool isRegularFile(const FileSystem& files, const std::string& path) {
    FileStatus status;
    return files.status(AT_FDCWD, path.c_str(), Follow::yes, status) == 0 && status.isRegular();
}

// The icon file that "CFBundleIconFile" names in Contents/Resources (".icns" added when the name
// has no extension); empty when it names none, names a path, or the file is missing.
std::string iconFilePath(const FileSystem& files, const Bundle& bundle) {
    std::optional<std::string> name = bundle.string("CFBundleIconFile");
    if (!name || !isSingleFileName(*name)) return {};
    std::string file = *name;
    if (file.find('.') == std::string::npos) file += ".icns";
    std::string path = appendingPathComponent(bundle.contentsPath(), "Resources/" + file);
    return isRegularFile(files, path) ? path : std::string();
}

}  // namespace

const std::unordered_set<std::string>& protectedBundleIDs() {
    static const std::unordered_set<std::string> ids = {
        "com.apple.Safari",     "com.apple.finder",
        "com.apple.AppStore",   "com.apple.systempreferences",
        "com.apple.Terminal",   "com.apple.ActivityMonitor",
        "com.apple.dt.Xcode",   "com.apple.mail",
        "com.apple.iCal",       "com.apple.AddressBook",
        "com.apple.Preview",    "com.apple.TextEdit",
        "com.apple.calculator", "com.apple.MobileSMS",
        "com.apple.FaceTime",   "com.apple.Music",
        "com.apple.TV",         "com.apple.Podcasts",
        "com.apple.News",       "com.apple.Maps",
        "com.apple.Photos",     "com.apple.Notes",
        "com.apple.reminders",  "com.apple.Stocks",
        "com.apple.Home",       "com.apple.weather",
        "com.apple.clock",      "com.apple.Passwords",
    };
    return ids;
}

AppInfoFetcher::AppInfoFetcher(SystemContext context) : context_(std::move(context)) {}

std::vector<ApplicationSearchRoot> AppInfoFetcher::searchRoots() const {
    const ApplicationRoots& roots = context_.paths().applicationRoots;
    return {
        {roots.applications, 8},
        {appendingPathComponent(context_.home(), "Applications"), 8},
        {roots.systemApplications, 8},
        {roots.usersShared, 6},
    };
}

std::optional<InstalledApp> AppInfoFetcher::makeInstalledApp(const std::string& path) const {
    std::optional<Bundle> bundle = Bundle::open(path);
    if (!bundle) return std::nullopt;
    InstalledApp app;
    app.id = Uuid::generate();
    app.appName = bundle->localizedDisplayName(context_.preferredLanguages());
    app.bundleIdentifier = bundle->identifierOrFileName();
    app.path = path;
    app.icon = iconFilePath(context_.files(), *bundle);
    app.size = allocatedSize(context_.files(), path).value_or(0);
    return app;
}

std::vector<InstalledApp> AppInfoFetcher::fetchInstalledApps() const {
    std::vector<InstalledApp> result;
    std::unordered_set<std::string> seen;
    for (const ApplicationSearchRoot& root : searchRoots()) {
        WalkOptions walk;
        walk.skipHidden = true;
        walk.skipPackageDescendants = true;
        // A missing or unreadable root, or folder below it, contributes nothing.
        (void)walkDirectory(context_.files(), root.path, walk, [&](const WalkEntry& entry) {
            if (!hasAppExtension(entry.name())) {
                return entry.depth() >= root.depthLimit ? WalkAction::skipDescendants
                                                        : WalkAction::proceed;
            }
            // A bundle is never searched for further bundles.
            std::string path(entry.path());
            if (context_.paths().applicationRoots.isOnSystemVolume(path, context_.home())) {
                return WalkAction::skipDescendants;
            }
            std::optional<InstalledApp> app = makeInstalledApp(path);
            if (!app || seen.count(app->bundleIdentifier) > 0 ||
                protectedBundleIDs().count(app->bundleIdentifier) > 0) {
                return WalkAction::skipDescendants;
            }
            seen.insert(app->bundleIdentifier);
            result.push_back(std::move(*app));
            return WalkAction::skipDescendants;
        });
    }
    sortInstalledAppsByName(result, context_.preferredLanguages());
    return result;
}

std::optional<InstalledApp> AppInfoFetcher::installedApp(const std::string& path) const {
    if (!hasAppExtension(path) ||
        context_.paths().applicationRoots.isOnSystemVolume(path, context_.home())) {
        return std::nullopt;
    }
    // As in the list: a bundle inside another bundle or package is part of it, and removing it
    // would break the one around it. Through links too.
    const std::string& home = context_.home();
    if (isInsidePackage(standardize(path, home)) || isInsidePackage(canonicalPath(path, home)))
        return std::nullopt;
    std::optional<InstalledApp> app = makeInstalledApp(path);
    if (!app || protectedBundleIDs().count(app->bundleIdentifier) > 0) return std::nullopt;
    return app;
}

void AppInfoFetcher::sortInstalledAppsByName(std::vector<InstalledApp>& apps,
                                             const std::vector<std::string>& preferredLanguages) {
    // Fewer than two names have no order to find: no collator, so none of the collation data it
    // loads (the list is empty where no application folder exists).
    if (apps.size() < 2) return;
    CaseInsensitiveCollator collator(preferredLanguages);
    std::stable_sort(apps.begin(), apps.end(), [&](const InstalledApp& a, const InstalledApp& b) {
        return collator.less(a.appName, b.appName);
    });
}

}  // namespace sorvane
