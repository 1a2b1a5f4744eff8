/*
 * Lists candidate leftovers. Installed applications are reduced to normalized name and bundle
 * keys. Then every direct entry of each search folder is normalized the same way and dropped when
 * its key starts with a skip prefix or contains an installed key. Surviving entries are also
 * dropped when their path is ignored or the removal policy refuses it. The ignored list lives in
 * user settings and is read and rewritten as a sorted whole.
 */
#include "uninstall/OrphanSearch.h"

#include <algorithm>

#include "platform/Paths.h"
#include "uninstall/NameKeys.h"

namespace sorvane {
namespace {

bool containsAny(std::string_view key, const std::set<std::string>& parts) {
    // The match is by substring: an entry key "myappcache" contains the installed key "myapp" and
    // so belongs to that application.
    return std::any_of(parts.begin(), parts.end(),
                       [key](const std::string& part) { return key.find(part) != key.npos; });
}

}  // namespace

const std::vector<std::string_view>& orphanSkipPrefixes() {
    // Matched with starts_with against normalizedName keys, so entries are lower-case with spaces,
    // "-", "_" and "." removed. "Google Chrome" becomes "googlechrome" and is skipped by "google".
    static const std::vector<std::string_view> prefixes = {
        "apple",
        "temporary",
        "btserver",
        "proapps",
        "scripteditor",
        "ilife",
        "livefsd",
        "siritoday",
        "addressbook",
        "animoji",
        "appstore",
        "askpermission",
        "callhistory",
        "clouddocs",
        "diskimages",
        "dock",
        "facetime",
        "fileprovider",
        "instruments",
        "knowledge",
        "mobilesync",
        "syncservices",
        "homeenergyd",
        "icloud",
        "icdd",
        "networkserviceproxy",
        "familycircle",
        "geoservices",
        "installation",
        "passkit",
        "sharedimagecache",
        "desktop",
        "mbuseragent",
        "swiftpm",
        "baseband",
        "coresimulator",
        "photoslegacyupgrade",
        "photosupgrade",
        "siritts",
        "ipod",
        "globalpreferences",
        "apmanalytics",
        "apmexperiment",
        "avatarcache",
        "byhost",
        "contextstoreagent",
        "mobilemeaccounts",
        "mobiledocuments",
        "mobile",
        "intentbuilderc",
        "loginwindow",
        "momc",
        "replayd",
        "sharedfilelistd",
        "clang",
        "audiocomponent",
        "csexattrcryptoservice",
        "livetranscriptionagent",
        "sandboxhelper",
        "statuskitagent",
        "betaenrollmentd",
        "contentlinkingd",
        "diagnosticextensionsd",
        "gamed",
        "heard",
        "homed",
        "itunescloudd",
        "lldb",
        "mds",
        "mediaanalysisd",
        "metrickitd",
        "mobiletimerd",
        "proactived",
        "ptpcamerad",
        "studentd",
        "talagent",
        "watchlistd",
        "apptranslocation",
        "xcrun",
        "dsstore",
        "caches",
        "crashreporter",
        "trash",
        "sorvane",
        "amsdatamigratortool",
        "arfilecache",
        "assistant",
        "chromium",
        "cloudkit",
        "webkit",
        "databases",
        "diagnostic",
        "cache",
        "gamekit",
        "homebrew",
        "logi",
        "microsoft",
        "mozilla",
        "sync",
        "google",
        "sentinel",
        "hexnode",
        "sentry",
        "tvappservices",
        "reminders",
        "pbs",
        "notarytool",
        "differentialprivacy",
        "storeassetd",
        "webpush",
        "storedownloadd",
        "fsck",
        "crash",
        "python",
        "discrecording",
        "photossearch",
        "pylint",
        "jamf",
        "scopedbookmarkagent",
        "anonymous",
        "identifier",
        "isolated",
        "nobackup",
        "privacypreservingmeasurement",
        "symbols",
        "stickersd",
        "privatecloudcomputed",
        "tipsd",
        "controlcenter",
        "contactsd",
        "staticcheck",
        "index",
        "segment",
        "sparkle",
        "summaryevents",
        "launchdarkly",
        "identityservicesd",
        "embeddedbinaryvalidationutility",
        "aaprofilepicture",
        "minilauncher",
        "jna",
        "automator",
        "locationaccessstored",
        "spotlight",
        "cef",
    };
    return prefixes;
}

InstalledAppKeys installedAppKeys(const std::vector<InstalledApp>& apps) {
    InstalledAppKeys keys;
    for (const InstalledApp& app : apps) {
        // Installed keys use the same normalizedName as entry names, so both sides are in the same
        // form.
        std::string bundleKey = normalizedName(app.bundleIdentifier);
        // An empty key would be found inside every entry key and hide every leftover, so it is not
        // stored.
        if (!bundleKey.empty()) keys.bundleIdentifiers.insert(std::move(bundleKey));
        std::string nameKey = normalizedName(app.appName);
        if (!nameKey.empty()) keys.names.insert(std::move(nameKey));
    }
    return keys;
}

std::vector<std::string> findOrphans(const std::vector<std::string>& folders,
                                     const InstalledAppKeys& keys,
                                     const std::set<std::string>& ignoredPaths,
                                     const OrphanRemovalPolicy& policy, const FileSystem& files) {
    const std::vector<std::string_view>& prefixes = orphanSkipPrefixes();
    std::vector<std::string> kept;
    for (const std::string& folder : folders) {
        // A folder that cannot be listed is skipped without error; the search goes on with the
        // next one.
        const std::optional<std::vector<std::string>> names = listFolderNames(files, folder);
        if (!names) continue;
        for (const std::string& name : *names) {
            const std::string key = normalizedName(name);
            // The prefix check runs first and is cheaper than the substring checks against every
            // installed key.
            if (std::any_of(prefixes.begin(), prefixes.end(),
                            [&key](std::string_view prefix) { return key.starts_with(prefix); })) {
                continue;
            }
            if (containsAny(key, keys.bundleIdentifiers) || containsAny(key, keys.names)) continue;
            std::string path = appendingPathComponent(folder, name);
            // An exact string match: a stored ignored path must be in the same form as
            // appendingPathComponent's result.
            if (ignoredPaths.contains(path)) continue;
            // Entries the policy refuses are silently left out rather than reported.
            if (policy.isOrphanRemovalAllowed(path)) kept.push_back(std::move(path));
        }
    }
    // Sorted by entry name in byte order; stable_sort keeps entries with the same name in folder
    // order.
    std::stable_sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
        return lastPathComponent(a) < lastPathComponent(b);
    });
    return kept;
}

std::vector<std::string> findOrphans(const Locations& locations,
                                     const std::vector<InstalledApp>& apps,
                                     const SystemContext& context) {
    // A new policy is built on each call from the context's home folder.
    return findOrphans(locations.reverseSearch.paths, installedAppKeys(apps),
                       ignoredOrphanPaths(context.defaults()), OrphanRemovalPolicy(context.home()),
                       context.files());
}

std::set<std::string> ignoredOrphanPaths(const UserDefaults& defaults) {
    const std::vector<std::string> stored = settings::ignoredOrphans.read(defaults);
    // Duplicates in the stored list collapse into one entry.
    return std::set<std::string>(stored.begin(), stored.end());
}

void addIgnoredOrphanPaths(UserDefaults& defaults, const std::vector<std::string>& paths) {
    std::set<std::string> ignored = ignoredOrphanPaths(defaults);
    ignored.insert(paths.begin(), paths.end());
    // The whole merged set is written back; set iteration is sorted, so the stored order is stable
    // from one write to the next.
    settings::ignoredOrphans.write(defaults,
                                   std::vector<std::string>(ignored.begin(), ignored.end()));
}

}  // namespace sorvane
