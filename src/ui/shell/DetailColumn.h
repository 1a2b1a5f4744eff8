#pragma once

#include <QList>
#include <QPointer>

#include "ui/design/AmbientBackdrop.h"
#include "ui/kit/ScreenHost.h"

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
// A new screen fades in rising 6 points into place over 0.18 s (at once under reduce motion).
//
// Object names: "detail.header.title", "detail.toolbar" (the toolbar's buttons take their
// action's text as their name), "detail.screen" (the slot).
class DetailColumn final : public AmbientBackdrop, public ScreenHost {
    Q_OBJECT

public:
    explicit DetailColumn(QWidget* parent = nullptr);

    // Shows the banner above the screen; null removes it. The column takes ownership.
    void setBanner(QWidget* banner);
    // Shows `screen` (owned from now on) in place of the previous one.
    void showScreen(Screen* screen);
    Screen* screen() const { return screen_; }

    // ScreenHost
    void setTitle(const QString& title) override;
    void setToolbar(const QList<QAction*>& actions) override;

private:
    QLabel* title_;
    QHBoxLayout* toolbar_;
    QWidget* toolbarArea_;
    QVBoxLayout* body_;
    QPointer<Screen> screen_;
};

}  // namespace sorvane::ui
