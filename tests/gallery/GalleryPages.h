#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace sorvane::ui::gallery {

// One picture of the gallery: a widget tree built fresh for each rendering, at a fixed size.
struct GalleryPage {
    QString name;
    QSize size;
    std::function<QWidget*()> build;
};

// Every component in its named states (rendered with reduce motion on: the end states).
std::vector<GalleryPage> statePages();
// The animated components, rendered as one frame at a given clock time.
std::vector<GalleryPage> motionPages();

}  // namespace sorvane::ui::gallery
