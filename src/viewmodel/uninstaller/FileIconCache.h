#pragma once

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <string>

#include "viewmodel/DesktopFileIcons.h"

namespace sorvane {

// The desktop's icon of each path a list shows, asked for once per path and kept while the list
// lives, so that painting rows does not go to the file system again.
// Thread affinity: the main thread; the icons service must outlive the cache.
class FileIconCache {
public:
    explicit FileIconCache(DesktopFileIcons& icons) : icons_(icons) {}

    QIcon icon(const std::string& path) const {
        const QByteArray key = QByteArray::fromStdString(path);
        auto found = cache_.constFind(key);
        if (found != cache_.constEnd()) return *found;
        return *cache_.insert(key, icons_.icon(path));
    }

    // An application's icon: its bundle's icon file when the window can read its format, else
    // the desktop's icon of the bundle.
    QIcon applicationIcon(const std::string& iconFile, const std::string& bundle) const;

private:
    DesktopFileIcons& icons_;
    mutable QHash<QByteArray, QIcon> cache_;
};

}  // namespace sorvane
