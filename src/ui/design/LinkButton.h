#pragma once

#include <QPushButton>

namespace sorvane::ui {

// A button drawn as its text alone, the way a link is: in the accent colour, or in the secondary
// label colour for a quiet action ("Skip", "Back"). It keeps the platform button's behaviour and
// accessibility, shows a pointing hand, fades while held down and when disabled.
class LinkButton : public QPushButton {
    Q_OBJECT

public:
    enum class Tone { accent, secondary };

    explicit LinkButton(const QString& text, Tone tone = Tone::accent, QWidget* parent = nullptr);

    Tone tone() const { return tone_; }
    // The colour the label is drawn in.
    QColor inkColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tone tone_;
};

}  // namespace sorvane::ui
