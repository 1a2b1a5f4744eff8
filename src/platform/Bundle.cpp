/*
 * Reads application bundles. `Bundle::open` requires a folder and loads Contents/Info.plist when
 * that is a regular file holding a dictionary. Otherwise it keeps an empty dictionary and records
 * that none was found. String lookups, identifiers and display names then read that dictionary,
 * falling back to the bundle's file name. Localized names pick one .lproj folder in
 * Contents/Resources by matching preferred language tags, then the development region, and read
 * its InfoPlist.strings ahead of the plain keys. The free functions also find the .app folder
 * enclosing an executable, including the running program through /proc/self/exe.
 */
#include "platform/Bundle.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "platform/Paths.h"

namespace sorvane {
namespace {

// Information dictionaries are small; a larger file is not one.
constexpr size_t kMaxInfoPlistBytes = 16 * 1024 * 1024;

// Both checks use `stat`, which follows symbolic links, so a link to a folder or file counts as
// one.
bool isDirectoryFollowingLinks(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFileFollowingLinks(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A localization or language tag as (language, region), lower case: "pt_BR" -> ("pt", "br");
// the old English names of the first localizations stand for their language.
std::pair<std::string, std::string> languageAndRegion(std::string_view name) {
    static const std::pair<std::string_view, std::string_view> kLegacyNames[] = {
        {"english", "en"}, {"french", "fr"},  {"german", "de"}, {"japanese", "ja"},
        {"spanish", "es"}, {"italian", "it"}, {"dutch", "nl"},
    };
    std::string lowered(name);
    // Lowercasing is ASCII-only, and '_' becomes '-' so that "pt_BR" and "pt-BR" compare equal.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    std::replace(lowered.begin(), lowered.end(), '_', '-');
    for (const auto& [legacy, code] : kLegacyNames) {
        // A legacy name matches only as the whole tag and carries no region.
        if (lowered == legacy) return {std::string(code), {}};
    }
    // Only the first dash splits: "zh-hant-tw" gives language "zh" and region "hant-tw".
    const size_t dash = lowered.find('-');
    if (dash == std::string::npos) return {lowered, {}};
    return {lowered.substr(0, dash), lowered.substr(dash + 1)};
}

// The names of the ".lproj" folders in `resources`, without the extension, in listing order.
std::vector<std::string> localizationsIn(const std::string& resources) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(resources.c_str()), ::closedir);
    if (!dir) return names;
    constexpr std::string_view kExtension = ".lproj";
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view name = entry->d_name;
        // A bare ".lproj" is skipped so that no localization has an empty name.
        if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) continue;
        std::string folder = appendingPathComponent(resources, std::string(name));
        // Entries that are not folders, after following links, are ignored.
        if (!isDirectoryFollowingLinks(folder)) continue;
        names.emplace_back(name.substr(0, name.size() - kExtension.size()));
    }
    return names;
}

}  // namespace

std::optional<std::string> preferredLocalization(const std::vector<std::string>& localizations,
                                                 const std::vector<std::string>& preferredLanguages,
                                                 std::string_view developmentRegion) {
    auto best = [&](std::string_view tag) -> std::optional<std::string> {
        const auto [language, region] = languageAndRegion(tag);
        // An empty tag, such as a missing development region passed as "", matches nothing.
        if (language.empty()) return std::nullopt;
        // Exact, then the language alone, then the language of another region.
        for (int pass = 0; pass < 3; ++pass) {
            for (const std::string& name : localizations) {
                const auto [nameLanguage, nameRegion] = languageAndRegion(name);
                if (nameLanguage != language) continue;
                // Example: tag "pt-BR" with localizations {"pt-PT", "pt"}. Pass 0 finds no region
                // "br", so pass 1 returns "pt". With only {"pt-PT"}, pass 2 returns "pt-PT".
                // Within a pass the first match in listing order wins.
                if ((pass == 0 && nameRegion == region) || (pass == 1 && nameRegion.empty()) ||
                    pass == 2) {
                    return name;
                }
            }
        }
        return std::nullopt;
    };
    // Preferred tags are tried in order, and the first tag with any match wins, even a pass-2
    // match. The development region is consulted only when none of them matches.
    for (const std::string& tag : preferredLanguages) {
        if (auto name = best(tag)) return name;
    }
    return best(developmentRegion);
}

std::string nameWithoutExtension(std::string_view path) {
    std::string name = lastPathComponent(path);
    size_t dot = name.rfind('.');
    // A leading dot belongs to the name, so ".hidden" stays whole; only the last extension goes,
    // so "a.b.app" gives "a.b".
    if (dot == std::string::npos || dot == 0) return name;
    return name.substr(0, dot);
}

