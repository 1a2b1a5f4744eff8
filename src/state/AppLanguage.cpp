#include "state/AppLanguage.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <algorithm>

#include "platform/ByteCount.h"
#include "platform/Locale.h"

namespace sorvane {
namespace {

struct Row {
    AppLanguage::Value value;
    std::string_view rawValue;
    const char* displayName;
};

constexpr Row kRows[] = {
    {AppLanguage::system, "system", QT_TRANSLATE_NOOP("Settings", "System Default")},
    {AppLanguage::english, "en", QT_TRANSLATE_NOOP("Settings", "English")},
    {AppLanguage::french, "fr", QT_TRANSLATE_NOOP("Settings", "French")},
    {AppLanguage::spanish, "es", QT_TRANSLATE_NOOP("Settings", "Spanish")},
    {AppLanguage::japanese, "ja", QT_TRANSLATE_NOOP("Settings", "Japanese")},
    {AppLanguage::arabic, "ar", QT_TRANSLATE_NOOP("Settings", "Arabic")},
    {AppLanguage::portugueseBrazil, "pt-BR", QT_TRANSLATE_NOOP("Settings", "Portuguese (Brazil)")},
    {AppLanguage::polish, "pl", QT_TRANSLATE_NOOP("Settings", "Polish")},
    {AppLanguage::russian, "ru", QT_TRANSLATE_NOOP("Settings", "Russian")},
    {AppLanguage::ukrainian, "uk", QT_TRANSLATE_NOOP("Settings", "Ukrainian")},
    {AppLanguage::simplifiedChinese, "zh-Hans",
     QT_TRANSLATE_NOOP("Settings", "Chinese (Simplified)")},
    {AppLanguage::traditionalChinese, "zh-Hant",
     QT_TRANSLATE_NOOP("Settings", "Chinese (Traditional)")},
};

const Row& rowOf(AppLanguage::Value value) { return kRows[static_cast<size_t>(value)]; }

// Where the program's translations are: a program inside the build tree reads the build tree's,
// every other the installed ones. Fixed at build time; nothing in the environment moves it.
QString translationsFolder() {
    if (QCoreApplication::applicationFilePath().startsWith(QStringLiteral(SORVANE_BUILD_TREE "/")))
        return QStringLiteral(SORVANE_TRANSLATIONS_BUILT);
    return QStringLiteral(SORVANE_TRANSLATIONS_INSTALLED);
}

// Installs the translation `name` of `locale` from `folder` in place of the one installed before
// under `slot`; whether one was found.
bool installTranslation(QPointer<QTranslator>& slot, QCoreApplication& app, const QLocale& locale,
                        const QString& name, const QString& folder) {
    delete slot;  // a translator removes itself from the application when deleted
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator)) {
        slot = translator;
        return true;
    }
    delete translator;
    return false;
}

}  // namespace

const std::array<AppLanguage, 12>& AppLanguage::allCases() {
    static constexpr std::array<AppLanguage, 12> cases = {
        system,           english, french,  spanish,   japanese,          arabic,
        portugueseBrazil, polish,  russian, ukrainian, simplifiedChinese, traditionalChinese};
    return cases;
}

std::optional<AppLanguage> AppLanguage::fromRawValue(std::string_view text) {
    for (const Row& row : kRows) {
        if (row.rawValue == text) return AppLanguage(row.value);
    }
    return std::nullopt;
}

AppLanguage AppLanguage::current(const UserDefaults& defaults) {
    if (const std::optional<std::string> choice = settings::appLanguage.stored(defaults)) {
        if (std::optional<AppLanguage> language = fromRawValue(*choice)) return *language;
    }
    const Fetched<std::vector<std::string>> languages = defaults.stringList(kLanguagesKey);
    if (!languages.present() || languages.value.empty()) return system;
    std::string first = languages.value.front();
    std::replace(first.begin(), first.end(), '_', '-');
    return fromRawValue(first).value_or(system);
}

std::string_view AppLanguage::rawValue() const { return rowOf(value_).rawValue; }

std::string AppLanguage::displayName() const { return rowOf(value_).displayName; }

void AppLanguage::apply(UserDefaults& store) const {
    if (value_ == system) {
        store.remove(kLanguagesKey);
        return;
    }
    store.set(kLanguagesKey, PlistValue::stringList({std::string(rawValue())}));
}

bool AppLanguage::applyAtStartup(QCoreApplication& app, const UserDefaults& defaults,
                                 const std::vector<std::string>& preferredLanguages) {
    const AppLanguage language = current(defaults);
    QLocale locale;
    if (language != system) {
        locale = QLocale(QString::fromUtf8(language.rawValue().data(),
                                           static_cast<qsizetype>(language.rawValue().size())));
        QLocale::setDefault(locale);
    } else if (!preferredLanguages.empty()) {
        locale = QLocale(QString::fromStdString(preferredLanguages.front()));
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(&app)) {
        gui->setLayoutDirection(locale.language() == QLocale::Arabic ? Qt::RightToLeft
                                                                     : Qt::LeftToRight);
    }
    // Byte counts follow the language shown; so do dates and sorting when a language is chosen
    // (the system's choice keeps the desktop's locale for them).
    if (language != system) {
        // Arabic dates in the Western digits that every count shows.
        setFormattingLanguage(language == arabic ? std::string_view("ar-u-nu-latn")
                                                 : language.rawValue());
        setByteCountLanguage(language.rawValue());
    } else {
        setFormattingLanguage("");
        setByteCountLanguage(preferredLanguages.empty() ? "" : preferredLanguages.front());
    }
    // Qt's own texts (the buttons of its dialogs, the context menus of text fields) beside ours.
    static QPointer<QTranslator> ours;
    static QPointer<QTranslator> qt;
    installTranslation(qt, app, locale, QStringLiteral("qtbase"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installTranslation(ours, app, locale, QStringLiteral("sorvane"), translationsFolder());
}

}  // namespace sorvane
