#pragma once

#include <QString>
#include <ostream>

// GoogleTest prints a QString as its text (by default it dumps the bytes of each character).
// Found by argument-dependent lookup: QString lives in the global namespace.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
