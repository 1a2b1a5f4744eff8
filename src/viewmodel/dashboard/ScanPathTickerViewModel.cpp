/*
 * Keeps the scan-path line in step with the ticker: the constructor fills both texts without
 * publishing, and each pathChanged recomputes them, but only the accessible value is published,
 * under Field::path.
 */
#include "viewmodel/dashboard/ScanPathTickerViewModel.h"

#include "viewmodel/UserText.h"
#include "viewmodel/dashboard/DashboardPresenter.h"

namespace sorvane {

ScanPathTickerViewModel::ScanPathTickerViewModel(const ScanProgressTicker& ticker, QObject* parent)
    : QObject(parent), ticker_(ticker) {
    text_ = scanPathText(ticker_.path());
    accessibleValue_ = displayText(ticker_.path());
    connect(&ticker_, &ScanProgressTicker::pathChanged, this, &ScanPathTickerViewModel::present);
}

void ScanPathTickerViewModel::present() {
    text_ = scanPathText(ticker_.path());
    publisher_.assign(accessibleValue_, displayText(ticker_.path()), Field::path);
}

}  // namespace sorvane
