// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/json_text.h"

#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/data/utf8.h"

namespace vexo {

namespace {

using nlohmann::json;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text as the parser reads it, a byte at a time, counting the bytes read: the parser's
// events carry no position.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, std::size_t* read) : at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        ++at_;
        ++*read_;
        return *this;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    std::size_t* read_;
};

// Builds the value from the parser's events, knowing at each where the parser has read to: a
// key given twice stops it at that key, and a fault of the text is told at the token it is in.
class Builder final : public nlohmann::json_sax<json> {
public:
    explicit Builder(std::string_view text) : text_(text) {}

    std::variant<json, JsonTextFault> read() && {
        const CountingIterator first(text_.data(), &read_);
        const CountingIterator last(text_.data() + text_.size(), &read_);
        if (!json::sax_parse(first, last, this)) return std::move(*fault_);
        return std::move(root_);
    }

    bool null() override { return value(nullptr, read_); }
    bool boolean(bool b) override { return value(b, read_); }
    bool number_integer(number_integer_t n) override { return value(n, numberEnd()); }
    bool number_unsigned(number_unsigned_t n) override { return value(n, numberEnd()); }
    bool number_float(number_float_t n, const string_t&) override { return value(n, numberEnd()); }
    bool string(string_t& s) override { return value(std::move(s), read_); }
    bool binary(binary_t& b) override { return value(json::binary(std::move(b)), read_); }

    bool start_object(std::size_t) override { return open(json::object()); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        Open& object = open_.back();
        const auto [member, inserted] =
            object.value->get_ref<json::object_t&>().emplace(std::move(name), nullptr);
        if (!inserted) {
            fault_ =
                faultAt(text_, nextToken(),
                        memberPath(innermostPath(), excerpt(member->first)) + ": key given twice");
            return false;
        }
        object.key = &member->first;
        object.member = &member->second;
        tookToken(read_, ':');
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const json::exception& e) override {
        fault_ = syntaxFault(position, e);
        return false;
    }

private:
    struct Open {
        json* value;
        const std::string* key = nullptr;  // the member being read, in an object
        json* member = nullptr;
    };

    template <typename Value>
    bool value(Value&& v, std::size_t end) {
        place(json(std::forward<Value>(v)));
        tookValue(end);
        return true;
    }

    json* place(json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Open& top = open_.back();
        if (top.value->is_array()) {
            top.value->push_back(std::move(v));
            return &top.value->back();
        }
        *top.member = std::move(v);
        return top.member;
    }

    bool open(json&& container) {
        open_.push_back({place(std::move(container))});
        tookToken(read_, std::nullopt);
        return true;
    }

    bool close() {
        open_.pop_back();
        tookValue(read_);
        return true;
    }

    void tookValue(std::size_t end) {
        tookToken(end, open_.empty() ? std::nullopt : std::optional<char>(','));
        whole_ = open_.empty();
    }

    void tookToken(std::size_t end, std::optional<char> separator) {
        lastEnd_ = end;
        separator_ = separator;
    }

    // The parser reads one byte past a number to see where it ends, unless the text ends there.
    std::size_t numberEnd() const {
        const bool textEnds = read_ == text_.size() && text_.back() >= '0' && text_.back() <= '9';
        return textEnds ? read_ : read_ - 1;
    }

    char byteAt(std::size_t offset) const { return offset < text_.size() ? text_[offset] : '\0'; }

    std::size_t skipBlanks(std::size_t offset) const {
        while (offset < text_.size() && isBlank(text_[offset])) ++offset;
        return offset;
    }

    // Where the token after the last one taken begins: past blanks, and past the separator that
    // may follow it if the parser took that too.
    std::size_t nextToken() const {
        std::size_t at = skipBlanks(lastEnd_);
        if (separator_ && byteAt(at) == *separator_) at = skipBlanks(at + 1);
        return at;
    }

    // The path of the innermost open object or list.
    std::string innermostPath() const {
        std::string path;
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            const json& container = *open_[i].value;
            path = container.is_array() ? elementPath(path, container.size() - 1)
                                        : memberPath(path, excerpt(*open_[i].key));
        }
        return path;
    }

