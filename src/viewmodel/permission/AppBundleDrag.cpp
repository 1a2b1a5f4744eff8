#include "viewmodel/permission/AppBundleDrag.h"

#include <QByteArray>
#include <QCoreApplication>

namespace sorvane {
namespace {

struct DragText {
    Q_DECLARE_TR_FUNCTIONS(AppBundleDragHandle)
};

}  // namespace

QUrl applicationFileUrl(const std::string& path) {
    if (path.empty() || path.front() != '/') return {};
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

namespace AppBundleDragText {
QString name() { return QStringLiteral("Velvoro.app"); }
QString hint() { return DragText::tr("Drag to the Settings list"); }
QString toolTip() {
    return DragText::tr("Drag this icon into the Full Disk Access list in System Settings.");
}
}  // namespace AppBundleDragText

}  // namespace sorvane
