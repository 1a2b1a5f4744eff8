/*
 * Builds the four onboarding pages as widget trees: welcome, mission, the Full Disk Access
 * permission page and the closing page. Small helpers give each page a centred column of bounded
 * width and stagger the reveal of its elements by their index. The permission page draws all its
 * text from the view model's permission presentation and redraws whenever the access or
 * opened-settings state changes, remembering what it last showed so that transitions play only on
 * real changes. The closing page owns a scene model from the view model, which drives the optional
 * confetti and hears when the badge appears and disappears.
 */
#include "ui/onboarding/OnboardingScenes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

#include "ui/design/ConfettiView.h"
#include "ui/design/Divider.h"
#include "ui/design/DropShadow.h"
#include "ui/design/Easing.h"
#include "ui/design/IconTile.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Shapes.h"
#include "ui/design/ShowTime.h"
#include "ui/design/StaggeredReveal.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/SymbolView.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Transition.h"
#include "ui/kit/VisibilityHooks.h"
#include "ui/onboarding/FullDiskAccessDemoView.h"
#include "ui/onboarding/OnboardingStyle.h"
#include "ui/onboarding/OnboardingTints.h"
#include "ui/permission/AppBundleDragHandle.h"
#include "ui/permission/PermissionSheetParts.h"

namespace sorvane::ui {
namespace {

// Elements with higher indices start later, so a page reveals from top to bottom in the order of
// the indices given.
void reveal(QWidget* widget, int index) {
    StaggeredReveal::apply(widget, index, kOnboardingFlow.revealBaseDelay);
}

// Returns the same label so the call can wrap a textLabel call inline; word wrap lets long
// localized lines break instead of widening the column.
QLabel* centred(QLabel* label, const char* name) {
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// A column of labels as one revealed element.
QWidget* block(std::initializer_list<QWidget*> parts, int spacing = 6) {
    // Zero margins keep the box's edges flush with its labels, so only the page column's spacing
    // separates it from its neighbours.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (QWidget* part : parts) column->addWidget(part);
    return box;
}

// The page's centred column, at most `width` wide, between flexible space.
QVBoxLayout* pageColumn(QWidget* page, int width = 560) {
    // The page gets a horizontal layout whose side margins keep content off the window edges; the
    // inner widget's maximum width caps the column, and the returned vertical layout is where
    // callers add stretches and content.
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(kOnboardingFlow.pageMargin, 0, kOnboardingFlow.pageMargin, 0);
    auto* inner = new QWidget;
    inner->setMaximumWidth(width);
    outer->addWidget(inner);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kOnboardingFlow.contentSpacing);
    return column;
}

// The welcome page's application icon: drifting 4 below to 4 above its place, one way every
// 2.4 s; still under reduce motion and when the sparkles symbol stands in for a missing icon.
class HeroIcon final : public QWidget {
public:
    // The size reserves the bob distance on both sides of the icon vertically plus the shadow
    // blur; horizontally the blur is added on both sides, vertically only once.
    HeroIcon()
        : frames_(this, [this](double) { return bobs() && showTime_.isShown(); }),
          showTime_(this, frames_) {
        setObjectName(QStringLiteral("onboarding.welcome.hero"));
        setFixedSize(
            static_cast<int>(kOnboardingScene.heroSide +
                             2 * (kOnboardingScene.bob + kOnboardingScene.heroShadow.blurRadius)),
            static_cast<int>(kOnboardingScene.heroSide + 2 * kOnboardingScene.bob +
                             kOnboardingScene.heroShadow.blurRadius));
    }

