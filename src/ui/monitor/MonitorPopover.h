#pragma once

#include <QProgressBar>
#include <QWidget>
#include <array>

#include "viewmodel/monitor/MenuBarMonitorViewModel.h"

class QLabel;

namespace sorvane::ui {

class LinearProgressBar;

// The tray monitor's popover: the application's icon and "System Monitor", the "CPU", "Memory"
// and "Disk" meters, a divider, and the "Open Velvoro" and "Quit Velvoro" buttons. While it
// shows it is one observer of the resource monitor. The tray shows it as a frameless popup that
// closes when the user clicks elsewhere. It draws its own surface: rounded, with a hairline border,
// and with a soft shadow where its window can be translucent.
//
// Object names: "monitor.popover", "monitor.cpu" / ".memory" / ".disk" with ".title", ".detail"
// and ".bar", "monitor.open", "monitor.quit".
class MonitorPopover final : public QWidget {
    Q_OBJECT

public:
    // The view model must outlive the popover.
    explicit MonitorPopover(MenuBarMonitorViewModel& viewModel, QWidget* parent = nullptr);
    // Transient: it closes when another window becomes active, and on Escape.
    void setTransient(bool transient) { transient_ = transient; }
    // A translucent window leaves room around the surface for its shadow; an opaque one is cut to
    // the rounded shape instead. Set before the window is shown.
    void setTranslucent(bool translucent);
    // The visible surface, in widget coordinates.
    QRect surfaceRect() const;

signals:
    void openRequested();
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Meter {
        QLabel* title;
        QLabel* detail;
        LinearProgressBar* bar;
    };
    void present();
    QMargins shadowMargins() const;

    MenuBarMonitorViewModel& viewModel_;
    std::array<Meter, 3> meters_{};
    bool transient_ = false;
    bool translucent_ = false;
};

}  // namespace sorvane::ui
