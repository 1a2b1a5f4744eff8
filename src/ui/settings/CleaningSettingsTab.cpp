/*
 * Builds the cleaning settings page, with the hidden files switch, the two steppers, excluded
 * folders, cleanup exclusions and ignored orphans, and shows CleaningSettingsViewModel's
 * presentation in it. Controls pass input straight to the view model, and each presentationChanged
 * redraws the page from the whole presentation through showPresentation. Both path lists are
 * rebuilt only when their rows differ from the copy last shown. The excluded folders are reloaded
 * through the tab's visibility hooks.
 */
#include "ui/settings/CleaningSettingsTab.h"
#include "ui/design/BorderedButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/design/IconButton.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/kit/VisibilityHooks.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/SettingsStyle.h"

namespace sorvane::ui {
namespace {

// For example "threshold" gives "settings.cleaning.threshold".
QString cleaningPart(const char* name) { return QStringLiteral("settings.cleaning.") + name; }

// A path on one line, shortened in the middle, with the whole path as its tooltip.
QLabel* pathLabel(const QString& shown) {
    // The full path is the tool tip because the label may show it shortened.
    auto* label = new ToneLabel(LabelTone::primary, shown);
    label->setElideMode(Qt::ElideMiddle);
    // A path reads left to right even in a right to left layout.
    label->setTextOrder(TextOrder::leftToRight);
    setPlainToolTip(*label, shown);
    return label;
}

// Takes items until the layout is empty. Each row added by the show methods is a widget, so
// deleting it also deletes its label and button and their connections.
void clear(QVBoxLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace

CleaningSettingsTab::CleaningSettingsTab(std::unique_ptr<CleaningSettingsViewModel> viewModel,
                                         QWidget* parent)
    : QWidget(parent), viewModel_(std::move(viewModel)) {
    const CleaningSettingsTexts texts = cleaningSettingsTexts();
    auto* page = new FormPage;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    // File Discovery
    skipHiddenFiles_ = makeSwitch(texts.skipHiddenFiles, cleaningPart("skipHiddenFiles"),
                                  [this](bool on) { viewModel_->setSkipHiddenFiles(on); });
    auto* discovery = new FormSection(texts.fileDiscoverySection);
    discovery->addRow(makeSwitchRow(skipHiddenFiles_));
    page->addSection(discovery);

    // Large Files: two steppers.
    threshold_ = new SettingsStepper(
        cleaningPart("threshold"), texts.decreaseThreshold, texts.increaseThreshold,
        kLargeFileThresholdRange,
        [this](int direction) { viewModel_->stepLargeFileThreshold(direction); });
    threshold_->setObjectName(cleaningPart("threshold.stepper"));
    months_ = new SettingsStepper(
        cleaningPart("months"), texts.decreaseMonths, texts.increaseMonths, kOldFileMonthsRange,
        [this](int direction) { viewModel_->stepOldFileMonths(direction); });
    months_->setObjectName(cleaningPart("months.stepper"));
    auto* largeFiles = new FormSection(texts.largeFilesSection);
    // Each stepper stands in a row of its own.
    for (SettingsStepper* stepper : {threshold_, months_}) {
        auto* row = new QHBoxLayout;
        row->addWidget(stepper);
        largeFiles->addRow(makeRow(row));
    }
    page->addSection(largeFiles);

    // Excluded Folders: the caption or the rows, then "Add Folder…".
    auto* folders = new QVBoxLayout;
    folders->setSpacing(kSettings.rowSpacing);
    excludedFoldersCaption_ = makeCaption(texts.excludedFoldersCaption);
    excludedFoldersCaption_->setObjectName(cleaningPart("excludedFoldersCaption"));
    excludedFolderRows_ = new QVBoxLayout;
    excludedFolderRows_->setSpacing(kSettings.rowSpacing);
    auto* addFolder = new BorderedButton(texts.addFolder);
    addFolder->setObjectName(cleaningPart("addFolder"));
    connect(addFolder, &QPushButton::clicked, this, [this] { viewModel_->addExcludedFolders(); });
    folders->addWidget(excludedFoldersCaption_);
    folders->addLayout(excludedFolderRows_);
    folders->addWidget(addFolder, 0, Qt::AlignLeft);
    auto* excluded = new FormSection(texts.excludedFoldersSection);
    excluded->addRow(makeRow(folders));
    page->addSection(excluded);

    // Cleanup Exclusions
    auto* exclusions = new QVBoxLayout;
    exclusions->setSpacing(kSettings.rowSpacing);
    exclusions->addWidget(makeCaption(texts.cleanupExclusionsCaption));
    noExclusions_ = makeSecondaryLabel(texts.noExcludedPaths);
    noExclusions_->setObjectName(cleaningPart("noExclusions"));
    exclusions->addWidget(noExclusions_);
    exclusionRows_ = new QVBoxLayout;
    exclusionRows_->setSpacing(kSettings.rowSpacing);
    exclusions->addLayout(exclusionRows_);
    auto* cleanup = new FormSection(texts.cleanupExclusionsSection);
    cleanup->addRow(makeRow(exclusions));
    page->addSection(cleanup);

    // Orphan Finder
    ignoredOrphans_ = makeSecondaryLabel(QString());
    ignoredOrphans_->setObjectName(cleaningPart("ignoredOrphans"));
    forgetIgnored_ = new BorderedButton(texts.forgetIgnored);
    forgetIgnored_->setObjectName(cleaningPart("forgetIgnored"));
    connect(forgetIgnored_, &QPushButton::clicked, this,
            [this] { viewModel_->forgetIgnoredOrphans(); });
    auto* ignoredLine = new QHBoxLayout;
    ignoredLine->addWidget(ignoredOrphans_);
    ignoredLine->addStretch(1);
    ignoredLine->addWidget(forgetIgnored_);
    auto* orphans = new QVBoxLayout;
    orphans->setSpacing(kSettings.captionSpacing);
    orphans->addLayout(ignoredLine);
    orphans->addWidget(makeCaption(texts.ignoredCaption));
    auto* orphanSection = new FormSection(texts.orphanFinderSection);
    orphanSection->addRow(makeRow(orphans));
    page->addSection(orphanSection);
    page->finish();

    // The page is filled once before the connection, so it never shows empty controls.
    showPresentation();
    connect(viewModel_.get(), &CleaningSettingsViewModel::presentationChanged, this,
            &CleaningSettingsTab::showPresentation);
    // The view model reloads the excluded folders through the first hook; the second hook does
    // nothing.
    installVisibilityHooks(
        this, [this] { viewModel_->loadExcludedFolders(); }, [] {});
}

CleaningSettingsTab::~CleaningSettingsTab() = default;

void CleaningSettingsTab::showPresentation() {
    const CleaningSettingsPresentation& shown = viewModel_->presentation();
    skipHiddenFiles_->show(shown.skipHiddenFiles);
    threshold_->showValue(shown.largeFileThresholdLabel, shown.largeFileThreshold,
                          shown.canDecreaseThreshold, shown.canIncreaseThreshold);
    months_->showValue(shown.oldFileMonthsLabel, shown.oldFileMonths, shown.canDecreaseMonths,
                       shown.canIncreaseMonths);
    // The copy comparison keeps rows and their widgets in place when only other values change,
    // such as the switch.
    if (shown.excludedFolders != shownExcludedFolders_) showExcludedFolders(shown.excludedFolders);
    if (shown.exclusions != shownExclusions_) showExclusions(shown.exclusions);
    // Set on every update, because the exclusion rows and their buttons are often not rebuilt.
    for (QPushButton* remove : removeButtons_) remove->setEnabled(shown.canRemoveExclusions);
    ignoredOrphans_->setText(shown.ignoredOrphansLabel);
    forgetIgnored_->setEnabled(shown.canForgetIgnored);
}

void CleaningSettingsTab::showExcludedFolders(const std::vector<SettingsPathRow>& rows) {
    // The copy is stored first, so the next presentation compares against these rows.
    shownExcludedFolders_ = rows;
    clear(excludedFolderRows_);
    // The caption takes the place of the rows only while no folder is excluded.
    excludedFoldersCaption_->setVisible(rows.empty());
    const QString tooltip = cleaningSettingsTexts().removeFromExclusions;
    for (const SettingsPathRow& folder : rows) {
        QWidget* row = nullptr;
        QHBoxLayout* line = makeListLine(row, cleaningPart("excludedFolder"), folder.shown);
        line->addWidget(makeSymbolLabel("folder", kSettings.rowSymbolSize));
        line->addWidget(pathLabel(folder.shown), 1);
        auto* remove =
            new IconButton(Symbol("minus.circle.fill"), tooltip, kSettings.rowSymbolSize);
        remove->setObjectName(cleaningPart("excludedFolder.remove"));
        remove->setAccessibleDescription(folder.shown);
        connect(remove, &QAbstractButton::clicked, this,
                [this, path = folder.path] { viewModel_->removeExcludedFolder(path); });
        line->addWidget(remove);
        excludedFolderRows_->addWidget(row);
    }
}

void CleaningSettingsTab::showExclusions(const std::vector<SettingsPathRow>& rows) {
    shownExclusions_ = rows;
    clear(exclusionRows_);
    // Cleared with the rows, since the widgets they point to were just deleted.
    removeButtons_.clear();
    noExclusions_->setVisible(rows.empty());
    const QString removeTitle = cleaningSettingsTexts().remove;
    for (const SettingsPathRow& exclusion : rows) {
        QWidget* row = nullptr;
        QHBoxLayout* line = makeListLine(row, cleaningPart("exclusion"), exclusion.shown);
        line->addWidget(pathLabel(exclusion.shown), 1);
        auto* remove = new BorderedButton(removeTitle, ControlSize::small);
        remove->setObjectName(cleaningPart("exclusion.remove"));
        remove->setAccessibleDescription(exclusion.shown);
        connect(remove, &QPushButton::clicked, this,
                [this, path = exclusion.path] { viewModel_->removeExcludedPath(path); });
        line->addWidget(remove);
        // Kept so showPresentation can enable or disable every remove button without rebuilding
        // the rows.
        removeButtons_.push_back(remove);
        exclusionRows_->addWidget(row);
    }
}

}  // namespace sorvane::ui
