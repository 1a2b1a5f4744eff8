/*
 * Builds the card of one suggested group of similar photos and the tiles inside it. The
 * constructor lays out a header and a divider above a grid host and makes one SimilarPhotoTile per
 * row of the group. Placing the tiles is left to layoutTiles, which runs again on each resize so
 * the column count and tile width follow the card's width. Each tile keeps its own copy of its row
 * and a reveal callback bound to its path, which both its button and its context menu call. Its
 * thumbnail is decoded when first painted and then kept.
 */
#include "ui/photos/SimilarPhotoGroupCard.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/design/BorderedButton.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/Shapes.h"
#include "ui/design/StatusChip.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/photos/PhotosStyle.h"

namespace sorvane::ui {

SimilarPhotoGroupCard::SimilarPhotoGroupCard(int index, const PhotoGroupRow& group, Reveal onReveal,
                                             QWidget* parent)
    : CardSurface({0, std::nullopt, CardElevation::standard}, nullptr, parent) {
    setObjectName(QStringLiteral("photos.group.%1").arg(index));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(kPhotos.groupHeaderMargins);
    header->setSpacing(kPhotos.groupHeaderSpacing);
    header->addWidget(new IconTile(
        {"photo.stack.fill", Palette::pink(), kPhotos.groupTile, kPhotos.groupTileCorner}));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kPhotos.lineSpacing);
    auto* title = textLabel(group.title, kPhotos.groupTitleSize, QFont::DemiBold);
    title->setObjectName(QStringLiteral("photos.group.title"));
    texts->addWidget(title);
    auto* subtitle =
        new ToneLabel(group.subtitle, textStyleFont(TextStyle::subheadline), LabelTone::secondary);
    subtitle->setObjectName(QStringLiteral("photos.group.subtitle"));
    texts->addWidget(subtitle);
    header->addLayout(texts, 1);
    auto* score = new StatusChip({group.score, Symbol("viewfinder"), Palette::pink()});
    score->setObjectName(QStringLiteral("photos.group.score"));
    header->addWidget(score);
    column->addLayout(header);
    column->addWidget(new Divider);

    auto* gridHost = new QWidget;
    // The tiles' widths follow the card's (layoutTiles), never the other way round: widths fixed
    // at a wider card would otherwise hold the card, and the page, wider than its place.
    gridHost->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Kept so layoutTiles can take the tiles out and put them back when the column count changes.
    grid_ = new QGridLayout(gridHost);
    grid_->setContentsMargins(kPhotos.gridMargins);
    grid_->setSpacing(kPhotos.tileSpacing);
    grid_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tiles are only created here; layoutTiles adds them to the grid. Each callback copies
    // onReveal and the tile's own path, so it does not rely on the group row after construction.
    for (const PhotoTileRow& photo : group.tiles) {
        tiles_.push_back(
            new SimilarPhotoTile(photo, [onReveal, path = photo.path] { onReveal(path); }));
    }
    column->addWidget(gridHost);

    setContent(content);
    // columns_ is still 0 and layoutTiles never computes fewer than one column, so this first call
    // places every tile, whatever width the card has before it is shown.
    layoutTiles(static_cast<int>(cardRect().width()));
}

void SimilarPhotoGroupCard::resizeEvent(QResizeEvent* event) {
    CardSurface::resizeEvent(event);
    layoutTiles(static_cast<int>(cardRect().width()));
}

