/*
 * Shows the view model's current path on a single label, cut in the middle to fit the label's
 * width as measured in that label's font. The text is recomputed at construction, on each
 * pathChanged signal and on each resize, because the cut depends on the width the layout gives the
 * line. Each time, the accessible description is refreshed from the view model's accessible value.
 */
#include "ui/dashboard/ScanPathTicker.h"

#include <QFontMetricsF>
#include <QHBoxLayout>

#include "ui/dashboard/DashboardStyle.h"
#include "ui/design/SymbolView.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "viewmodel/dashboard/DashboardPresenter.h"

namespace sorvane::ui {

ScanPathTicker::ScanPathTicker(ScanPathTickerViewModel& viewModel, QWidget* parent)
    : QWidget(parent),
      viewModel_(viewModel),
      line_(new ToneLabel(QString(), monospacedFont(kScanPathTicker.textSize),
                          LabelTone::secondary)) {
    const ScanPathTickerMetrics& m = kScanPathTicker;
    setObjectName(QStringLiteral("dashboard.ticker"));
    line_->setObjectName(QStringLiteral("dashboard.ticker.path"));
    setAccessibleName(DashboardTexts::currentScanPath());
    setMaximumWidth(m.maximumWidth);
    // The line takes what it is given and never asks for more: a long path must not widen the
    // card around it.
    line_->setMinimumWidth(0);
    // Ignored lets layouts disregard the label's text width, and the minimum height of one font
    // line keeps the row one line high whatever the text holds.
    line_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    line_->setMinimumHeight(line_->fontMetrics().height());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(m.spacing);
    layout->addWidget(new SymbolView("folder", m.symbolSize, LabelTone::secondary), 0,
                      Qt::AlignVCenter);
    layout->addWidget(line_, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(&viewModel_, &ScanPathTickerViewModel::pathChanged, this, &ScanPathTicker::showPath);
    // The line is filled at once, and the first resize recomputes the cut at the laid-out width.
    showPath();
}

QString ScanPathTicker::shownText() const { return line_->text(); }

void ScanPathTicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showPath();
}

void ScanPathTicker::showPath() {
    const QFontMetricsF metrics(line_->font());
    line_->setText(truncatedInMiddle(viewModel_.text(), line_->width(), [&](const QString& text) {
        return metrics.horizontalAdvance(text);
    }));
    setAccessibleDescription(viewModel_.accessibleValue());
}

}  // namespace sorvane::ui
