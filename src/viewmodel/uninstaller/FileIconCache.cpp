#include "viewmodel/uninstaller/FileIconCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace sorvane {
namespace {

// A scalable icon (SVG) is drawn once at this size and scaled down from it when shown.
constexpr int kScalableIconPixels = 256;

// The image in the file at `path`, opened by the path's bytes (a bundle's name need not be text);
// a null image when the file cannot be opened or the window cannot read its format.
QImage iconFileImage(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) return {};
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {};
    }
    QImageReader reader(&file);
    // Bundles of the other platform carry formats the toolkit cannot read (icns).
    if (!reader.canRead()) return {};
    if (reader.format().startsWith("svg") && reader.size().isValid()) {
        reader.setScaledSize(
            reader.size().scaled(kScalableIconPixels, kScalableIconPixels, Qt::KeepAspectRatio));
    }
    return reader.read();
}

}  // namespace

QIcon FileIconCache::applicationIcon(const std::string& iconFile, const std::string& bundle) const {
    if (iconFile.empty()) return icon(bundle);
    const QByteArray key = QByteArray::fromStdString(iconFile);
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd()) return *found;
    const QImage image = iconFileImage(iconFile);
    return *cache_.insert(key, image.isNull() ? icon(bundle) : QIcon(QPixmap::fromImage(image)));
}

}  // namespace sorvane
