#pragma once

#include <QMargins>
#include <QRadioButton>

namespace sorvane::ui {

// A choice among several: a round mark (filled with the brand colour and a white dot when chosen,
// a faint ring otherwise) followed by its title; the whole row takes the click. It stays a radio
// button for assistive technology. As in any radio group, the choices of one group (its button
// group, else its siblings) are one Tab stop, on the chosen one; the arrows move the choice.
// Like the check box, its widget reaches `kCheckbox.ringRoom` beyond its layout frame on every
// side, room for the focus ring round the mark, which layouts do not count (under the design
// style): the chosen mark is filled, and a ring on its edge would not show against the fill.
class ChoiceButton final : public QRadioButton {
    Q_OBJECT

public:
    explicit ChoiceButton(const QString& title, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void checkStateSet() override;
    void focusOutEvent(QFocusEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The choices of this one's group, itself included.
    QList<QAbstractButton*> choices() const;
    // Gives the group's Tab stop to `chosen` alone (the toolkit leaves it on the choice last
    // focused, at first on the first one).
    void giveTabStopTo(const QAbstractButton* chosen);
};

}  // namespace sorvane::ui
