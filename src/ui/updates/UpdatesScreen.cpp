/*
 * Builds the Updates screen: a scrolling page with a header, an info card, a status card, one card
 * per UpdatesCard state and a store card, followed by a bottom bar and a toolbar check action.
 * Every widget is created once, in the constructor. showPage then reads the view model's page and
 * shows only the card for page.card, along with the texts, visibility and enabled states that page
 * gives. It runs once at construction and again on each pageChanged. header, statusCard,
 * addMainCards and bottomBar set the member pointers that showPage uses, so they must run before
 * it. The screen takes the view model as a Qt child; buttons and the action call into it.
 */
#include "ui/updates/UpdatesScreen.h"
#include "ui/design/BottomBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/CardSurface.h"
#include "ui/design/IconTile.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/SymbolView.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/kit/ScrollingPage.h"
#include "ui/kit/Stacks.h"
#include "ui/updates/UpdateList.h"
#include "ui/updates/UpdatesStyle.h"
#include "viewmodel/WindowServices.h"

namespace sorvane::ui {
namespace {

// Every paragraph is a secondary, wrapping label; callout is the default style.
ToneLabel* paragraph(const QString& text, TextStyle style = TextStyle::callout) {
    auto* label = new ToneLabel(text, textStyleFont(style), LabelTone::secondary);
    label->setWrapping(true);
    return label;
}

// A centred stack of a tile, a title and a text: the card's content for the missing Homebrew and
// the up-to-date states.
QWidget* messageBlock(Symbol symbol, const QColor& tint, const QString& title,
                      const QString& text) {
    auto* block = new QWidget;
    QVBoxLayout* layout = column(kUpdates.messageSpacing, block);
    // The top and bottom inset gives the centred message some air inside its card.
    layout->setContentsMargins(0, kUpdates.messageInset, 0, kUpdates.messageInset);
    layout->addWidget(
        new IconTile({symbol, tint, kUpdates.headerTileSize, kUpdates.headerTileCorner}), 0,
        Qt::AlignHCenter);
    auto* heading = new ToneLabel(title, textStyleFont(TextStyle::title3, QFont::DemiBold));
    heading->setAlignment(Qt::AlignHCenter);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    auto* body = paragraph(text);
    body->setAlignment(Qt::AlignHCenter);
    // The maximum width keeps long messages to a readable measure inside wide cards.
    body->setMaximumWidth(kUpdates.messageTextMaxWidth);
    // Centred between stretches rather than by alignment, so that it wraps at its full width.
    QHBoxLayout* centred = row(0);
    centred->addStretch(1);
    // With stretch 100 against 1 on each side, the body takes the width up to its maximum. The two
    // stretches split what is left equally, which centres it.
    centred->addWidget(body, 100);
    centred->addStretch(1);
    layout->addLayout(centred);
    return block;
}

}  // namespace

UpdatesScreen::UpdatesScreen(ScreenHost& host, std::unique_ptr<UpdatesViewModel> viewModel,
                             QWidget* parent)
    : Screen(host, parent), viewModel_(viewModel.release()) {
    viewModel_->setParent(this);
    setObjectName(QStringLiteral("updates"));
    auto* page = new ScrollingPage(kUpdates.pageMaxWidth);
    page->addBlock(header());

    auto* info = new QWidget;
    QHBoxLayout* infoLayout = row(kUpdates.smallCardSpacing, info);
    infoLayout->addWidget(new IconTile({"shippingbox.fill", Palette::brand(),
                                        kUpdates.smallTileSize, kUpdates.smallTileCorner}),
                          0, Qt::AlignTop);
    QVBoxLayout* infoText = column(kUpdates.infoTextSpacing);
    infoText->addWidget(new ToneLabel(UpdatesTexts::homebrewInfoTitle(),
                                      systemFont(kUpdates.cardTitleSize, QFont::DemiBold)));
    infoText->addWidget(paragraph(UpdatesTexts::homebrewInfo()));
    infoLayout->addLayout(infoText, 1);
    // This info card is flat and tinted with the brand colour; the store card below is flat and
    // untinted.
    page->addBlock(new CardSurface({.padding = kUpdates.smallCardPadding,
                                    .elevation = CardElevation::flat,
                                    .tint = Palette::brand()},
                                   info));

    // The cards are added in page order: status, then the state cards, then the store card last.
    page->addBlock(statusCard());
    addMainCards(page);

    auto* store = new QWidget;
    QHBoxLayout* storeLayout = row(kUpdates.smallCardSpacing, store);
    storeLayout->addWidget(new IconTile(
        {"storefront.fill", Palette::blue(), kUpdates.smallTileSize, kUpdates.smallTileCorner}));
    QVBoxLayout* storeText = column(kUpdates.storeTextSpacing);
    storeText->addWidget(new ToneLabel(UpdatesTexts::storeTitle(),
                                       systemFont(kUpdates.cardTitleSize, QFont::DemiBold)));
    storeText->addWidget(paragraph(UpdatesTexts::storeInfo()));
    storeLayout->addLayout(storeText, 1);
    auto* openStore = new BorderedButton(UpdatesTexts::openStore());
    openStore->setObjectName(QStringLiteral("updates.appStore.button"));
    // The store button hands off to the view model, which decides how the store's updates are
    // opened.
    connect(openStore, &QPushButton::clicked, this, [this] { viewModel_->openAppStoreUpdates(); });
    storeLayout->addWidget(openStore);
    page->addBlock(new CardSurface(
        {.padding = kUpdates.smallCardPadding, .elevation = CardElevation::flat}, store));

    // The page takes every spare pixel of height; the bottom bar keeps its own height beneath it.
    QVBoxLayout* layout = column(0, this);
    layout->addWidget(page, 1);
    layout->addWidget(bottomBar());

    checkAction_ = new QAction(this);
    checkAction_->setObjectName(QStringLiteral("updates.check"));
    // The action's icon is sized to the bordered button's regular font size, so it matches the
    // buttons on the page.
    setLabelSymbolIcon(*checkAction_, "arrow.clockwise", kBorderedButton.regular.fontSize, *this);
    connect(checkAction_, &QAction::triggered, this, [this] { viewModel_->startUpdateCheck(); });
    host.setTitle(UpdatesTexts::title());
    // The toolbar holds only the check action; showPage sets its text and enabled state.
    host.setToolbar({checkAction_});

    // showPage runs before the connection, so the screen opens showing the current state.
    showPage();
    connect(viewModel_, &UpdatesViewModel::pageChanged, this, &UpdatesScreen::showPage);
}

UpdatesScreen::~UpdatesScreen() = default;

// Appearing and disappearing are forwarded to the view model, which starts or stops its own work.
void UpdatesScreen::appeared() { viewModel_->appeared(); }
void UpdatesScreen::disappeared() { viewModel_->disappeared(); }

QWidget* UpdatesScreen::header() {
    auto* box = new QWidget;
    QHBoxLayout* layout = row(kUpdates.headerSpacing, box);
    layout->addWidget(
        new IconTile({"arrow.down.app.fill", Palette::brand(), kUpdates.headerTileSize,
                      kUpdates.headerTileCorner, false, true}));
    QVBoxLayout* titles = column(kUpdates.titleSpacing);
    titles->addWidget(
        new ToneLabel(UpdatesTexts::title(), systemFont(kUpdates.titleSize, QFont::Bold)));
    titles->addWidget(paragraph(UpdatesTexts::subtitle()));
    layout->addLayout(titles, 1);

    // The caption and the date sit together in this box, and showPage hides the box as a whole
    // when no check date exists.
    lastCheckedBox_ = new QWidget;
    QVBoxLayout* last = column(kUpdates.lastCheckedSpacing, lastCheckedBox_);
    auto* caption = new ToneLabel(UpdatesTexts::lastChecked(), textStyleFont(TextStyle::caption),
                                  LabelTone::tertiary);
    caption->setAlignment(Qt::AlignRight);
    lastChecked_ =
        new ToneLabel({}, textStyleFont(TextStyle::caption, QFont::Medium), LabelTone::secondary);
    lastChecked_->setObjectName(QStringLiteral("updates.header.lastChecked"));
    lastChecked_->setAlignment(Qt::AlignRight);
    last->addWidget(caption, 0, Qt::AlignRight);
    last->addWidget(lastChecked_, 0, Qt::AlignRight);
    layout->addWidget(lastCheckedBox_, 0, Qt::AlignVCenter);
    return box;
}

QWidget* UpdatesScreen::statusCard() {
    auto* content = new QWidget;
    QHBoxLayout* layout = row(kUpdates.statusSpacing, content);
    layout->addWidget(
        new SymbolView("checkmark.circle.fill", kUpdates.statusSymbolSize, Palette::green()));
    statusText_ = new ToneLabel({}, textStyleFont(TextStyle::callout, QFont::Medium));
    statusText_->setObjectName(QStringLiteral("updates.status.message"));
    statusText_->setWrapping(true);
    layout->addWidget(statusText_, 1);
    // status_ is hidden by showPage whenever the page has no status message.
    status_ = new CardSurface({.padding = kUpdates.statusPadding,
                               .elevation = CardElevation::flat,
                               .tint = Palette::green()},
                              content);
    status_->setObjectName(QStringLiteral("updates.status"));
    return status_;
}

void UpdatesScreen::addMainCards(ScrollingPage* page) {
    // Each call creates the card, registers it in cards_ under its state and appends it to the
    // page, so page order follows call order. Each state must be added only once, because a second
    // add would replace the pointer in cards_ while the earlier card stayed on the page.
    const auto add = [&](UpdatesCard state, const char* name, CardSpec spec, QWidget* content) {
        auto* card = new CardSurface(spec, content);
        card->setObjectName(QStringLiteral("updates.card.") + QLatin1String(name));
        cards_[state] = card;
        page->addBlock(card);
    };
    add(UpdatesCard::homebrewMissing, "homebrewMissing",
        {.padding = kUpdates.messagePadding, .tint = Palette::orange()},
        messageBlock("shippingbox", Palette::orange(), UpdatesTexts::homebrewMissingTitle(),
                     UpdatesTexts::homebrewMissing()));

    auto* checking = new QWidget;
    QHBoxLayout* checkingLayout = row(kUpdates.checkingSpacing, checking);
    // The small activity indicator marks the checking card while a check runs.
    checkingLayout->addWidget(new ActivityIndicator(ControlSize::small));
    QVBoxLayout* checkingText = column(kUpdates.checkingTextSpacing);
    checkingText->addWidget(
        new ToneLabel(UpdatesTexts::checkingTitle(), textStyleFont(TextStyle::headline)));
    checkingText->addWidget(paragraph(UpdatesTexts::checking()));
    checkingLayout->addLayout(checkingText, 1);
    add(UpdatesCard::checking, "checking", {.padding = kUpdates.messagePadding}, checking);

    auto* failure = new QWidget;
    QHBoxLayout* failureLayout = row(kUpdates.failureSpacing, failure);
    failureLayout->addWidget(new IconTile({"exclamationmark.triangle.fill", Palette::red(),
                                           kUpdates.failureTileSize, kUpdates.failureTileCorner}),
                             0, Qt::AlignTop);
    QVBoxLayout* failureText = column(kUpdates.failureTextSpacing);
    failureText->addWidget(
        new ToneLabel(UpdatesTexts::failureTitle(), textStyleFont(TextStyle::headline)));
    // The failure text starts empty; showPage fills it from page.errorMessage. Making it
    // selectable lets the user copy the error.
    failureMessage_ = paragraph({});
    failureMessage_->setObjectName(QStringLiteral("updates.failure.message"));
    failureMessage_->setSelectable(true);
    failureText->addWidget(failureMessage_);
    tryAgain_ = new BorderedButton(UpdatesTexts::tryAgain());
    tryAgain_->setObjectName(QStringLiteral("updates.tryAgain"));
    // Try again starts a fresh check; showPage disables it while the page reports busy.
    connect(tryAgain_, &QPushButton::clicked, this, [this] { viewModel_->startUpdateCheck(); });
    failureText->addWidget(tryAgain_, 0, Qt::AlignLeft);
    failureLayout->addLayout(failureText, 1);
    add(UpdatesCard::failure, "failure",
        {.padding = kUpdates.failurePadding, .tint = Palette::red()}, failure);

    // The list card has no padding because UpdateList lays out its own header and row margins.
    add(UpdatesCard::list, "list", {.padding = 0}, new UpdateList(*viewModel_));

    auto* first = new QWidget;
    QVBoxLayout* firstLayout = column(kUpdates.firstCheckSpacing, first);
    firstLayout->setContentsMargins(0, kUpdates.messageInset, 0, kUpdates.messageInset);
    firstLayout->addWidget(new IconTile({"arrow.triangle.2.circlepath", Palette::brand(),
                                         kUpdates.headerTileSize, kUpdates.headerTileCorner}),
                           0, Qt::AlignHCenter);
    auto* firstTitle = new ToneLabel(UpdatesTexts::firstCheckTitle(),
                                     textStyleFont(TextStyle::title3, QFont::DemiBold));
    firstLayout->addWidget(firstTitle, 0, Qt::AlignHCenter);
    auto* firstText = paragraph(UpdatesTexts::firstCheck());
    firstText->setAlignment(Qt::AlignHCenter);
    firstLayout->addWidget(firstText);
    auto* firstButton = new ProminentButton(checkButtonTitle(false));
    firstButton->setObjectName(QStringLiteral("updates.firstCheck.button"));
    // The first-check button starts the same check as the toolbar action and the try-again button.
    connect(firstButton, &QPushButton::clicked, this, [this] { viewModel_->startUpdateCheck(); });
    firstLayout->addWidget(firstButton, 0, Qt::AlignHCenter);
    add(UpdatesCard::firstCheck, "firstCheck", {.padding = kUpdates.messagePadding}, first);

    add(UpdatesCard::upToDate, "upToDate",
        {.padding = kUpdates.messagePadding, .tint = Palette::green()},
        messageBlock("checkmark.circle.fill", Palette::green(), UpdatesTexts::upToDateTitle(),
                     UpdatesTexts::upToDate()));
}

QWidget* UpdatesScreen::bottomBar() {
    bar_ = new BottomBar;
    bar_->setObjectName(QStringLiteral("updates.bottomBar"));
    // The bottom bar lays out its padding, summary, stretch and upgrade button in one row.
    QHBoxLayout* layout = row(-1, bar_);
    layout->setContentsMargins(kUpdates.barHorizontalPadding, kUpdates.barVerticalPadding,
                               kUpdates.barHorizontalPadding, kUpdates.barVerticalPadding);
    summary_ = new ToneLabel({}, textStyleFont(TextStyle::callout, QFont::Medium));
    summary_->setObjectName(QStringLiteral("updates.bottomBar.summary"));
    layout->addWidget(summary_);
    layout->addStretch(1);
    // The upgrade button starts with no text; showPage gives it its title, busy state and enabled
    // state.
    upgrade_ = new ProminentButton({});
    upgrade_->setObjectName(QStringLiteral("updates.bottomBar.upgrade"));
    connect(upgrade_, &QPushButton::clicked, this, [this] { viewModel_->requestUpgrade(); });
    layout->addWidget(upgrade_);
    return bar_;
}

void UpdatesScreen::showPage() {
    const UpdatesPresentation& page = viewModel_->page();
    // An absent date hides the whole box; value_or clears the label, so no stale date remains for
    // when it shows again.
    lastCheckedBox_->setVisible(page.lastChecked.has_value());
    lastChecked_->setText(page.lastChecked.value_or(QString()));
    status_->setVisible(page.statusMessage.has_value());
    statusText_->setText(page.statusMessage.value_or(QString()));
    // Only the card whose state equals page.card is shown. If page.card has no entry in cards_,
    // every state card is hidden.
    for (const auto& [state, card] : cards_) card->setVisible(state == page.card);
    failureMessage_->setText(page.errorMessage);
    // While the page is busy the try-again button cannot start another check.
    tryAgain_->setEnabled(!page.isBusy);

    checkAction_->setText(page.checkTitle);
    checkAction_->setEnabled(page.checkEnabled);

    bar_->setVisible(page.showsBottomBar);
    summary_->setText(page.selectionSummary);
    // The summary's tone switches between primary and secondary as the page decides.
    summary_->setTone(page.summaryIsPrimary ? LabelTone::primary : LabelTone::secondary);
    upgrade_->setText(page.upgradeTitle);
    // setBusy shows the upgrade as running while page.isUpgrading holds; enabling is set
    // separately from page.upgradeEnabled.
    upgrade_->setBusy(page.isUpgrading);
    upgrade_->setEnabled(page.upgradeEnabled);
}

// Wires an UpdatesViewModel to the window's services. Its cask updates come from the application
// updater and report back on the main queue.
Screen* makeUpdatesScreen(const ScreenContext& context) {
    WindowServices& services = context.services;
    return new UpdatesScreen(
        context.host,
        std::make_unique<UpdatesViewModel>(
            services.appState(), services.context().clock(), services.timers(), services.desktop(),
            services.outlivingWork(),
            makeEngineCaskUpdates(services.makeApplicationUpdater(), services.mainQueue())));
}

}  // namespace sorvane::ui
