#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/design/CardSurface.h"
#include "viewmodel/photos/SimilarPhotosPresenter.h"

class QGridLayout;

namespace sorvane::ui {

class SimilarPhotoTile;

// One suggested group: its number, photo count and size, its visual score, and a grid of tiles
// with as many columns of 190 to 250 points as the card's width holds.
class SimilarPhotoGroupCard final : public CardSurface {
    Q_OBJECT

public:
    using Reveal = std::function<void(const std::string& path)>;

    // `index` counts from 1 and names the card ("photos.group.1").
    SimilarPhotoGroupCard(int index, const PhotoGroupRow& group, Reveal onReveal,
                          QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutTiles(int width);

    QGridLayout* grid_;
    std::vector<SimilarPhotoTile*> tiles_;
    int columns_ = 0;
};

// One photo: its thumbnail (decoded when first painted; the photo symbol when it does not
// decode), name, pixel size, file size and "Show in Finder" (also in its context menu).
class SimilarPhotoTile final : public QWidget {
    Q_OBJECT

public:
    SimilarPhotoTile(const PhotoTileRow& photo, std::function<void()> onReveal,
                     QWidget* parent = nullptr);

    // Whether the thumbnail decoded (it is decoded on first use).
    bool hasThumbnail() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PhotoTileRow photo_;
    std::function<void()> onReveal_;
    mutable std::optional<QImage> thumbnail_;
};

}  // namespace sorvane::ui
