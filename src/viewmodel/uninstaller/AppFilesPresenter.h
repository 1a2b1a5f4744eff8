#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "viewmodel/UserText.h"

namespace sorvane {

// The related-files pane's sums and texts. Pure functions; sizes are those measured so far, a
// file without one counting 0.

using FileSizes = std::unordered_map<std::string, int64_t>;

// Bytes of the chosen files, whatever their group and whether it is collapsed.
int64_t selectedTotalSize(const std::set<std::string>& selected, const FileSizes& sizes);
// Bytes of a group's files.
int64_t totalSize(const std::vector<std::string>& files, const FileSizes& sizes);
// Every file of the group is chosen (a group of some chosen files is not).
bool allSelected(const std::vector<std::string>& files, const std::set<std::string>& selected);

// "Remove N files (<bytes>)", the bottom bar's button.
QString removeFilesTitle(size_t selectedFiles, int64_t selectedBytes);
// "N files", under the header's size.
QString relatedFileCountText(size_t files);
// "Checking N locations...", while the search runs.
QString checkingLocationsText(int locations);
// "No additional files found for <name>."
QString noRelatedFilesDescription(const std::string& appName);
// The removal confirmation's destructive button, "Remove N files".
QString confirmRemovalButton(size_t files);
// A row's own confirmation, "Remove <name>?", the name its value.
TextWithValues removeFileTitle(const std::string& path);
// The accessible names of a file row's buttons, which name the row's file (their tooltips are the
// same on every row).
QString revealFileLabel(const std::string& path);
QString removeFileLabel(const std::string& path);

// The fixed texts of an application's file pane.
namespace AppFilesTexts {
QString noFilesTitle();
// The scanning title and its indicator's accessible name.
QString scanning();
// The list's accessible name.
QString relatedFiles();
QString revealInFinder();
QString removeFile();
QString selectAll();
QString deselectAll();
}  // namespace AppFilesTexts

}  // namespace sorvane
