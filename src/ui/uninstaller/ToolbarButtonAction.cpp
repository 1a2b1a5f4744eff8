/*
 * Defines a toolbar action whose shown flag drives a fading opacity on every button it creates.
 * setShown emits shownChanged only when the flag really changes. Each ToolbarButton listens and
 * moves an AnimatedValue toward 0 or 1 on a spring, and its FrameRequester calls applyOpacity on
 * each frame while that value animates. Buttons copy the action's text, enabled state and object
 * name whenever QAction::changed fires, and forward their clicks to trigger().
 */
#include "ui/uninstaller/ToolbarButtonAction.h"

#include <QGraphicsOpacityEffect>

#include "ui/design/AnimationClock.h"
#include "ui/design/FrameRequester.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {
namespace {

constexpr Spring kFade{0.35, 0.8};

// One toolbar's button of the action: a prominent button in the tint whose opacity follows the
// action's shown state.
class ToolbarButton final : public ProminentButton {
public:
    ToolbarButton(ToolbarButtonAction& action, const QColor& tint, QWidget* parent)
        : ProminentButton(action.text(), parent),
          action_(action),
          opacity_(action.isShown() ? 1 : 0),
          effect_(new QGraphicsOpacityEffect(this)),
          frames_(
              this, [this](double now) { return opacity_.isAnimating(now); },
              [this] { applyOpacity(); }) {
        QPalette colors = palette();
        colors.setColor(QPalette::Highlight, tint);
        colors.setColor(QPalette::HighlightedText, Qt::white);
        setPalette(colors);
        setGraphicsEffect(effect_);
        // The opacity and the action's state are applied before any signal is connected, so a new
        // button is correct before the first change arrives.
        applyOpacity();
        follow();
        connect(this, &QPushButton::clicked, &action_, &QAction::trigger);
        connect(&action_, &QAction::changed, this, &ToolbarButton::follow);
        connect(&action_, &ToolbarButtonAction::shownChanged, this, &ToolbarButton::fade);
    }

private:
    void follow() {
        setText(action_.text());
        setAccessibleName(action_.text());
        // A hidden button is disabled even when the action is enabled. It keeps its place in the
        // toolbar but cannot be clicked while faded out.
        setEnabled(action_.isEnabled() && action_.isShown());
        setObjectName(action_.objectName());
        updateGeometry();
    }
    void fade(bool animated) {
        const double target = action_.isShown() ? 1 : 0;
        // An unanimated change, or reduce motion, jumps straight to the target. applyOpacity below
        // then shows it at once.
        if (!animated || ReduceMotion::enabled()) {
            opacity_.set(target);
        } else {
            opacity_.animateTo(target, Timing::springy(kFade), AnimationClock::shared().now());
            // Frames are requested only after animateTo, so the requester's predicate already sees
            // a running animation.
            frames_.request();
        }
        applyOpacity();
        follow();
    }
    void applyOpacity() {
        // A spring can overshoot, so the value is clamped to the range the effect accepts.
        const double value = std::clamp(opacity_.value(AnimationClock::shared().now()), 0.0, 1.0);
        effect_->setOpacity(value);
        // At full opacity the effect is turned off, so a fully shown button paints without it.
        effect_->setEnabled(value < 1);
    }

    ToolbarButtonAction& action_;
    AnimatedValue opacity_;
    QGraphicsOpacityEffect* effect_;
    FrameRequester frames_;
};

}  // namespace

ToolbarButtonAction::ToolbarButtonAction(const QString& text, const QColor& tint, QObject* parent)
    : QWidgetAction(parent), tint_(tint) {
    setText(text);
}

void ToolbarButtonAction::setShown(bool shown) {
    // Setting the same state again emits nothing, so buttons do not restart their fade.
    if (shown == shown_) return;
    shown_ = shown;
    // Every change from setShown asks for the animated fade; each button still jumps when reduce
    // motion is on.
    emit shownChanged(true);
}

QWidget* ToolbarButtonAction::createWidget(QWidget* parent) {
    // QWidgetAction may ask for one widget per container, and each gets its own button tied to
    // this action.
    return new ToolbarButton(*this, tint_, parent);
}

}  // namespace sorvane::ui
