#include "platform/qt/Encoding.h"

#include <QStringDecoder>

#include "platform/base/Text.h"

namespace platform {
namespace {

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F.
constexpr std::u16string_view Windows1252From80 =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

} // namespace

QString ToQString(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;

    text = QString::fromLatin1(view);
    for (QChar& c : text) {
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = Windows1252From80[c.unicode() - 0x80];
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
