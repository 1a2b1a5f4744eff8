#pragma once

#include <QtGlobal>

// The desktop entry's generic name and comment (data/com.sorvane.app.desktop.in, in English)
// among the window's texts, so that every translation holds them: the build writes them into the
// installed entry in each language ("GenericName[fr]=…"). The entry's Name, the product's name,
// is the same in every language. Nothing in the program looks these up.
namespace sorvane::ui {

inline constexpr const char* kDesktopEntryGenericName = QT_TRANSLATE_NOOP("Shell", "Disk Cleaner");
inline constexpr const char* kDesktopEntryComment =
    QT_TRANSLATE_NOOP("Shell", "Find disk space you can spare and remove it safely");

}  // namespace sorvane::ui