std::optional<PlistValue> readInfoDictionary(const std::string& bundlePath) {
    std::string plistPath = appendingPathComponent(bundlePath, "Contents/Info.plist");
    // A fifo or device in place of the file must not block or flood the reader.
    if (!isRegularFileFollowingLinks(plistPath)) return std::nullopt;
    std::optional<PlistValue> value = loadPropertyList(plistPath, kMaxInfoPlistBytes);
    // A file that parses but whose root is not a dictionary counts as absent.
    if (!value || value->asDict() == nullptr) return std::nullopt;
    return value;
}

std::optional<Bundle> Bundle::open(std::string path) {
    if (path.empty() || !isDirectoryFollowingLinks(path)) return std::nullopt;
    std::optional<PlistValue> info = readInfoDictionary(path);
    bool hasInfo = info.has_value();
    // The empty dictionary lets every lookup work on a bundle without an info file, and `hasInfo`
    // keeps the difference.
    return Bundle(std::move(path), hasInfo ? std::move(*info) : PlistValue(PlistDict{}), hasInfo);
}

std::string Bundle::contentsPath() const { return appendingPathComponent(path_, "Contents"); }

const PlistValue* Bundle::object(std::string_view key) const { return info_.find(key); }

std::optional<std::string> Bundle::string(std::string_view key) const {
    const PlistValue* value = object(key);
    return value ? value->asString() : std::nullopt;
}

std::optional<std::vector<std::string>> Bundle::stringList(std::string_view key) const {
    const PlistValue* value = object(key);
    return value ? value->asStringList() : std::nullopt;
}

std::optional<std::string> Bundle::bundleIdentifier() const { return string("CFBundleIdentifier"); }

std::string Bundle::fileNameWithoutExtension() const { return nameWithoutExtension(path_); }

std::string Bundle::identifierOrFileName() const {
    // The identifier wins when present, even if it is an empty string.
    if (auto identifier = bundleIdentifier()) return *identifier;
    return fileNameWithoutExtension();
}

std::string Bundle::displayName() const {
    // The display name comes before the bundle name, and the file name is used only when neither
    // is a string.
    if (auto name = string("CFBundleDisplayName")) return *name;
    if (auto name = string("CFBundleName")) return *name;
    return fileNameWithoutExtension();
}

StringsTable Bundle::localizedInfoStrings(
    const std::vector<std::string>& preferredLanguages) const {
    const std::string resources = appendingPathComponent(contentsPath(), "Resources");
    std::optional<std::string> localization =
        preferredLocalization(localizationsIn(resources), preferredLanguages,
                              string("CFBundleDevelopmentRegion").value_or(""));
    // No matching localization gives an empty table, and so does a missing or unreadable strings
    // file.
    if (!localization) return {};
    return loadStringsFile(
               appendingPathComponent(resources, *localization + ".lproj/InfoPlist.strings"))
        .value_or(StringsTable{});
}

std::string Bundle::localizedDisplayName(const std::vector<std::string>& preferredLanguages) const {
    const StringsTable localized = localizedInfoStrings(preferredLanguages);
    // For each key the localized string precedes the plain one. So an unlocalized
    // CFBundleDisplayName still beats a localized CFBundleName.
    for (const char* key : {"CFBundleDisplayName", "CFBundleName"}) {
        if (auto value = localized.find(key); value != localized.end()) return value->second;
        if (auto value = string(key)) return *value;
    }
    return fileNameWithoutExtension();
}

std::optional<std::string> enclosingApplicationBundle(std::string_view executablePath) {
    std::string current = deletingLastPathComponent(executablePath);
    // The walk starts at the executable's folder and stops at "/" or an empty path. The first
    // component ending in ".app" with a name before it wins, so the innermost bundle is found:
    // "/opt/X.app/Contents/MacOS/x" gives "/opt/X.app".
    while (!current.empty() && current != "/") {
        std::string name = lastPathComponent(current);
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".app") == 0) return current;
        current = deletingLastPathComponent(current);
    }
    return std::nullopt;
}

std::optional<std::string> runningApplicationBundlePath() {
    char buffer[PATH_MAX];
    // `readlink` writes no terminating NUL, so the returned length alone bounds the path passed
    // on.
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return std::nullopt;
    return enclosingApplicationBundle(std::string_view(buffer, static_cast<size_t>(length)));
}

}  // namespace sorvane
