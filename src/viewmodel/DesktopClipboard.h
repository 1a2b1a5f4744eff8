#pragma once

#include <QString>

namespace sorvane {

// The desktop's clipboard. Thread affinity: the main thread.
class DesktopClipboard {
public:
    virtual ~DesktopClipboard() = default;
    // Replaces the clipboard's content with the text.
    virtual void copyText(const QString& text) = 0;
};

}  // namespace sorvane
