#pragma once

#include <QColor>
#include <QWidget>

#include "ui/design/Metrics.h"
#include "ui/design/Symbol.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

// A rounded square holding a symbol in a tint: a faint tinted tile by default, a stronger one with
// `glow`, or a solid tile with a white symbol when `vivid` (which then ignores `glow`).
struct IconTileSpec {
    Symbol systemName;
    QColor tint;
    qreal size;
    qreal corner;
    bool glow = false;
    bool vivid = false;
};

// The colours a tile is drawn with.
struct IconTileColors {
    QColor fill;
    QColor border;
    QColor symbol;
};
IconTileColors iconTileColors(const IconTileSpec& spec, ColorScheme scheme,
                              const IconTileMetrics& m = kIconTile);

// Paints a tile into `rect` (its side is spec.size; the tile is centred in `rect`). Also used by
// list delegates that draw tiles without a widget.
void paintIconTile(QPainter& painter, const QRectF& rect, const IconTileSpec& spec,
                   const IconTileMetrics& m = kIconTile);

class IconTile : public QWidget {
    Q_OBJECT

public:
    explicit IconTile(const IconTileSpec& spec, QWidget* parent = nullptr);

    const IconTileSpec& spec() const { return spec_; }
    void setSpec(const IconTileSpec& spec);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconTileSpec spec_;
};

}  // namespace sorvane::ui
