#pragma once

#include <QWidget>

#include "viewmodel/dashboard/ScanPathTickerViewModel.h"

namespace sorvane::ui {

class ToneLabel;

// The single line under the scan progress: a folder symbol and the path the scan is visiting, in
// the monospaced font, cut in the middle when it is too long. It redraws on its own view model's
// changes only. To assistive technology it is "Current scan path" with the path as its value.
//
// Object names, for tests: "dashboard.ticker" and its line "dashboard.ticker.path".
class ScanPathTicker final : public QWidget {
    Q_OBJECT

public:
    // The view model must outlive the widget.
    explicit ScanPathTicker(ScanPathTickerViewModel& viewModel, QWidget* parent = nullptr);

    // The line as shown now (after cutting it to the width).
    QString shownText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPath();

    ScanPathTickerViewModel& viewModel_;
    ToneLabel* line_;
};

}  // namespace sorvane::ui