    // Centre y is bob + heroSide / 2 + offset, so offset +bob puts the icon at its lowest and −bob
    // at its highest: pingPong 0 gives bob × 1 = +bob, pingPong 1 gives bob × (1 − 2) = −bob.
    qreal offset() const {
        if (!bobs()) return 0;
        const std::optional<double> elapsed = showTime_.elapsed();
        // With no elapsed show time yet, the icon sits at its lowest point, the same place the
        // cycle starts from.
        if (!elapsed) return kOnboardingScene.bob;
        return kOnboardingScene.bob * (1 - 2 * pingPong(*elapsed, kOnboardingScene.bobHalfPeriod));
    }

protected:
    // Drawn every frame the requester asks for; the icon's rectangle moves with offset() while the
    // widget itself keeps its fixed size.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QPointF center(width() / 2.0,
                             kOnboardingScene.bob + kOnboardingScene.heroSide / 2 + offset());
        const QRectF place(center.x() - kOnboardingScene.heroSide / 2,
                           center.y() - kOnboardingScene.heroSide / 2, kOnboardingScene.heroSide,
                           kOnboardingScene.heroSide);
        const QIcon icon = QApplication::windowIcon();
        // Without an application icon only the symbol is drawn, with no shadow; bobs() is false in
        // that case, so it stays put.
        if (icon.isNull()) {
            paintSymbol(painter, "sparkles", center, kOnboardingScene.heroSymbolSize,
                        Palette::blue());
            return;
        }
        paintDropShadow(painter, place, kOnboardingScene.heroCorner, kOnboardingScene.heroShadow);
        // The pixmap is requested at device pixels and tagged with the ratio, so it stays sharp on
        // high-density screens yet is drawn at heroSide logical size.
        const qreal ratio = pixelRatioOf(painter);
        QPixmap pixmap = icon.pixmap((place.size() * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        painter.drawPixmap(place.topLeft(), pixmap);
    }

private:
    // Both conditions are read on each call, so a later change to the window icon or to stillness
    // takes effect on the next frame.
    bool bobs() const { return !QApplication::windowIcon().isNull() && !showTime_.still(); }

    // Declared before showTime_ because members are built in declaration order and showTime_ is
    // given frames_ at construction; the requester's predicate also reads showTime_, so frames are
    // only requested while it reports the widget shown.
    FrameRequester frames_;
    ShowTime showTime_;
};

// A tool of the mission page on its faint card.
class FeatureRow final : public QWidget {
public:
    // The width is fixed so every row lines up in the centred column; the tile is top-aligned so
    // it stays beside the title when the body wraps to several lines.
    FeatureRow(Symbol symbol, const FeatureText& feature) {
        setFixedWidth(kOnboardingScene.featureWidth);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(kOnboardingScene.featurePadding, kOnboardingScene.featurePadding,
                                kOnboardingScene.featurePadding, kOnboardingScene.featurePadding);
        row->setSpacing(kOnboardingScene.featurePadding);
        row->addWidget(
            new IconTile({symbol, onboardingColor(feature.tint), kOnboardingScene.featureTileSide,
                          kOnboardingScene.featureTileCorner, false, false}),
            0, Qt::AlignTop);
        // Title and body stack with spacing 3, tighter than block's default of 6.
        auto* title = textLabel(feature.title, kOnboardingScene.featureTitleSize, QFont::DemiBold);
        auto* body = textLabel(feature.body, kOnboardingScene.featureBodySize, QFont::Normal,
                               LabelTone::secondary);
        body->setWordWrap(true);
        row->addWidget(block({title, body}, 3), 1);
        // Placed centred, the row would not be asked for its height at its width: it fixes it.
        setFixedHeight(row->heightForWidth(kOnboardingScene.featureWidth));
    }

protected:
    // The card is the label colour at low opacity, so it reads as a faint fill in both light and
    // dark palettes.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(
            roundedRect(QRectF(rect()), kOnboardingScene.featureCorner),
            withOpacity(SystemColors::label(palette()), kOnboardingScene.featureFillOpacity));
    }
};

// The closing page's badge: a tinted disc with its symbol, springing to 105 % on each showing
// (also under reduce motion: the bounce is the page's one acknowledgement).
class ReadyBadge final : public QWidget {
public:
    // The frame predicate keeps frames coming only from a bounce until the spring's settle time
    // has passed; before any bounce, since_ is empty and no frames are requested.
    explicit ReadyBadge(const ReadyPresentation& ready)
        : granted_(ready.granted),
          tint_(onboardingColor(ready.badgeTint)),
          frames_(this, [this](double now) {
              return since_ && now - *since_ < springSettleTime(kOnboardingScene.bounceSpring);
          }) {
        setObjectName(QStringLiteral("onboarding.ready.badge"));
        // The side leaves 0.05 of badgeSide beyond the bounce scale for spring overshoot: with a
        // bounce scale of 1.05 the widget is ceil(1.10 × badgeSide) wide, so the scaled disc is
        // not clipped.
        const int side = static_cast<int>(
            std::ceil(kOnboardingScene.badgeSide * (kOnboardingScene.bounceScale + 0.05)));
        setFixedSize(side, side);
    }

