/*
 * Sums measured sizes over lists of files and builds the uninstaller file pane's translated texts.
 * Sizes come from a path-keyed map in which an unmeasured file counts 0, and sums saturate instead
 * of overflowing. Each text is looked up under the "Uninstaller" area and filled with counts, byte
 * strings or display forms of names.
 */
#include "viewmodel/uninstaller/AppFilesPresenter.h"

#include "platform/ByteCount.h"
#include "platform/Paths.h"
#include "platform/Saturating.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// A path missing from the map counts 0, so a partly measured list still gives a sum of what is
// known.
int64_t sizeOf(const std::string& file, const FileSizes& sizes) {
    auto found = sizes.find(file);
    return found == sizes.end() ? 0 : found->second;
}

}  // namespace

// Walks the selection set itself rather than any group, so files of collapsed groups count too.
// Each path counts once, since the set holds no duplicates.
int64_t selectedTotalSize(const std::set<std::string>& selected, const FileSizes& sizes) {
    int64_t total = 0;
    for (const std::string& file : selected) total = saturatingAdd(total, sizeOf(file, sizes));
    return total;
}

int64_t totalSize(const std::vector<std::string>& files, const FileSizes& sizes) {
    int64_t total = 0;
    for (const std::string& file : files) total = saturatingAdd(total, sizeOf(file, sizes));
    return total;
}

// An empty group counts as all selected, because the loop finds no missing file.
bool allSelected(const std::vector<std::string>& files, const std::set<std::string>& selected) {
    for (const std::string& file : files) {
        if (!selected.contains(file)) return false;
    }
    return true;
}

QString removeFilesTitle(size_t selectedFiles, int64_t selectedBytes) {
    return fillText(
        areaText("Uninstaller", "Remove %lld files (%@)"),
        {QString::number(selectedFiles), QString::fromStdString(formatByteCount(selectedBytes))});
}

QString relatedFileCountText(size_t files) {
    return fillText(areaText("Uninstaller", "%lld files"), {QString::number(files)});
}

QString checkingLocationsText(int locations) {
    return fillText(areaText("Uninstaller", "Checking %lld locations..."),
                    {QString::number(locations)});
}

QString noRelatedFilesDescription(const std::string& appName) {
    return fillText(areaText("Uninstaller", "No additional files found for %@."),
                    {displayText(appName)});
}

QString confirmRemovalButton(size_t files) {
    return fillText(areaText("Uninstaller", "Remove %lld files"), {QString::number(files)});
}

// Only the last path component is named: "/Library/Caches/foo" gives "foo". The name is kept as a
// value beside the text.
TextWithValues removeFileTitle(const std::string& path) {
    return fillValues(areaText("Uninstaller", "Remove %@?"),
                      {displayText(lastPathComponent(path))});
}

// These two fill Qt's %1 placeholder through arg(), while the texts above use fillText with %@ and
// %lld.
QString revealFileLabel(const std::string& path) {
    return areaText("Uninstaller", "Reveal %1 in Finder").arg(displayText(lastPathComponent(path)));
}

QString removeFileLabel(const std::string& path) {
    return areaText("Uninstaller", "Remove %1").arg(displayText(lastPathComponent(path)));
}

namespace AppFilesTexts {
QString noFilesTitle() { return areaText("Uninstaller", "No Related Files"); }
QString scanning() { return areaText("Uninstaller", "Scanning for related files..."); }
QString relatedFiles() { return areaText("Uninstaller", "Related files"); }
QString revealInFinder() { return areaText("Uninstaller", "Reveal in Finder"); }
QString removeFile() { return areaText("Uninstaller", "Remove this file"); }
QString selectAll() { return areaText("Uninstaller", "Select All"); }
QString deselectAll() { return areaText("Uninstaller", "Deselect All"); }
}  // namespace AppFilesTexts

}  // namespace sorvane
