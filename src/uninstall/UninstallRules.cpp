/*
 * Builds the fixed tables that steer the related-file search: per-application matching
 * corrections, the skip record, the sensitive home paths and the protected Library folder names.
 * Each make… builder returns a fresh table from fixed data joined to a home folder;
 * makeAppConditions also consults the file system and keeps only forced paths that exist at build
 * time. uninstallRules() caches one UninstallRuleTables per home and Trash folder pair behind a
 * mutex and hands out references that stay valid until the process ends.
 */
#include "uninstall/UninstallRules.h"

#include <fcntl.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Paths.h"
#include "platform/Trash.h"
#include "uninstall/NameKeys.h"

namespace sorvane {
namespace {

// Each term goes through normalizedName, and the input order and count are kept: duplicates stay
// duplicated, and an empty list gives an empty list.
std::vector<std::string> normalizedAll(const std::vector<std::string_view>& terms) {
    std::vector<std::string> out;
    out.reserve(terms.size());
    for (std::string_view term : terms) out.push_back(normalizedName(term));
    return out;
}

// Filters a rule's forced paths down to those present now while keeping absent apart from empty.
// An absent list stays absent with no file system call, but a list whose every path is missing
// becomes an engaged empty list.
std::optional<std::vector<std::string>> existingPaths(
    const std::optional<std::vector<std::string>>& paths, const FileSystem& files) {
    if (!paths) return std::nullopt;
    std::vector<std::string> kept;
    for (const std::string& path : *paths) {
        // The normalised text, not the text as written, is both checked and stored, so later
        // comparisons see the same form that was tested.
        std::string clean = normalizeLexically(path);
        FileStatus status;
        // Follow::yes resolves links, so a link whose target is gone counts as missing and is
        // dropped; a relative path is resolved against the current directory through AT_FDCWD. Any
        // nonzero result drops the path, whatever the failure.
        if (files.status(AT_FDCWD, clean.c_str(), Follow::yes, status) == 0) {
            kept.push_back(std::move(clean));
        }
    }
    return kept;
}

// Suffixes are joined straight onto the home folder, and each begins with "/". The size is written
// out, and an extra initialiser fails to compile, so adding a suffix means raising 36 as well.
// This order is the order makeSensitiveHomePaths returns and the order these paths end the skip
// paths in.
constexpr std::array<std::string_view, 36> kSensitiveHomeSuffixes = {"/.claude",
                                                                     "/.ssh",
                                                                     "/.aws",
                                                                     "/.gnupg",
                                                                     "/.gpg",
                                                                     "/.kube",
                                                                     "/.docker",
                                                                     "/.config",
                                                                     "/.git",
                                                                     "/.gitconfig",
                                                                     "/.git-credentials",
                                                                     "/.netrc",
                                                                     "/.npmrc",
                                                                     "/.yarnrc",
                                                                     "/.pnpmrc",
                                                                     "/.pip",
                                                                     "/.pypirc",
                                                                     "/.rbenv",
                                                                     "/.pyenv",
                                                                     "/.nvm",
                                                                     "/.cargo",
                                                                     "/.rustup",
                                                                     "/.gem",
                                                                     "/.local",
                                                                     "/.password-store",
                                                                     "/.mozilla",
                                                                     "/.wine",
                                                                     "/.vscode",
                                                                     "/.vim",
                                                                     "/.viminfo",
                                                                     "/.zshrc",
                                                                     "/.zsh_history",
                                                                     "/.bash_history",
                                                                     "/.bashrc",
                                                                     "/.bash_profile",
                                                                     "/.profile"};

}  // namespace

// Inside each member initialiser the name refers to the constructor parameter, not the member, so
// bundleID(normalizedName(bundleID)) normalises the argument. The file system is read only by the
// two existingPaths calls, at construction.
AppCondition::AppCondition(std::string_view bundleID,
                           const std::vector<std::string_view>& includeTerms,
                           const std::vector<std::string_view>& excludeTerms,
                           const std::optional<std::vector<std::string>>& forceIncludePaths,
                           const std::optional<std::vector<std::string>>& forceExcludePaths,
                           const FileSystem& files)
    : bundleID(normalizedName(bundleID)),
      includeTerms(normalizedAll(includeTerms)),
      excludeTerms(normalizedAll(excludeTerms)),
      forceIncludePaths(existingPaths(forceIncludePaths, files)),
      forceExcludePaths(existingPaths(forceExcludePaths, files)) {}

// Rules are returned in table order. Each rule's forced paths are checked against `files` as that
// rule is built, so a path that appears later is not picked up by a table already built.
std::vector<AppCondition> makeAppConditions(std::string_view homeView, const FileSystem& files) {
    const std::string home(homeView);
    // The lambda captures `files` by reference and is used only before this function returns. It
    // fixes forced exclusions to absent, since no rule here has any.
    auto rule = [&files](std::string_view bundleID,
                         const std::vector<std::string_view>& includeTerms,
                         const std::vector<std::string_view>& excludeTerms,
                         const std::optional<std::vector<std::string>>& forceIncludePaths) {
        return AppCondition(bundleID, includeTerms, excludeTerms, forceIncludePaths, std::nullopt,
                            files);
    };
    // Exclude terms are tried first, so they carve exceptions out of broad include terms. For
    // com.logi.optionsplus, a key containing "login" or "logic" is excluded even though it
    // contains the include term "logi"; for Chrome, "monochrome" stays out despite containing
    // "chrome". Mutual excludes keep sibling apps apart, such as Firefox and Thunderbird, or VS
    // Code and its Insiders build. The double braces build an engaged optional holding one vector,
    // and {} is an empty term list.
    return {
        rule("com.apple.dt.xcode", {"com.apple.dt", "xcode", "simulator"},
             {"com.robotsandpencils.xcodesapp", "com.xcodesorg.xcodesapp",
              "com.oneminutegames.xcodecleaner", "io.hyperapp.xcodecleaner", "available-xcodes",
              "xcodes", "cleaner for xcode"},
             {{home + "/Library/Containers/com.apple.iphonesimulator.ShareExtension"}}),
        rule("com.robotsandpencils.xcodesapp", {},
             {"com.apple.dt.xcode", "com.oneminutegames.xcodecleaner", "io.hyperapp.xcodecleaner"},
             std::nullopt),
        rule("com.xcodesorg.xcodesapp", {},
             {"com.apple.dt.xcode", "com.oneminutegames.xcodecleaner", "io.hyperapp.xcodecleaner"},
             std::nullopt),
        rule("io.hyperapp.xcodecleaner", {},
             {"com.robotsandpencils.xcodesapp", "com.oneminutegames.xcodecleaner",
              "com.apple.dt.xcode", "xcodes.json"},
             std::nullopt),
        rule("us.zoom.xos", {"zoom"}, {}, std::nullopt),
        rule("com.microsoft.teams2", {}, {"office"}, std::nullopt),
        rule("com.brave.browser", {"brave"}, {}, std::nullopt),
        rule("com.google.chrome", {"google", "chrome"},
             {"iterm", "chromefeaturestate", "monochrome"}, std::nullopt),
        rule("com.microsoft.edgemac", {}, {"vscode", "rdc", "appcenter", "office", "oneauth"},
             std::nullopt),
        rule("org.mozilla.firefox", {"firefox"}, {"thunderbird"}, std::nullopt),
        rule("org.mozilla.firefox.nightly", {"mozilla", "firefox"}, {"thunderbird"}, std::nullopt),
        rule("org.mozilla.thunderbird", {}, {"firefox"}, std::nullopt),
        rule("company.thebrowser.Browser", {"firestore"}, {},
             {{home + "/Library/Application Support/Arc/", home + "/Library/Caches/Arc/"}}),
        rule("com.microsoft.VSCode", {"vscode"}, {"vscodeinsiders", "insiders"},
             {{home + "/Library/Application Support/Code/"}}),
        rule("com.microsoft.VSCodeInsiders", {"vscodeinsiders", "insiders"}, {},
             {{home + "/Library/Application Support/Code - Insiders/"}}),
        rule("com.github.githubclient", {"comgithubelectron"}, {}, std::nullopt),
        rule("jetbrains", {"jcef"}, {},
             {{home + "/Library/Application Support/JetBrains/",
               home + "/Library/Caches/JetBrains/", home + "/Library/Logs/JetBrains/"}}),
        rule("com.native-instruments.nativeaccess", {"comnative", "nativeinstruments"}, {},
             std::nullopt),
        rule("com.logi.optionsplus", {"logi", "logipluginservice"}, {"login", "logic"},
             std::nullopt),
        rule("com.1password.1password", {"waveboxapp", "sidekick"}, {}, std::nullopt),
        rule("eu.exelban.stats", {}, {"video"}, std::nullopt),
        rule("me.mhaeuser.BatteryToolkit", {"memhaeuser"}, {}, std::nullopt),
        rule("com.okta.mobile", {"okta"}, {}, std::nullopt),
        rule("com.now.gg.BlueStacks", {"bst_boost_interprocess"}, {}, std::nullopt),
        rule("com.electron.sdm", {"strongdm"}, {}, std::nullopt),
        rule("com.facebook.archon.developerid", {"archon.loginhelper"}, {}, std::nullopt),
    };
}

// The home folder is joined exactly as given: a home ending in "/" would yield a doubled
// separator. Nothing is checked against the file system, so all 36 paths are returned whether or
// not they exist.
std::vector<std::string> makeSensitiveHomePaths(std::string_view home) {
    std::vector<std::string> paths;
    paths.reserve(kSensitiveHomeSuffixes.size());
    for (std::string_view suffix : kSensitiveHomeSuffixes) {
        paths.push_back(std::string(home) + std::string(suffix));
    }
    return paths;
}

// Builds the single skip record. Unlike the app terms, the name prefixes are not passed through
// normalizedName here, so they are written already in normalised form and must stay so when
// edited.
std::vector<SkipCondition> makeSkipConditions(std::string_view homeView,
                                              std::string_view homeTrash) {
    const std::string home(homeView);
    SkipCondition skip;
    skip.skipPrefixes = {"mobiledocuments", "reminders", "dsstore", "comapplepasswordmanager"};
    skip.allowPrefixes = {"comappleconfigurator",    "comappledt",         "comappleiwork",
                          "comapplesfsymbols",       "comappletestflight", "comapplesharedfilelist",
                          "comapplelssharedfilelist"};
    // Skip paths act as plain text prefixes of absolute paths, so each entry also covers
    // everything whose path text begins with it; home + "/.Trash" covers anything inside that
    // folder. Both that folder and homeTrash are listed, so either location is skipped. The
    // adjacent string literals join into one path of a single file.
    skip.skipPaths = {
        home + "/.Trash",
        std::string(homeTrash),
        "/Library/SystemExtensions",
        "/System/Volumes/Preboot/Cryptexes/App/System/Library/CoreServices/"
        "PasswordManagerBrowserExtensionHelper.app/Contents/MacOS/"
        "PasswordManagerBrowserExtensionHelper",
        home +
            "/Library/Application Support/Chromium/NativeMessagingHosts/"
            "com.apple.passwordmanager.json",
        home +
            "/Library/Application Support/Google/Chrome/NativeMessagingHosts/"
            "com.apple.passwordmanager.json",
    };
    // The sensitive paths come last. Because these are text prefixes, home + "/.vim" also catches
    // home + "/.viminfo", and home + "/.git" catches home + "/.gitconfig". The temporary vector
    // lives for the whole loop, so its strings can be moved out.
    for (std::string& path : makeSensitiveHomePaths(home))
        skip.skipPaths.push_back(std::move(path));
    // A vector holding exactly one record, so callers that walk the skip conditions see only this
    // one.
    return {std::move(skip)};
}

const UninstallRuleTables& uninstallRules(const SystemContext& context) {
    // Tables are never freed: readers keep references to them for the rest of the run.
    static std::mutex mutex;
    // std::less<> permits lookup without building a std::string, though the key here is built as
    // one anyway. Map nodes never move and entries are never erased, so the reference returned
    // below stays valid after later insertions.
    static std::map<std::string, std::unique_ptr<const UninstallRuleTables>, std::less<>> built;
    // One lock covers lookup and building, so concurrent calls run one at a time, even for
    // different home folders. A build that reads the file system holds up every other caller until
    // it finishes.
    std::lock_guard lock(mutex);
    // The Trash folder is derived from the data folder on every call, cache hits included, because
    // it is part of the key.
    const std::string homeTrash = homeTrashFolder(context.folders().data);
    // The NUL separator keeps apart pairs that plain concatenation would merge. Home "/Users/a"
    // with Trash "/t" and home "/Users/a/" with Trash "t" would both give "/Users/a/t", but
    // "/Users/a\0/t" and "/Users/a/\0t" differ. Paths cannot contain NUL, so no real pair
    // collides. operator[] inserts an empty pointer on first use.
    std::unique_ptr<const UninstallRuleTables>& tables =
        built[context.home() + std::string(1, '\0') + homeTrash];
    // An empty pointer means not yet built. If building throws, the entry stays empty and the next
    // call for the same folders tries again.
    if (!tables) {
        // All three builders receive the same context.home() text. The sensitive paths are built
        // twice: once inside the skip record and once as their own table.
        tables = std::make_unique<const UninstallRuleTables>(UninstallRuleTables{
            makeAppConditions(context.home(), context.files()),
            makeSkipConditions(context.home(), homeTrash), makeSensitiveHomePaths(context.home())});
    }
    return *tables;
}

// Returns one set, built on the first call as a function-local static (initialised once even
// across threads) and shared read-only afterwards.
const std::unordered_set<std::string>& protectedLibraryFolderNames() {
    // Matching is by whole name only, so related names are listed separately: "Keyboard" does not
    // cover "Keyboard Layouts", nor "Assistant" "Assistants". A repeated entry would be silently
    // merged by the set, leaving the header's count wrong.
    static const std::unordered_set<std::string> names = {"Apple",
                                                          "Audio",
                                                          "Bluetooth",
                                                          "ColorSync",
                                                          "Components",
                                                          "CoreAnalytics",
                                                          "CoreMediaIO",
                                                          "DirectoryServices",
                                                          "Filesystems",
                                                          "GPUBundles",
                                                          "Graphics",
                                                          "KernelCollections",
                                                          "OSAnalytics",
                                                          "OpenDirectory",
                                                          "Sandbox",
                                                          "Security",
                                                          "SystemExtensions",
                                                          "SystemMigration",
                                                          "SystemProfiler",
                                                          "StagedDriverExtensions",
                                                          "StagedExtensions",
                                                          "StartupItems",
                                                          "Accessibility",
                                                          "Accounts",
                                                          "AppleMediaServices",
                                                          "Assistant",
                                                          "Assistants",
                                                          "Autosave Information",
                                                          "Biome",
                                                          "Calendars",
                                                          "CallServices",
                                                          "CloudStorage",
                                                          "Contacts",
                                                          "Cookies",
                                                          "DataAccess",
                                                          "DataDeliveryServices",
                                                          "DoNotDisturb",
                                                          "DuetExpertCenter",
                                                          "Finance",
                                                          "FinanceBackup",
                                                          "FrontBoard",
                                                          "GameKit",
                                                          "GroupContainersAlias",
                                                          "HomeKit",
                                                          "IdentityServices",
                                                          "IntelligencePlatform",
                                                          "Intents",
                                                          "KeyboardServices",
                                                          "LanguageModeling",
                                                          "LockdownMode",
                                                          "Mail",
                                                          "MediaAnalysis",
                                                          "Messages",
                                                          "Metadata",
                                                          "Mobile Documents",
                                                          "MobileDevice",
                                                          "News",
                                                          "Passes",
                                                          "PersonalizationPortrait",
                                                          "Photos",
                                                          "PrivateCloudCompute",
                                                          "Reminders",
                                                          "ResponseKit",
                                                          "Safari",
                                                          "SafariSafeBrowsing",
                                                          "SafariSandboxBroker",
                                                          "ScreenRecordings",
                                                          "StatusKit",
                                                          "Suggestions",
                                                          "SyncedPreferences",
                                                          "Translation",
                                                          "UnifiedAssetFramework",
                                                          "Weather",
                                                          "homeenergyd",
                                                          "studentd",
                                                          "Developer",
                                                          "Perl",
                                                          "Ruby",
                                                          "Java",
                                                          "Python",
                                                          "Catacomb",
                                                          "InstallerSandboxes",
                                                          "Trial",
                                                          "Updates",
                                                          "Staging",
                                                          "ContainerManager",
                                                          "Daemon Containers",
                                                          "ColorPickers",
                                                          "Colors",
                                                          "Compositions",
                                                          "Contextual Menu Items",
                                                          "Documentation",
                                                          "DriverExtensions",
                                                          "Favorites",
                                                          "FontCollections",
                                                          "Fonts",
                                                          "Image Capture",
                                                          "Input Methods",
                                                          "Jupyter",
                                                          "Keyboard",
                                                          "Keyboard Layouts",
                                                          "Keychains",
                                                          "Managed Preferences",
                                                          "PDF Services",
                                                          "Printers",
                                                          "QuickLook",
                                                          "Receipts",
                                                          "Screen Savers",
                                                          "ScriptingAdditions",
                                                          "Scripts",
                                                          "Sharing",
                                                          "Shortcuts",
                                                          "Sounds",
                                                          "Speech",
                                                          "Spelling",
                                                          "Spotlight",
                                                          "User Pictures",
                                                          "User Template",
                                                          "Video",
                                                          "WebServer",
                                                          "Workflows",
                                                          "com.apple.AppleMediaServices",
                                                          "com.apple.WatchListKit",
                                                          "com.apple.aiml.instrumentation",
                                                          "com.apple.appleaccountd",
                                                          "com.apple.bluetooth.services.cloud",
                                                          "com.apple.bluetoothuser",
                                                          "com.apple.familycircled",
                                                          "com.apple.iTunesCloud",
                                                          "com.apple.internal.ck",
                                                          "com.apple.cloudpaird",
                                                          "com.apple.iCloudHelper",
                                                          "com.apple.nsurlsessiond",
                                                          "com.apple.sbd",
                                                          "com.apple.touristd",
                                                          "com.apple.AMPLibraryAgent",
                                                          "com.apple.bird",
                                                          "com.apple.coreduetd",
                                                          "com.apple.homed",
                                                          "com.apple.photoanalysisd",
                                                          "com.apple.routined",
                                                          "com.apple.siriactionsd",
                                                          "com.apple.suggestd",
                                                          "com.apple.AppStoreComponents",
                                                          "com.apple.ScreenTimeUI",
                                                          "com.apple.TelephonyUtilities",
                                                          "com.apple.WebInspector"};
    // The reference stays valid for the whole run. Walking it gives no fixed order, since it is an
    // unordered set.
    return names;
}

}  // namespace sorvane
