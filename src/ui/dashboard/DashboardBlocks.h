#pragma once

#include <QWidget>

#include "viewmodel/dashboard/DashboardViewModel.h"
#include "viewmodel/dashboard/ScanPathTickerViewModel.h"

namespace sorvane::ui {

class CardSurface;
class CountUpBytes;
class DashboardSectionHeader;
class IconTile;
class LinearProgressBar;
class ProminentButton;
class ResultListCard;
class ScanningGauge;
class ToneLabel;

// The blocks the dashboard shows below its header while the scan state is not idle. Each shows
// its part of the view model and follows its changes; the screen makes the one for the current
// state and drops it when the state moves on. Each names the control that takes the keyboard
// focus when it replaces a block that held it (focusTarget).

// The live scan: the gauge, "Scanning your Mac" with the category and the path being visited,
// the progress bar and "Stop scan"; below it, once something was found, the largest categories so
// far. Object names: "dashboard.scanning" with ".gauge", ".category", ".progress", ".stop",
// ".found" (the header) and ".list".
class ScanningBlock final : public QWidget {
    Q_OBJECT

public:
    ScanningBlock(DashboardViewModel& viewModel, QWidget* parent = nullptr);

    ResultListCard* list() const { return list_; }
    // "Stop scan".
    QWidget* focusTarget() const { return stop_; }

private:
    void showScanning();

    DashboardViewModel& viewModel_;
    ScanPathTickerViewModel ticker_;
    ScanningGauge* gauge_;
    ToneLabel* category_;
    LinearProgressBar* progress_;
    QWidget* stop_;
    DashboardSectionHeader* found_;
    ResultListCard* list_;
};

// The finished (or stopped) scan: the summary card with the selected size and the clean offer,
// then the result list or, with nothing found, the empty card. Object names: "dashboard.results"
// with ".title", ".summary", ".selected", ".clean", ".scanAgain", ".list", and ".empty" with
// ".empty.title" and ".empty.message".
class ResultsBlock final : public QWidget {
    Q_OBJECT

public:
    ResultsBlock(DashboardViewModel& viewModel, QWidget* parent = nullptr);

    ResultListCard* list() const { return list_; }
    // "Clean %@" where it is offered, else "Scan again".
    QWidget* focusTarget() const;

private:
    void showResults();

    DashboardViewModel& viewModel_;
    CardSurface* summary_;
    IconTile* tile_;
    ToneLabel* title_;
    ToneLabel* text_;
    CountUpBytes* selected_;
    ProminentButton* clean_;
    QWidget* scanAgain_;
    DashboardSectionHeader* listHeader_;
    ResultListCard* list_;
    QWidget* empty_;
    ToneLabel* emptyTitle_;
    ToneLabel* emptyMessage_;
};

// The running cleanup: its gauge, title and progress bar. Object names: "dashboard.cleaning"
// with ".gauge" and ".progress".
class CleaningBlock final : public QWidget {
    Q_OBJECT

public:
    CleaningBlock(DashboardViewModel& viewModel, QWidget* parent = nullptr);

    // The block has no control: the focus rests on its title, which tells what runs, until the
    // completion's "Done" takes it.
    QWidget* focusTarget() const;

private:
    void showProgress();

    DashboardViewModel& viewModel_;
    ScanningGauge* gauge_;
    ToneLabel* title_;
    LinearProgressBar* progress_;
};

// The finished cleanup: the medal, the title, the bytes reclaimed, the failure text and "Done".
// Object names: "dashboard.completion" with ".title", ".reclaimed", ".error" and ".done".
class CompletionBlock final : public QWidget {
    Q_OBJECT

public:
    CompletionBlock(DashboardViewModel& viewModel, QWidget* parent = nullptr);

    // "Done".
    QWidget* focusTarget() const { return done_; }

private:
    QWidget* done_;
};

}  // namespace sorvane::ui
