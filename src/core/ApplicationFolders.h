#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace sorvane {

// The application bundles directly in `folder` and directly in its subfolders: every entry whose
// name ends in ".app" (letter case counts; not looked into, whatever it is), and in every other
// entry that is a folder (links followed) the names ending in ".app". Folders that cannot be
// listed contribute nothing.
std::vector<std::string> findAppBundles(const FileSystem& files, const std::string& folder);

}  // namespace sorvane
