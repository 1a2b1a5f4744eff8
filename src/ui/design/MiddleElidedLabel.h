#pragma once

#include <QLabel>

namespace sorvane::ui {

// A label of one line that shortens its text in the middle when it is too narrow; its full
// text stays its accessible name.
class MiddleElidedLabel final : public QLabel {
    Q_OBJECT

public:
    explicit MiddleElidedLabel(const QString& text, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    // The text as drawn at the current width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvane::ui