    // A comma belongs after the value before the token found: its line is named when earlier.
    std::string missingComma(std::size_t token, const char* closing) const {
        std::string words = std::string("missing comma or closing ") + closing;
        std::size_t valueEnd = token;
        while (valueEnd > 0 && isBlank(text_[valueEnd - 1])) --valueEnd;
        const std::size_t valueLine = faultAt(text_, valueEnd - 1, {}).line;
        if (valueLine != faultAt(text_, token, {}).line) {
            words += " after line " + std::to_string(valueLine);
        }
        return words;
    }

    // The parser's words name what it stopped at; they become a person's, at the place of the
    // mistake. They end by quoting the token read, megabytes of the file maybe: that part is
    // neither shown nor searched.
    JsonTextFault syntaxFault(std::size_t position, const json::exception& e) const {
        std::string_view what = e.what();
        what = what.substr(0, what.find("; last read: '"));
        const auto says = [&](std::string_view words) {
            return what.find(words) != std::string_view::npos;
        };
        const std::size_t token = nextToken();
        const std::size_t stop = position == 0 ? 0 : position - 1;  // the byte it stopped at
        const auto told = [&](std::size_t offset, std::string words) {
            return faultAt(text_, offset, std::move(words));
        };
        if (e.id == 406) return told(token, "number too large");
        if (says("missing closing quote")) {
            return told(token, "string not closed before the end of the file");
        }
        if (says("unexpected end of input")) return told(text_.size(), "unexpected end of file");
        if (says("forbidden character after backslash")) {
            const char c = byteAt(stop);
            return told(stop - 1, c > ' ' && c < 0x7f
                                      ? std::string("bad escape \\") + c + " in a string"
                                      : "bad escape in a string");
        }
        if (says("must be followed by 4 hex digits")) {
            return told(stop, "\\u must be followed by four hex digits");
        }
        if (says("surrogate")) return told(stop, "\\u escape of half a character pair");
        if (says("U+000A") || says("U+000D")) return told(token, "string not closed on its line");
        if (says("U+0009")) return told(stop, "tab in a string; write it as \\t");
        if (says("control character")) return told(stop, "control character in a string");
        if (says("ill-formed UTF-8")) return told(stop, "invalid UTF-8 in a string");
        if (says("invalid number")) return told(token, "malformed number");
        if (says("invalid BOM")) return told(0, "invalid byte order mark");
        if (says("while parsing object key")) {
            return told(token, byteAt(token) == '}' ? "extra comma before the closing brace"
                                                    : "expected a key in double quotes");
        }
        if (says("while parsing object separator")) {
            return told(token, "missing colon after the key");
        }
        if (says("while parsing object")) return told(token, missingComma(token, "brace"));
        if (says("while parsing array")) return told(token, missingComma(token, "bracket"));
        if (whole_) return told(token, "text after the end of the document");
        if (says("invalid literal")) {
            return told(token, "expected a value; texts go in double quotes");
        }
        return told(token, byteAt(token) == ']' && separator_ == ','
                               ? "extra comma before the closing bracket"
                               : "missing value");
    }

    std::string_view text_;
    std::size_t read_ = 0;
    json root_;
    std::vector<Open> open_;
    std::size_t lastEnd_ = 0;        // just past the last token the parser took
    std::optional<char> separator_;  // the separator the grammar allows after it
    bool whole_ = false;             // the text's value is complete
    std::optional<JsonTextFault> fault_;
};

}  // namespace

JsonTextFault faultAt(std::string_view text, std::size_t offset, std::string what) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column, std::move(what)};
}

std::variant<json, JsonTextFault> readJsonText(std::string_view text) {
    return Builder(text).read();
}

std::string memberPath(std::string_view path, std::string_view key) {
    std::string out(path);
    if (!out.empty()) out += '.';
    return out.append(key);
}

std::string elementPath(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

}  // namespace vexo
