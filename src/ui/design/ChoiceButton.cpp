#include "ui/design/ChoiceButton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

ChoiceButton::ChoiceButton(const QString& title, QWidget* parent) : QRadioButton(title, parent) {
    // The button asks the style for its layout margins on a change of style; while its base was
    // made, the style could not tell it from another radio button.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &styleChange);
}

QSize ChoiceButton::sizeHint() const {
    const int mark = static_cast<int>(kCheckbox.boxSide);
    const QSize frame(
        mark + static_cast<int>(kCheckbox.spacing) + fontMetrics().horizontalAdvance(text()),
        std::max(mark, fontMetrics().height()));
    return frame.grownBy(kCheckbox.ringMargins());
}

void ChoiceButton::checkStateSet() {
    QRadioButton::checkStateSet();
    // The choice before is unchecked only after this: the new one is named, not looked for.
    if (isChecked()) giveTabStopTo(this);
}

void ChoiceButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    // A choice that took the focus without being chosen (assistive technology moves it so) keeps
    // the Tab stop no longer than the focus.
    const QList<QAbstractButton*> group = choices();
    const auto chosen = std::find_if(group.begin(), group.end(), [](const QAbstractButton* choice) {
        return choice->isChecked();
    });
    if (chosen != group.end()) giveTabStopTo(*chosen);
}

QList<QAbstractButton*> ChoiceButton::choices() const {
    if (group()) return group()->buttons();
    QList<QAbstractButton*> siblings;
    if (parentWidget()) {
        for (auto* sibling :
             parentWidget()->findChildren<ChoiceButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            siblings.append(sibling);
        }
    }
    return siblings;
}

void ChoiceButton::giveTabStopTo(const QAbstractButton* chosen) {
    for (QAbstractButton* choice : choices()) {
        const int policy = choice->focusPolicy();
        choice->setFocusPolicy(static_cast<Qt::FocusPolicy>(
            choice == chosen ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

bool ChoiceButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void ChoiceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Right to left, the mark leads from the right, its title beside it.
    const MirroredPainting mirrored(painter, *this);
    const QPalette& colors = palette();
    const qreal side = kCheckbox.boxSide;
    const QRect frame = rect().marginsRemoved(kCheckbox.ringMargins());
    const QRectF mark(frame.left() + 0.5, frame.top() + (frame.height() - side) / 2.0 + 0.5,
                      side - 1, side - 1);
    const QColor label = SystemColors::label(colors);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::brand());
        painter.drawEllipse(mark);
        painter.setBrush(Qt::white);
        const qreal dot = side * 0.4;
        painter.drawEllipse(QRectF(mark.center() - QPointF(dot / 2, dot / 2), QSizeF(dot, dot)));
    } else {
        painter.setPen(QPen(withOpacity(label, kCheckbox.offBorderOpacity), kCheckbox.borderWidth));
        painter.setBrush(withOpacity(label, kCheckbox.offFillOpacity));
        painter.drawEllipse(mark);
    }
    if (showsKeyboardFocus(*this)) {
        // Round the mark, clear of it, as the check box's.
        const qreal outset = kCheckbox.ringGap + kCheckbox.ringWidth;
        const QRectF ring = mark.adjusted(-outset, -outset, outset, outset);
        strokeFocusRing(painter, ring, ring.width() / 2, kCheckbox.ringWidth);
    }
    painter.setPen(isEnabled() ? label : SystemColors::tertiaryLabel(colors));
    const int textLeft = frame.left() + static_cast<int>(side + kCheckbox.spacing);
    drawReadableText(painter,
                     QRect(textLeft, frame.top(), frame.right() + 1 - textLeft, frame.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace sorvane::ui
