/*
 * Builds the protection screen as one scrolling page of cards, then redraws its audit parts from
 * the view model whenever that content changes. The constructor makes every block once: the header
 * with the audit button, the invitation, the progress card, the result card with its summary, and
 * the permission and browser cards. It then applies the content and connects showContent to
 * contentChanged. Each later call updates the button, shows the invitation, progress or result
 * card only in the idle, running or complete phase, and, when complete, builds new finding rows.
 * Every button calls back into the view model, and leaving the screen cancels a running audit.
 */
#include "ui/protection/ProtectionScreen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/GlowProminentButton.h"
#include "ui/design/IconTile.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Palette.h"
#include "ui/design/StatusChip.h"
#include "ui/design/SymbolView.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/kit/ScrollingPage.h"
#include "ui/kit/Stacks.h"
#include "ui/protection/ProtectionStyle.h"
#include "viewmodel/WindowServices.h"

namespace sorvane::ui {
namespace {

// A wrapping label in the secondary tone. It is used for the text under each heading and for each
// finding's detail, so long text breaks across lines instead of widening the card.
ToneLabel* secondaryText(const QString& text) {
    auto* label = new ToneLabel(text, QFont(), LabelTone::secondary);
    label->setWrapping(true);
    return label;
}

// The status's symbol, chip symbol and tint.
struct StatusLook {
    // The large symbol at the start of a finding row; chipSymbol is the small one inside the row's
    // status chip.
    Symbol symbol;
    Symbol chipSymbol;
    std::optional<QColor> tint;  // none: the secondary label colour
};

// Maps a status to its look. Enabled gives a green checkmark and disabled an orange exclamation
// mark. Unknown, and any value the switch does not list, falls through to a question mark with no
// tint, so showContent colours it with the palette's secondary label colour.
StatusLook statusLook(ProtectionStatus status) {
    switch (status) {
        case ProtectionStatus::enabled:
            return {"checkmark.circle.fill", "checkmark", Palette::green()};
        case ProtectionStatus::disabled:
            return {"exclamationmark.circle.fill", "exclamationmark", Palette::orange()};
        case ProtectionStatus::unknown:
            break;
    }
    return {"questionmark.circle.fill", "questionmark", std::nullopt};
}

// Object name of a finding row, for example "protection.finding.x" for a check whose raw value is
// "x". showContent also uses it as the prefix for the row's chip, version, detail and button
// names.
QString checkName(ProtectionCheck check) {
    return QStringLiteral("protection.finding.") + QString::fromStdString(rawValue(check));
}

// A heading row of a section card: its tile, title and text.
QWidget* sectionHeading(Symbol symbol, const QColor& tint, const QString& title,
                        const QString& text) {
    auto* box = new QWidget;
    QHBoxLayout* layout = row(kProtection.sectionHeadingSpacing, box);
    // The tile is aligned to the top, so it stays level with the title when the text under it
    // wraps onto more lines.
    layout->addWidget(
        new IconTile({symbol, tint, kProtection.sectionTileSize, kProtection.sectionTileCorner}), 0,
        Qt::AlignTop);
    QVBoxLayout* texts = column(kProtection.sectionTextSpacing);
    texts->addWidget(new ToneLabel(title, systemFont(kProtection.headingSize, QFont::DemiBold)));
    texts->addWidget(secondaryText(text));
    layout->addLayout(texts, 1);
    return box;
}

// The result card with the summary line under it, as one block of the page: it reaches as far
// beyond its frame as the card's shadow does, so that the card lines up with the other cards.
class CardWithFootnote final : public OverflowFrame {
public:
    explicit CardWithFootnote(const QMargins& cardOverflow) {
        // Only the left, top and right overflow are copied, and the bottom is 0. The summary line
        // sits under the card, so the card's shadow never reaches the bottom edge of the block.
        setOverflow({cardOverflow.left(), cardOverflow.top(), cardOverflow.right(), 0});
    }
};

}  // namespace

ProtectionScreen::ProtectionScreen(ScreenHost& host, std::unique_ptr<ProtectionViewModel> viewModel,
                                   QWidget* parent)
    : Screen(host, parent), viewModel_(viewModel.release()) {
    viewModel_->setParent(this);
    setObjectName(QStringLiteral("protection"));
    auto* page = new ScrollingPage(kProtection.pageMaxWidth);
    page->addBlock(header());
    page->addBlock(invitation());
    page->addBlock(progress());

    // No padding, so the finding rows and their dividers reach the card's edges; each row sets its
    // own margins instead.
    result_ = new CardSurface({.padding = 0, .elevation = CardElevation::standard});
    result_->setObjectName(QStringLiteral("protection.result"));
    // The block is sized from the card's overflow, so result_ must exist before resultBox_ is
    // made.
    resultBox_ = new CardWithFootnote(result_->overflow());
    QVBoxLayout* resultLayout = column(kProtection.summaryGap, resultBox_);
    // These margins equal the overflow that the block claims, which puts the card back where a
    // lone card would sit. The summary follows summaryGap (8) below the card, because the bottom
    // margin is 0.
    resultLayout->setContentsMargins(result_->overflow().left(), result_->overflow().top(),
                                     result_->overflow().right(), 0);
    summary_ = new ToneLabel({}, systemFont(kProtection.summarySize), LabelTone::secondary);
    summary_->setObjectName(QStringLiteral("protection.summary"));
    summary_->setWrapping(true);
    // The summary is inset 4 on each side, so its text starts slightly in from the card's edge.
    summary_->setContentsMargins(kProtection.summaryInset, 0, kProtection.summaryInset, 0);
    resultLayout->addWidget(result_);
    resultLayout->addWidget(summary_);
    page->addBlock(resultBox_);

    page->addBlock(permissions());
    page->addBlock(browser());

    QVBoxLayout* layout = column(0, this);
    layout->addWidget(page);
    host.setTitle(ProtectionTexts::title());
    // The protection screen shows no toolbar items.
    host.setToolbar({});

    // The first call applies the view model's starting content. It must come after every block is
    // built, because showContent dereferences auditButton_, invitation_, progress_, resultBox_,
    // summary_ and result_.
    showContent();
    connect(viewModel_, &ProtectionViewModel::contentChanged, this, &ProtectionScreen::showContent);
}

ProtectionScreen::~ProtectionScreen() = default;

// Leaving the screen cancels any audit in progress, so a running audit never outlives the visit.
void ProtectionScreen::disappeared() { viewModel_->cancelAudit(); }

QWidget* ProtectionScreen::header() {
    auto* box = new QWidget;
    QHBoxLayout* layout = row(kProtection.headerSpacing, box);
    QVBoxLayout* titles = column(kProtection.titleSpacing);
    titles->addWidget(
        new ToneLabel(ProtectionTexts::title(), systemFont(kProtection.titleSize, QFont::Bold)));
    titles->addWidget(secondaryText(ProtectionTexts::subtitle()));
    // The titles take all the spare width, which pushes the audit button to the right edge.
    layout->addLayout(titles, 1);
    // The flexible space between the titles and the button is at least this wide.
    layout->addSpacing(kProtection.headerMinimumGap);
    // The button starts with no text; showContent sets its title. Its fill fades from the brand
    // colour at the top to 0.82 of that colour's opacity at the bottom.
    auto* button = new GlowProminentButton(
        {},
        {Palette::brand(), verticalFade(Palette::brand(), kProtection.auditButtonOpacityAtBottom)});
    button->setObjectName(QStringLiteral("protection.audit"));
    connect(button, &QPushButton::clicked, this, [this] { viewModel_->startAudit(); });
    layout->addWidget(button, 0, Qt::AlignTop);
    // Kept so that showContent can update the button's title, busy state, symbol and enabled
    // state.
    auditButton_ = button;
    return box;
}

QWidget* ProtectionScreen::invitation() {
    auto* content = new QWidget;
    QHBoxLayout* layout = row(kProtection.invitationSpacing, content);
    layout->addWidget(
        new IconTile({"shield.checkered", Palette::brand(), kProtection.invitationTileSize,
                      kProtection.invitationTileCorner}));
    QVBoxLayout* texts = column(kProtection.invitationTextSpacing);
    texts->addWidget(new ToneLabel(ProtectionTexts::invitationTitle(),
                                   systemFont(kProtection.headingSize, QFont::DemiBold)));
    texts->addWidget(secondaryText(ProtectionTexts::invitation()));
    layout->addLayout(texts, 1);
    // The card is tinted with the brand colour and shown only in the idle phase.
    invitation_ = new CardSurface({.padding = kProtection.invitationPadding,
                                   .elevation = CardElevation::standard,
                                   .tint = Palette::brand()},
                                  content);
    invitation_->setObjectName(QStringLiteral("protection.invitation"));
    return invitation_;
}

QWidget* ProtectionScreen::progress() {
    auto* content = new QWidget;
    QVBoxLayout* layout = column(0, content);
    bool first = true;
    // Builds one static line per check. The list never changes, so it is made once and only shown
    // or hidden. A divider goes between lines but not before the first, so n checks give n − 1
    // dividers.
    for (ProtectionCheck check : allProtectionChecks()) {
        if (!first)
            layout->addWidget(new Divider(Qt::Horizontal, kProtection.progressDividerInset));
        first = false;
        auto* line = new QWidget;
        line->setObjectName(QStringLiteral("protection.progress.") +
                            QString::fromStdString(rawValue(check)));
        QHBoxLayout* lineLayout = row(kProtection.progressSpacing, line);
        lineLayout->setContentsMargins(kProtection.lineHorizontal, kProtection.lineVertical,
                                       kProtection.lineHorizontal, kProtection.lineVertical);
        auto* slot = new QWidget;
        // The spinner sits in a slot of fixed width (24), so every check title starts at the same
        // x position.
        slot->setFixedWidth(kProtection.progressSlot);
        QHBoxLayout* slotLayout = row(0, slot);
        slotLayout->addWidget(new ActivityIndicator(ControlSize::small), 0, Qt::AlignCenter);
        lineLayout->addWidget(slot);
        lineLayout->addWidget(new ToneLabel(protectionCheckTitle(check), QFont()), 1);
        lineLayout->addWidget(
            new ToneLabel(ProtectionTexts::checking(), QFont(), LabelTone::secondary));
        layout->addWidget(line);
    }
    progress_ = new CardSurface(
        {.padding = 0, .elevation = CardElevation::standard, .tint = Palette::brand()}, content);
    progress_->setObjectName(QStringLiteral("protection.progress"));
    return progress_;
}

QWidget* ProtectionScreen::permissions() {
    auto* content = new QWidget;
    QVBoxLayout* layout = column(kProtection.sectionSpacing, content);
    layout->addWidget(sectionHeading("hand.raised.fill", Palette::purple(),
                                     ProtectionTexts::permissionsTitle(),
                                     ProtectionTexts::permissions()));
    // A row of one button per permission shortcut, numbered from 0 in their listed order.
    QHBoxLayout* buttons = row(kProtection.permissionSpacing);
    int index = 0;
    for (const ProtectionShortcut& shortcut : permissionShortcuts()) {
        auto* button = new BorderedButton(shortcut.title, ControlSize::small);
        button->setObjectName(QStringLiteral("protection.permission.%1").arg(index++));
        // The symbol is set only when the shortcut's name resolves to a known symbol; otherwise
        // the button shows only its title.
        if (auto symbol = Symbol::find(shortcut.symbol)) button->setSymbol(*symbol);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Together with the Expanding policy, a minimum width of 0 lets a button shrink below its
        // text width. This keeps the equal split even when one title is long.
        button->setMinimumWidth(0);
        // The target is copied into the lambda, so each button opens its own settings target.
        const QString target = shortcut.target;
        connect(button, &QPushButton::clicked, this,
                [this, target] { viewModel_->openSettingsURL(target); });
        // Equal stretch: the four share the row's width equally.
        buttons->addWidget(button, 1);
    }
    layout->addLayout(buttons);
    auto* card = new CardSurface(
        {.padding = kProtection.sectionPadding, .elevation = CardElevation::flat}, content);
    card->setObjectName(QStringLiteral("protection.permissions"));
    return card;
}

QWidget* ProtectionScreen::browser() {
    auto* content = new QWidget;
    QVBoxLayout* layout = column(kProtection.sectionSpacing, content);
    layout->addWidget(sectionHeading("safari", Palette::blue(), ProtectionTexts::browserTitle(),
                                     ProtectionTexts::browser()));
    QHBoxLayout* links = row(kProtection.linkSpacing);
    int index = 0;
    for (const ProtectionShortcut& guide : browserGuides()) {
        auto* link = new LinkButton(guide.title);
        // Unlike the permission buttons, the link takes the optional result directly, so a name
        // that does not resolve is passed on as an empty optional.
        link->setSymbol(Symbol::find(guide.symbol));
        link->setObjectName(QStringLiteral("protection.guide.%1").arg(index++));
        const QString target = guide.target;
        connect(link, &QAbstractButton::clicked, this,
                [this, target] { viewModel_->openSettingsURL(target); });
        links->addWidget(link);
    }
    // The stretch keeps the guide links at the left and pushes the Safari hint to the right end of
    // the row.
    links->addStretch(1);
    links->addWidget(new ToneLabel(ProtectionTexts::safariHint(), systemFont(kProtection.hintSize),
                                   LabelTone::secondary));
    layout->addLayout(links);
    auto* card = new CardSurface(
        {.padding = kProtection.sectionPadding, .elevation = CardElevation::flat}, content);
    card->setObjectName(QStringLiteral("protection.browser"));
    return card;
}

void ProtectionScreen::showContent() {
    const ProtectionViewModel::Content& content = viewModel_->content();
    auditButton_->setText(content.button.title);
    auditButton_->setAccessibleName(content.button.title);
    auditButton_->setBusy(content.button.busy);
    // While the audit is busy, the leading shield symbol is removed, leaving the button's busy
    // display on its own.
    auditButton_->setLeadingSymbol(content.button.busy ? std::nullopt
                                                       : std::optional(Symbol("checkmark.shield")));
    auditButton_->setEnabled(content.button.enabled);
    // The title and symbol change the button's size hint, so the layout is asked to measure the
    // button again.
    auditButton_->updateGeometry();

    // Each card is tied to one phase. A phase other than these three would hide all three cards.
    invitation_->setVisible(content.phase == ProtectionPhase::idle);
    progress_->setVisible(content.phase == ProtectionPhase::running);
    resultBox_->setVisible(content.phase == ProtectionPhase::complete);
    // The summary text is set in every phase, but it is only seen in the complete phase, because
    // it lives inside resultBox_.
    summary_->setText(content.summary);
    // Outside the complete phase, the result card keeps whatever rows it was last given, while it
    // stays hidden.
    if (content.phase != ProtectionPhase::complete) return;

    // A new widget holding every finding row is built on each call and handed to the result card
    // at the end.
    auto* rows = new QWidget;
    QVBoxLayout* layout = column(0, rows);
    bool first = true;
    for (const FindingRowPresentation& finding : content.findings) {
        if (!first) layout->addWidget(new Divider(Qt::Horizontal, kProtection.resultDividerInset));
        first = false;
        const StatusLook look = statusLook(finding.status);
        // The fallback colour is read from the screen's current palette when the row is built.
        const QColor tint = look.tint.value_or(SystemColors::secondaryLabel(palette()));
        const QString name = checkName(finding.check);

        auto* line = new QWidget;
        line->setObjectName(name);
        QHBoxLayout* lineLayout = row(kProtection.rowSpacing, line);
        lineLayout->setContentsMargins(kProtection.lineHorizontal, kProtection.lineVertical,
                                       kProtection.lineHorizontal, kProtection.lineVertical);
        auto* symbol =
            new SymbolView(look.symbol, kProtection.statusSymbolSize, tint, QFont::DemiBold);
        // The symbol's frame has a fixed width (28), so titles line up no matter how wide each
        // status symbol is.
        symbol->setFrameWidth(kProtection.statusSlot);
        lineLayout->addWidget(symbol);

        QVBoxLayout* texts = column(kProtection.rowColumnSpacing);
        QHBoxLayout* titleLine = row(kProtection.rowLineSpacing);
        titleLine->addWidget(
            new ToneLabel(finding.title, textStyleFont(TextStyle::body, QFont::DemiBold)));
        auto* chip = new StatusChip({finding.chipLabel, look.chipSymbol, tint});
        chip->setObjectName(name + QStringLiteral(".chip"));
        titleLine->addWidget(chip);
        // When there is a version, it takes the spare width and is cut off with an ellipsis on the
        // right. Without one, a stretch keeps the chip right after the title.
        if (finding.version) {
            auto* version =
                new ToneLabel(*finding.version, monospaced(systemFont(kProtection.versionSize)),
                              LabelTone::secondary);
            version->setObjectName(name + QStringLiteral(".version"));
            version->setElideMode(Qt::ElideRight);
            titleLine->addWidget(version, 1);
        } else {
            titleLine->addStretch(1);
        }
        texts->addLayout(titleLine);
        auto* detail = secondaryText(finding.detail);
        detail->setObjectName(name + QStringLiteral(".detail"));
        texts->addWidget(detail);
        lineLayout->addLayout(texts, 1);
        // Keeps at least 12 between the texts and the row's button.
        lineLayout->addSpacing(kProtection.rowMinimumGap);

        auto* button = new BorderedButton(finding.buttonTitle, ControlSize::small);
        button->setObjectName(name + QStringLiteral(".button"));
        const QString target = finding.target;
        connect(button, &QPushButton::clicked, this,
                [this, target] { viewModel_->openSettingsURL(target); });
        lineLayout->addWidget(button);
        layout->addWidget(line);
    }
    result_->setContent(rows);
}

// Builds a new view model for each screen. It takes the desktop service and an engine audit
// service made from a new protection audit, the pool and the main queue.
Screen* makeProtectionScreen(const ScreenContext& context) {
    WindowServices& services = context.services;
    return new ProtectionScreen(
        context.host,
        std::make_unique<ProtectionViewModel>(
            services.desktop(), makeEngineAuditService(services.makeProtectionAudit(),
                                                       services.pool(), services.mainQueue())));
}

}  // namespace sorvane::ui
