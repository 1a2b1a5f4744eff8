#include "ScreenGallery.h"

#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "ui/design/Theme.h"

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

QWidget* sectionPage(QWidget* section, Qt::Alignment alignment) {
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette colors = page->palette();
    colors.setColor(QPalette::Window, SystemColors::windowBackground(colors));
    page->setPalette(colors);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(section, 0, alignment);
    layout->addStretch(1);
    return page;
}

}  // namespace sorvane::ui::gallery
