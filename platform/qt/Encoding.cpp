/*
 * Decodes bytes for the toolkit and encodes its text as UTF-8; the line-break and tool-tip forms
 * build on the one decoding function.
 */
#include "platform/qt/Encoding.h"

#include "platform/base/Text.h"
#include "platform/base/TextEncoding.h"

namespace platform {

QString ToQString(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (IsUtf8(bytes))
        return QString::fromUtf8(view);
    QString text = QString::fromLatin1(view);
    // Latin-1 and Windows-1252 differ only from 0x80 to 0x9F, so byte 0xE9 stays as it is and 0x80
    // is exchanged.
    for (QChar& c : text) {
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = FromWindows1252(static_cast<unsigned char>(c.unicode()));
    }
    return text;
}

std::string ToBytes(const QString& text) {
    return text.toStdString();
}

// QString::replace takes quadratic time when the two texts differ in length.
QString ToQLines(std::string_view bytes) {
    return ToQString(ReplaceAll(bytes, CrLf, "\n"));
}

QString PlainToolTip(std::string_view bytes) {
    return "<p style='white-space:pre'>" + ToQLines(bytes).toHtmlEscaped() + "</p>";
}

} // namespace platform