// Fits as many columns of at least tileMinWidth as the width allows and shares the rest among
// them, up to tileMaxWidth. With a width of 700, inner is 668, columns is (668 + 12) / 202 = 3,
// and each tile is (668 - 24) / 3 = 214 wide. A width of 200 floors inner at 190, giving one
// column of 190.
void SimilarPhotoGroupCard::layoutTiles(int width) {
    const int inner = std::max(width - kPhotos.gridMargins.left() - kPhotos.gridMargins.right(),
                               kPhotos.tileMinWidth);
    const int columns =
        std::max(1, (inner + kPhotos.tileSpacing) / (kPhotos.tileMinWidth + kPhotos.tileSpacing));
    const int tileWidth =
        std::min(kPhotos.tileMaxWidth, (inner - (columns - 1) * kPhotos.tileSpacing) / columns);
    for (SimilarPhotoTile* tile : tiles_) tile->setFixedWidth(tileWidth);
    // Widths are set on every call, but the grid is rebuilt only when the column count changes.
    if (columns == columns_) return;
    columns_ = columns;
    for (SimilarPhotoTile* tile : tiles_) grid_->removeWidget(tile);
    // Row-major order: with 3 columns, tiles 0 to 4 land at (0,0), (0,1), (0,2), (1,0) and (1,1).
    for (size_t i = 0; i < tiles_.size(); ++i) {
        grid_->addWidget(tiles_[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    }
}

SimilarPhotoTile::SimilarPhotoTile(const PhotoTileRow& photo, std::function<void()> onReveal,
                                   QWidget* parent)
    : QWidget(parent), photo_(photo), onReveal_(std::move(onReveal)) {
    setObjectName(QStringLiteral("photos.tile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPhotos.tilePadding, kPhotos.tilePadding, kPhotos.tilePadding,
                               kPhotos.tilePadding);
    column->setSpacing(kPhotos.tileLineSpacing);
    // Room for the thumbnail, which paintEvent draws straight onto the tile in this band rather
    // than as a child widget.
    column->addSpacing(kPhotos.thumbnailHeight);
    auto* name = new ToneLabel(LabelTone::primary, photo.name);
    name->setElideMode(Qt::ElideMiddle);
    name->setTextOrder(TextOrder::firstStrong);
    name->setObjectName(QStringLiteral("photos.tile.name"));
    name->setFont(textStyleFont(TextStyle::body, QFont::DemiBold));
    setPlainToolTip(*name, photo.pathToolTip);
    column->addWidget(name);
    auto* info = new ToneLabel(LabelTone::secondary, photo.info);
    // Pixel size and byte count: left to right in any line.
    info->setTextOrder(TextOrder::leftToRight);
    info->setObjectName(QStringLiteral("photos.tile.info"));
    info->setFont(monospacedFont(kPhotos.tileInfoSize));
    column->addWidget(info);
    auto* reveal = new BorderedButton(PhotosTexts::showInFinder(), ControlSize::small);
    reveal->setObjectName(QStringLiteral("photos.tile.reveal"));
    reveal->setAccessibleName(photo.revealLabel);
    reveal->setSymbol(Symbol("arrow.forward.square"));
    connect(reveal, &QPushButton::clicked, this, [this] { onReveal_(); });
    column->addWidget(reveal);
}

bool SimilarPhotoTile::hasThumbnail() const {
    // The method is const but fills a mutable cache. The first call decodes, and later calls reuse
    // the result. An image that failed to decode stays null and is never decoded again.
    if (!thumbnail_) thumbnail_ = decodeThumbnail(photo_.thumbnail);
    return !thumbnail_->isNull();
}

void SimilarPhotoTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Half a pixel in, so the border lies on whole pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = roundedRect(box, kPhotos.tileCorner);
    painter.fillPath(
        shape, withOpacity(SystemColors::controlBackground(palette()), kPhotos.backgroundOpacity));
    const QPen border(tinted(SystemColors::label(palette()), FillRole::hairline, palette()),
                      kPhotos.tileBorderWidth);
    painter.setPen(border);
    painter.drawPath(shape);

    // The band the constructor's spacing reserved: inside the padding, the tile's width less both
    // paddings, thumbnailHeight tall.
    const QRectF area(kPhotos.tilePadding, kPhotos.tilePadding, width() - 2 * kPhotos.tilePadding,
                      kPhotos.thumbnailHeight);
    const QPainterPath clip = roundedRect(area, kPhotos.thumbnailCorner);
    painter.fillPath(clip,
                     tinted(SystemColors::secondaryLabel(palette()), FillRole::quiet, palette()));
    if (hasThumbnail()) {
        // Scaled to fill the area, cropped, its aspect ratio kept.
        const QSizeF size =
            QSizeF(thumbnail_->size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(area.center().x() - size.width() / 2,
                            area.center().y() - size.height() / 2, size.width(), size.height());
        // The clip is undone before the outline is drawn, so that stroke lies whole over the
        // image's edges.
        painter.save();
        painter.setClipPath(clip);
        painter.drawImage(target, *thumbnail_);
        painter.restore();
    } else {
        paintSymbol(painter, "photo", area.center(), kPhotos.photoSymbolSize,
                    SystemColors::tertiaryLabel(palette()));
    }
    painter.setPen(border);
    painter.drawPath(clip);
}

void SimilarPhotoTile::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is a child of the tile and deletes itself once closed; popup does not wait, so the
    // handler returns while the menu is still open.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(PhotosTexts::showInFinder(), this, [this] { onReveal_(); });
    menu->popup(event->globalPos());
}

}  // namespace sorvane::ui
