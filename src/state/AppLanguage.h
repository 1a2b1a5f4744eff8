#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Settings.h"

class QCoreApplication;

namespace sorvane {

// The in-app language: the system's choice or one of eleven languages. A choice is written to the
// settings (settings::appLanguage) and, as the language list the program starts with, to
// "AppleLanguages" of the application's own settings; it takes effect at the next launch.
// Values are small and freely copied; every function may run on any thread except
// applyAtStartup().
class AppLanguage {
public:
    enum Value {
        system,
        english,
        french,
        spanish,
        japanese,
        arabic,
        portugueseBrazil,
        polish,
        russian,
        ukrainian,
        simplifiedChinese,
        traditionalChinese,
    };

    static constexpr std::string_view kLanguagesKey = "AppleLanguages";

    constexpr AppLanguage(Value value) : value_(value) {}

    // Every case, in declaration order.
    static const std::array<AppLanguage, 12>& allCases();
    // The case whose raw value is exactly `text` (case-sensitive); none for anything else.
    static std::optional<AppLanguage> fromRawValue(std::string_view text);

    // The language in force from the next launch: the stored choice when it names a case, else the
    // first entry of the application's own "AppleLanguages" ("_" read as "-") when it equals a raw
    // value, else system. The desktop's language list is not consulted. The application's own
    // settings domain is its settings store, `defaults`.
    static AppLanguage current(const UserDefaults& defaults);

    Value value() const { return value_; }
    // "system", "en", "fr", "es", "ja", "ar", "pt-BR", "pl", "ru", "uk", "zh-Hans", "zh-Hant".
    std::string_view rawValue() const;
    // "System Default", "English", … (fixed English texts).
    std::string displayName() const;

    // system removes "AppleLanguages" from `store`; any other case stores a list of its raw value.
    void apply(UserDefaults& store) const;

    // Puts the language of current(defaults) into force in the starting program, before its first
    // window: the default locale (an explicit language only; system keeps the desktop's), a
    // translator when one is shipped for the language, and right-to-left layout for Arabic.
    // `preferredLanguages` (most preferred first) stand for the system's choice. Main thread, once
    // the application object exists; returns whether a translator was installed.
    static bool applyAtStartup(QCoreApplication& app, const UserDefaults& defaults,
                               const std::vector<std::string>& preferredLanguages);

    friend bool operator==(AppLanguage, AppLanguage) = default;

private:
    Value value_;
};

}  // namespace sorvane
