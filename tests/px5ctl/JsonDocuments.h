// A strict reader of a sequence of JSON documents (RFC 8259), separated by
// white space, as px5ctl --json writes them: it counts the documents and
// says where the text stops being JSON. It keeps no values; the tests match
// the text itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace px5ctl::test {

// The outcome of one read. count includes a document read whole even when only the missing blank
// after it fails, so "01" gives count 1 together with an error.
struct JsonDocuments {
    size_t count = 0;
    std::string error;  // empty when the whole text is documents
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // Reads documents from the start until the text ends, skipping blanks before the first
    // document and after each one. The first failure ends the read. An empty or all-blank text
    // gives count 0 and no error.
    JsonDocuments documents() {
        JsonDocuments result;
        blanks();
        while (at_ < text_.size()) {
            if (!value(0)) {
                // at_ is where the reader gave up, not where the document began, so the quoted
                // bytes start at the point of failure. substr shortens them to what is left near
                // the end of the text.
                result.error = "not JSON at byte " + std::to_string(at_) + ": " +
                               std::string(text_.substr(at_, 40));
                return result;
            }
            ++result.count;
            // Documents are apart: "01" is no document, nor two.
            if (at_ < text_.size() && !blank(text_[at_])) {
                result.error = "no blank after document " + std::to_string(result.count);
                return result;
            }
            blanks();
        }
        return result;
    }

private:
    // value(0) reads a whole document, and each object or array hands depth + 1 to what it holds.
    // A value inside more than 64 open containers therefore fails, which also bounds the
    // recursion.
    static constexpr int kDeepest = 64;

    bool value(int depth) {
        if (depth > kDeepest || at_ >= text_.size()) return false;
        switch (text_[at_]) {
            case '{':
                return members(depth);
            case '[':
                return elements(depth);
            case '"':
                return string();
            case 't':
                return word("true");
            case 'f':
                return word("false");
            case 'n':
                return word("null");
            // Any other first byte goes to number(), which refuses anything that is neither '-'
            // nor a digit, so "value" fails here. "nan" fails earlier, in word("null").
            default:
                return number();
        }
    }
    bool members(int depth) {
        ++at_;
        blanks();
        // Handles an empty object. Otherwise each pass needs a key, a ':' and a value, so a ','
        // right before '}' fails at string().
        if (take('}')) return true;
        do {
            blanks();
            if (!string()) return false;
            blanks();
            if (!take(':')) return false;
            blanks();
            if (!value(depth + 1)) return false;
            blanks();
        } while (take(','));
        return take('}');
    }
    bool elements(int depth) {
        ++at_;
        blanks();
        if (take(']')) return true;
        do {
            blanks();
            if (!value(depth + 1)) return false;
            blanks();
        } while (take(','));
        return take(']');
    }
    bool string() {
        if (!take('"')) return false;
        while (at_ < text_.size()) {
            // The cast keeps bytes above 0x7f from comparing as negative and being refused as
            // control bytes. Those bytes pass unchecked.
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (at_ >= text_.size()) return false;
            const char escaped = text_[at_++];
            if (escaped == 'u') {
                for (int i = 0; i < 4; ++i) {
                    if (at_ >= text_.size() || !isHex(text_[at_++])) return false;
                }
            } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }
    bool number() {
        // Reads one optional '-', then either a lone '0' or a run of digits. A digit after that
        // '0' is left for the caller, where it is neither a ',' nor a blank and so fails.
        take('-');
        if (take('0')) {
            // no leading zeros
        } else if (!digits()) {
            return false;
        }
        if (take('.') && !digits()) return false;
        if (take('e') || take('E')) {
            // At most one sign may follow 'e', so "1e" and "1e+" both fail at digits().
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        return true;
    }
    bool digits() {
        const size_t from = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > from;
    }
    bool word(std::string_view w) {
        // substr stops at the text's end, so a word cut short, such as "tru", compares unequal.
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    bool take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // Only the four JSON white-space bytes count. Any other byte after a document fails the blank
    // check in documents().
    static bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void blanks() {
        while (at_ < text_.size() && blank(text_[at_]))
            ++at_;
    }
    static bool isHex(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    std::string_view text_;
    size_t at_ = 0;
};

inline JsonDocuments jsonDocuments(std::string_view text) {
    return JsonReader(text).documents();
}

}  // namespace px5ctl::test
