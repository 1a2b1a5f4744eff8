#pragma once

#include <QWidget>
#include <vector>

#include "ui/design/CardSurface.h"
#include "viewmodel/dashboard/DashboardViewModel.h"

namespace sorvane::ui {

class StorageDonut;
class ToneLabel;
class DashboardToolCard;

// The startup volume's card: "Mac storage" with the free space and a refresh button, the ring of
// used, purgeable and free space with the share in use at its centre, and the legend, whose rows
// highlight their slice while the pointer is over them.
//
// Object names, for tests: "dashboard.disk" with ".available", ".refresh", ".donut", ".percent"
// and a row per slice ".legend.<id>" with its ".label" and ".value".
class DiskCard final : public CardSurface {
    Q_OBJECT

public:
    // The view model must outlive the card.
    explicit DiskCard(DashboardViewModel& viewModel, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showDisk();
    void showHover();

    DashboardViewModel& viewModel_;
    ToneLabel* available_;
    StorageDonut* donut_;
    ToneLabel* percent_;
    QWidget* legend_;
    std::vector<QString> legendIds_;
};

// The dashboard's idle content: the hero card that invites a scan beside the disk card, then the
// "Tools" header and the grid of tool cards.
//
// Object names, for tests: "dashboard.idle", "dashboard.hero" with ".areas" and ".scan", the
// disk card's, "dashboard.tools" and each card's (DashboardToolCard).
class DashboardIdleBlock final : public QWidget {
    Q_OBJECT

public:
    // The view model must outlive the block.
    explicit DashboardIdleBlock(DashboardViewModel& viewModel, QWidget* parent = nullptr);

    std::vector<DashboardToolCard*> toolCards() const { return tools_; }
    // "Scan this Mac": the control that takes the keyboard focus when this block replaces one
    // that held it.
    QWidget* focusTarget() const { return scan_; }

private:
    QWidget* scan_ = nullptr;
    std::vector<DashboardToolCard*> tools_;
};

}  // namespace sorvane::ui
