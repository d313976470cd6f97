// px5ctl's script reader: every line of arbitrary input is split into words
// and options, every word goes through the number readers and the UTF-8 and
// JSON writers. What comes out must be UTF-8, stay the same when transcoded
// again, and numbers must read back as written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ScriptLine.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void wordChecks(const std::string& word) {
    const std::string utf8 = px5ctl::toUtf8(word);
    check(px5ctl::toUtf8(utf8) == utf8);
    const std::string json = px5ctl::jsonString(word);
    check(json.size() >= 2 && json.front() == '"' && json.back() == '"');
    check(px5ctl::toUtf8(json) == json);
    if (auto value = px5ctl::parseInteger(word)) {
        // The decimal form of the value reads back as the same value.
        check(px5ctl::parseInteger(px5ctl::toText(*value)) == value);
        const px5ctl::Checked inside = px5ctl::checkInteger(word, *value, *value);
        check(inside.value == value && inside.error.empty());
    } else {
        check(!px5ctl::checkInteger(word, 0, 1).error.empty());
    }
    px5ctl::parseReal(word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        px5ctl::Words words = px5ctl::splitWords(text.substr(start, end - start));
        for (const std::string& word : words.words)
            wordChecks(word);
        if (words.error.empty()) {
            const size_t count = words.words.size();
            px5ctl::Line line = px5ctl::toLine(std::move(words.words));
            check(line.words.size() + line.options.size() == count);
        }
        start = end + 1;
    }
    return 0;
}
