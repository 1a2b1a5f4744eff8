#pragma once

#include <QComboBox>

namespace sorvane::ui {

// A pop-up menu button in the design's look: the bordered control's bezel (ringed in the accent
// colour when the keyboard reaches it), the chosen entry in the primary label colour and an
// up-and-down chevron at the trailing edge, in both appearances. Everything else is the combo
// box's own: the list it opens, the keyboard (Space or Return opens it, the arrows step through
// the entries) and what assistive technology reads.
class PopUpPicker : public QComboBox {
    Q_OBJECT

public:
    explicit PopUpPicker(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvane::ui
