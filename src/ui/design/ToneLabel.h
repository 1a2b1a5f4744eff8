#pragma once

#include <QLabel>

namespace sorvane::ui {

// The label colours below the primary one, which differ between light and dark appearance.
enum class LabelTone { secondary, tertiary };

// A text label in the secondary or tertiary label colour, kept right when the appearance changes.
class ToneLabel : public QLabel {
    Q_OBJECT

public:
    explicit ToneLabel(LabelTone tone, const QString& text = {}, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTone();

    LabelTone tone_;
};

}  // namespace sorvane::ui
