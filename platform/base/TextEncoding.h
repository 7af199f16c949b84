#pragma once

#include <optional>
#include <string>
#include <string_view>

// Which characters a text's bytes stand for. A text that is valid UTF-8 (so an empty or ASCII one too) is
// UTF-8, any other Windows-1252, which gives every byte a character. What a person types arrives as UTF-8
// and goes into a text in the encoding the text is shown in, so that a file is one encoding at all times
// and reads back as it was shown.
namespace platform {

enum class Encoding { Utf8, Windows1252 };

bool IsUtf8(std::string_view bytes);

// How long the well-formed UTF-8 sequence at the start of `text` is; 0 when there is none. No overlong
// forms, surrogates or code points above U+10FFFF.
size_t Utf8SequenceLength(std::string_view text);

// The code point of one well-formed sequence.
char32_t CodePoint(std::string_view sequence);

void AppendUtf8(std::string& text, char32_t point);

inline Encoding EncodingOf(std::string_view bytes) {
    return IsUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1252;
}

// The character that Windows-1252 gives a byte; the five bytes it leaves open stand for the control
// characters of the same number, so that every byte goes there and back.
char16_t FromWindows1252(unsigned char byte);

std::string Windows1252ToUtf8(std::string_view bytes);

// None when the text is no valid UTF-8 or holds a character that Windows-1252 has no byte for.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

// A whole typed text, to be shown as a text in `encoding` was: in Windows-1252 where it reads back so,
// else in UTF-8.
std::string EncodeTyped(std::string_view typed, Encoding encoding);

// What typing `typed` at the end of the bytes `old` adds to them. Where Windows-1252 cannot hold it, the
// old text turns to UTF-8 too, and so shows as before.
struct TypedAddition {
    std::string Bytes; // to go after the old ones or, when Rewrites, in place of them
    bool Rewrites = false;
};
TypedAddition AddTyped(std::string_view old, std::string_view typed);

} // namespace platform
