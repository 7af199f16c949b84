#pragma once

#include <string>
#include <string_view>

#include <QString>

// The one place where the engines' bytes and the toolkit's strings meet.
namespace platform {

// Valid UTF-8 is shown as such, anything else as Windows-1252.
QString ToQString(std::string_view bytes);

// Typed text is UTF-8.
std::string ToBytes(const QString& text);

// As ToQString, with each CR LF as one line break.
QString ToQLines(std::string_view bytes);

// For a tool tip, which would otherwise guess at markup in a name from the data.
QString PlainToolTip(std::string_view bytes);

} // namespace platform
