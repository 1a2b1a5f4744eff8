#pragma once

#include <QSize>
#include <QString>
#include <Qt>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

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
// and rendered in the detail column at its default and its minimum size, light and dark; a window
// of a fixed size at that size alone.
struct ScreenPage {
    // "<area>-<state>", for the file names.
    QString name;
    std::function<QWidget*(GalleryScope& scope)> build;
    // A window of its own fixed size (not in the detail column) is rendered once, at that size.
    std::optional<QSize> size = std::nullopt;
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

}  // namespace sorvane::ui::gallery
