#pragma once

#include <QWidget>

namespace sorvane::ui {

// The window's background: the window colour with a faint band along the top edge, darker in
// light appearance and lighter in dark. It reads the appearance from its palette; screens lay
// their content on it.
class AmbientBackdrop : public QWidget {
    Q_OBJECT

public:
    explicit AmbientBackdrop(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvane::ui
