/*
 * Expands composite format strings in one left-to-right pass. FormatList copies literal text and
 * doubled braces itself and hands the inside of each item to an ItemReader, which starts after the
 * "{" and stops at the closing "}". The argument's text is then produced, padded and appended, and
 * the scan resumes behind that brace. Errors leave as FormatException, so no partial text is
 * returned.
 */
#include "engine/text/Format.h"

#include "engine/core/Exceptions.h"
#include "engine/text/Utf16.h"

#include <cstdlib>

namespace engine {

namespace {

// Index and width limits as on the platform the texts were written for.
constexpr std::size_t NumberLimit = 1000000;

[[noreturn]] void ThrowBadFormat(std::string_view format, std::size_t pos, std::string_view what) {
    throw FormatException("Input string was not in a correct format (" + std::string(what) + " at " +
                          std::to_string(pos) + "): \"" + std::string(format) + "\"");
}

// A cursor over the whole format string rather than a cut-out item, so positions in error messages
// count from the start of the format.
class ItemReader {
public:
    ItemReader(std::string_view format, std::size_t pos) : format_(format), pos_(pos) {}

    std::size_t Position() const { return pos_; }
    bool AtEnd() const { return pos_ >= format_.size(); }
    // The '\0' at the end matches no digit, space or brace, so callers can compare without a
    // bounds check.
    char Peek() const { return AtEnd() ? '\0' : format_[pos_]; }
    void Skip() { ++pos_; }

    void SkipSpaces() {
        while (Peek() == ' ') {
            ++pos_;
        }
    }

    std::size_t ReadNumber(std::string_view what) {
        if (Peek() < '0' || Peek() > '9') {
            ThrowBadFormat(format_, pos_, what);
        }
        std::size_t value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + static_cast<std::size_t>(Peek() - '0');
            // Tested after each digit, so a long run of digits throws before value can overflow;
            // 999999 is the largest number accepted.
            if (value >= NumberLimit) {
                ThrowBadFormat(format_, pos_, what);
            }
            ++pos_;
        }
        return value;
    }

private:
    std::string_view format_;
    std::size_t pos_;
};

} // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        // The "}" that closes an item is consumed with the item, so one met here must be doubled.
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            ThrowBadFormat(format, pos, "unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }

        ItemReader reader(format, pos + 1);
        const std::size_t index = reader.ReadNumber("expected an argument index");
        // Spaces may follow the index and surround the alignment, but "{ 0}" and "{0,- 5}" throw
        // because ReadNumber wants a digit at once.
        reader.SkipSpaces();
        long width = 0;
        if (reader.Peek() == ',') {
            reader.Skip();
            reader.SkipSpaces();
            const bool left = reader.Peek() == '-';
            if (left) {
                reader.Skip();
            }
            width = static_cast<long>(reader.ReadNumber("expected an alignment"));
            width = left ? -width : width;
            reader.SkipSpaces();
        }
        std::string_view itemFormat;
        if (reader.Peek() == ':') {
            reader.Skip();
            const std::size_t start = reader.Position();
            // The item format runs to the first "}", so a doubled "}}" is no escape here: its
            // first brace ends the item.
            while (!reader.AtEnd() && reader.Peek() != '}') {
                if (reader.Peek() == '{') {
                    ThrowBadFormat(format, reader.Position(), "'{' inside a format item");
                }
                reader.Skip();
            }
            itemFormat = format.substr(start, reader.Position() - start);
        }
        // Also catches the end of the text, where Peek gives '\0', and stray characters as in "{0
        // x}".
        if (reader.Peek() != '}') {
            ThrowBadFormat(format, reader.Position(), "unterminated format item");
        }
        if (index >= args.size()) {
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size "
                                  "of the argument list: {" +
                                  std::to_string(index) + "} with " + std::to_string(args.size()) + " arguments");
        }

        const std::string text = args[index].ToText(itemFormat);
        const auto wanted = static_cast<std::size_t>(std::labs(width));
        const std::size_t length = Utf16Length(text);
        // Longer text is kept whole, and the comparison stops the unsigned subtraction from
        // wrapping. "{0,-5}" with "ab" has wanted 5 and length 2, so 3 spaces follow the text.
        const std::size_t padding = wanted > length ? wanted - length : 0;
        if (width > 0) {
            out.append(padding, ' ');
        }
        out += text;
        if (width < 0) {
            out.append(padding, ' ');
        }
        pos = reader.Position() + 1;
    }
    return out;
}

} // namespace engine
