#pragma once

#include <QWidget>

#include "ui/kit/ScreenHost.h"

namespace sorvane::ui {

// The base of every screen: the content of one sidebar destination in the detail column, built
// afresh on each visit over its view model and destroyed when another destination is chosen. It
// publishes its title and toolbar through the host, and hears its appearance (see
// installAppearanceHooks) through appeared() and disappeared().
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
    QObject* hooks_;
};

}  // namespace sorvane::ui
