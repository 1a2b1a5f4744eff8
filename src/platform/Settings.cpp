/*
 * Each setting reads its key through the typed getter of UserDefaults, yielding its default when
 * the key is absent or holds another type, and writes a PlistValue of its own type.
 */
#include "platform/Settings.h"

#include <cmath>

namespace sorvane {

bool BooleanSetting::read(const UserDefaults& defaults) const {
    return defaults.boolean(key).valueOr(fallback);
}

void BooleanSetting::write(UserDefaults& defaults, bool value) const {
    defaults.set(key, PlistValue(value));
}

int64_t WholeNumberSetting::read(const UserDefaults& defaults) const {
    // A stored integer wins outright; only otherwise is a real considered.
    if (const Fetched<int64_t> integer = defaults.integer(key); integer.present())
        return integer.value;
    // A real counts only when it is finite, whole and in range: 250.0 reads as 250, while 250.5,
    // NaN or 1e19 reads as the fallback.
    if (const Fetched<double> real = defaults.real(key); real.present()) {
        const double value = real.value;
        // -2^63 is exact as a double; 2^63 is the first value that does not fit.
        if (std::isfinite(value) && value == std::trunc(value) && value >= -9223372036854775808.0 &&
            value < 9223372036854775808.0)
            return static_cast<int64_t>(value);
    }
    return fallback;
}

void WholeNumberSetting::write(UserDefaults& defaults, int64_t value) const {
    defaults.set(key, PlistValue(value));
}

std::string TextSetting::read(const UserDefaults& defaults) const {
    // Goes through stored(), so both readers agree on what counts as present.
    return stored(defaults).value_or(std::string(fallback));
}

std::optional<std::string> TextSetting::stored(const UserDefaults& defaults) const {
    Fetched<std::string> text = defaults.string(key);
    if (!text.present()) return std::nullopt;
    // The fetched text is moved out rather than copied.
    return std::move(text.value);
}

void TextSetting::write(UserDefaults& defaults, std::string_view value) const {
    defaults.set(key, PlistValue(std::string(value)));
}

std::vector<std::string> TextListSetting::read(const UserDefaults& defaults) const {
    // An absent key, or one holding no list of texts, reads as an empty list.
    return defaults.stringList(key).valueOr({});
}

void TextListSetting::write(UserDefaults& defaults, const std::vector<std::string>& value) const {
    defaults.set(key, PlistValue::stringList(value));
}

std::optional<PlistData> DataSetting::stored(const UserDefaults& defaults) const {
    Fetched<PlistData> data = defaults.data(key);
    if (!data.present()) return std::nullopt;
    return std::move(data.value);
}

void DataSetting::write(UserDefaults& defaults, PlistData value) const {
    defaults.set(key, PlistValue(std::move(value)));
}

}  // namespace sorvane