    // Before the first bounce the scale is 1; afterwards it follows spring progress p from the
    // bounce start, so p = 0 gives 1 and p = 1 gives bounceScale.
    qreal scale() const {
        if (!since_) return 1;
        const double p =
            springProgress(kOnboardingScene.bounceSpring, AnimationClock::shared().now() - *since_);
        return 1 + (kOnboardingScene.bounceScale - 1) * p;
    }
    bool granted() const { return granted_; }

    // Restarting since_ replays the spring from its start each time, even if a previous bounce is
    // still settling.
    void bounce() {
        since_ = AnimationClock::shared().now();
        frames_.request();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Translating to the centre before scaling makes the disc and symbol grow about the
        // widget's centre rather than its top-left corner.
        painter.translate(QRectF(rect()).center());
        painter.scale(scale(), scale());
        painter.setPen(Qt::NoPen);
        painter.setBrush(tinted(tint_, FillRole::control, palette()));
        painter.drawEllipse(QPointF(0, 0), kOnboardingScene.badgeSide / 2,
                            kOnboardingScene.badgeSide / 2);
        // The symbol follows the granted state taken at construction; the badge does not change it
        // afterwards.
        paintSymbol(painter, granted_ ? Symbol("checkmark") : Symbol("hand.wave.fill"),
                    QPointF(0, 0), kOnboardingScene.badgeSymbolSize, tint_, QFont::DemiBold);
    }

private:
    bool granted_;
    QColor tint_;
    std::optional<double> since_;
    FrameRequester frames_;
};

}  // namespace

WelcomeScene::WelcomeScene(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("onboarding.welcome"));
    // The text is read once; this page has no later updates.
    const WelcomeText text = welcomeText();
    QVBoxLayout* column = pageColumn(this);
    auto* hero = new HeroIcon;
    auto* title = centred(textLabel(text.title, kOnboardingScene.titleSize, QFont::Bold),
                          "onboarding.welcome.title");
    auto* subtitle = centred(
        textLabel(text.text, kOnboardingScene.textSize, QFont::Normal, LabelTone::secondary),
        "onboarding.welcome.text");
    auto* titles = block({title, subtitle});
    auto* tagline = centred(
        textLabel(text.tagline, kOnboardingScene.taglineSize, QFont::Normal, LabelTone::tertiary),
        "onboarding.welcome.tagline");
    // Equal stretches above and below centre the content vertically within the page.
    column->addStretch(1);
    column->addWidget(hero, 0, Qt::AlignHCenter);
    column->addWidget(titles);
    column->addWidget(tagline);
    column->addStretch(1);
    // Hero, titles, tagline reveal in that order.
    reveal(hero, 0);
    reveal(titles, 1);
    reveal(tagline, 2);
}

MissionScene::MissionScene(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("onboarding.mission"));
    const MissionText text = missionText();
    QVBoxLayout* column = pageColumn(this);
    auto* header =
        block({centred(textLabel(text.title, kOnboardingScene.headerTitleSize, QFont::Bold),
                       "onboarding.mission.title"),
               centred(textLabel(text.subtitle, kOnboardingScene.textSize, QFont::Normal,
                                 LabelTone::secondary),
                       "onboarding.mission.subtitle")});
    column->addStretch(1);
    column->addWidget(header);
    reveal(header, 0);
    // Feature i uses symbols[i], and its object name and reveal index follow i, so the header
    // (index 0) reveals before the first feature (index 1).
    const std::array<Symbol, 3> symbols{"sparkles", "square.grid.2x2.fill",
                                        "doc.questionmark.fill"};
    for (size_t i = 0; i < text.features.size(); ++i) {
        auto* feature = new FeatureRow(symbols[i], text.features[i]);
        feature->setObjectName(QStringLiteral("onboarding.mission.feature.%1").arg(i));
        column->addWidget(feature, 0, Qt::AlignHCenter);
        reveal(feature, static_cast<int>(i) + 1);
    }
    column->addStretch(1);
}

