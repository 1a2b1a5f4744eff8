#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace sorvane {

// The names in a folder (shallow, hidden names included) in the order the file system lists
// them; none when the folder cannot be listed, with the reason in `error` when one is passed. A
// link to a folder is listed as the folder.
std::optional<std::vector<std::string>> listDirectoryNames(const std::string& folder,
                                                           Status* error = nullptr);

// The application bundles directly in `folder` and directly in its subfolders: every entry whose
// name ends in ".app" (letter case counts; not looked into, whatever it is), and in every other
// entry that is a folder (links followed) the names ending in ".app". Folders that cannot be
// listed contribute nothing.
std::vector<std::string> findAppBundles(const std::string& folder);

}  // namespace sorvane
