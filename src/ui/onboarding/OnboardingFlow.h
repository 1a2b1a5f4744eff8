#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

#include "ui/design/AnimatedValue.h"
#include "ui/design/FrameRequester.h"
#include "viewmodel/onboarding/OnboardingViewModel.h"

namespace sorvane {
class WindowServices;
}

namespace sorvane::ui {

class GlowProminentButton;
class LinkButton;
class ProminentButton;

// The page dots: one capsule per page, the current one wide and darker; widths and opacities
// follow a page change with a spring (also under reduce motion). They take no clicks.
// Object name: "onboarding.dots".
class PageDots final : public QWidget {
    Q_OBJECT

public:
    explicit PageDots(QWidget* parent = nullptr);
    void setCurrent(const std::array<bool, 4>& current, bool animate);
    // Each dot's width and opacity now.
    qreal dotWidth(size_t dot) const;
    qreal dotOpacity(size_t dot) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<AnimatedValue, 4> widths_;
    std::array<AnimatedValue, 4> opacities_;
    FrameRequester frames_;
};

// The first-run introduction, 680 × 560 at its smallest: a backdrop with a glow in the page's
// tint in the top trailing corner (moving left page by page), the current page (built afresh
// on every page change, sliding in from the side it comes from) and the bottom bar with its
// leading button, the page dots and its trailing button ("Start" on the last page). It owns its
// view model and shows it; everything it does goes through it. Each page opens with the keyboard
// focus on the bar's trailing button.
//
// Object names: "onboarding.flow", "onboarding.page" (the page area), "onboarding.leading",
// "onboarding.next" (Next / Continue), "onboarding.start", "onboarding.dots".
class OnboardingFlow : public QWidget {
    Q_OBJECT

public:
    explicit OnboardingFlow(std::unique_ptr<OnboardingViewModel> viewModel,
                            QWidget* parent = nullptr);
    ~OnboardingFlow() override;

    OnboardingViewModel& viewModel() const { return *viewModel_; }
    // The page shown now.
    QWidget* currentPage() const { return page_; }
    // The backdrop glow's horizontal shift and colour now.
    qreal glowShift() const;
    QColor glowColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Completion was stored: the window shows the main window in this one's place. The receiver
    // deletes the flow later (deleteLater), not inside this signal.
    void completed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The glow over the window colour for one tint, drawn once and kept while the tint, the window
    // colour and the pixel ratio stay the same.
    struct GlowImage {
        QRgba64 tint{};
        QRgba64 background{};
        qreal ratio = 0;
        QImage image;
    };
    const QImage& glowImage(GlowImage& slot, const QColor& tint, qreal ratio);

    void showPage(bool animate);
    void showBar(bool animate);
    void focusTrailing();

    std::unique_ptr<OnboardingViewModel> viewModel_;
    QWidget* pageArea_;
    QWidget* page_ = nullptr;
    LinkButton* leading_;
    ProminentButton* next_;
    GlowProminentButton* start_;
    PageDots* dots_;
    AnimatedValue shift_;
    AnimatedValue colorMix_{1};
    QColor colorFrom_;
    QColor colorTo_;
    // While the tint changes, the glow cross-fades from the leaving tint's image to the new one's.
    GlowImage glowFrom_;
    GlowImage glowTo_;
    FrameRequester frames_;
};

// The introduction over the composition's Full Disk Access service, for the window.
OnboardingFlow* makeOnboardingFlow(WindowServices& services, QWidget* parent = nullptr);

}  // namespace sorvane::ui
