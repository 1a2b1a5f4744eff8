#pragma once

#include <QSize>
#include <QString>
#include <Qt>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace sorvane {
struct AlertRequest;
}

namespace sorvane::ui::gallery {

// Keeps what a screen page builds besides its widget (a test kit, view models) until the
// picture is taken; all of it goes after the widget.
class GalleryScope {
public:
    template <class T>
    T& keep(std::unique_ptr<T> object) {
        T& kept = *object;
        kept_.push_back(std::shared_ptr<T>(std::move(object)));
        return kept;
    }
    ~GalleryScope() {
        while (!kept_.empty()) kept_.pop_back();  // the latest first
    }

private:
    std::vector<std::shared_ptr<void>> kept_;
};

// One screen (or part of one) in a named state, built over fakes (tests/support/WindowTestKit.h)
// and rendered in the detail column at its default and its minimum size, light and dark.
struct ScreenPage {
    // "<area>-<state>", for the file names.
    QString name;
    std::function<QWidget*(GalleryScope& scope)> build;
    // Other sizes to render at (the whole window's, a sheet's own); none: the detail column's.
    std::vector<QSize> sizes = {};
};

// Registers an area's pages with the gallery: each area has one file in tests/gallery/screens/
// that defines a static instance, so no shared file lists them.
//
//   static const ScreenPages performancePages([] { return std::vector<ScreenPage>{…}; });
class ScreenPages {
public:
    explicit ScreenPages(std::function<std::vector<ScreenPage>()> pages);
    // Every registered page, in name order.
    static std::vector<ScreenPage> all();
};

// A section of a screen (a card, a list) as the detail column shows it: on the window's
// background with the screens' 24-point margins, at the top; across the width unless
// `alignment` places it (a sheet sits centred).
QWidget* sectionPage(QWidget* section, Qt::Alignment alignment = {});

// A whole screen as the detail column shows it: on the window's background, filling it. The
// page's layout is a grid whose one cell holds the screen, so a page may lay a sheet over it.
QWidget* screenPage(QWidget* screen);

// The desktop's alert for `request` as the program shows it (the real dialog, its role symbol,
// button styles and default), in a raised card standing for the window manager's sheet frame.
// The card belongs to `page`; the caller places it.
QWidget* alertSheet(const AlertRequest& request, QWidget* page);
// Marks a widget a page lays over others on purpose (a sheet), so that --check-fit does not
// name what it covers.
inline constexpr char kOverlayProperty[] = "galleryOverlay";

// A popup window (a menu, a tooltip) drawn on `page` where it stands on the screen: the page's
// picture holds only the page's own widgets. `open` runs once the page is shown and laid out,
// opens the popup and returns it (null: none); the popup is drawn as it is when the page is.
void showPopup(QWidget* page, std::function<QWidget*()> open);

}  // namespace sorvane::ui::gallery
