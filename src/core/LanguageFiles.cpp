/*
 * Finds localization folders in application bundles that the user's languages do not need, and
 * turns them into display rows. findLanguageFiles builds the kept-code set once from the preferred
 * languages and resolves the program's own bundle. It then runs inspect on every bundle found
 * under each root. For each bundle, inspect adds that bundle's development region and its own
 * AppleLanguages preference to the kept codes, then sizes each remaining ".lproj" folder. The
 * findings are sorted by total size, and languageFileRows flattens them into one labelled row per
 * folder.
 */
#include "core/LanguageFiles.h"

#include <algorithm>

#include "core/ApplicationFolders.h"
#include "platform/ApplicationPreferences.h"
#include "platform/AsciiText.h"
#include "platform/Bundle.h"
#include "platform/DirectoryWalker.h"
#include "platform/Locale.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/Saturating.h"

namespace sorvane {
namespace {

constexpr std::string_view kLprojExtension = ".lproj";

// Saturating addition makes a huge total clamp instead of overflowing. The sort comparator calls
// this, so the total is recomputed on every comparison.
int64_t totalOf(const LanguageFileFinding& finding) {
    int64_t total = 0;
    for (const auto& lproj : finding.lprojs) total = saturatingAdd(total, lproj.size);
    return total;
}

}  // namespace

bool isLocalizationFolderName(std::string_view name) {
    // The length test rejects a bare ".lproj": "a.lproj" has 7 characters, more than 6, and
    // passes, while ".lproj" does not. The suffix test ignores case, so "EN.LPROJ" passes.
    return name.size() > kLprojExtension.size() && asciiLowercased(name).ends_with(kLprojExtension);
}

std::string normalizedLanguageCode(std::string_view code) {
    std::string out = asciiLowercased(code);
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

std::optional<std::string> baseLanguageCode(std::string_view code) {
    // Empty pieces from leading dashes are skipped, so "-en" gives "en" and "--" gives none. When
    // there is no dash, substr(0, npos) takes the whole code, so "fr" gives "fr".
    while (!code.empty()) {
        size_t dash = code.find('-');
        std::string_view piece = code.substr(0, dash);
        if (!piece.empty()) return std::string(piece);
        if (dash == std::string_view::npos) break;
        code.remove_prefix(dash + 1);
    }
    return std::nullopt;
}

void insertLanguageCode(const std::string& code, std::set<std::string>& codes) {
    codes.insert(code);
    // Both codes go in, so a kept "pt-br" also keeps a plain "pt.lproj". Inserting a code that is
    // already in the set changes nothing.
    if (auto base = baseLanguageCode(code)) codes.insert(*base);
}

std::set<std::string> keptLanguageCodes(const std::vector<std::string>& preferred) {
    // The set always starts with these three, whatever the preferences hold, so folders named like
    // them are never offered through this set.
    std::set<std::string> codes = {"en", "english", "base"};
    for (const std::string& language : preferred) {
        insertLanguageCode(normalizedLanguageCode(language), codes);
    }
    return codes;
}

int64_t folderByteSize(const FileSystem& files, const std::string& path) {
    int64_t total = 0;
    (void)walkDirectory(files, path, WalkOptions{}, [&](const WalkEntry& entry) {
        if (entry.isRegularFile()) {
            const FileStatus* status = entry.status();
            if (status && status->size > 0) total = saturatingAdd(total, status->size);
        }
        return WalkAction::proceed;
    });
    return total;
}

LanguageFileFinder::LanguageFileFinder(SystemContext context) : context_(std::move(context)) {}

std::optional<LanguageFileFinding> LanguageFileFinder::inspect(
    const std::string& appPath, const std::set<std::string>& keep,
    const std::optional<std::string>& ownPath) const {
    const std::string& home = context_.home();
    const FileSystem& files = context_.files();
    const std::string standardized = standardize(appPath, home);
    // Bundles on the system volume are rejected before their Resources folder is touched.
    if (context_.paths().applicationRoots.isOnSystemVolume(appPath, home)) return std::nullopt;
    // ownPath is canonical, so the bundle is compared both standardized and with links resolved. A
    // bundle reached through a symlink still matches.
    if (ownPath && (standardized == *ownPath || canonicalPath(appPath, home) == *ownPath)) {
        return std::nullopt;
    }
    if (lastPathComponent(standardized) == "Velvoro.app") return std::nullopt;

    const std::string resources = appPath + "/Contents/Resources";
    FileStatus status;
    // Links are followed here, so a Resources entry that links to a folder still counts. `status`
    // is reused for the checks further down.
    if (files.status(AT_FDCWD, resources.c_str(), Follow::yes, status) != 0 ||
        !status.isDirectory()) {
        return std::nullopt;
    }
    int error = 0;
    std::optional<std::vector<std::string>> names =
        listFolderNames(files, resources, Follow::yes, &error);
    // A listing that cannot be read is logged as a warning and the bundle is skipped, rather than
    // treated as empty.
    if (!names) {
        context_.log().log("Cannot read " + resources + ": " + errnoDescription(error),
                           LogLevel::warning, LogSource::inspectLanguageFiles);
        return std::nullopt;
    }
    // Fewer than two localization folders, counted with the same case-insensitive test used below,
    // means the bundle yields no finding.
    if (std::count_if(names->begin(), names->end(), isLocalizationFolderName) < 2)
        return std::nullopt;

    // This is a copy, because the caller's `keep` is shared across every bundle and this bundle's
    // additions must not leak into the others.
    std::set<std::string> kept = keep;
    if (std::optional<PlistValue> info = readInfoDictionary(appPath)) {
        if (const PlistValue* region = info->find("CFBundleDevelopmentRegion")) {
            if (auto code = region->asString()) {
                // A region such as "en_GB" adds both "en-gb" and "en".
                insertLanguageCode(normalizedLanguageCode(*code), kept);
            }
        }
        const PlistValue* identifierValue = info->find("CFBundleIdentifier");
        std::optional<std::string> identifier =
            identifierValue ? identifierValue->asString() : std::nullopt;
        if (identifier) {
            // The application's own language preference is looked up under its bundle identifier.
            // A missing identifier, or a value that is not a string list, adds nothing.
            std::optional<PlistValue> languages =
                applicationPreference(*identifier, "AppleLanguages", home);
            if (auto list = languages ? languages->asStringList() : std::nullopt) {
                for (const std::string& language : *list) {
                    insertLanguageCode(normalizedLanguageCode(language), kept);
                }
            }
        }
    }

    LanguageFileFinding finding;
    for (const std::string& name : *names) {
        if (!isLocalizationFolderName(name)) continue;
        std::string_view stem(name);
        stem.remove_suffix(kLprojExtension.size());
        // The stem is normalized the same way as the kept codes, so "pt_BR.lproj" matches a kept
        // "pt-br" and "Base.lproj" matches "base".
        if (kept.count(normalizedLanguageCode(stem)) > 0) continue;
        std::string path = resources + "/" + name;
        // Links are not followed, so a symlinked folder is seen as a link and skipped. If the
        // status call fails, the folder is still offered and sized.
        if (files.status(AT_FDCWD, path.c_str(), Follow::no, status) == 0 && status.isSymlink())
            continue;
        finding.lprojs.push_back({path, folderByteSize(files, path)});
    }
    // A bundle whose localization folders are all kept or all links yields no finding.
    if (finding.lprojs.empty()) return std::nullopt;
    finding.appName = nameWithoutExtension(appPath);
    finding.appPath = appPath;
    // Only whether the receipt path exists is checked; any successful status counts.
    finding.appStore = files.status(AT_FDCWD, (appPath + "/Contents/_MASReceipt").c_str(),
                                    Follow::no, status) == 0;
    return finding;
}

std::vector<LanguageFileFinding> LanguageFileFinder::findLanguageFiles(
    const std::vector<std::string>& roots) const {
    // The kept codes are computed once per call and shared by every bundle inspected.
    const std::set<std::string> keep = keptLanguageCodes(context_.preferredLanguages());
    const std::optional<std::string>& ownBundle = context_.program().bundlePath;
    std::optional<std::string> ownPath;
    // An empty bundle path is treated like none. Otherwise it is canonicalized once here, so
    // inspect compares against a path with links resolved.
    if (ownBundle && !ownBundle->empty()) ownPath = canonicalPath(*ownBundle, context_.home());
    std::vector<LanguageFileFinding> findings;
    for (const std::string& root : roots) {
        for (const std::string& appPath : findAppBundles(context_.files(), root)) {
            if (auto finding = inspect(appPath, keep, ownPath)) {
                findings.push_back(std::move(*finding));
            }
        }
    }
    sortFindingsBySize(findings);
    return findings;
}

void sortFindingsBySize(std::vector<LanguageFileFinding>& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const LanguageFileFinding& a, const LanguageFileFinding& b) {
                         // Because the sort is stable, findings with equal totals keep the order
                         // of roots and bundles in which they were found.
                         return totalOf(a) > totalOf(b);
                     });
}

std::vector<LanguageFileRow> languageFileRows(const std::vector<LanguageFileFinding>& findings) {
    std::vector<LanguageFileRow> rows;
    for (const LanguageFileFinding& finding : findings) {
        for (const LanguageFileFinding::Lproj& lproj : finding.lprojs) {
            // For a folder such as ".../pt_BR.lproj", the code is "pt_BR" and the locale is asked
            // about the tag "pt-BR".
            std::string folderCode = nameWithoutExtension(lproj.path);
            std::string tag = folderCode;
            std::replace(tag.begin(), tag.end(), '_', '-');
            std::string language = localizedLanguageName(tag);
            // Where the locale has no name for the tag, the label uses the folder's own code,
            // underscore included.
            if (language.empty()) language = folderCode;
            rows.push_back(
                {finding.appName + " - " + language, lproj.path, lproj.size, finding.appStore});
        }
    }
    return rows;
}

}  // namespace sorvane
