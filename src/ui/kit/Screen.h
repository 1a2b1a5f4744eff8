#pragma once

#include <QWidget>

#include "ui/kit/ScreenHost.h"

namespace sorvane::ui {

// The base of every screen: the content of one sidebar destination in the detail column, built
// afresh on each visit over its view model and destroyed when another destination is chosen. It
// publishes its title and toolbar through the host, and hears when it shows and hides (see
// installVisibilityHooks) through appeared() and disappeared(). A screen that owns its view model
// makes it a child of the screen before any widget, so that it outlives every widget that shows
// it (a window destroyed while shown hides its widgets first).
class Screen : public QWidget {
    Q_OBJECT

public:
    // The host must outlive the screen.
    explicit Screen(ScreenHost& host, QWidget* parent = nullptr);
    ~Screen() override;

protected:
    ScreenHost& host() const { return host_; }
    virtual void appeared() {}
    virtual void disappeared() {}

private:
    ScreenHost& host_;
    // Removed before the widget goes: its hooks call this class's overrides.
    QObject* visibilityHooks_;
};

}  // namespace sorvane::ui
