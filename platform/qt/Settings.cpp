/*
 * Keeps text values in one INI store per title, under keys of the form section/key. The store is
 * opened anew for each call.
 */
#include "platform/qt/Settings.h"

#include <QSettings>

#include "platform/base/Text.h"
#include "platform/qt/Encoding.h"

namespace platform {
namespace {

QSettings StoreOf(const std::string& title) {
    return {QSettings::IniFormat, QSettings::UserScope, "DUVRAN", ToQString(title)};
}

} // namespace

std::optional<std::string> Settings::Read(std::string_view key) const {
    const QVariant value = StoreOf(mTitle).value(ToQString(Concat(mSection, '/', key)));
    // An absent key gives nullopt, which callers can tell from a stored empty text.
    return value.isValid() ? std::optional(ToBytes(value.toString())) : std::nullopt;
}

void Settings::Write(std::string_view key, std::string_view value) const {
    StoreOf(mTitle).setValue(ToQString(Concat(mSection, '/', key)), ToQString(value));
}

void Settings::Redirect(const std::string& folder) {
    // Affects only stores opened afterwards, so call it before the first Read or Write.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ToQString(folder));
}

} // namespace platform
