#include "ScreenGallery.h"

#include <QGridLayout>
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

}  // namespace sorvane::ui::gallery
