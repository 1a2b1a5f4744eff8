/*
 * Builds the Schedule settings page: one section with the scheduling switch above a collapsible
 * panel holding the interval menu, two more switches and the last-run text. User changes go
 * straight to view-model setters. showPresentation() copies the presentation back with signals
 * held back; it runs once at build time and on each presentationChanged, and a visibility hook
 * asks the view model to refresh.
 */
#include "ui/settings/ScheduleSettingsTab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/design/PopUpPicker.h"
#include "ui/design/Typography.h"
#include "ui/kit/VisibilityHooks.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/SettingsStyle.h"

namespace sorvane::ui {
namespace {

QString schedulePart(const char* name) { return QStringLiteral("settings.schedule.") + name; }

// A row of the section: a title at the start, a control or value at the end.
void addLine(FormGroup* rows, QWidget* first, QWidget* last) {
    // The stretch pushes the last widget to the trailing edge whatever the title's width.
    auto* line = new QHBoxLayout;
    line->addWidget(first);
    line->addStretch(1);
    line->addWidget(last);
    rows->addRow(makeRow(line));
}

}  // namespace

ScheduleSettingsTab::ScheduleSettingsTab(std::unique_ptr<ScheduleSettingsViewModel> viewModel,
                                         QWidget* parent)
    : QWidget(parent), viewModel_(std::move(viewModel)) {
    const ScheduleSettingsTexts texts = scheduleSettingsTexts();
    auto* page = new FormPage;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    enabled_ = makeSwitch(texts.enableScheduling, schedulePart("enabled"),
                          [this](bool on) { viewModel_->setEnabled(on); });

    interval_ = new PopUpPicker;
    interval_->setObjectName(schedulePart("interval"));
    interval_->setAccessibleName(texts.scanInterval);
    for (ScheduleInterval interval : allScheduleIntervals()) {
        interval_->addItem(scheduleIntervalLabel(interval));
    }
    // The items were added in allScheduleIntervals() order, so the chosen index maps straight
    // back; setCurrentIndex() in showPresentation() does not raise activated.
    connect(interval_, &QComboBox::activated, this, [this](int index) {
        viewModel_->setInterval(allScheduleIntervals()[static_cast<size_t>(index)]);
    });
    autoClean_ = makeSwitch(texts.autoClean, schedulePart("autoClean"),
                            [this](bool on) { viewModel_->setAutoClean(on); });
    notify_ = makeSwitch(texts.notifyOnCompletion, schedulePart("notify"),
                         [this](bool on) { viewModel_->setNotifyOnCompletion(on); });
    lastRun_ = makeSecondaryLabel(QString());
    lastRun_->setObjectName(schedulePart("lastRun"));

    // The controls shown while scheduling is on, each a row of the box.
    auto* details = new FormGroup(nullptr, false);
    FormGroup* detailRows = details;
    addLine(detailRows, new QLabel(texts.scanInterval), interval_);
    detailRows->addRow(makeSwitchRow(autoClean_));
    detailRows->addRow(makeSwitchRow(notify_));
    addLine(detailRows, new QLabel(texts.lastRun), lastRun_);
    // The panel reparents the group and keeps it hidden until revealed.
    details_ = new RevealPanel(details);
    details_->setObjectName(schedulePart("details"));

    auto* section = new FormSection(texts.automaticScanningSection);
    section->addRow(makeSwitchRow(enabled_));
    section->addRow(details_);
    page->addSection(section);
    page->finish();

    // Fills the controls before listening, so they start with the stored values.
    showPresentation();
    connect(viewModel_.get(), &ScheduleSettingsViewModel::presentationChanged, this,
            &ScheduleSettingsTab::showPresentation);
    installVisibilityHooks(
        this, [this] { viewModel_->refresh(); }, [] {});
}

ScheduleSettingsTab::~ScheduleSettingsTab() = default;

void ScheduleSettingsTab::showPresentation() {
    const ScheduleSettingsPresentation& shown = viewModel_->presentation();
    enabled_->show(shown.isEnabled);
    // The details open and close with the switch; FormGroup skips the divider above them while the
    // panel has no height.
    details_->setRevealed(shown.isEnabled);
    {
        const QSignalBlocker quiet(interval_);
        // Takes the interval's enum value as its position in allScheduleIntervals(), the order the
        // items were added in.
        interval_->setCurrentIndex(static_cast<int>(shown.interval));
    }
    autoClean_->show(shown.autoClean);
    notify_->show(shown.notifyOnCompletion);
    lastRun_->setText(shown.lastRun);
}

}  // namespace sorvane::ui
