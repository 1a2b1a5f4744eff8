#include "ui/design/SymbolImages.h"

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>
#include <memory>
#include <numbers>
#include <unordered_map>

#include "ui/design/Mirroring.h"
#include "ui/design/Shapes.h"
#include "ui/design/ToneLabel.h"

namespace sorvane::ui {
namespace {
QString resourcePath(std::string_view file) {
    return QStringLiteral(":/symbols/") +
           QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())) +
           QStringLiteral(".svg");
}

QSvgRenderer& rendererFor(std::string_view file) {
    static std::unordered_map<std::string_view, std::unique_ptr<QSvgRenderer>> renderers;
    auto& renderer = renderers[file];
    if (!renderer) renderer = std::make_unique<QSvgRenderer>(resourcePath(file));
    return *renderer;
}

// How far each side of a line grows, as a share of the symbol's size, for weights above regular.
qreal thickening(QFont::Weight weight) {
    if (weight >= QFont::Bold) return 0.045;
    if (weight >= QFont::DemiBold) return 0.02;
    if (weight >= QFont::Medium) return 0.01;
    return 0;
}

// Draws the file at `pixels` square; a thickened drawing is the file drawn again around a small
// circle of `grow` pixels, which widens every line by about `grow` on each side.
void renderThickened(QPainter& painter, QSvgRenderer& renderer, const QRectF& box, qreal grow) {
    renderer.render(&painter, box);
    if (grow < 0.25) return;
    constexpr int kDirections = 12;
    for (qreal ring : {grow, grow / 2}) {
        for (int i = 0; i < kDirections; ++i) {
            const qreal angle = 2 * std::numbers::pi * i / kDirections;
            renderer.render(&painter,
                            box.translated(ring * std::cos(angle), ring * std::sin(angle)));
        }
    }
}

}  // namespace

QString symbolResourcePath(Symbol symbol) { return resourcePath(symbol.file()); }

std::optional<QString> symbolMarkResourcePath(Symbol symbol) {
    if (symbol.entry().mark.empty()) return std::nullopt;
    return resourcePath(symbol.entry().mark);
}

QPixmap symbolPixmap(Symbol symbol, qreal size, const QColor& color, qreal devicePixelRatio,
                     QFont::Weight weight) {
    const int pixels = std::max(1, static_cast<int>(std::lround(size * devicePixelRatio)));
    const QString key = QStringLiteral("sorvane-symbol:%1:%2:%3:%4:%5")
                            .arg(symbol.index())
                            .arg(pixels)
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(devicePixelRatio)
                            .arg(static_cast<int>(weight));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;

    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const SymbolEntry& entry = symbol.entry();
        const QRectF box(0, 0, pixels, pixels);
        renderThickened(painter, rendererFor(entry.file), box, thickening(weight) * pixels);
        if (!entry.mark.empty()) {
            // The mark is drawn at least semibold, so a check or "!" stays readable when small.
            const qreal side = pixels * entry.markScale;
            const QRectF markBox(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
            if (entry.markCutOut)
                painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            renderThickened(painter, rendererFor(entry.mark), markBox,
                            thickening(std::max(weight, QFont::DemiBold)) * pixels);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // The files draw in one colour; keep their coverage and replace the colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

namespace {

// The symbols that point along the line (back, forward, open, reveal), which a right-to-left
// layout turns round with everything else; every other picture keeps its face.
bool pointsAlongLine(Symbol symbol) {
    return symbol == Symbol("chevron.left") || symbol == Symbol("chevron.right") ||
           symbol == Symbol("arrow.forward.square") || symbol == Symbol("arrow.up.forward.square");
}

}  // namespace

void paintSymbol(QPainter& painter, Symbol symbol, QPointF center, qreal size, const QColor& color,
                 QFont::Weight weight) {
    const QPixmap pixmap = symbolPixmap(symbol, size, color, pixelRatioOf(painter), weight);
    const QSizeF logical = pixmap.deviceIndependentSize();
    const QRectF target(center - QPointF(logical.width() / 2, logical.height() / 2), logical);
    if (pointsAlongLine(symbol)) {
        painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    } else {
        drawReadablePixmap(painter, target, pixmap);
    }
}

QIcon symbolIcon(Symbol symbol, qreal size, const QColor& color, QFont::Weight weight) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) icon.addPixmap(symbolPixmap(symbol, size, color, ratio, weight));
    return icon;
}

namespace {

// Re-tints an action's symbol when the watched widget's palette changes.
class SymbolIconTint final : public QObject {
public:
    SymbolIconTint(QAction& action, Symbol symbol, qreal size, QWidget& widget)
        : QObject(&action), action_(action), symbol_(symbol), size_(size), widget_(widget) {
        widget.installEventFilter(this);
        tint();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::PaletteChange) tint();
        return false;
    }

private:
    void tint() {
        action_.setIcon(
            symbolIcon(symbol_, size_, toneColor(LabelTone::primary, widget_.palette())));
    }

    QAction& action_;
    Symbol symbol_;
    qreal size_;
    QWidget& widget_;
};

}  // namespace

void setLabelSymbolIcon(QAction& action, Symbol symbol, qreal size, QWidget& widget) {
    auto* tint = new SymbolIconTint(action, symbol, size, widget);
    // The action may outlive the widget: the tint ends with whichever goes first.
    QObject::connect(&widget, &QObject::destroyed, tint, &QObject::deleteLater);
}

}  // namespace sorvane::ui
