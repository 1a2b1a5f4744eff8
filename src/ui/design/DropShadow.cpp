#include "ui/design/DropShadow.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/design/Shapes.h"

namespace sorvane::ui {
namespace {
// A blur radius r spreads like a Gaussian with σ = r ÷ 2; three σ hold all but a trace of it.
constexpr qreal kSigmaPerRadius = 0.5;
constexpr qreal kReachPerSigma = 3.0;
// Kept shadow images, in kilobytes.
constexpr int kCacheKilobytes = 8 * 1024;

// Blurs an 8-bit coverage image in place with a separable Gaussian of `sigma` pixels.
void gaussianBlur(QImage& image, qreal sigma) {
    if (sigma <= 0) return;
    const int reach = static_cast<int>(std::ceil(sigma * kReachPerSigma));
    std::vector<float> kernel(2 * reach + 1);
    float sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        kernel[i + reach] = std::exp(static_cast<float>(-(i * i) / (2 * sigma * sigma)));
        sum += kernel[i + reach];
    }
    for (float& weight : kernel) weight /= sum;

    const int w = image.width(), h = image.height();
    std::vector<float> line;
    auto pass = [&](int count, int length, auto pixel) {
        line.resize(length);
        for (int n = 0; n < count; ++n) {
            for (int i = 0; i < length; ++i) line[i] = *pixel(n, i);
            for (int i = 0; i < length; ++i) {
                float value = 0;
                for (int k = -reach; k <= reach; ++k) {
                    const int j = i + k;
                    if (j >= 0 && j < length) value += line[j] * kernel[k + reach];
                }
                *pixel(n, i) = static_cast<uchar>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    };
    pass(h, w, [&](int row, int x) { return image.scanLine(row) + x; });
    pass(w, h, [&](int column, int y) { return image.scanLine(y) + column; });
}

// A black shadow image of what `draw` covers in an image of `size` pixels, blurred by
// `sigmaPixels`, at `opacity`.
template <class Draw>
QImage blurredCoverage(QSize size, qreal sigmaPixels, qreal opacity, Draw draw) {
    QImage coverage(size, QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    gaussianBlur(coverage, sigmaPixels);
    QImage shadow(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* source = coverage.constScanLine(y);
        auto* target = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) {
            target[x] = qRgba(0, 0, 0, static_cast<int>(std::lround(source[x] * opacity)));
        }
    }
    return shadow;
}

// A black shadow image of a rounded rectangle of `shapeSize` pixels with `margin` pixels of blur
// room around it, at `opacity`.
QImage blurredShape(QSize shapeSize, int margin, qreal radiusPixels, qreal sigmaPixels,
                    qreal opacity) {
    return blurredCoverage(
        shapeSize + QSize(2 * margin, 2 * margin), sigmaPixels, opacity, [&](QPainter& painter) {
            painter.fillPath(roundedRect(QRectF(QPointF(margin, margin), shapeSize), radiusPixels),
                             Qt::black);
        });
}

struct ShadowImage {
    QImage image;
    int margin = 0;  // pixels of blur room around the shape
    int corner = 0;  // pixels from each shape edge that a corner piece covers (nine-slice only)
};

QCache<QString, ShadowImage>& cache() {
    static QCache<QString, ShadowImage> images(kCacheKilobytes);
    return images;
}

int cost(const QImage& image) { return std::max<int>(1, image.sizeInBytes() / 1024); }
}  // namespace

QMargins shadowReach(const ShadowMetrics& shadow) {
    if (shadow.opacity <= 0) return {};
    const int blur =
        static_cast<int>(std::ceil(shadow.blurRadius * kSigmaPerRadius * kReachPerSigma));
    const int down = static_cast<int>(std::ceil(shadow.offsetY));
    return QMargins(blur, std::max(0, blur - down), blur, blur + std::max(0, down));
}

void paintDropShadow(QPainter& painter, const QRectF& shape, qreal radius,
                     const ShadowMetrics& shadow) {
    if (shadow.opacity <= 0 || shape.isEmpty()) return;
    const qreal ratio = pixelRatioOf(painter);
    const qreal sigma = shadow.blurRadius * kSigmaPerRadius * ratio;
    const int margin = static_cast<int>(std::ceil(sigma * kReachPerSigma));
    const qreal radiusPixels = radius * ratio;
    // A corner piece must reach past the corner curve and the blur, so the middle row and column
    // of the small image are the same as anywhere along a long straight edge.
    const int corner = static_cast<int>(std::ceil(radiusPixels * 1.53 + sigma * kReachPerSigma));
    const QRectF target = shape.translated(0, shadow.offsetY);
    const QSizeF pixelsOfShape = shape.size() * ratio;
    const bool nineSlice =
        pixelsOfShape.width() > 2 * corner + 1 && pixelsOfShape.height() > 2 * corner + 1;

    const QSize shapeSize = nineSlice ? QSize(2 * corner + 1, 2 * corner + 1)
                                      : pixelsOfShape.toSize().expandedTo(QSize(1, 1));
    const QString key = QStringLiteral("%1:%2:%3:%4:%5:%6")
                            .arg(shapeSize.width())
                            .arg(shapeSize.height())
                            .arg(radiusPixels)
                            .arg(sigma)
                            .arg(shadow.opacity)
                            .arg(ratio);
    ShadowImage* cached = cache().object(key);
    if (!cached) {
        auto* made = new ShadowImage{
            blurredShape(shapeSize, margin, radiusPixels, sigma, shadow.opacity), margin, corner};
        const int itemCost = cost(made->image);
        if (!cache().insert(key, made, itemCost)) return;  // too large to keep: nothing to draw
        cached = cache().object(key);
    }
    const QImage& image = cached->image;
    const qreal m = margin / ratio;
    const QRectF outer = target.adjusted(-m, -m, m, m);
    if (!nineSlice) {
        painter.drawImage(outer, image, QRectF(image.rect()));
        return;
    }
    // Nine pieces: corners at their own size, edges and middle stretched.
    const int piece = margin + corner;  // pixels of one corner piece
    const qreal p = piece / ratio;
    const int w = image.width(), h = image.height();
    const qreal xs[] = {outer.left(), outer.left() + p, outer.right() - p, outer.right()};
    const qreal ys[] = {outer.top(), outer.top() + p, outer.bottom() - p, outer.bottom()};
    const int sx[] = {0, piece, w - piece, w};
    const int sy[] = {0, piece, h - piece, h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF to(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            const QRectF from(QPointF(sx[column], sy[row]), QPointF(sx[column + 1], sy[row + 1]));
            if (to.width() > 0 && to.height() > 0) painter.drawImage(to, image, from);
        }
    }
}

void paintImageShadow(QPainter& painter, const QImage& image, const QRectF& target,
                      const ShadowMetrics& shadow) {
    if (shadow.opacity <= 0 || target.isEmpty() || image.isNull()) return;
    const qreal ratio = pixelRatioOf(painter);
    const qreal sigma = shadow.blurRadius * kSigmaPerRadius * ratio;
    const int margin = static_cast<int>(std::ceil(sigma * kReachPerSigma));
    const QSize pixels = (target.size() * ratio).toSize().expandedTo(QSize(1, 1));
    const QString key = QStringLiteral("image:%1:%2:%3:%4:%5")
                            .arg(image.cacheKey())
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(sigma)
                            .arg(shadow.opacity);
    ShadowImage* cached = cache().object(key);
    if (!cached) {
        auto* made = new ShadowImage{
            blurredCoverage(pixels + QSize(2 * margin, 2 * margin), sigma, shadow.opacity,
                            [&](QPainter& coverage) {
                                coverage.drawImage(QRectF(QPointF(margin, margin), pixels), image);
                            }),
            margin, 0};
        const int itemCost = cost(made->image);
        if (!cache().insert(key, made, itemCost)) return;
        cached = cache().object(key);
    }
    const qreal m = cached->margin / ratio;
    painter.drawImage(target.translated(0, shadow.offsetY).adjusted(-m, -m, m, m), cached->image);
}

}  // namespace sorvane::ui
