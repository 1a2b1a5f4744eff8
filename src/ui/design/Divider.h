#pragma once

#include <QWidget>

class QPainter;

namespace sorvane::ui {

// The one hairline of the window: one pixel in the appearance's separator colour. Widgets use
// Divider; painted rows and surfaces draw the same line with paintDivider.
void paintDivider(QPainter& painter, const QRectF& line, const QPalette& palette);

// A hairline across the width it is given (its drawn part starting `leadingInset` from the
// leading edge, so a list's rules can begin at its text column) or down the height; with a
// length it is exactly that long (a rule between the blocks of a row).
class Divider : public QWidget {
    Q_OBJECT

public:
    explicit Divider(Qt::Orientation orientation = Qt::Horizontal, int leadingInset = 0,
                     QWidget* parent = nullptr);
    // A rule of a fixed length along its orientation.
    static Divider* rule(Qt::Orientation orientation, int length);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    int inset_;
};

}  // namespace sorvane::ui
