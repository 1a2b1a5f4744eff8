/*
 * Turns an absolute path into the file URL a drag tile carries, and supplies the tile's fixed
 * name, hint and tool tip texts.
 */
#include "viewmodel/permission/AppBundleDrag.h"

#include <QByteArray>

#include "viewmodel/UserText.h"

namespace sorvane {

QUrl applicationFileUrl(const std::string& path) {
    if (path.empty() || path.front() != '/') return {};
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

namespace AppBundleDragText {
QString name() { return QStringLiteral("Velvoro.app"); }
QString hint() { return areaText("Permission", "Drag to the Settings list"); }
QString toolTip() {
    return areaText("Permission",
                    "Drag this icon into the Full Disk Access list in System Settings.");
}
}  // namespace AppBundleDragText

}  // namespace sorvane
