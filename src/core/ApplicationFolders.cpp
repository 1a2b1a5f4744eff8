/*
 * Collects application bundle paths from one folder and its immediate subfolders, listing names
 * through the platform helpers and checking only entries without the bundle suffix with a status
 * call that follows links.
 */
#include "core/ApplicationFolders.h"

#include "platform/Paths.h"

namespace sorvane {
namespace {

bool endsWithApp(std::string_view name) {
    // The length check keeps size() - 4 from wrapping below zero for names shorter than four
    // characters; a name of exactly ".app" matches.
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".app") == 0;
}

}  // namespace

std::vector<std::string> findAppBundles(const FileSystem& files, const std::string& folder) {
    std::vector<std::string> bundles;
    std::optional<std::vector<std::string>> names = listFolderNames(files, folder);
    if (!names) return bundles;
    for (const std::string& name : *names) {
        std::string path = appendingPathComponent(folder, name);
        if (endsWithApp(name)) {
            bundles.push_back(std::move(path));
            continue;
        }
        FileStatus status;
        // An entry whose status call fails is skipped the same way as an entry that is not a
        // folder.
        if (files.status(AT_FDCWD, path.c_str(), Follow::yes, status) != 0 ||
            !status.isDirectory()) {
            continue;
        }
        std::optional<std::vector<std::string>> inner = listFolderNames(files, path);
        if (!inner) continue;
        for (const std::string& innerName : *inner) {
            if (endsWithApp(innerName)) bundles.push_back(appendingPathComponent(path, innerName));
        }
    }
    return bundles;
}

}  // namespace sorvane