PermissionScene::PermissionScene(OnboardingViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("onboarding.permission"));
    QVBoxLayout* column = pageColumn(this);

    // Title, text and the main button's label start empty; showPage fills them from the current
    // presentation, both now and on each later change.
    title_ = centred(textLabel({}, kOnboardingScene.headerTitleSize, QFont::Bold),
                     "onboarding.permission.title");
    text_ = centred(textLabel({}, kOnboardingScene.textSize, QFont::Normal, LabelTone::secondary),
                    "onboarding.permission.text");
    QWidget* header = block({title_, text_});
    auto* demo = new FullDiskAccessDemoView(viewModel_.makeDemo());

    // Granted.
    const PermissionPagePresentation page = viewModel_.permissionPage();
    // Only one of the granted row and the action row is visible at a time; showPage chooses which.
    granted_ = new QWidget;
    granted_->setObjectName(QStringLiteral("onboarding.permission.granted"));
    auto* grantedRow = new QHBoxLayout(granted_);
    grantedRow->setContentsMargins(0, 0, 0, 0);
    grantedRow->setSpacing(6);
    grantedRow->addStretch(1);
    grantedRow->addWidget(new SymbolView("checkmark.circle.fill",
                                         kOnboardingScene.grantedLabelSize * 1.3, Palette::green(),
                                         QFont::DemiBold));
    QLabel* grantedLabel =
        textLabel(page.grantedLabel, kOnboardingScene.grantedLabelSize, QFont::DemiBold);
    // The palette's green is the same in either appearance.
    QPalette green = grantedLabel->palette();
    green.setColor(QPalette::WindowText, Palette::green());
    grantedLabel->setPalette(green);
    grantedRow->addWidget(grantedLabel);
    grantedRow->addStretch(1);

    // The action row.
    actions_ = new QWidget;
    actions_->setObjectName(QStringLiteral("onboarding.permission.actions"));
    // The button expands to the fixed width of the action column, so text changes from showPage do
    // not change the column's width.
    openSettings_ = new ProminentButton({});
    openSettings_->setObjectName(QStringLiteral("onboarding.permission.openSettings"));
    openSettings_->setSymbol(Symbol("gear"));
    openSettings_->setLarge(true);
    openSettings_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(openSettings_, &QPushButton::clicked, this,
            [this] { viewModel_.openSettingsFromOnboarding(); });
    hint_ = textLabel(page.hint, kOnboardingScene.hintSize, QFont::Normal, LabelTone::tertiary);
    hint_->setObjectName(QStringLiteral("onboarding.permission.hint"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    auto* revealAgain = new LinkButton(page.revealAgain);
    revealAgain->setObjectName(QStringLiteral("onboarding.permission.revealAgain"));
    connect(revealAgain, &QPushButton::clicked, this, [this] { viewModel_.revealAppInFinder(); });
    auto* resetPermissions = new LinkButton(page.resetPermissions);
    resetPermissions->setObjectName(QStringLiteral("onboarding.permission.resetPermissions"));
    connect(resetPermissions, &QPushButton::clicked, this,
            [this] { viewModel_.resetPermissions(); });
    // The link row and the hint share the place below the button; showPage shows exactly one of
    // them.
    links_ = new QWidget;
    auto* linkRow = new QHBoxLayout(links_);
    linkRow->setContentsMargins(0, 0, 0, 0);
    linkRow->setSpacing(16);
    linkRow->addStretch(1);
    linkRow->addWidget(revealAgain);
    linkRow->addWidget(resetPermissions);
    linkRow->addStretch(1);
    auto* actionColumn = new QWidget;
    actionColumn->setFixedWidth(kOnboardingScene.actionWidth);
    auto* actionLayout = new QVBoxLayout(actionColumn);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    actionLayout->setSpacing(8);
    actionLayout->addStretch(1);
    actionLayout->addWidget(openSettings_);
    actionLayout->addWidget(hint_);
    actionLayout->addWidget(links_);
    actionLayout->addStretch(1);
    auto* divider = Divider::rule(Qt::Vertical, kOnboardingScene.dividerHeight);
    auto* actionRow = new QHBoxLayout(actions_);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(20);
    actionRow->addStretch(1);
    actionRow->addWidget(new AppBundleDragHandle(viewModel_.applicationPath()), 0,
                         Qt::AlignVCenter);
    actionRow->addWidget(divider, 0, Qt::AlignVCenter);
    actionRow->addWidget(actionColumn);
    actionRow->addStretch(1);

    column->addStretch(1);
    column->addWidget(header);
    column->addWidget(demo, 0, Qt::AlignHCenter);
    column->addWidget(granted_);
    column->addWidget(actions_);
    column->addStretch(1);
    reveal(header, 0);
    reveal(demo, 1);

    // Return anywhere in the window presses the settings button while the action row is shown.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (actions_->isVisible()) openSettings_->click();
        });
    }

    // The first call has no shown_ yet, so it sets every visibility without transitions.
    showPage(false);
    // Changes animate only with motion allowed and the page on screen; otherwise the new state is
    // simply applied.
    const auto follow = [this] { showPage(!ReduceMotion::enabled() && isVisible()); };
    connect(&viewModel_, &OnboardingViewModel::hasFdaChanged, this, follow);
    connect(&viewModel_, &OnboardingViewModel::hasOpenedSettingsChanged, this, follow);
}

