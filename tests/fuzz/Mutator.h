#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zereziv::fuzz {

// Values of every JSON kind, and integers at the edges of the widths the records use.
inline const std::vector<std::string> kOddValues = {"null",
                                                    "true",
                                                    "false",
                                                    "0",
                                                    "-1",
                                                    "1",
                                                    "32767",
                                                    "32768",
                                                    "-32769",
                                                    "2147483647",
                                                    "2147483648",
                                                    "-2147483649",
                                                    "9223372036854775807",
                                                    "9223372036854775808",
                                                    "1.5",
                                                    "1e308",
                                                    "-0",
                                                    "\"\"",
                                                    "\"12\"",
                                                    "\"abc\"",
                                                    "\"\\u0000\"",
                                                    "\"\\ud83d\\ude00\"",
                                                    "[]",
                                                    "{}",
                                                    "[[[[[]]]]]",
                                                    "{\"a\":{}}",
                                                    "\"" + std::string(300, 'x') + "\""};

// Number texts no record width holds, which a parsed tree cannot carry: they are spliced in as text.
inline const std::vector<std::string> kHugeNumbers = {"18446744073709551616",
                                                      "-9223372036854775809",
                                                      "123456789012345678901234567890123456789",
                                                      "1e400",
                                                      "-1e400",
                                                      "1e-400",
                                                      "4.9e-324",
                                                      "3.4028235e38",
                                                      "3.5e38",
                                                      "0.000000000000000000000000000000000000000001",
                                                      "1" + std::string(400, '0')};

// Byte sequences that are not UTF-8: a lone continuation, a cut sequence, an overlong form, an encoded
// surrogate, bytes past the last code point.
inline const std::vector<std::string> kInvalidUtf8 = {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80",
                                                      "\xF4\x90\x80\x80", "\xFE", "\xFF\xFF"};

// Seeded random edits of golden inputs, the same sequence for the same seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // One random edit of a body: of its bytes, or of one of its JSON values when it is JSON.
    std::string Mutate(const std::string& golden) {
        switch (Below(8)) {
        case 0:
            return golden;
        case 1:
        case 2:
            return Bytes(golden);
        default:
            return Values(golden);
        }
    }

    // Mutate, or one of the edits that aim at a reader's limits: a cut at every length class, deep
    // nesting, numbers and lengths beyond every width, bytes that are not UTF-8.
    std::string Hostile(const std::string& golden) {
        // The long and deep texts are few, since a reader's time grows with the text.
        const std::size_t pick = Below(100);
        if (pick < 10) {
            return Truncated(golden);
        }
        if (pick < 16) {
            return HugeNumber(golden);
        }
        if (pick < 22) {
            return NotUtf8(golden);
        }
        switch (pick) {
        case 22:
            return Nested(golden);
        case 23:
            return Long(golden);
        case 24:
            return SelfNested(golden);
        default:
            return Mutate(golden);
        }
    }

    // A line table's text: one of its lines edited as above, or its line breaks changed (a carriage
    // return, a missing final line feed, lines joined, repeated or dropped).
    std::string Table(const std::string& golden) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end = golden.find('\n'); end != std::string::npos; end = golden.find('\n', start)) {
            lines.push_back(golden.substr(start, end - start));
            start = end + 1;
        }
        const std::string tail = golden.substr(start);
        if (lines.empty()) {
            return Hostile(golden);
        }
        auto& line = lines[Below(lines.size())];
        bool finalLineFeed = true;
        switch (Below(8)) {
        case 0:
            line += '\r';
            break;
        case 1:
            finalLineFeed = false;
            break;
        case 2:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(Below(lines.size())), line);
            break;
        case 3:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(Below(lines.size())));
            break;
        case 4:
            return Hostile(golden);
        default:
            line = Hostile(line);
            break;
        }
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            text += lines[i];
            if (finalLineFeed || i + 1 < lines.size()) {
                text += '\n';
            }
        }
        return text + tail;
    }

    std::size_t Below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

    template <class T> const T& Pick(const std::vector<T>& items) { return items[Below(items.size())]; }

