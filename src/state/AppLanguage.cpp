#include "state/AppLanguage.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

namespace sorvane {
namespace {

struct Row {
    AppLanguage::Value value;
    std::string_view rawValue;
    const char* displayName;
};

constexpr Row kRows[] = {
    {AppLanguage::system, "system", "System Default"},
    {AppLanguage::english, "en", "English"},
    {AppLanguage::french, "fr", "French"},
    {AppLanguage::spanish, "es", "Spanish"},
    {AppLanguage::japanese, "ja", "Japanese"},
    {AppLanguage::arabic, "ar", "Arabic"},
    {AppLanguage::portugueseBrazil, "pt-BR", "Portuguese (Brazil)"},
    {AppLanguage::polish, "pl", "Polish"},
    {AppLanguage::russian, "ru", "Russian"},
    {AppLanguage::ukrainian, "uk", "Ukrainian"},
    {AppLanguage::simplifiedChinese, "zh-Hans", "Chinese (Simplified)"},
    {AppLanguage::traditionalChinese, "zh-Hant", "Chinese (Traditional)"},
};

const Row& rowOf(AppLanguage::Value value) { return kRows[static_cast<size_t>(value)]; }

// Where translations would be: the program ships none, so no translator is installed today.
constexpr const char* kTranslationsFolder = ":/translations";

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
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, QStringLiteral("sorvane"), QStringLiteral("_"),
                         QString::fromLatin1(kTranslationsFolder)) &&
        QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}

}  // namespace sorvane
