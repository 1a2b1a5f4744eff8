#include "core/ApplicationFolders.h"

#include <sys/stat.h>

#include "platform/DirectoryWalker.h"
#include "platform/Paths.h"

namespace sorvane {
namespace {

bool endsWithApp(std::string_view name) {
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".app") == 0;
}

bool isDirectoryFollowingLinks(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::vector<std::string> findAppBundles(const std::string& folder) {
    std::vector<std::string> bundles;
    std::optional<std::vector<std::string>> names = listDirectoryNames(folder);
    if (!names) return bundles;
    for (const std::string& name : *names) {
        std::string path = appendingPathComponent(folder, name);
        if (endsWithApp(name)) {
            bundles.push_back(std::move(path));
            continue;
        }
        if (!isDirectoryFollowingLinks(path)) continue;
        std::optional<std::vector<std::string>> inner = listDirectoryNames(path);
        if (!inner) continue;
        for (const std::string& innerName : *inner) {
            if (endsWithApp(innerName)) bundles.push_back(appendingPathComponent(path, innerName));
        }
    }
    return bundles;
}

}  // namespace sorvane
