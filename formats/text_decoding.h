#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace varnholt {

// Why a file's bytes are not the text they claim to be, and on which line (0: the file as a
// whole), in plain words: "the file ends inside a UTF-16 LE character".
class TextDecodingError : public std::runtime_error {
public:
    TextDecodingError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// A file's text as UTF-8, told by its byte order mark: UTF-32 and UTF-16, little- or big-endian,
// converted (spreadsheets save CSV as UTF-16 LE), anything else taken as it stands. Every byte
// order mark at the start is dropped, repeated ones too (a tool that adds one to a file that
// has one). The text is at most one and a half times the file: the caller bounds the file.
// Throws TextDecodingError for a file whose bytes break its byte order mark's encoding, and for
// one that looks like UTF-16 or UTF-32 without a mark (NULs beside its first characters), which
// is named rather than guessed at.
std::string utf8TextOf(std::string_view bytes);

// A code point (up to 0x10FFFF, no surrogate) appended as UTF-8.
void appendUtf8(std::uint32_t codePoint, std::string& out);

}  // namespace varnholt
