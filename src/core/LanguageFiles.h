#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SystemContext.h"

namespace sorvane {

// One application with at least one localization folder the user does not need.
struct LanguageFileFinding {
    struct Lproj {
        std::string path;  // the ".lproj" folder
        int64_t size = 0;  // logical bytes of its regular files
    };
    std::string appName;        // the bundle's file name without its extension
    std::string appPath;        // as found, not standardized
    std::vector<Lproj> lprojs;  // in the order of the Resources listing
    bool appStore = false;      // Contents/_MASReceipt exists
};

// One offered localization folder as the scan shows it.
struct LanguageFileRow {
    std::string label;  // "<app> - <language name>"
    std::string path;
    int64_t size = 0;
    bool appStore = false;
};

// Whether a file name names a localization folder: a language before the extension ".lproj"
// (any case). A name that is only ".lproj" names no language and is no localization.
bool isLocalizationFolderName(std::string_view name);

// Lower case with "_" turned into "-" ("pt_BR" -> "pt-br").
std::string normalizedLanguageCode(std::string_view code);
// The first non-empty piece before a "-" ("zh-hans-cn" -> "zh"); none when there is none.
std::optional<std::string> baseLanguageCode(std::string_view code);
// Inserts the code unchanged and, when it has one, its base code.
void insertLanguageCode(const std::string& code, std::set<std::string>& codes);

// Codes whose localizations are never offered: "en", "english", "base" and every preferred
// language's normalized and base code. Computed afresh on every call.
std::set<std::string> keptLanguageCodes(const std::vector<std::string>& preferred);

// Logical bytes of the regular files below a folder, hidden files and package contents included,
// links never followed; 0 when it cannot be read.
int64_t folderByteSize(const FileSystem& files, const std::string& path);

// Finds localization folders of applications for languages the user does not use. Reads only.
// Lifetime: the context's file system and log must outlive the finder.
// Thread safety: no mutable state; operations may run on any thread at the same time.
class LanguageFileFinder {
public:
    // The context's home, application roots, preferred languages, own bundle, file system and
    // log.
    explicit LanguageFileFinder(SystemContext context);

    // None for the system's bundles, the program's own bundle (`ownPath`: standardized, links
    // resolved), any "Velvoro.app", bundles without Resources or with fewer than two
    // localizations, and bundles whose localizations are all kept.
    std::optional<LanguageFileFinding> inspect(const std::string& appPath,
                                               const std::set<std::string>& keep,
                                               const std::optional<std::string>& ownPath) const;
    // Findings of the applications in the roots and one folder below, largest total first.
    std::vector<LanguageFileFinding> findLanguageFiles(const std::vector<std::string>& roots) const;

private:
    SystemContext context_;
};

// Stable, descending by the sum of a finding's localization sizes.
void sortFindingsBySize(std::vector<LanguageFileFinding>& findings);

// One row per offered folder, labelled with the current locale's name of its language (the
// folder's base name where the locale has none).
std::vector<LanguageFileRow> languageFileRows(const std::vector<LanguageFileFinding>& findings);

}  // namespace sorvane
