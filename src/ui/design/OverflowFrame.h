#pragma once

#include <QFrame>
#include <QMargins>

namespace sorvane::ui {

// A widget whose drawing reaches beyond the frame that layouts give it (a card's shadow, a ring
// stroked on its frame's edge). Its geometry is its layout frame grown by overflow(); under the
// design style, layouts place and size the layout frame only, so the overflow neither takes space
// nor shifts neighbours. Under another style the overflow simply counts as part of the widget.
class OverflowFrame : public QFrame {
    Q_OBJECT

public:
    explicit OverflowFrame(QWidget* parent = nullptr);

    QMargins overflow() const { return overflow_; }
    // The rectangle the layout placed, in widget coordinates.
    QRect layoutFrame() const { return rect().marginsRemoved(overflow_); }

    // Size constraints of the frame (QWidget's own setters would count the overflow in).
    // A negative value leaves that side free.
    void setFixedFrameSize(const QSize& size);
    void setMinimumFrameSize(const QSize& size);

protected:
    // Each side at most 127 pixels (the toolkit keeps these margins in a byte).
    void setOverflow(const QMargins& overflow);

private:
    void applyConstraints();

    QMargins overflow_;
    QSize fixedFrame_{-1, -1};
    QSize minimumFrame_{0, 0};
};

}  // namespace sorvane::ui
