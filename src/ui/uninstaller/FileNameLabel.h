#pragma once

#include <QLabel>

namespace sorvane::ui {

// A one-line label that gives up width gracefully: when it is narrower than its text it draws
// the text cut at the end with "…", while text() (and so what assistive technology reads) stays
// whole.
class FileNameLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvane::ui
