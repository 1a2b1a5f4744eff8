/*
 * Builds the Full Disk Access banner and paints its panel. The constructor lays out an icon tile,
 * a title over a wrapping line, a "Set up" button and a close button. The two buttons call the
 * setUp and dismiss callbacks it was given. paintEvent draws the tinted rounded panel behind that
 * layout, inset by the same margins the layout uses. This keeps the drawn panel and the laid-out
 * contents in line.
 */
#include "ui/shell/FullDiskAccessBanner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/design/IconButton.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/shell/ShellStyle.h"
#include "viewmodel/shell/ShellTexts.h"

namespace sorvane::ui {

FullDiskAccessBanner::FullDiskAccessBanner(std::function<void()> setUp,
                                           std::function<void()> dismiss, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("banner.fullDiskAccess"));

    auto* title = new QLabel(ShellTexts::bannerTitle());
    title->setFont(systemFont(kBanner.titleSize, QFont::DemiBold));
    auto* line = new ToneLabel(LabelTone::secondary, ShellTexts::bannerLine());
    line->setFont(systemFont(kBanner.lineSize));
    line->setWordWrap(true);

    auto* setUpButton = new ProminentButton(ShellTexts::setUp());
    setUpButton->setObjectName(QStringLiteral("banner.fullDiskAccess.setUp"));
    // The callback is moved into the slot, which owns it from then on. Each click runs it again.
    connect(setUpButton, &QPushButton::clicked, this, [setUp = std::move(setUp)] { setUp(); });
    // The plain close button: the "xmark" symbol alone.
    auto* close =
        new IconButton(Symbol("xmark"), ShellTexts::dismiss(), kBanner.closeSize, kCloseButton);
    close->setObjectName(QStringLiteral("banner.fullDiskAccess.dismiss"));
    close->setFrameSide(kBanner.closeSide);
    close->setWeight(QFont::DemiBold);
    connect(close, &QAbstractButton::clicked, this, [dismiss = std::move(dismiss)] { dismiss(); });

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    // The small spacing keeps the title and its explanatory line reading as one block.
    texts->setSpacing(1);
    texts->addWidget(title);
    texts->addWidget(line);

    auto* panel = new QHBoxLayout;
    panel->setContentsMargins(kBanner.paddingHorizontal, kBanner.paddingVertical,
                              kBanner.paddingHorizontal, kBanner.paddingVertical);
    panel->setSpacing(kBanner.spacing);
    panel->addWidget(
        new IconTile({"lock.shield", Palette::orange(), kBanner.tileSize, kBanner.tileCorner}), 0,
        Qt::AlignVCenter);
    // The texts get stretch 1 and take all spare width, so the tile and both buttons keep their
    // natural size. The line wraps as the banner narrows.
    panel->addLayout(texts, 1);
    panel->addWidget(setUpButton, 0, Qt::AlignVCenter);
    panel->addWidget(close, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    // These margins must match the insets in paintEvent, or the contents would sit off the painted
    // panel.
    layout->setContentsMargins(kBanner.marginHorizontal, kBanner.marginTop,
                               kBanner.marginHorizontal, kBanner.marginBottom);
    layout->addLayout(panel);
}

void FullDiskAccessBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The panel is the widget's rect less the layout margins. For example, with a horizontal
    // margin of 16, a 600-wide banner paints a 568-wide panel.
    const QRectF panel = QRectF(rect()).adjusted(kBanner.marginHorizontal, kBanner.marginTop,
                                                 -kBanner.marginHorizontal, -kBanner.marginBottom);
    painter.fillPath(roundedRect(panel, kBanner.corner),
                     withOpacity(Palette::orange(), kBanner.fillOpacity));
    // The edge path is inset by half the edge width, so a stroke of that width centred on it stays
    // inside the filled panel.
    strokeInnerBorder(painter, insetRoundedRect(panel, kBanner.corner, kBanner.edgeWidth / 2),
                      kBanner.edgeWidth, withOpacity(Palette::orange(), kBanner.edgeOpacity));
}

}  // namespace sorvane::ui