// Texts are refreshed on every call, while visibility switches and transitions run only when
// granted or showsLinks differ from the last shown presentation, or on the first call.
void PermissionScene::showPage(bool animate) {
    const PermissionPagePresentation page = viewModel_.permissionPage();
    title_->setText(page.title);
    text_->setText(page.text);
    openSettings_->setText(page.mainButton);
    // The button's text changed, so its size hint may have changed; this asks the layout to
    // recompute.
    openSettings_->updateGeometry();
    if (!shown_ || shown_->granted != page.granted) {
        actions_->setVisible(!page.granted);
        granted_->setVisible(page.granted);
        if (animate) {
            // Only the element being shown gets a transition, starting at zero opacity and a
            // reduced scale; the one being hidden disappears at once.
            QWidget* entering = page.granted ? granted_ : actions_;
            EnterTransition::play(entering, {0, {}, kOnboardingScene.grantedStartScale},
                                  Timing::easeInOut(kOnboardingScene.grantedDuration));
        }
    }
    if (!shown_ || shown_->showsLinks != page.showsLinks) {
        hint_->setVisible(!page.showsLinks);
        links_->setVisible(page.showsLinks);
        // Only the links get a transition, and only when they appear; when they go away the hint
        // returns without one.
        if (animate && page.showsLinks) {
            EnterTransition::play(links_, {0, {}, 1},
                                  Timing::easeInOut(kOnboardingScene.openedDuration));
        }
    }
    // Stored after the comparisons above so the next call compares against what is on screen now.
    shown_ = page;
}

ReadyScene::ReadyScene(OnboardingViewModel& viewModel, QWidget* parent)
    : QWidget(parent), model_(viewModel.makeReadyScene()) {
    setObjectName(QStringLiteral("onboarding.ready"));
    // The ready presentation is read once; title, text and badge do not update afterwards.
    const ReadyPresentation ready = viewModel.readyPage();
    QVBoxLayout* column = pageColumn(this);
    auto* badge = new ReadyBadge(ready);
    auto* title = centred(textLabel(ready.title, kOnboardingScene.headerTitleSize, QFont::Bold),
                          "onboarding.ready.title");
    auto* text = centred(
        textLabel(ready.text, kOnboardingScene.textSize, QFont::Normal, LabelTone::secondary),
        "onboarding.ready.text");
    column->addStretch(1);
    column->addWidget(badge, 0, Qt::AlignHCenter);
    column->addWidget(block({title, text}));
    column->addStretch(1);

    // The confetti exists only when the scene model carries it, so confetti_ may stay null;
    // resizeEvent checks for that.
    if (model_->carriesConfetti()) {
        // Behind the content, taking no clicks.
        confetti_ = new ConfettiView(model_->fireConfetti(), ConfettiView::Mode::rain(),
                                     kOnboardingScene.confettiDuration, this);
        // lower() puts it below its sibling widgets, so it paints behind the page's content.
        confetti_->lower();
        // With confetti_ as the connection's context, the connection ends if the confetti view is
        // destroyed.
        connect(model_.get(), &ReadySceneModel::fireConfettiChanged, confetti_,
                [this] { confetti_->setTrigger(model_->fireConfetti()); });
    }
    // Each time the badge becomes visible it bounces and the scene model is told; hiding it tells
    // the model too, so the model can follow every showing, not only the first.
    installVisibilityHooks(
        badge,
        [this, badge] {
            badge->bounce();
            model_->badgeAppeared();
        },
        [this] { model_->badgeDisappeared(); });
}

ReadyScene::~ReadyScene() = default;

// The confetti is a plain child outside the layout, so its geometry is set here to cover the whole
// scene after each resize.
void ReadyScene::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (confetti_) confetti_->setGeometry(rect());
}

}  // namespace sorvane::ui
