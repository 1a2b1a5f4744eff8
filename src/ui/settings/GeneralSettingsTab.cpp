/*
 * Builds the General settings page as a scrolling form whose switches, choice buttons and language
 * menu each pass the user's change straight to a view-model setter. The other direction runs
 * through showPresentation(), which copies the view model's presentation into the controls with
 * their signals held back, so showing a value never writes it again. It runs once after the form
 * is built and again on every presentationChanged, and a visibility hook asks the view model to
 * reload.
 */
#include "ui/settings/GeneralSettingsTab.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/PopUpPicker.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/kit/VisibilityHooks.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/SettingsStyle.h"

namespace sorvane::ui {
namespace {

// Prefixes the object names tests look up: "launchAtLogin" becomes
// "settings.general.launchAtLogin".
QString generalPart(const char* name) { return QStringLiteral("settings.general.") + name; }

}  // namespace

GeneralSettingsTab::GeneralSettingsTab(std::unique_ptr<GeneralSettingsViewModel> viewModel,
                                       QWidget* parent)
    : QWidget(parent), viewModel_(std::move(viewModel)) {
    const GeneralSettingsTexts texts = generalSettingsTexts();
    auto* page = new FormPage;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    // Startup
    launchAtLogin_ = makeSwitch(texts.launchAtLogin, generalPart("launchAtLogin"),
                                [this](bool on) { viewModel_->setLaunchAtLogin(on); });
    auto* startup = new FormSection(texts.startupSection);
    startup->addRow(makeSwitchRow(launchAtLogin_));
    page->addSection(startup);

    // App Scanning: the title, then one choice per sensitivity with its description beneath.
    auto* choices = new QVBoxLayout;
    choices->setSpacing(kSettings.choiceSpacing);
    choices->addWidget(new QLabel(texts.sensitivityTitle));
    // The group is exclusive by Qt's default, so checking one sensitivity unchecks the one before;
    // parented to the tab, it lives as long as the buttons.
    auto* group = new QButtonGroup(this);
    // Position i ties sensitivities_[i] to allSearchSensitivities()[i]; showPresentation() walks
    // the same order to find the button to check.
    for (size_t i = 0; i < allSearchSensitivities().size(); ++i) {
        const SearchSensitivity sensitivity = allSearchSensitivities()[i];
        auto* button = new ChoiceButton(sensitivityTitle(sensitivity));
        // The suffix is built from the raw value's data and explicit size, so it needs no
        // terminator.
        button->setObjectName(
            generalPart("sensitivity.") +
            QString::fromLatin1(rawValue(sensitivity).data(),
                                static_cast<qsizetype>(rawValue(sensitivity).size())));
        const QString description = sensitivityDescription(sensitivity);
        button->setAccessibleDescription(description);
        group->addButton(button);
        sensitivities_[i] = button;
        // Every way of choosing stores it: a click, the arrow keys, and assistive technology,
        // whose Toggle checks the button without a click.
        connect(button, &QRadioButton::toggled, this, [this, sensitivity](bool on) {
            // toggled also fires for the button the group unchecks; only the newly checked one
            // stores its sensitivity.
            if (on) viewModel_->setSensitivity(sensitivity);
        });
        auto* caption = makeCaption(description);
        caption->setContentsMargins(kSettings.descriptionIndent, 0, 0, 0);
        auto* choice = new QVBoxLayout;
        choice->setSpacing(kSettings.captionSpacing);
        choice->addWidget(button);
        choice->addWidget(caption);
        choices->addLayout(choice);
    }
    auto* scanning = new FormSection(texts.appScanningSection);
    scanning->addRow(makeRow(choices));
    page->addSection(scanning);

    // Language
    language_ = new PopUpPicker;
    language_->setObjectName(generalPart("language"));
    language_->setAccessibleName(texts.languageTitle);
    for (AppLanguage language : AppLanguage::allCases()) {
        language_->addItem(languageTitle(language));
    }
    // activated comes only from a choice by the user, not from setCurrentIndex(). The index maps
    // back through allCases() because the items were added in that order: the third item, index 2,
    // selects allCases()[2].
    connect(language_, &QComboBox::activated, this, [this](int index) {
        viewModel_->selectLanguage(AppLanguage::allCases()[static_cast<size_t>(index)]);
    });
    auto* languageLine = new QHBoxLayout;
    languageLine->addWidget(new QLabel(texts.languageTitle));
    languageLine->addStretch(1);
    languageLine->addWidget(language_);

    auto* prompt = new QWidget;
    auto* promptLayout = new QVBoxLayout(prompt);
    promptLayout->setContentsMargins(0, kSettings.rowSpacing, 0, 0);
    promptLayout->setSpacing(kSettings.rowSpacing);
    auto* promptCaption = makeSecondaryLabel(texts.relaunchCaption);
    promptCaption->setObjectName(generalPart("relaunchCaption"));
    promptCaption->setWordWrap(true);
    auto* relaunch = new BorderedButton(texts.relaunchButton);
    relaunch->setObjectName(generalPart("relaunch"));
    connect(relaunch, &QPushButton::clicked, this, [this] { viewModel_->relaunchApp(); });
    promptLayout->addWidget(promptCaption);
    promptLayout->addWidget(relaunch, 0, Qt::AlignLeft);
    // The prompt is folded into a panel that is open only while the presentation says the language
    // change needs a relaunch.
    relaunchPrompt_ = new RevealPanel(prompt);
    relaunchPrompt_->setObjectName(generalPart("relaunchPrompt"));

    auto* languageColumn = new QVBoxLayout;
    languageColumn->setSpacing(0);
    languageColumn->addLayout(languageLine);
    languageColumn->addWidget(relaunchPrompt_);
    auto* languageSection = new FormSection(texts.languageSection);
    languageSection->addRow(makeRow(languageColumn));
    page->addSection(languageSection);

    // System Monitor
    menuBarMonitor_ = makeSwitch(texts.menuBarMonitor, generalPart("menuBarMonitor"),
                                 [this](bool on) { viewModel_->setMenuBarMonitor(on); });
    auto* monitorColumn = new QVBoxLayout;
    monitorColumn->setSpacing(kSettings.captionSpacing);
    monitorColumn->addWidget(menuBarMonitor_);
    monitorColumn->addWidget(makeCaption(texts.menuBarMonitorCaption));
    auto* monitor = new FormSection(texts.systemMonitorSection);
    monitor->addRow(makeRow(monitorColumn));
    page->addSection(monitor);

    // Sound
    soundEffects_ = makeSwitch(texts.soundEffects, generalPart("soundEffects"),
                               [this](bool on) { viewModel_->setSoundEffects(on); });
    auto* sound = new FormSection(texts.soundSection);
    sound->addRow(makeSwitchRow(soundEffects_));
    page->addSection(sound);

    // Safety
    confirmBeforeDelete_ = makeSwitch(texts.confirmBeforeDelete, generalPart("confirmBeforeDelete"),
                                      [this](bool on) { viewModel_->setConfirmBeforeDelete(on); });
    auto* safety = new FormSection(texts.safetySection);
    safety->addRow(makeSwitchRow(confirmBeforeDelete_));
    page->addSection(safety);
    // Adds the trailing stretch, so it has to come after the last section.
    page->finish();

    // Called before connecting, so the controls start out with the stored values rather than their
    // defaults.
    showPresentation();
    connect(viewModel_.get(), &GeneralSettingsViewModel::presentationChanged, this,
            &GeneralSettingsTab::showPresentation);
    installVisibilityHooks(
        this, [this] { viewModel_->reload(); }, [] {});
}

GeneralSettingsTab::~GeneralSettingsTab() = default;

void GeneralSettingsTab::showPresentation() {
    const GeneralSettingsPresentation& shown = viewModel_->presentation();
    // ToggleSwitch::show() changes the switch with its signals blocked, so the setter wired in
    // makeSwitch is not called.
    launchAtLogin_->show(shown.launchAtLogin);
    for (size_t i = 0; i < sensitivities_.size(); ++i) {
        // Only the button matching the stored sensitivity is checked; the group unchecks the
        // others, and that button's unblocked toggled(false) stores nothing because of the on
        // test.
        if (allSearchSensitivities()[i] != shown.sensitivity) continue;
        // Showing the stored choice stores nothing.
        const QSignalBlocker quiet(sensitivities_[i]);
        sensitivities_[i]->setChecked(true);
    }
    {
        const QSignalBlocker quiet(language_);
        // Takes shown.language.value() as the language's position in allCases(), the order the
        // items were added in; the blocker keeps the index change from reaching any listener.
        language_->setCurrentIndex(static_cast<int>(shown.language.value()));
    }
    relaunchPrompt_->setRevealed(shown.languageNeedsRelaunch);
    menuBarMonitor_->show(shown.menuBarMonitor);
    soundEffects_->show(shown.soundEffects);
    confirmBeforeDelete_->show(shown.confirmBeforeDelete);
}

}  // namespace sorvane::ui
