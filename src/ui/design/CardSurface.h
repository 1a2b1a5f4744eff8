#pragma once

#include <QColor>
#include <optional>

#include "ui/design/OverflowFrame.h"

class QVBoxLayout;

namespace sorvane::ui {

// Shadow strength of a card.
enum class CardElevation { flat, standard, raised };

// A translucent background in place of the opaque control colour. The toolkit cannot blur what
// lies behind a widget, so a material is the window colour made slightly see-through.
enum class Material { regular, bar };

struct CardSpec {
    qreal padding = 0;
    std::optional<QColor> accent = std::nullopt;  // a short bar at the top centre
    CardElevation elevation = CardElevation::standard;
    std::optional<Material> material = std::nullopt;
    std::optional<QColor> tint = std::nullopt;  // a faint wash over the fill
};

// The fill a material stands for in `palette`.
QColor materialFill(Material material, const QPalette& palette);

// Paints a card's shadow, fill, tint, border and accent around the visible rectangle `card`. Also
// used by list delegates that draw cards without a widget (a flat card casts no shadow).
void paintCard(QPainter& painter, const QRectF& card, const CardSpec& spec,
               const QPalette& palette);

// Paints a popover's surface around the visible rectangle `popover`: its shadow when `shadow` is
// set (the window must be translucent and leave room for shadowReach(kPopover.shadow)), the
// window colour and the hairline border.
void paintPopoverSurface(QPainter& painter, const QRectF& popover, const QPalette& palette,
                         bool shadow);

// The card that groups a screen's content: rounded corners of 14, an opaque (or material) fill, a
// hairline border, an optional accent bar and tint wash, and a drop shadow by elevation that the
// card paints itself from a cached blurred image. The shadow lies outside the card's layout frame
// (see OverflowFrame), so cards line up with their neighbours by their visible edges.
class CardSurface : public OverflowFrame {
    Q_OBJECT

public:
    explicit CardSurface(const CardSpec& spec, QWidget* content = nullptr,
                         QWidget* parent = nullptr);

    const CardSpec& spec() const { return spec_; }
    void setSpec(const CardSpec& spec);

    QWidget* content() const { return content_; }
    // Replaces the content; the card takes ownership and deletes the previous one.
    void setContent(QWidget* content);

    // The card's visible rectangle, in widget coordinates.
    QRectF cardRect() const { return QRectF(layoutFrame()); }

    // A card that is the face of a control (a tool tile) draws the control's focus ring along
    // its edge while `control` shows keyboard focus.
    void setFocusRingOf(const QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyMargins();

    CardSpec spec_;
    const QWidget* focusControl_ = nullptr;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
};

}  // namespace sorvane::ui
