#pragma once

#include <QObject>
#include <functional>
#include <optional>

class QWidget;

namespace sorvane::ui {

class FrameRequester;

// When a widget last came into view and whether reduce motion was on at that moment: the input of
// every animation that runs when a component appears. It watches the widget's show and hide
// events (window-system ones aside): a show begins a showing and asks `frames` for frames
// unless reduce motion is on; a hide ends it and stops the frames, so an element shown again
// starts afresh. A widget already visible when watching starts counts as appearing then.
class ShowTime : public QObject {
    Q_OBJECT

public:
    // `onAppear` runs after each showing has begun.
    ShowTime(QWidget* widget, FrameRequester& frames, std::function<void()> onAppear = {});

    bool isShown() const { return since_.has_value(); }
    // Reduce motion was on when the widget appeared: it shows its end state and never moves.
    bool still() const { return still_; }
    // Seconds since the widget appeared; nullopt while it is not shown.
    std::optional<double> elapsed() const;
    // Shown, not still, and less than `seconds` since it appeared: its animation still runs.
    bool isMovingWithin(double seconds) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();

    FrameRequester& frames_;
    std::function<void()> onAppear_;
    std::optional<double> since_;
    bool still_ = false;
};

}  // namespace sorvane::ui
