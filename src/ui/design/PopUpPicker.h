#pragma once

#include <QComboBox>
#include <QMargins>

namespace sorvane::ui {

// A pop-up menu button in the design's look: the bordered control's bezel (ringed in the accent
// colour when the keyboard reaches it), the chosen entry in the primary label colour and an
// up-and-down chevron at the trailing edge, in both appearances. Its open list is the design's
// too (PopUpListMetrics): a raised rounded surface, the chosen entry checked, the highlighted one
// on the accent. Everything else is the combo box's own: the keyboard (Space or Return opens the
// list, the arrows step through the entries, Escape closes the list and nothing else) and what
// assistive technology reads.
class PopUpPicker : public QComboBox {
    Q_OBJECT

public:
    explicit PopUpPicker(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window that holds the open list.
    QWidget* listWindow() const;
    // Whether the list's window shows what lies behind it (then it casts a shadow).
    bool translucentList() const;

    // The room around the open list for its shadow.
    QMargins shadow_;
};

}  // namespace sorvane::ui
