#pragma once

#include <QString>
#include <QUrl>
#include <string>

namespace sorvane {

// What the application's drag tile carries and says. This desktop has no settings list to drop
// the application on; the tile carries the running executable's location, which a file manager
// or a settings tool accepts as any dragged file.

// The file URL of `path` (bytes): every byte outside the unreserved set percent-encoded as it
// is, so a name that is not UTF-8 reaches the receiver unchanged. Empty for a path that is not
// absolute.
QUrl applicationFileUrl(const std::string& path);

namespace AppBundleDragText {
// The fixed name under the tile, whatever the file is called.
QString name();
QString hint();
QString toolTip();
}  // namespace AppBundleDragText

}  // namespace sorvane
