/*
 * Works out a symbol tile's colours and paints the tile, either from the IconTile widget or
 * straight into a list delegate's painter. The colours depend only on the spec and the painter's
 * colour scheme. The widget holds a spec and centres the tile in its own rectangle.
 */
#include "ui/design/IconTile.h"

#include <QPainter>
#include <cmath>

#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"

namespace sorvane::ui {

IconTileColors iconTileColors(const IconTileSpec& spec, ColorScheme scheme,
                              const IconTileMetrics& m) {
    if (spec.vivid) {
        // Vivid gives a solid tint fill, the tint border at reduced opacity and a white symbol;
        // glow is not consulted.
        return {spec.tint, withOpacity(spec.tint, m.vividBorderOpacity), QColor(Qt::white)};
    }
    // Otherwise the fill is a scheme-aware tinted glow or control fill, the border is the tinted
    // edge, and the symbol is the plain tint.
    return {tinted(spec.tint, spec.glow ? FillRole::glow : FillRole::control, scheme),
            tinted(spec.tint, FillRole::edge, scheme), spec.tint};
}

void paintIconTile(QPainter& painter, const QRectF& rect, const IconTileSpec& spec,
                   const IconTileMetrics& m) {
    const QRectF tile(rect.center() - QPointF(spec.size / 2, spec.size / 2),
                      QSizeF(spec.size, spec.size));
    const IconTileColors colors = iconTileColors(spec, colorScheme(painter), m);
    // Saved and restored so the render hints set here do not leak into a delegate's painter.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillPath(roundedRect(tile, spec.corner), colors.fill);
    strokeInnerBorder(painter, insetRoundedRect(tile, spec.corner, m.borderWidth / 2),
                      m.borderWidth, colors.border);
    paintSymbol(painter, spec.systemName, tile.center(), spec.size * m.symbolScale, colors.symbol,
                m.symbolWeight);
    painter.restore();
}

IconTile::IconTile(const IconTileSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IconTile::setSpec(const IconTileSpec& spec) {
    // Only a change of size needs a new layout; other fields need just a repaint.
    const bool resized = spec.size != spec_.size;
    spec_ = spec;
    if (resized) updateGeometry();
    update();
}

QSize IconTile::sizeHint() const {
    const int side = static_cast<int>(std::ceil(spec_.size));
    return {side, side};
}

void IconTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintIconTile(painter, rect(), spec_);
}

}  // namespace sorvane::ui
