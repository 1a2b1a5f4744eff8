#pragma once

#include <QString>
#include <ostream>

// Failing assertions print Qt's strings as text rather than as arrays of code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
