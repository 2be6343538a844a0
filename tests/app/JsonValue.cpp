/*
 * Parses JSON text into a tree of JsonValue and looks up members in it. A JsonReader lives for one
 * parse: document reads a single value, value picks a method by the next character, and objects
 * and arrays call value again for what they hold. Failure travels up as false, while the reason
 * waits in problem_ for document to turn into the error text.
 */
#include "tests/app/JsonValue.h"

#include <charconv>
#include <cmath>

namespace dl::test {

// Recursive descent over the text; every method leaves `pos_` after what it read.
class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> document(std::string& error) {
        JsonValue v;
        skipSpace();
        if (value(v, 0)) {
            skipSpace();
            if (pos_ != text_.size()) fail("text after the value");
        }
        // problem_ decides the outcome, which covers both a failed value and text left over after
        // a good one. `error` is left untouched on success.
        if (!problem_.empty()) {
            error = problem_ + " at offset " + std::to_string(pos_);
            return std::nullopt;
        }
        return v;
    }

  private:
    // The outermost value has depth 0, and one at depth 64 is the deepest accepted. The bound
    // keeps deeply nested input from exhausting the stack through recursion.
    static constexpr int kMaxDepth = 64;

    // Keeps the first reason and returns false, so a caller can write `return fail(...)`.
    bool fail(const std::string& why) {
        if (problem_.empty()) problem_ = why;
        return false;
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end of the text matches no character the grammar looks for, so callers need
    // no separate end check before peeking.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++pos_;
    }
    bool literal(std::string_view word) {
        // substr shortens itself at the end of the text, so a cut-off "tru" compares unequal
        // instead of reading too far.
        if (text_.substr(pos_, word.size()) != word) return fail("unknown word");
        pos_ += word.size();
        return true;
    }

    bool value(JsonValue& v, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        switch (peek()) {
            case '{':
                return object(v, depth);
            case '[':
                return array(v, depth);
            case '"':
                v.kind_ = JsonValue::Kind::String;
                return string(v.text_);
            case 't':
                v.kind_ = JsonValue::Kind::Bool;
                v.boolean_ = true;
                return literal("true");
            // false and null set fewer fields than true does. That works because the reader parses
            // into a newly made JsonValue each time, whose other fields still hold their defaults.
            case 'f':
                v.kind_ = JsonValue::Kind::Bool;
                return literal("false");
            case 'n':
                return literal("null");
            default:
                return number(v);
        }
    }

    bool object(JsonValue& v, int depth) {
        v.kind_ = JsonValue::Kind::Object;
        ++pos_;
        skipSpace();
        if (peek() == '}') return ++pos_, true;
        for (;;) {
            std::string key;
            skipSpace();
            if (peek() != '"') return fail("expected a key");
            if (!string(key)) return false;
            // Refusing repeats means a later find has one possible answer.
            if (v.find(key)) return fail("repeated key \"" + key + "\"");
            skipSpace();
            if (peek() != ':') return fail("expected ':'");
            ++pos_;
            skipSpace();
            JsonValue member;
            if (!value(member, depth + 1)) return false;
            v.members_.emplace_back(std::move(key), std::move(member));
            skipSpace();
            if (peek() == '}') return ++pos_, true;
            if (peek() != ',') return fail("expected ',' or '}'");
            // After a comma the loop demands a key again, so {"a":1,} fails with "expected a key".
            ++pos_;
        }
    }

    bool array(JsonValue& v, int depth) {
        v.kind_ = JsonValue::Kind::Array;
        ++pos_;
        skipSpace();
        if (peek() == ']') return ++pos_, true;
        for (;;) {
            skipSpace();
            JsonValue item;
            if (!value(item, depth + 1)) return false;
            v.items_.push_back(std::move(item));
            skipSpace();
            if (peek() == ']') return ++pos_, true;
            if (peek() != ',') return fail("expected ',' or ']'");
            // A trailing comma fails here too: in [1,] the next value starts at ']' and ends up in
            // number, which expects a value.
            ++pos_;
        }
    }

    bool string(std::string& out) {
        ++pos_;  // the opening quote
        while (!atEnd()) {
            char c = text_[pos_++];
            if (c == '"') return true;
            // Where char is signed, the bytes of non-ASCII UTF-8 are negative; without the cast
            // they would count as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (!escape(out)) return false;
        }
        return fail("unterminated string");
    }

    bool escape(std::string& out) {
        if (atEnd()) return fail("unterminated escape");
        char c = text_[pos_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return unicodeEscape(out);
            default:
                return fail("unknown escape");
        }
    }

    bool unicodeEscape(std::string& out) {
        std::string_view hex = text_.substr(pos_, 4);
        unsigned code = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
        // from_chars stops quietly at the first character that isn't a hex digit, so the end must
        // be checked as well: "12g4" would otherwise pass as 0x12.
        if (hex.size() != 4 || ec != std::errc{} || end != hex.data() + 4)
            return fail("bad \\u escape");
        pos_ += 4;
        if (code < 0x80)
            out += static_cast<char>(code);
        else
            out += "\\u" + std::string(hex);
        return true;
    }

    // JSON's number grammar is narrower than from_chars: no '+', no leading zeros, no bare '.'.
    bool number(JsonValue& v) {
        std::size_t start = pos_;
        if (peek() == '-') ++pos_;
        // A leading 0 ends the whole part. In 01 the number read is 0, and the 1 left behind makes
        // the caller fail.
        if (peek() == '0') {
            ++pos_;
        } else if (!digits()) {
            // Input that starts no known kind of value also ends here, as does an empty text.
            return fail("expected a value");
        }
        if (peek() == '.') {
            ++pos_;
            if (!digits()) return fail("expected digits after '.'");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!digits()) return fail("expected digits in the exponent");
        }
        std::string_view text = text_.substr(start, pos_ - start);
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v.number_);
        // The grammar is already checked, so what can still fail is the size, as with 1e999.
        if (ec != std::errc{} || !std::isfinite(v.number_)) return fail("number out of range");
        v.kind_ = JsonValue::Kind::Number;
        return true;
    }

    bool digits() {
        std::size_t start = pos_;
        while (peek() >= '0' && peek() <= '9') ++pos_;
        // False when no digit was read, which lets number insist on at least one.
        return pos_ > start;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string problem_;
};

std::optional<JsonValue> JsonValue::parse(std::string_view text, std::string& error) {
    return JsonReader(text).document(error);
}

// Returns null for a value without members, such as a number or an array. The pointer leads into
// this value, so it must not be used after the value is gone.
const JsonValue* JsonValue::find(std::string_view key) const {
    for (const auto& [name, value] : members_)
        if (name == key) return &value;
    return nullptr;
}

}  // namespace dl::test
