#pragma once

#include <QWidget>
#include <functional>

namespace sorvane::ui {

// The banner above the detail column while Full Disk Access is missing: the shield tile, "Full
// Disk Access is off" over a line on what is skipped, "Set up" and a close button ("Dismiss"), on
// a light orange panel with a thin orange edge.
//
// Object names: "banner.fullDiskAccess", ".setUp", ".dismiss".
class FullDiskAccessBanner final : public QWidget {
    Q_OBJECT

public:
    FullDiskAccessBanner(std::function<void()> setUp, std::function<void()> dismiss,
                         QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvane::ui
