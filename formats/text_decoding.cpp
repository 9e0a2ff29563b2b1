/*
 * Turns a file's bytes into UTF-8 text according to its byte order mark. utf8TextOf tries the four
 * marked encodings of kMarked in order. On a match it hands the rest of the bytes to a Converter,
 * which reads one code unit at a time, joins surrogate pairs and appends each code point through
 * appendUtf8. At the first unit that is no character it throws TextDecodingError, giving the line
 * reached so far. Unmarked bytes are refused when unmarkedEncoding finds the NUL pattern of UTF-16
 * or UTF-32; otherwise they are returned as they stand, with their leading UTF-8 marks dropped.
 */
#include "formats/text_decoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace varnholt {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

struct Encoding {
    const char* name;
    std::string_view mark;
    std::size_t unit;  // bytes
    bool bigEndian;
};

// UTF-32 LE before UTF-16 LE: its mark begins with the other's.
constexpr std::array<Encoding, 4> kMarked = {{
    {"UTF-32 LE", std::string_view("\xFF\xFE\0\0", 4), 4, false},
    {"UTF-32 BE", std::string_view("\0\0\xFE\xFF", 4), 4, true},
    {"UTF-16 LE", "\xFF\xFE", 2, false},
    {"UTF-16 BE", "\xFE\xFF", 2, true},
}};

// The encoding of text that begins with a character and its NULs, as UTF-16 and UTF-32 write
// ASCII and no UTF-8 file begins: two characters are looked at, so that one NUL in a file of
// another kind is not taken for an encoding.
const char* unmarkedEncoding(std::string_view bytes) {
    // Every encoding needs two whole units, so UTF-32 is tried only on eight bytes or more. The
    // first encoding whose pattern fits is named.
    for (const Encoding& e : kMarked) {
        if (bytes.size() < 2 * e.unit) continue;
        bool fits = true;
        for (std::size_t i = 0; i < 2 * e.unit; ++i) {
            // In each unit the ASCII byte is the low byte: first for little-endian, last for
            // big-endian. It must not be NUL, and every other byte must be. "A\0B\0" fails UTF-32
            // LE at i=2 and UTF-32 BE at i=0, then fits UTF-16 LE.
            const bool ascii = i % e.unit == (e.bigEndian ? e.unit - 1 : 0);
            fits = fits && (bytes[i] == '\0') != ascii;
        }
        if (fits) return e.name;
    }
    return nullptr;
}

class Converter {
public:
    Converter(std::string_view body, const Encoding& e) : in_(body), e_(e) {
        // A character of UTF-16 takes at most three bytes of UTF-8 for its two.
        out_.reserve(in_.size() / e_.unit * 3);
    }

    std::string run() {
        while (at_ < in_.size()) {
            const std::uint32_t unit = next();
            if (e_.unit == 4) {
                // For UTF-32 a unit is the code point itself, so values past Unicode and lone
                // surrogates are the only ones refused.
                if (unit > 0x10FFFF || (unit >= 0xD800 && unit <= 0xDFFF))
                    fail("0x" + hex(unit) + " is no character");
                appendUtf8(unit, out_);
            } else if (unit >= 0xD800 && unit <= 0xDBFF) {
                // A high surrogate at the very end reads as 0, which fails the low-half test.
                // 0xD83D then 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                const std::uint32_t low = at_ < in_.size() ? next() : 0;
                if (!(low >= 0xDC00 && low <= 0xDFFF))
                    fail("a surrogate 0x" + hex(unit) + " without its second half");
                appendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out_);
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                fail("a surrogate 0x" + hex(unit) + " without its first half");
            } else {
                appendUtf8(unit, out_);
            }
        }
        return std::move(out_);
    }

private:
    std::uint32_t next() {
        // Bytes left over that are fewer than a unit, such as three bytes at the end of UTF-32,
        // end the conversion with an error.
        if (in_.size() - at_ < e_.unit) fail("the file ends inside a character");
        std::uint32_t unit = 0;
        for (std::size_t k = 0; k < e_.unit; ++k) {
            const auto byte =
                static_cast<unsigned char>(in_[at_ + (e_.bigEndian ? k : e_.unit - 1 - k)]);
            unit = unit << 8 | byte;
        }
        at_ += e_.unit;
        return unit;
    }

    static std::string hex(std::uint32_t v) {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        std::string out;
        do {
            out.insert(out.begin(), kDigits[v & 0xF]);
            v >>= 4;
        } while (v != 0);
        // Padded to at least four digits: 0x41 becomes "0041", while 0x1F600 keeps its five.
        return std::string(out.size() < 4 ? 4 - out.size() : 0, '0') + out;
    }

    // The line is the one the fault is on, counted in what has been converted.
    [[noreturn]] void fail(const std::string& what) const {
        // Counting the newlines already converted gives the line of the faulty unit.
        const auto line = std::count(out_.begin(), out_.end(), '\n') + 1;
        throw TextDecodingError(static_cast<int>(line),
                                what + " (the byte order mark says " + e_.name + ")");
    }

    std::string_view in_;
    const Encoding& e_;
    std::size_t at_ = 0;
    std::string out_;
};

std::size_t utf8MarksAtStart(std::string_view text) {
    std::size_t n = 0;
    while (text.substr(n).starts_with(kUtf8Mark)) n += kUtf8Mark.size();
    return n;
}

}  // namespace

// The number of bytes is chosen by the code point's range. 0xE9 is below 0x800, so it becomes two
// bytes, 0xC3 0xA9.
void appendUtf8(std::uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string utf8TextOf(std::string_view bytes) {
    for (const Encoding& e : kMarked) {
        if (!bytes.starts_with(e.mark)) continue;
        std::string text = Converter(bytes.substr(e.mark.size()), e).run();
        // Converted text may itself begin with a UTF-8 mark, for example one written inside a
        // UTF-16 file; it is dropped as well.
        return text.erase(0, utf8MarksAtStart(text));
    }
    // The NUL test runs only when there is no UTF-8 mark. Its error names no line (0), because it
    // concerns the file as a whole.
    if (!bytes.starts_with(kUtf8Mark)) {
        if (const char* name = unmarkedEncoding(bytes))
            throw TextDecodingError(0, std::string("the file looks like ") + name +
                                           " without a byte order mark: save it as UTF-8, or "
                                           "as " +
                                           name + " with its byte order mark");
    }
    return std::string(bytes.substr(utf8MarksAtStart(bytes)));
}

}  // namespace varnholt
