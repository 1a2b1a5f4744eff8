#include "viewmodel/uninstaller/FileIconCache.h"

#include <QFile>
#include <QImageReader>

namespace sorvane {

QIcon FileIconCache::applicationIcon(const std::string& iconFile, const std::string& bundle) const {
    if (iconFile.empty()) return icon(bundle);
    const QByteArray key = QByteArray::fromStdString(iconFile);
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd()) return *found;
    const QString file = QFile::decodeName(key);
    // Bundles of the other platform carry formats the toolkit cannot read (icns).
    if (!QImageReader(file).canRead()) return *cache_.insert(key, icon(bundle));
    return *cache_.insert(key, QIcon(file));
}

}  // namespace sorvane
