/*
 * Adjusts the Fusion style through a proxy for this design. Layout rectangles of OverflowFrame
 * widgets, ringed check boxes and ChoiceButton widgets leave out their overflow, so layouts line
 * them up by their visible edges. Scroll bars get the design's width, no arrow buttons, a
 * proportional thumb with a minimum length and a translucent capsule drawn in place of the base
 * style's. Menu entries marked destructive are drawn in the scheme's destructive colour. Toolbar
 * extension icons asked for without a style option are wrapped in StandardIconOnFirstUse, which
 * asks the base style only when the icon is first used.
 */
#include "ui/design/DesignStyle.h"

#include <QIconEngine>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/ChoiceButton.h"
#include "ui/design/DestructiveAction.h"
#include "ui/design/Metrics.h"
#include "ui/design/OverflowFrame.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

namespace {

// A standard icon of a style, asked of the style when the icon is first drawn or measured. The
// style and the widget it was asked for are held weakly: gone, the icon is empty.
class StandardIconOnFirstUse final : public QIconEngine {
public:
    // The style and widget are kept through QPointer, so either may be deleted before the icon is
    // used.
    StandardIconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A plain pixmap is asked for at scale 1.
        return icon().pixmap(size, 1.0, mode, state);
    }
    // `size` is in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The size comes in device pixels and the icon takes logical ones: 48 at scale 2 asks for
        // 24.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Known without reading it: the styles have an image for every standard icon.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new StandardIconOnFirstUse(*this); }

private:
    // read_ is set before the style is asked, so the style is asked at most once, and when it is
    // gone the icon stays empty.
    const QIcon& icon() {
        if (!read_) {
            read_ = true;
            if (style_) icon_ = style_->standardIcon(which_, nullptr, widget_.data());
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    bool read_ = false;
    QIcon icon_;
};

}  // namespace

// The base style comes from the factory and is handed to QProxyStyle, which owns it.
DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon DesignStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                const QWidget* widget) const {
    // Only the two toolbar extension icons with no option are deferred; every other request goes
    // to the base style at once.
    if (!option && (standardIcon == SP_ToolBarHorizontalExtensionButton ||
                    standardIcon == SP_ToolBarVerticalExtensionButton)) {
        return QIcon(new StandardIconOnFirstUse(baseStyle(), standardIcon, widget));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

QRect DesignStyle::subElementRect(SubElement element, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (element == SE_FrameLayoutItem) {
        if (const auto* frame = qobject_cast<const OverflowFrame*>(widget)) {
            // The layout rectangle leaves out the frame's overflow, such as its shadow, which lies
            // outside it.
            return option->rect.marginsRemoved(frame->overflow());
        }
    }
    const bool ringedMark =
        (element == SE_CheckBoxLayoutItem && qobject_cast<const AnimatedCheckbox*>(widget)) ||
        (element == SE_RadioButtonLayoutItem && qobject_cast<const ChoiceButton*>(widget));
    // The ring margins round the mark stay outside the layout rectangle, matching the widgets' own
    // sizeHint.
    if (ringedMark) return option->rect.marginsRemoved(kCheckbox.ringMargins());
    return QProxyStyle::subElementRect(element, option, widget);
}

}  // namespace sorvane::ui

namespace sorvane::ui {

int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    // Scroll bar thickness and least thumb length come from kScrollBar; the rest goes to the base
    // style.
    if (metric == PM_ScrollBarExtent) return kScrollBar.extent;
    if (metric == PM_ScrollBarSliderMin) return kScrollBar.minimumThumb;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect DesignStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    const QRect track = bar->rect;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int length = horizontal ? track.width() : track.height();
    // In 64 bits, maximum minus minimum cannot overflow even for the widest int range.
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    int thumb = length;
    if (range > 0) {
        // Thumb length is the page's share of the whole: track 200, page 50 and range 150 give 200
        // * 50 / 200 = 50. The clamp keeps it at least the minimum but never longer than the
        // track; with no range it fills the track.
        thumb = static_cast<int>(qint64(length) * bar->pageStep / (range + bar->pageStep));
        thumb = std::clamp(thumb, std::min(kScrollBar.minimumThumb, length), length);
    }
    // The thumb's offset is the value's place along the track space left free by the thumb.
    const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                              length - thumb, bar->upsideDown);
    const auto along = [&](int from, int size) {
        return horizontal ? QRect(track.left() + from, track.top(), size, track.height())
                          : QRect(track.left(), track.top() + from, track.width(), size);
    };
    switch (subControl) {
        case SC_ScrollBarGroove:
            return track;
        case SC_ScrollBarSlider:
            return along(start, thumb);
        case SC_ScrollBarSubPage:
            return along(0, start);
        case SC_ScrollBarAddPage:
            return along(start + thumb, length - start - thumb);
        default:
            // Line buttons and any other part get an empty rectangle, so they take no room and no
            // clicks.
            return {};  // no arrow buttons
    }
}

void DesignStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A bar with no range is not painted at all, groove included.
    if (bar->maximum <= bar->minimum) return;
    // The thumb is drawn stronger while pressed or while the pointer is over it.
    const bool active =
        (bar->state & State_Sunken) ||
        ((bar->state & State_MouseOver) && (bar->activeSubControls & SC_ScrollBarSlider));
    const QRectF thumb =
        QRectF(subControlRect(control, option, SC_ScrollBarSlider, widget))
            .adjusted(kScrollBar.inset, kScrollBar.inset, -kScrollBar.inset, -kScrollBar.inset);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(capsule(thumb),
                      withOpacity(SystemColors::label(bar->palette),
                                  active ? kScrollBar.activeOpacity : kScrollBar.opacity));
    painter->restore();
}

void DesignStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* menu = qobject_cast<const QMenu*>(widget);
    // The entry's action is found at the centre of its rectangle; only QMenu items are looked up.
    const QAction* action =
        element == CE_MenuItem && item && menu ? menu->actionAt(item->rect.center()) : nullptr;
    if (!action || !isDestructive(*action)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Only the enabled colour groups: a disabled entry stays greyed like any other, and a
    // highlighted one keeps the highlighted text colour.
    QStyleOptionMenuItem destructive = *item;
    // The destructive colour is taken from the colour scheme of the entry's palette.
    const QColor ink = schemeColors(colorScheme(item->palette)).destructiveLabel;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
            destructive.palette.setColor(group, role, ink);
        }
    }
    // The base style draws the copy with the changed palette; the caller's option stays as it was.
    QProxyStyle::drawControl(element, &destructive, painter, widget);
}

}  // namespace sorvane::ui
