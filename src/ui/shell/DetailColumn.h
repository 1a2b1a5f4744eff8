#pragma once

#include <QList>
#include <QPointer>

#include "ui/design/AmbientBackdrop.h"
#include "ui/kit/ScreenHost.h"
#include "ui/shell/ShellMotion.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace sorvane::ui {

class Screen;

// The detail column of the main window over the ambient backdrop: a header with the current
// screen's title and toolbar (the host every screen publishes to), an optional banner below it,
// and the screen itself, which fills the rest.
//
// A screen shown replaces the previous one, which is hidden at once (its disappearance runs) and
// destroyed in a later turn, so a screen may cause its own replacement from one of its handlers.
// A new screen fades in rising 6 points into place over 0.18 s; the banner slides in from the top
// edge and fades in on the standard spring, and leaves the same way. Under reduce motion both
// only fade.
//
// Object names: "detail.header.title", "detail.toolbar" (the toolbar's buttons take their
// action's text as their name), "detail.screen" (the slot), "detail.entranceCover" (shown while a
// screen fades in).
class DetailColumn final : public AmbientBackdrop, public ScreenHost {
    Q_OBJECT

public:
    explicit DetailColumn(QWidget* parent = nullptr);

    // Shows the banner above the screen, or with null takes the shown one away. The column owns
    // it from now on.
    void setBanner(QWidget* banner);
    // The banner shown or coming in; null once none is (also while one leaves).
    QWidget* banner() const;
    // Shows `screen` (owned from now on) in place of the previous one.
    void showScreen(Screen* screen);
    Screen* screen() const { return screen_; }

    // ScreenHost
    void setTitle(const QString& title) override;
    void setToolbar(const QList<QAction*>& actions) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyBanner(double shown);
    void orderFocus();
    void applyEntrance(double progress);

    QLabel* title_;
    QHBoxLayout* toolbar_;
    QWidget* toolbarArea_;
    QWidget* bannerSlot_;
    QPointer<QWidget> banner_;
    QWidget* screenSlot_;
    QVBoxLayout* screenLayout_;
    QWidget* cover_;
    QPointer<Screen> screen_;
    ValueMotion bannerMotion_;
    ValueMotion entrance_;
};

}  // namespace sorvane::ui
