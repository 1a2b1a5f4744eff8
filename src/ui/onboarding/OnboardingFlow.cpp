#include "ui/onboarding/OnboardingFlow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/design/AnimationClock.h"
#include "ui/design/BottomBar.h"
#include "ui/design/GlowProminentButton.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Mirroring.h"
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
#include "viewmodel/WindowServices.h"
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

// How strong the glow is at `radius` points from its centre: full out to the inner radius, then
// easing to nothing at the outer one, so its rim leaves no visible edge.
qreal glowStrength(qreal radius) {
    const qreal inner = kOnboardingFlow.glowInnerRadius;
    const qreal outer = kOnboardingFlow.glowOuterRadius;
    if (radius <= inner) return kOnboardingFlow.glowOpacity;
    if (radius >= outer) return 0;
    const qreal fade = 1 - (radius - inner) / (outer - inner);
    return kOnboardingFlow.glowOpacity * fade * fade;
}

// The glow image's column of its centre: the image reaches the outer radius to the left of it.
int glowCentreColumn(qreal ratio) {
    return static_cast<int>(std::ceil(kOnboardingFlow.glowOuterRadius * ratio));
}

// A fixed offset in (-0.5, 0.5) for the pixel at `x`, `y`, from a hash of its position: evenly
// spread along any line through the image (a small repeating matrix is not, along its rows), and
// the same on every drawing.
qreal ditherOffset(int x, int y) {
    auto h = static_cast<quint32>(x) * 0x8da6b343u ^ static_cast<quint32>(y) * 0xd8163841u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return ((h >> 8) + 0.5) / double(1u << 24) - 0.5;
}

// The glow over `background` in device pixels: a quarter disc below and left of the centre, and
// to its right as far as the glow ever moves left (on the last page). At under a fifth of its
// tint's strength the glow spans only a few 8-bit steps over hundreds of pixels, so plain
// rounding shows each step as a ring. Every pixel is therefore worked out in floating point and
// given its own offset of under half a step before it is rounded: the steps break up into a
// fine grain that reads as a smooth fade. Pixels the glow does not reach keep the exact
// background, so the image meets the plain fill around it without an edge.
QImage renderGlow(const QColor& tint, const QColor& background, qreal ratio) {
    const int centre = glowCentreColumn(ratio);
    const qreal farthestShift = kOnboardingFlow.glowShift * static_cast<int>(OnboardingPage::ready);
    QImage image(centre + static_cast<int>(std::ceil(farthestShift * ratio)), centre,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const std::array<double, 3> from{background.redF() * 255, background.greenF() * 255,
                                     background.blueF() * 255};
    const std::array<double, 3> span{tint.redF() * 255 - from[0], tint.greenF() * 255 - from[1],
                                     tint.blueF() * 255 - from[2]};
    const double outer = kOnboardingFlow.glowOuterRadius;
    const QRgb plain = background.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double dy = (y + 0.5) / ratio;
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5 - centre) / ratio;
            const double squared = dx * dx + dy * dy;
            if (squared >= outer * outer) {
                line[x] = plain;
                continue;
            }
            const double strength = glowStrength(std::sqrt(squared));
            const double dither = ditherOffset(x, y);
            // Each value is above -0.5 with its dither, so adding a half and truncating rounds it.
            const auto channel = [&](size_t c) {
                return std::clamp(static_cast<int>(from[c] + span[c] * strength + dither + 0.5), 0,
                                  255);
            };
            line[x] = qRgb(channel(0), channel(1), channel(2));
        }
    }
    return image;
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
    // The first page's dot leads, on the right in a right-to-left layout.
    const MirroredPainting mirrored(painter, *this);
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

    // The bar of the page dots and buttons: no material of its own, only the hairline along its
    // top.
    auto* bar = new BottomBar(kClearBottomBar);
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
        focusTrailing();
    });
    connect(viewModel_.get(), &OnboardingViewModel::completed, this, &OnboardingFlow::completed);
    installVisibilityHooks(this,
                           [this] {
                               focusTrailing();
                               viewModel_->appeared();
                           },
                           {});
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
        // The glow leaves from the image it showed last (rebuilt only if it was mid-change).
        std::swap(glowFrom_, glowTo_);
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

void OnboardingFlow::focusTrailing() {
    // Every page starts with the focus on the way forward, so that Space moves on, never back:
    // the button the last page hid (the one just pressed) hands the focus on to it.
    QWidget* trailing = viewModel_->page() == OnboardingPage::ready ? static_cast<QWidget*>(start_)
                                                                    : static_cast<QWidget*>(next_);
    trailing->setFocus(Qt::OtherFocusReason);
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

const QImage& OnboardingFlow::glowImage(GlowImage& slot, const QColor& tint, qreal ratio) {
    const QColor background = SystemColors::windowBackground(palette());
    if (slot.image.isNull() || slot.tint != tint.rgba64() ||
        slot.background != background.rgba64() || slot.ratio != ratio) {
        slot = {tint.rgba64(), background.rgba64(), ratio, renderGlow(tint, background, ratio)};
    }
    return slot.image;
}

void OnboardingFlow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SystemColors::windowBackground(palette()));
    // The image is drawn pixel for pixel: its centre sits on a whole device pixel.
    const qreal ratio = std::max(painter.deviceTransform().m11(), 1.0);
    // The glow lies on the top-trailing corner: the left one, and moving right, in a
    // right-to-left layout.
    const MirroredPainting mirrored(painter, *this);
    const qreal centre = std::round((width() + glowShift()) * ratio);
    const QPointF origin((centre - glowCentreColumn(ratio)) / ratio, 0);
    const double mix = std::clamp(colorMix_.value(AnimationClock::shared().now()), 0.0, 1.0);
    if (mix < 1) {
        painter.drawImage(origin, glowImage(glowFrom_, colorFrom_, ratio));
        painter.setOpacity(mix);
    } else {
        glowFrom_ = {};
    }
    if (mix > 0) painter.drawImage(origin, glowImage(glowTo_, colorTo_, ratio));
}

OnboardingFlow* makeOnboardingFlow(WindowServices& services, QWidget* parent) {
    auto access = std::make_shared<EngineFullDiskAccess>(services.makeFullDiskAccessManager(),
                                                         services.desktop().workspace);
    // Without the state container: the introduction runs before it is made.
    const OnboardingViewModel::Services flowServices{
        .system = services.context(),
        .workspace = services.desktop().workspace,
        .timers = services.timers(),
        .pool = services.pool(),
        .mainQueue = services.mainQueue(),
    };
    return new OnboardingFlow(
        std::make_unique<OnboardingViewModel>(flowServices, std::move(access)), parent);
}

}  // namespace sorvane::ui
