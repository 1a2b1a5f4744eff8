#pragma once

#include <cstddef>
#include <functional>

#include "core/CleaningCategory.h"

namespace sorvane {

// A destination of the main window's sidebar: one cleaning category, or one of the other screens.
// Two sections are equal when their kinds are, and for `cleaning` also their categories.
class AppSection {
public:
    enum class Kind {
        cleaning,
        apps,
        orphans,
        spaceExplorer,
        duplicates,
        similarPhotos,
        protection,
        performance,
        appUpdates,
    };

    static AppSection cleaning(CleaningCategory category) {
        return AppSection(Kind::cleaning, category);
    }
    static AppSection apps() { return AppSection(Kind::apps); }
    static AppSection orphans() { return AppSection(Kind::orphans); }
    static AppSection spaceExplorer() { return AppSection(Kind::spaceExplorer); }
    static AppSection duplicates() { return AppSection(Kind::duplicates); }
    static AppSection similarPhotos() { return AppSection(Kind::similarPhotos); }
    static AppSection protection() { return AppSection(Kind::protection); }
    static AppSection performance() { return AppSection(Kind::performance); }
    static AppSection appUpdates() { return AppSection(Kind::appUpdates); }

    Kind kind() const { return kind_; }
    // The category of a `cleaning` section; smartScan for every other kind.
    CleaningCategory category() const { return category_; }

    friend bool operator==(const AppSection& a, const AppSection& b) {
        return a.kind_ == b.kind_ && (a.kind_ != Kind::cleaning || a.category_ == b.category_);
    }

private:
    explicit AppSection(Kind kind, CleaningCategory category = CleaningCategory::smartScan)
        : kind_(kind), category_(category) {}

    Kind kind_;
    CleaningCategory category_;
};

}  // namespace sorvane

template <>
struct std::hash<sorvane::AppSection> {
    size_t operator()(const sorvane::AppSection& section) const noexcept {
        const size_t kind = static_cast<size_t>(section.kind());
        if (section.kind() != sorvane::AppSection::Kind::cleaning) return kind;
        return kind * 31 + 16 + static_cast<size_t>(section.category());
    }
};
