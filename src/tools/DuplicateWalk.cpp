#include "tools/DuplicateWalk.h"

#include <cstring>

#include "platform/DirectoryWalker.h"
#include "platform/FileNameRules.h"
#include "tools/FileChecks.h"

namespace sorvane {

std::string WalkedTree::pathOf(const WalkedFile& file) const {
    std::string path;
    assignPathOf(file, path);
    return path;
}

void WalkedTree::assignPathOf(const WalkedFile& file, std::string& path) const {
    const std::string& folder = folders[file.folder];
    path.assign(folder);
    if (path.empty() || path.back() != '/') path += '/';
    path += nameOf(file);
}

Status walkForDuplicates(const FileSystem& files, const std::string& root, std::stop_token stop,
                         const WalkedFileHook& onFile, WalkedTree& tree) {
    tree.folders.assign(1, root);
    // The folder holding the entries of each depth: the last folder entered at the depth above
    // (a folder's contents come right after the folder itself).
    std::vector<uint32_t> folderAt{0, 0};
    auto skip = [&](const WalkEntry& entry, DuplicateSkipReason reason) {
        tree.skipped.push_back({std::string(entry.path()), reason, std::nullopt});
        return WalkAction::skipDescendants;
    };

    WalkOptions options;
    options.followRootSymlink = false;
    options.stop = std::move(stop);
    options.onError = [&](std::string_view path, int error) {
        tree.skipped.push_back(
            {std::string(path), DuplicateSkipReason::inaccessible, errnoDescription(error)});
    };
    return walkDirectory(files, root, options, [&](const WalkEntry& entry) {
        const std::string_view name = entry.name();
        // The listing's type spares a status read for every folder and link; an entry whose
        // type the listing does not give was read by the walk already.
        if (entry.isSymlink()) return skip(entry, DuplicateSkipReason::symbolicLink);
        if (entry.isDirectory()) {
            if (isPackageName(name)) return skip(entry, DuplicateSkipReason::package);
            if (isCloudPlaceholderName(name)) {
                return skip(entry, DuplicateSkipReason::cloudPlaceholder);
            }
            const auto depth = static_cast<size_t>(entry.depth());
            if (folderAt.size() <= depth + 1) folderAt.resize(depth + 2);
            folderAt[depth + 1] = static_cast<uint32_t>(tree.folders.size());
            tree.folders.emplace_back(entry.path());
            return WalkAction::proceed;
        }
        if (isCloudPlaceholderName(name)) {
            return skip(entry, DuplicateSkipReason::cloudPlaceholder);
        }
        // Devices, sockets and pipes are passed over, and so is what vanished meanwhile.
        if (!entry.isRegularFile()) return WalkAction::proceed;
        const FileStatus* status = entry.status();
        if (status == nullptr) return WalkAction::proceed;
        if (status->isSymlink()) return skip(entry, DuplicateSkipReason::symbolicLink);
        if (!status->isRegular()) return WalkAction::proceed;

        WalkedFile& file = tree.files.emplace_back();
        file.folder = folderAt[static_cast<size_t>(entry.depth())];
        file.name = tree.names.size();
        file.nameLength = static_cast<uint32_t>(name.size());
        file.identity = fileIdentity(*status);
        tree.names.append(name);
        if (onFile) onFile(tree);
        return WalkAction::proceed;
    });
}

}  // namespace sorvane
