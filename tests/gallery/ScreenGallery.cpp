#include "ScreenGallery.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "ui/design/AlertDialog.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Theme.h"
#include "ui/kit/LiveDesktop.h"

namespace sorvane::ui::gallery {
namespace {

std::vector<std::function<std::vector<ScreenPage>()>>& registry() {
    static std::vector<std::function<std::vector<ScreenPage>()>> areas;
    return areas;
}

}  // namespace

ScreenPages::ScreenPages(std::function<std::vector<ScreenPage>()> pages) {
    registry().push_back(std::move(pages));
}

std::vector<ScreenPage> ScreenPages::all() {
    std::vector<ScreenPage> pages;
    for (const auto& area : registry()) {
        for (ScreenPage& page : area()) pages.push_back(std::move(page));
    }
    // Registration follows the link order; the pictures do not.
    std::stable_sort(pages.begin(), pages.end(),
                     [](const ScreenPage& a, const ScreenPage& b) { return a.name < b.name; });
    return pages;
}

namespace {

// An empty page filled with the window's background.
QWidget* backgroundPage() {
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette colors = page->palette();
    colors.setColor(QPalette::Window, SystemColors::windowBackground(colors));
    page->setPalette(colors);
    return page;
}

}  // namespace

QWidget* screenPage(QWidget* screen) {
    QWidget* page = backgroundPage();
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen, 0, 0);
    return page;
}

QWidget* sectionPage(QWidget* section, Qt::Alignment alignment) {
    QWidget* page = backgroundPage();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(section, 0, alignment);
    layout->addStretch(1);
    return page;
}

QWidget* alertSheet(const AlertRequest& request, QWidget* page) {
    // The dialog answers nobody: the page is only drawn.
    LiveAlerts alerts;
    alerts.setParentWindow(page);
    alerts.open(request, [](int) {});
    AlertDialog* box = page->findChildren<AlertDialog*>().constLast();
    box->setWindowFlags(Qt::Widget);
    auto* sheet = new CardSurface({.padding = 12, .elevation = CardElevation::raised}, box, page);
    // A sheet lies over the screen it asks about: the fit check does not count it as covering.
    sheet->setProperty(kOverlayProperty, true);
    box->setVisible(true);
    return sheet;
}

namespace {

// Covers its page and draws the popup that its step opened, at the popup's place, as the popup
// looked when opened: a tooltip hides at the next activation of a window, and is gone by the time
// the page is drawn.
class PopupPicture final : public QWidget {
public:
    PopupPicture(QWidget* page, std::function<QWidget*()> open)
        : QWidget(page), open_(std::move(open)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // A turn later, when the page's lists have laid out their rows.
        QMetaObject::invokeMethod(
            this,
            [this] {
                setGeometry(parentWidget()->rect());
                raise();
                QWidget* popup = open_();
                if (!popup) return;
                // Sharp at every ratio the gallery draws at.
                constexpr int kRatio = 3;
                picture_ = QImage(popup->size() * kRatio, QImage::Format_ARGB32_Premultiplied);
                picture_.setDevicePixelRatio(kRatio);
                picture_.fill(Qt::transparent);
                {
                    QPainter painter(&picture_);
                    // In the popup's own direction, as on screen.
                    painter.setLayoutDirection(popup->layoutDirection());
                    popup->render(&painter, QPoint(), QRegion(),
                                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
                }
                at_ = mapFromGlobal(popup->pos());
                update();
            },
            Qt::QueuedConnection);
    }
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(at_, picture_);
    }

private:
    std::function<QWidget*()> open_;
    QImage picture_;
    QPoint at_;
};

}  // namespace

void showPopup(QWidget* page, std::function<QWidget*()> open) {
    new PopupPicture(page, std::move(open));
}

}  // namespace sorvane::ui::gallery
