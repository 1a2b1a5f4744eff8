#include "viewmodel/uninstaller/AppFilesPresenter.h"

#include <QCoreApplication>

#include "platform/ByteCount.h"
#include "platform/Paths.h"
#include "platform/Saturating.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

QString appFilesText(const char* source) { return QCoreApplication::translate("AppFiles", source); }

int64_t sizeOf(const std::string& file, const FileSizes& sizes) {
    auto found = sizes.find(file);
    return found == sizes.end() ? 0 : found->second;
}

}  // namespace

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

bool allSelected(const std::vector<std::string>& files, const std::set<std::string>& selected) {
    for (const std::string& file : files) {
        if (!selected.contains(file)) return false;
    }
    return true;
}

QString removeFilesTitle(size_t selectedFiles, int64_t selectedBytes) {
    return fillText(
        appFilesText(QT_TRANSLATE_NOOP("AppFiles", "Remove %lld files (%@)")),
        {QString::number(selectedFiles), QString::fromStdString(formatByteCount(selectedBytes))});
}

QString relatedFileCountText(size_t files) {
    return fillText(appFilesText(QT_TRANSLATE_NOOP("AppFiles", "%lld files")),
                    {QString::number(files)});
}

QString checkingLocationsText(int locations) {
    return fillText(appFilesText(QT_TRANSLATE_NOOP("AppFiles", "Checking %lld locations...")),
                    {QString::number(locations)});
}

QString noRelatedFilesDescription(const std::string& appName) {
    return fillText(
        appFilesText(QT_TRANSLATE_NOOP("AppFiles", "No additional files found for %@.")),
        {displayText(appName)});
}

QString confirmRemovalButton(size_t files) {
    return fillText(appFilesText(QT_TRANSLATE_NOOP("AppFiles", "Remove %lld files")),
                    {QString::number(files)});
}

QString removeFileTitle(const std::string& path) {
    return fillText(appFilesText(QT_TRANSLATE_NOOP("AppFiles", "Remove %@?")),
                    {displayText(lastPathComponent(path))});
}

}  // namespace sorvane
