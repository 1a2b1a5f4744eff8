#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PropertyList.h"
#include "platform/StringsFile.h"

namespace sorvane {

// A directory opened as a bundle: its information dictionary (Contents/Info.plist, XML or binary)
// with typed lookups. A directory without a readable Info.plist is still a bundle whose
// dictionary is empty; its identifier and name then fall back to the file name.
// Thread safety: an immutable value; any number of threads may read it.
class Bundle {
public:
    // Opens the directory at `path` (symbolic links followed); none when nothing is there or it
    // is not a directory. `path()` keeps the text as given.
    static std::optional<Bundle> open(std::string path);

    const std::string& path() const { return path_; }
    std::string contentsPath() const;

    // Whether Contents/Info.plist was read as a dictionary.
    bool hasInfoDictionary() const { return hasInfo_; }
    const PlistValue& infoDictionary() const { return info_; }

    // Typed lookups in the information dictionary: a value of another type counts as absent.
    const PlistValue* object(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    std::optional<std::vector<std::string>> stringList(std::string_view key) const;

    // "CFBundleIdentifier" when it is a string.
    std::optional<std::string> bundleIdentifier() const;
    // The file name without its extension ("Example" for ".../Example.app").
    std::string fileNameWithoutExtension() const;
    // The identifier, else the file name without its extension.
    std::string identifierOrFileName() const;
    // "CFBundleDisplayName", else "CFBundleName" (strings, used even when empty), else the file
    // name without its extension.
    std::string displayName() const;

    // The localized information strings: Contents/Resources/<localization>.lproj/
    // InfoPlist.strings for the localization that best serves the preferred languages (language
    // tags, most preferred first); empty when there is none or it cannot be read.
    StringsTable localizedInfoStrings(const std::vector<std::string>& preferredLanguages) const;
    // As displayName(), each key's localized value (when a string) taking precedence over the
    // information dictionary's.
    std::string localizedDisplayName(const std::vector<std::string>& preferredLanguages) const;

private:
    Bundle(std::string path, PlistValue info, bool hasInfo)
        : path_(std::move(path)), info_(std::move(info)), hasInfo_(hasInfo) {}

    std::string path_;
    PlistValue info_;
    bool hasInfo_ = false;
};

// The file name of the last component without its extension ("Example.app" -> "Example").
std::string nameWithoutExtension(std::string_view path);

// The localization (an ".lproj" folder name without its extension: "de", "pt_BR", "English")
// that best serves the preferred languages: for each language in order, the localization naming
// it exactly (letter case, "_" and "-" aside), else one of its language alone, else one of its
// language for another region; when none serves any, the development region's; else none.
std::optional<std::string> preferredLocalization(const std::vector<std::string>& localizations,
                                                 const std::vector<std::string>& preferredLanguages,
                                                 std::string_view developmentRegion);

// Reads the information dictionary of the bundle at `bundlePath` (Contents/Info.plist); none
// when it is missing, is no regular file, cannot be parsed or is no dictionary.
std::optional<PlistValue> readInfoDictionary(const std::string& bundlePath);

// The application bundle (a folder whose name ends in ".app") that encloses the running
// executable, symbolic links resolved; none when the executable lies in no such bundle.
std::optional<std::string> runningApplicationBundlePath();
// The nearest enclosing ".app" of an already resolved executable path; none when there is none.
std::optional<std::string> enclosingApplicationBundle(std::string_view executablePath);

}  // namespace sorvane
