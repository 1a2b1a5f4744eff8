#pragma once

#include <QLabel>

namespace sorvane::ui {

// One line of plain text (a path) that gives up its width: when narrower than the text it keeps
// the start and the end and puts "…" in the middle. The full text stays its text for tests and
// assistive technology.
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