private:
    // Distinct texts whose trees are kept: the goldens and the lines of the golden tables.
    static constexpr std::size_t kParsedLimit = 4096;

    // The text's tree (discarded when it is no JSON), parsed once per text, since the edits of a tree
    // work on a copy and parsing the large goldens again would cost more than the reader's own work.
    nlohmann::ordered_json Parsed(const std::string& text) {
        auto found = parsed_.find(text);
        if (found == parsed_.end()) {
            if (parsed_.size() >= kParsedLimit) {
                parsed_.clear();
            }
            found = parsed_.emplace(text, nlohmann::ordered_json::parse(text, nullptr, false)).first;
        }
        return found->second;
    }

    std::string Bytes(std::string text) {
        for (std::size_t edits = 1 + Below(3); edits > 0; --edits) {
            std::size_t at = text.empty() ? 0 : Below(text.size());
            switch (Below(5)) {
            case 0:
                if (!text.empty()) {
                    text[at] = static_cast<char>(Below(256));
                }
                break;
            case 1:
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(Below(256)));
                break;
            case 2:
                if (!text.empty()) {
                    text.erase(at, 1 + Below(8));
                }
                break;
            case 3:
                text.resize(at);
                break;
            default:
                text.insert(at, text.substr(at, Below(16)));
                break;
            }
        }
        return text;
    }

    std::string Values(const std::string& golden) {
        auto tree = Parsed(golden);
        if (tree.is_discarded()) {
            return Bytes(golden);
        }
        std::vector<nlohmann::ordered_json*> nodes;
        Collect(tree, nodes);
        auto* node = nodes[Below(nodes.size())];
        switch (Below(4)) {
        case 0:
            *node = nlohmann::ordered_json::parse(kOddValues[Below(kOddValues.size())]);
            break;
        case 1:
            if (node->is_object() && !node->empty()) {
                auto key = std::next(node->begin(), static_cast<std::ptrdiff_t>(Below(node->size()))).key();
                node->erase(key);
            } else {
                *node = nullptr;
            }
            break;
        case 2:
            if (node->is_object()) {
                (*node)["extra" + std::to_string(Below(3))] =
                    nlohmann::ordered_json::parse(kOddValues[Below(kOddValues.size())]);
            } else if (node->is_array()) {
                node->push_back(node->empty() ? nlohmann::ordered_json(1) : (*node)[Below(node->size())]);
            } else if (node->is_number_integer()) {
                *node = node->get<std::int64_t>() + static_cast<std::int64_t>(Below(5)) - 2;
            }
            break;
        default:
            if (node->is_array()) {
                // Many copies of the list's items: long lists of records.
                auto copy = *node;
                for (std::size_t i = Below(300); i > 0 && !copy.empty(); --i) {
                    node->push_back(copy[i % copy.size()]);
                }
            } else {
                *node = nlohmann::ordered_json::array({*node});
            }
            break;
        }
        return Dump(tree);
    }

    // A cut at an edge (nothing, one byte, one byte short), in the first bytes, or anywhere.
    std::string Truncated(const std::string& golden) {
        if (golden.empty()) {
            return golden;
        }
        const std::size_t lengths[] = {0, 1, golden.size() - 1, Below(std::min<std::size_t>(golden.size(), 16)),
                                       golden.size() / 2, Below(golden.size())};
        return golden.substr(0, lengths[Below(std::size(lengths))]);
    }

    // Arrays or objects opened many levels deep, in place of a value or around the whole text, closed or
    // left open.
    std::string Nested(const std::string& golden) {
        const std::size_t depths[] = {64, 511, 512, 513, 2000};
        const std::size_t depth = depths[Below(std::size(depths))];
        const bool objects = Below(2) == 0;
        std::string open;
        std::string close;
        open.reserve(depth * 5);
        for (std::size_t i = 0; i < depth; ++i) {
            open += objects ? "{\"a\":" : "[";
            close += objects ? '}' : ']';
        }
        std::string inner = Below(2) == 0 ? golden : "1";
        std::string deep = open + inner + (Below(4) == 0 ? std::string() : close);
        if (Below(2) == 0) {
            return deep;
        }
        return Splice(golden, deep);
    }

    // One of the text's lists or objects put inside itself, in the place of one of its values, many times
    // over: the record's own shape nested deep (children of children of children...).
    std::string SelfNested(const std::string& golden) {
        auto tree = Parsed(golden);
        if (tree.is_discarded()) {
            return Nested(golden);
        }
        std::vector<nlohmann::ordered_json*> nodes;
        Collect(tree, nodes);
        std::vector<nlohmann::ordered_json*> containers;
        for (auto* node : nodes) {
            if (node->is_structured() && !node->empty()) {
                containers.push_back(node);
            }
        }
        if (containers.empty()) {
            return Nested(golden);
        }
        // Written as text around a mark, since a tree that deep is itself too deep to write.
        const std::string mark = "\"@@nested@@\"";
        auto* node = Pick(containers);
        nlohmann::ordered_json outer = *node;
        const std::string whole = Dump(*node);
        *std::next(outer.begin(), static_cast<std::ptrdiff_t>(Below(outer.size()))) = "@@nested@@";
        const std::string shell = Dump(outer);
        const std::size_t at = shell.find(mark);
        *node = "@@nested@@";
        const std::string text = Dump(tree);
        const std::size_t depths[] = {16, 300, 3000};
        // At most about 16 kilobytes of text.
        const std::size_t depth =
            std::min(depths[Below(std::size(depths))], std::size_t{16384} / std::max<std::size_t>(shell.size(), 1));
        std::string nested;
        nested.reserve(depth * shell.size() + whole.size());
        for (std::size_t level = 0; level < depth; ++level) {
            nested.append(shell, 0, at);
        }
        nested += whole;
        for (std::size_t level = 0; level < depth; ++level) {
            nested.append(shell, at + mark.size());
        }
        const std::size_t place = text.find(mark);
        return text.substr(0, place) + nested + text.substr(place + mark.size());
    }

    static std::string Dump(const nlohmann::ordered_json& tree) {
        return tree.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    std::string HugeNumber(const std::string& golden) { return Splice(golden, Pick(kHugeNumbers)); }

    // Invalid bytes inside a string of the text, or anywhere.
    std::string NotUtf8(std::string text) {
        std::size_t at = text.empty() ? 0 : Below(text.size());
        if (const auto quote = text.find('"', at); quote != std::string::npos && Below(4) != 0) {
            at = quote + 1;
        }
        text.insert(at, Pick(kInvalidUtf8));
        return text;
    }

    // A string or a list far longer than any the game writes.
    std::string Long(const std::string& golden) {
        const std::size_t lengths[] = {4096, 16384};
        const std::size_t length = lengths[Below(std::size(lengths))];
        if (Below(2) == 0) {
            return Splice(golden, "\"" + std::string(length, static_cast<char>('a' + Below(26))) + "\"");
        }
        std::string list = "[";
        for (std::size_t i = 0; i < length / 16; ++i) {
            list += i == 0 ? "0" : ",0";
        }
        return Splice(golden, list + "]");
    }

    // The text with piece in place of one of its values: a number, a string, or the value after a colon.
    std::string Splice(const std::string& golden, const std::string& piece) {
        std::vector<std::pair<std::size_t, std::size_t>> values;
        for (std::size_t i = 0; i < golden.size(); ++i) {
            if (golden[i] == ':' || golden[i] == '[' || golden[i] == ',') {
                std::size_t start = i + 1;
                std::size_t end = start;
                while (end < golden.size() && golden[end] != ',' && golden[end] != '}' && golden[end] != ']') {
                    ++end;
                }
                values.emplace_back(start, end - start);
            }
        }
        if (values.empty()) {
            return piece;
        }
        const auto [start, length] = Pick(values);
        return golden.substr(0, start) + piece + golden.substr(start + length);
    }

    static void Collect(nlohmann::ordered_json& node, std::vector<nlohmann::ordered_json*>& nodes) {
        nodes.push_back(&node);
        if (node.is_structured()) {
            for (auto& child : node) {
                Collect(child, nodes);
            }
        }
    }

    std::mt19937_64 random_;
    std::unordered_map<std::string, nlohmann::ordered_json> parsed_;
};

} // namespace zereziv::fuzz
