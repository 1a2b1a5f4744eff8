/*
 * Turns a path's bytes into screen text in two passes: Qt first decodes the whole UTF-8 string,
 * then each code point is checked by its Unicode category and, when it is a control or format
 * character other than the two joiners, replaced by a backslash escape.
 */
#include "viewmodel/DisplayPath.h"

#include <QChar>
#include <QList>

namespace sorvane {
namespace {

bool needsPathEscape(char32_t c) {
    if (c == 0x200C || c == 0x200D) return false;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

QString escape(char32_t c) {
    switch (c) {
        case '\t':
            return QStringLiteral("\\t");
        case '\n':
            return QStringLiteral("\\n");
        case '\r':
            return QStringLiteral("\\r");
        default:
            break;
    }
    if (c <= 0xFF) return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    if (c <= 0xFFFF) return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
}

}  // namespace

QString displayPath(std::string_view path) {
    const QString decoded = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    QString shown;
    shown.reserve(decoded.size());
    for (char32_t c : decoded.toUcs4()) {
        if (needsPathEscape(c)) {
            shown += escape(c);
        } else {
            shown += QString::fromUcs4(&c, 1);
        }
    }
    return shown;
}

}  // namespace sorvane
