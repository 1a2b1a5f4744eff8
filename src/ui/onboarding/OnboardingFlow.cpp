#include "ui/onboarding/OnboardingFlow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>
#include <cmath>

#include "ui/design/AnimationClock.h"
#include "ui/design/Divider.h"
#include "ui/design/GlowProminentButton.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"
#include "ui/design/Transition.h"
#include "ui/kit/VisibilityHooks.h"
#include "ui/onboarding/OnboardingScenes.h"
#include "ui/onboarding/OnboardingStyle.h"
#include "ui/onboarding/OnboardingTints.h"
#include "viewmodel/permission/EngineFullDiskAccess.h"

namespace sorvane::ui {
namespace {

QWidget* makePage(OnboardingViewModel& viewModel) {
    switch (viewModel.page()) {
        case OnboardingPage::welcome:
            return new WelcomeScene;
        case OnboardingPage::mission:
            return new MissionScene;
        case OnboardingPage::permission:
            return new PermissionScene(viewModel);
        case OnboardingPage::ready:
            return new ReadyScene(viewModel);
    }
    return new WelcomeScene;
}

QColor mixColors(const QColor& from, const QColor& to, double p) {
    const auto mix = [p](float a, float b) { return a + (b - a) * static_cast<float>(p); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

// The page area: the current page fills it; leaving pages' images lie above it for a moment.
class PageArea final : public QWidget {
public:
    PageArea() { setObjectName(QStringLiteral("onboarding.page")); }
    QWidget* page = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override {
        if (page) page->setGeometry(rect());
    }
};

// The bar of the page dots and buttons: no material of its own, only the hairline along its top.
class ActionBar final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintDivider(painter, QRectF(0, 0, width(), 1), palette());
    }
};

}  // namespace

PageDots::PageDots(QWidget* parent)
    : QWidget(parent), frames_(this, [this](double now) {
          for (size_t i = 0; i < widths_.size(); ++i) {
              if (widths_[i].isAnimating(now) || opacities_[i].isAnimating(now)) return true;
          }
          return false;
      }) {
    setObjectName(QStringLiteral("onboarding.dots"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PageDots::setCurrent(const std::array<bool, 4>& current, bool animate) {
    const double now = AnimationClock::shared().now();
    for (size_t i = 0; i < current.size(); ++i) {
        const double width =
            current[i] ? kOnboardingFlow.currentDotWidth : kOnboardingFlow.dotWidth;
        const double opacity =
            current[i] ? kOnboardingFlow.currentDotOpacity : kOnboardingFlow.dotOpacity;
        if (animate) {
            widths_[i].animateTo(width, Timing::springy(kOnboardingFlow.dotSpring), now);
            opacities_[i].animateTo(opacity, Timing::springy(kOnboardingFlow.dotSpring), now);
        } else {
            widths_[i].set(width);
            opacities_[i].set(opacity);
        }
    }
    if (animate) {
        frames_.request();
    } else {
        update();
    }
}

qreal PageDots::dotWidth(size_t dot) const {
    return widths_[dot].value(AnimationClock::shared().now());
}

qreal PageDots::dotOpacity(size_t dot) const {
    return std::clamp(opacities_[dot].value(AnimationClock::shared().now()), 0.0, 1.0);
}

QSize PageDots::sizeHint() const {
    const qreal width = kOnboardingFlow.currentDotWidth + 3 * kOnboardingFlow.dotWidth +
                        3 * kOnboardingFlow.dotSpacing;
    return {static_cast<int>(std::ceil(width)),
            static_cast<int>(std::ceil(kOnboardingFlow.dotHeight))};
}

void PageDots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor label = SystemColors::label(palette());
    qreal total = 0;
    for (size_t i = 0; i < widths_.size(); ++i) total += dotWidth(i);
    total += (widths_.size() - 1) * kOnboardingFlow.dotSpacing;
    qreal x = (width() - total) / 2;
    const qreal y = (height() - kOnboardingFlow.dotHeight) / 2;
    for (size_t i = 0; i < widths_.size(); ++i) {
        const QRectF dot(x, y, dotWidth(i), kOnboardingFlow.dotHeight);
        painter.fillPath(capsule(dot), withOpacity(label, dotOpacity(i)));
        x += dot.width() + kOnboardingFlow.dotSpacing;
    }
}

OnboardingFlow::OnboardingFlow(std::unique_ptr<OnboardingViewModel> viewModel, QWidget* parent)
    : QWidget(parent),
      viewModel_(std::move(viewModel)),
      pageArea_(new PageArea),
      frames_(this, [this](double now) {
          return shift_.isAnimating(now) || colorMix_.isAnimating(now);
      }) {
    setObjectName(QStringLiteral("onboarding.flow"));
    setAutoFillBackground(false);

    leading_ = new LinkButton({}, LinkButton::Tone::secondary);
    leading_->setObjectName(QStringLiteral("onboarding.leading"));
    next_ = new ProminentButton({});
    next_->setObjectName(QStringLiteral("onboarding.next"));
    next_->setLarge(true);
    next_->setAutoDefault(false);
    start_ = new GlowProminentButton(
        {}, {Palette::brand(), Palette::brandGradient(), /*breathes=*/true, /*large=*/false});
    start_->setObjectName(QStringLiteral("onboarding.start"));
    start_->setAutoDefault(false);
    dots_ = new PageDots;
    connect(leading_, &QPushButton::clicked, this,
            [this] { viewModel_->perform(viewModel_->bottomBar().leading.action); });
    // Each trailing button does its own action: a press that reaches a hidden one (through the
    // accessibility tree) never acts as the other.
    connect(next_, &QPushButton::clicked, this,
            [this] { viewModel_->perform(BarAction::forward); });
    connect(start_, &QPushButton::clicked, this,
            [this] { viewModel_->perform(BarAction::complete); });

    auto* bar = new ActionBar;
    bar->setFixedHeight(kOnboardingFlow.barHeight);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(kOnboardingFlow.barPadding, 0, kOnboardingFlow.barPadding, 0);
    barRow->addWidget(leading_);
    barRow->addStretch(1);
    barRow->addWidget(dots_);
    barRow->addStretch(1);
    barRow->addWidget(next_);
    barRow->addWidget(start_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pageArea_, 1);
    column->addWidget(bar);

    colorTo_ = onboardingColor(pageTint(viewModel_->page()));
    colorFrom_ = colorTo_;
    showPage(false);
    showBar(false);
    connect(viewModel_.get(), &OnboardingViewModel::pageChanged, this, [this] {
        showPage(!ReduceMotion::enabled());
        // The dots spring even under reduce motion.
        showBar(true);
    });
    connect(viewModel_.get(), &OnboardingViewModel::completed, this, &OnboardingFlow::completed);
    installVisibilityHooks(this, [this] { viewModel_->appeared(); }, {});
}

OnboardingFlow::~OnboardingFlow() {
    // The pages read the view model: they go first.
    delete layout();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QSize OnboardingFlow::sizeHint() const { return kOnboardingFlow.size; }

qreal OnboardingFlow::glowShift() const { return shift_.value(AnimationClock::shared().now()); }

QColor OnboardingFlow::glowColor() const {
    return mixColors(colorFrom_, colorTo_,
                     std::clamp(colorMix_.value(AnimationClock::shared().now()), 0.0, 1.0));
}

void OnboardingFlow::showPage(bool animate) {
    const int direction = viewModel_->direction();
    auto* area = static_cast<PageArea*>(pageArea_);
    QWidget* old = page_;
    page_ = makePage(*viewModel_);
    page_->setParent(pageArea_);
    page_->setGeometry(pageArea_->rect());
    area->page = page_;
    if (old) {
        if (animate && old->isVisible()) {
            playExit(old, {0, QPointF(-kOnboardingFlow.pageSlide * direction, 0), 1},
                     Timing::springy(kOnboardingFlow.pageSpring));
        }
        delete old;
    }
    page_->show();
    if (animate && old) {
        EnterTransition::play(
            page_,
            {0, QPointF(kOnboardingFlow.pageSlide * direction, 0), kOnboardingFlow.pageStartScale},
            Timing::springy(kOnboardingFlow.pageSpring));
    }

    // The backdrop follows the page; under reduce motion its glow stays in place.
    const QColor tint = onboardingColor(pageTint(viewModel_->page()));
    const bool still = ReduceMotion::enabled();
    const double target =
        still ? 0 : -kOnboardingFlow.glowShift * static_cast<int>(viewModel_->page());
    const double now = AnimationClock::shared().now();
    if (animate && !still) {
        colorFrom_ = glowColor();
        colorTo_ = tint;
        colorMix_.set(0);
        colorMix_.animateTo(1, Timing::easeInOut(kOnboardingFlow.glowDuration), now);
        shift_.animateTo(target, Timing::easeInOut(kOnboardingFlow.glowDuration), now);
        frames_.request();
    } else {
        colorFrom_ = colorTo_ = tint;
        colorMix_.set(1);
        shift_.set(target);
        update();
    }
}

void OnboardingFlow::showBar(bool animate) {
    const BottomBarPresentation bar = viewModel_->bottomBar();
    leading_->setText(bar.leading.title);
    leading_->updateGeometry();
    const bool isStart = viewModel_->page() == OnboardingPage::ready;
    next_->setVisible(!isStart);
    start_->setVisible(isStart);
    (isStart ? static_cast<QPushButton*>(start_) : static_cast<QPushButton*>(next_))
        ->setText(bar.trailing.title);
    next_->updateGeometry();
    start_->updateGeometry();
    dots_->setCurrent(bar.currentDot, animate);
}

void OnboardingFlow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SystemColors::windowBackground(palette()));
    const QPointF corner(width() + glowShift(), 0);
    QRadialGradient glow(corner, kOnboardingFlow.glowOuterRadius);
    const QColor tint = glowColor();
    glow.setColorAt(0, withOpacity(tint, kOnboardingFlow.glowOpacity));
    // From the inner radius out the glow eases to nothing, so its rim leaves no visible edge.
    const qreal inner = kOnboardingFlow.glowInnerRadius / kOnboardingFlow.glowOuterRadius;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal t = static_cast<qreal>(i) / kSteps;
        glow.setColorAt(inner + (1 - inner) * t,
                        withOpacity(tint, kOnboardingFlow.glowOpacity * (1 - t) * (1 - t)));
    }
    painter.fillRect(rect(), glow);
}

OnboardingFlow* makeOnboardingFlow(WindowServices& services, QWidget* parent) {
    auto access = std::make_shared<EngineFullDiskAccess>(services.makeFullDiskAccessManager(),
                                                         services.desktop().workspace);
    return new OnboardingFlow(std::make_unique<OnboardingViewModel>(
                                  OnboardingViewModel::Services::from(services), std::move(access)),
                              parent);
}

}  // namespace sorvane::ui
