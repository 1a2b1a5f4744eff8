#pragma once

#include <QObject>
#include <string>

namespace sorvane {

// The path the running scan is visiting, kept apart from the state container so that its many
// changes reach only the views that show it. Main thread only.
class ScanProgressTicker final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::string& path() const { return path_; }
    // Emits pathChanged() after every assignment, also of an equal value.
    void setPath(std::string path);

signals:
    void pathChanged();

private:
    std::string path_;
};

}  // namespace sorvane
