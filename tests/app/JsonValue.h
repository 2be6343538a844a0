#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dl::test {

// Just enough JSON to check what `dashline --report` prints: a strict reader of one value
// (RFC 8259 grammar; \u escapes outside ASCII are kept as the escape text).
class JsonValue {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, JsonValue>;

    // The one value that fills `text` (white space around it allowed); nothing, and the reason
    // with its byte offset, when the text is anything else. A repeated key in an object is an
    // error too: a reader would silently keep only one of the two.
    static std::optional<JsonValue> parse(std::string_view text, std::string& error);

    Kind kind() const { return kind_; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isObject() const { return kind_ == Kind::Object; }
    double number() const { return number_; }
    bool boolean() const { return boolean_; }
    const std::string& string() const { return text_; }
    const std::vector<JsonValue>& items() const { return items_; }
    const std::vector<Member>& members() const { return members_; }
    // The member named `key` of an object; null when absent or this is no object.
    const JsonValue* find(std::string_view key) const;

  private:
    friend class JsonReader;
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    double number_ = 0.0;
    std::string text_;
    std::vector<JsonValue> items_;
    std::vector<Member> members_;
};

}  // namespace dl::test
