/*
 * Reads a family source into its applets. loadLines splices include files in place, resolving
 * names against includeRoot, and tags each line with "file:line". FamilyReader then cuts the lines
 * into "applet ... end" sections. An applet header can copy an earlier applet as its base and set
 * counts, while its body has twin and cameras blocks expanded before each line runs through
 * readCommand. After all applets are read, finish replaces ${applet} in text values and appends
 * output-format parameters per camera process. Every error is a HapError prefixed with the origin
 * of the offending line.
 */
#include "HapSource.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace px5::hapgen {
namespace {

struct Line {
    std::string text;
    std::string origin;  // "file:line"
};

struct Token {
    std::string text;
    bool quoted = false;  // a text, or key="text"
};

// Every source error goes through here, so messages read "file:line: message".
[[noreturn]] void fail(const std::string& origin, const std::string& message) {
    throw HapError(origin + ": " + message);
}

// Returns -1 for any character that is not a hex digit, which tokenize uses to reject a short \x
// escape.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits a line into blank-separated tokens; `#` outside a text ends the line.
std::vector<Token> tokenize(const Line& line) {
    std::vector<Token> tokens;
    const std::string& s = line.text;
    std::size_t i = 0;
    while (i < s.size()) {
        // '\r' counts as a blank so that the carriage return getline leaves on CRLF lines drops
        // out.
        if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
            ++i;
            continue;
        }
        // '#' starts a comment only at the start of a token; inside a bare token such as a#b the
        // inner loop keeps it as text.
        if (s[i] == '#') break;
        Token token;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') {
            // A token may mix bare and quoted parts: key="a b" becomes the single token `key=a b`
            // with quoted set, which parseValueTail splits at the '='.
            if (s[i] != '"') {
                token.text += s[i++];
                continue;
            }
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < s.size()) {
                const char c = s[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    token.text += c;
                    continue;
                }
                // A backslash at the very end of the line leaves closed false and is reported as a
                // missing closing quote.
                if (i >= s.size()) break;
                const char e = s[i++];
                if (e == '"' || e == '\\') {
                    token.text += e;
                } else if (e == 'x' && i + 1 < s.size() && hexDigit(s[i]) >= 0 &&
                           hexDigit(s[i + 1]) >= 0) {
                    // Two hex digits make one byte; \x0A, for example, adds byte 10.
                    token.text += static_cast<char>(hexDigit(s[i]) * 16 + hexDigit(s[i + 1]));
                    i += 2;
                } else {
                    fail(line.origin, "unknown escape in text");
                }
            }
            if (!closed) fail(line.origin, "text without closing quote");
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Limits that keep a small source from expanding without bound: includes,
// blocks, camera processes and the text that blocks and includes make.
constexpr int kMaxIncludeDepth = 8;
// expandBlocks refuses a block found at depth 8, so at most eight blocks can nest.
constexpr int kMaxBlockDepth = 8;
// Caps dmas and cams, and so also the number of copies a cameras block can produce.
constexpr std::uint32_t kMaxPorts = 64;
// 64 << 20 is 67108864 bytes.
constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

// Lines as read or expanded, with the bytes they hold.
struct Lines {
    std::vector<Line> items;
    std::size_t bytes = 0;

    void add(Line line) {
        // Origins are counted too, since every copied line carries its own.
        bytes += line.text.size() + line.origin.size();
        // The total is checked before the line is stored, so the failing line is never added.
        if (bytes > kMaxBytes) fail(line.origin, "the source expands to more than 64 MiB");
        items.push_back(std::move(line));
    }
};

// `chain` holds the files being read, outermost first: a file that includes
// one of them (itself included) is refused.
void loadLines(const std::filesystem::path& file, const std::filesystem::path& includeRoot,
               std::vector<std::filesystem::path>& chain, Lines& out) {
    // The root file has an empty chain and a file at include level k has k entries, so eight
    // levels of include are allowed and the ninth fails.
    if (static_cast<int>(chain.size()) > kMaxIncludeDepth) {
        throw HapError(file.string() + ": includes nested too deeply");
    }
    std::error_code ignored;
    // The canonical form makes different spellings of the same file compare equal in the cycle
    // check.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ignored);
    if (std::find(chain.begin(), chain.end(), canonical) != chain.end()) {
        throw HapError(file.string() + ": included by itself");
    }
    // Binary mode keeps '\r', which tokenize treats as a blank.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw HapError(file.string() + ": cannot be read");
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // The origin names the file without its directory.
        Line line{text, file.filename().string() + ":" + std::to_string(number)};
        const std::vector<Token> tokens = tokenize(line);
        // Only a bare first token "include" counts; the include line itself is replaced by the
        // included lines.
        if (!tokens.empty() && tokens[0].text == "include" && !tokens[0].quoted) {
            if (tokens.size() != 2) fail(line.origin, "include takes one file name");
            // Pushed only for the nested call and popped afterwards, so sibling includes may read
            // the same file again; only a file that includes itself, directly or through others,
            // is refused.
            chain.push_back(canonical);
            // Names resolve against includeRoot, not against the directory of the including file.
            loadLines(includeRoot / tokens[1].text, includeRoot, chain, out);
            chain.pop_back();
            continue;
        }
        out.add(std::move(line));
    }
}

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t pos = s.find(from); pos != std::string::npos;
         pos = s.find(from, pos + to.size())) {
        s.replace(pos, from.size(), to);
    }
}

bool opensBlock(const std::vector<Token>& tokens) {
    // A block opens on any line whose last token is a bare "{", such as "twin A B {".
    return !tokens.empty() && !tokens.back().quoted && tokens.back().text == "{";
}
bool closesBlock(const std::vector<Token>& tokens) {
    // Only a line holding nothing but a bare "}" closes a block.
    return tokens.size() == 1 && !tokens[0].quoted && tokens[0].text == "}";
}

// Expands `twin A B { }` and `cameras { }` blocks of lines[begin, end).
std::vector<Line> expandBlocks(const std::vector<Line>& lines, std::size_t begin, std::size_t end,
                               std::uint32_t cams, int depth = 0) {
    // Each call gathers its output in its own Lines, so every level's expansion is capped at
    // kMaxBytes.
    Lines out;
    for (std::size_t i = begin; i < end; ++i) {
        const std::vector<Token> tokens = tokenize(lines[i]);
        // Closing braces of known blocks are consumed by the scan below, so any "}" reached here
        // has no opener.
        if (closesBlock(tokens)) fail(lines[i].origin, "'}' without an open block");
        if (!opensBlock(tokens)) {
            out.add(lines[i]);
            continue;
        }
        // Header forms are exactly "twin A B {" with four tokens and "cameras {" with two.
        const bool twin = tokens.size() == 4 && tokens[0].text == "twin";
        const bool cameras = tokens.size() == 2 && tokens[0].text == "cameras";
        if (!twin && !cameras) fail(lines[i].origin, "unknown block");
        if (twin && (tokens[1].text.empty() || tokens[2].text.empty())) {
            fail(lines[i].origin, "twin needs two names");
        }
        std::size_t close = i + 1;
        // Counts nesting so that the matching "}" is found; any line ending in "{" raises the
        // level, even an unknown block, which the recursive call then rejects.
        for (int level = 1; close < end; ++close) {
            const std::vector<Token> inner = tokenize(lines[close]);
            if (opensBlock(inner)) ++level;
            if (closesBlock(inner) && --level == 0) break;
        }
        if (close >= end) fail(lines[i].origin, "block without '}'");
        if (depth >= kMaxBlockDepth) fail(lines[i].origin, "blocks nested too deeply");
        // The body is expanded first, so inner blocks are copied out before the outer block's
        // renaming applies to them.
        const std::vector<Line> body = expandBlocks(lines, i + 1, close, cams, depth + 1);
        std::vector<std::pair<std::string, std::string>> copies;
        if (twin) {
            // The first pair maps A to itself. "twin Left Right {" with body "W Left_Gain" yields
            // "W Left_Gain" and then "W Right_Gain", with every substring occurrence replaced.
            copies = {{tokens[1].text, tokens[1].text}, {tokens[1].text, tokens[2].text}};
        } else {
            // One copy per camera, renaming Process0 to Process<p>. With cams 2 the body appears
            // with Process0 and then with Process1; with cams 0 the block yields nothing.
            for (std::uint32_t p = 0; p < cams; ++p) {
                copies.emplace_back("Process0", "Process" + std::to_string(p));
            }
        }
        if (twin) {
            for (const Line& line : body) {  // each line, then its twin
                for (const auto& [from, to] : copies) {
                    Line copy = line;
                    replaceAll(copy.text, from, to);
                    out.add(std::move(copy));
                }
            }
        } else {
            for (const auto& [from, to] : copies) {  // the whole block per camera
                for (const Line& line : body) {
                    Line copy = line;
                    replaceAll(copy.text, from, to);
                    out.add(std::move(copy));
                }
            }
        }
        // Continues after the closing brace, whose line is not copied.
        i = close;
    }
    return std::move(out.items);
}

std::optional<Mark> markOf(const Token& token) {
    // Marks are exact, case-sensitive bare tokens; a quoted "R" is not a mark.
    if (token.quoted) return std::nullopt;
    if (token.text == "R") return Mark::R;
    if (token.text == "W") return Mark::W;
    if (token.text == "RW") return Mark::RW;
    return std::nullopt;
}

bool parseType(const std::string& text, Param& param) {
    static const std::map<std::string, ValueKind, std::less<>> kKinds{
        {"u32", ValueKind::U32}, {"i32", ValueKind::I32}, {"u64", ValueKind::U64},
        {"i64", ValueKind::I64}, {"f64", ValueKind::F64}, {"str", ValueKind::Str}};
    const std::size_t bracket = text.find('[');
    // Without a bracket, substr takes the whole text, so "u32" is looked up as is.
    const auto it = kKinds.find(std::string_view(text).substr(0, bracket));
    if (it == kKinds.end()) return false;
    param.kind = it->second;
    // Reset so that a parameter whose type has no brackets is a scalar.
    param.arrayLength = 0;
    if (bracket == std::string::npos) return true;
    if (param.kind != ValueKind::U32 && param.kind != ValueKind::I32) return false;
    // At least one digit must sit between the brackets: "u32[]" has size 5, which is below 3 + 3,
    // and is refused.
    if (text.back() != ']' || text.size() < bracket + 3) return false;
    std::uint32_t length = 0;
    for (std::size_t i = bracket + 1; i + 1 < text.size(); ++i) {
        // Checking before multiplying keeps the value inside 32 bits, since 100000000 * 10 + 9 =
        // 1000000009 is the largest reachable length.
        if (text[i] < '0' || text[i] > '9' || length > 100000000U) return false;
        length = length * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }
    param.arrayLength = length;
    return true;
}

// Attributes and an optional "= initial" from tokens[from...].
void parseValueTail(const std::vector<Token>& tokens, std::size_t from, const Line& line,
                    Param& param, bool initialRequired) {
    std::size_t i = from;
    bool hasInitial = false;
    // For the value command, the token at from is the value itself with no "="; elsewhere "="
    // introduces an optional value.
    if (initialRequired) {
        if (i >= tokens.size()) fail(line.origin, "value missing");
        hasInitial = true;
    } else if (i < tokens.size() && !tokens[i].quoted && tokens[i].text == "=") {
        if (++i >= tokens.size()) fail(line.origin, "value missing after '='");
        hasInitial = true;
    }
    if (hasInitial) {
        const Token& value = tokens[i++];
        // A quote must appear exactly for text kinds: a quoted number or a bare text is refused,
        // while an array like [1,2] stays bare.
        if (value.quoted != (param.kind == ValueKind::Str)) {
            fail(line.origin, param.kind == ValueKind::Str ? "a text value must be quoted"
                                                           : "a number must not be quoted");
        }
        param.initial = value.text;
    }
    for (; i < tokens.size(); ++i) {
        const std::size_t eq = tokens[i].text.find('=');
        // Every remaining token must be key=value with a non-empty key; an empty value such as
        // "unit=" is accepted.
        if (eq == std::string::npos || eq == 0) fail(line.origin, "attribute must be key=value");
        const std::string key = tokens[i].text.substr(0, eq);
        auto existing = std::find_if(param.attributes.begin(), param.attributes.end(),
                                     [&](const Attribute& a) { return a.key == key; });
        Attribute attribute{key, tokens[i].text.substr(eq + 1), tokens[i].quoted};
        // A repeated key replaces the earlier attribute in place, so its position, and thus its
        // output order, is kept.
        if (existing != param.attributes.end()) {
            *existing = std::move(attribute);
        } else {
            param.attributes.push_back(std::move(attribute));
        }
    }
}

// "<mark> <name> [type] [= initial] [key=value...]"
Param parseParamLine(const std::vector<Token>& tokens, std::size_t from, const Line& line) {
    // from is 1 after "add" or "replace" and 0 when the line starts directly with a mark.
    if (tokens.size() < from + 2) fail(line.origin, "parameter line needs a mark and a name");
    const std::optional<Mark> mark = markOf(tokens[from]);
    if (!mark) fail(line.origin, "unknown mark '" + tokens[from].text + "'");
    Param param;
    param.mark = *mark;
    param.name = tokens[from + 1].text;
    param.origin = line.origin;
    std::size_t i = from + 2;
    // The third token is a type only if it is bare and has no '='; otherwise the kind stays U32.
    if (i < tokens.size() && !tokens[i].quoted && tokens[i].text != "=" &&
        tokens[i].text.find('=') == std::string::npos) {
        if (!parseType(tokens[i].text, param)) {
            fail(line.origin, "unknown type '" + tokens[i].text + "'");
        }
        ++i;
    }
    // The default initial depends on the kind just parsed and is overwritten by any "= value".
    param.initial = param.kind == ValueKind::Str ? "" : "0";
    parseValueTail(tokens, i, line, param, false);
    return param;
}

std::uint32_t parseCount(const Token& token, const Line& line) {
    std::uint32_t value = 0;
    // Nine digits at most keep the value under 1000000000, so the loop cannot overflow.
    if (token.quoted || token.text.empty() || token.text.size() > 9) {
        fail(line.origin, "number expected");
    }
    for (char c : token.text) {
        if (c < '0' || c > '9') fail(line.origin, "number expected");
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

class FamilyReader {
public:
    // Outside applet sections only blank and comment lines are allowed.
    std::vector<FamilyApplet> read(const std::vector<Line>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<Token> tokens = tokenize(lines[i]);
            if (tokens.empty()) continue;
            if (tokens[0].text != "applet") fail(lines[i].origin, "'applet' expected");
            std::size_t end = i + 1;
            while (end < lines.size()) {
                const std::vector<Token> t = tokenize(lines[end]);
                // The end is searched on unexpanded lines, so a bare "end" anywhere, even inside a
                // block, closes the applet.
                if (t.size() == 1 && !t[0].quoted && t[0].text == "end") break;
                ++end;
            }
            if (end == lines.size()) fail(lines[i].origin, "applet without 'end'");
            readApplet(lines, i, end);
            i = end;
        }
        if (applets_.empty()) throw HapError("the family source names no applet");
        std::vector<FamilyApplet> out;
        // finish runs only after every applet is read, on copies, so an applet built on a base
        // starts from the base's unfinished parameters.
        for (const FamilyApplet& applet : applets_)
            out.push_back(finish(applet));
        return out;
    }

private:
    // Only applets already read are visible, so a base must appear earlier in the source.
    const FamilyApplet* find(const std::string& name) const {
        for (const FamilyApplet& applet : applets_) {
            if (applet.design.name == name) return &applet;
        }
        return nullptr;
    }

    void readApplet(const std::vector<Line>& lines, std::size_t header, std::size_t end) {
        const Line& line = lines[header];
        const std::vector<Token> tokens = tokenize(line);
        if (tokens.size() < 2) fail(line.origin, "applet needs a name");
        FamilyApplet applet;
        std::size_t i = 2;
        if (tokens.size() > 3 && tokens[2].text == "base") {
            const FamilyApplet* base = find(tokens[3].text);
            if (base == nullptr) fail(line.origin, "unknown base applet '" + tokens[3].text + "'");
            // The whole base is copied, with parameters, events, registers, output formats and
            // counts, before the header and body change it.
            applet = *base;
            i = 4;
        }
        applet.design.name = tokens[1].text;
        // Checked after the copy, so no name, the base's included, can be used twice.
        if (find(applet.design.name) != nullptr) fail(line.origin, "applet defined twice");
        // Header attributes come as name/value pairs; an odd leftover token stops the loop and
        // fails below.
        for (; i + 1 < tokens.size(); i += 2) {
            const std::uint32_t value = parseCount(tokens[i + 1], line);
            if (tokens[i].text == "appletid") {
                applet.design.appletId = value;
            } else if (tokens[i].text == "dmas" || tokens[i].text == "cams") {
                if (value > kMaxPorts) {
                    fail(line.origin, tokens[i].text + " above " + std::to_string(kMaxPorts));
                }
                (tokens[i].text == "dmas" ? applet.design.dmas : applet.design.cams) = value;
            } else {
                fail(line.origin, "unknown applet attribute '" + tokens[i].text + "'");
            }
        }
        if (i != tokens.size()) fail(line.origin, "applet attribute without value");
        // The cams value from the header, or the base's when not set there, decides how many
        // copies a cameras block makes.
        for (const Line& body : expandBlocks(lines, header + 1, end, applet.design.cams)) {
            readCommand(body, applet);
        }
        applets_.push_back(std::move(applet));
    }

    // Unlike Design::findParam this returns a mutable iterator, for replace, remove and value.
    static std::vector<Param>::iterator findParam(Design& design, const std::string& name) {
        return std::find_if(design.params.begin(), design.params.end(),
                            [&](const Param& p) { return p.name == name; });
    }

    void readCommand(const Line& line, FamilyApplet& applet) {
        const std::vector<Token> tokens = tokenize(line);
        if (tokens.empty()) return;
        Design& design = applet.design;
        const std::string& command = tokens[0].text;
        // A line that starts with a mark is the same as "add".
        if (markOf(tokens[0]) || command == "add") {
            Param param = parseParamLine(tokens, command == "add" ? 1 : 0, line);
            if (findParam(design, param.name) != design.params.end()) {
                fail(line.origin, "parameter declared twice: " + param.name);
            }
            design.params.push_back(std::move(param));
        } else if (command == "replace") {
            Param param = parseParamLine(tokens, 1, line);
            auto it = findParam(design, param.name);
            if (it == design.params.end()) fail(line.origin, "nothing to replace: " + param.name);
            *it = std::move(param);
        } else if (command == "remove") {
            if (tokens.size() < 2) fail(line.origin, "remove needs names");
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                // Names are removed one by one, so a name listed twice fails the second time.
                auto it = findParam(design, tokens[i].text);
                if (it == design.params.end()) {
                    fail(line.origin, "nothing to remove: " + tokens[i].text);
                }
                design.params.erase(it);
            }
        } else if (command == "value") {
            if (tokens.size() < 3) fail(line.origin, "value needs a name and a value");
            auto it = findParam(design, tokens[1].text);
            if (it == design.params.end())
                fail(line.origin, "no such parameter: " + tokens[1].text);
            // Only the initial value and attributes change; the kind and mark stay as declared.
            parseValueTail(tokens, 2, line, *it, true);
        } else if (command == "formats") {
            if (tokens.size() < 3) fail(line.origin, "formats needs the maximum bits and formats");
            // maxBits is kept as raw text, and a new formats line replaces the whole list, an
            // inherited one included.
            applet.outputFormats.maxBits = tokens[1].text;
            applet.outputFormats.formats.clear();
            for (std::size_t i = 2; i < tokens.size(); ++i) {
                applet.outputFormats.formats.push_back(tokens[i].text);
            }
        } else if (command == "event") {
            if (tokens.size() < 2 || tokens.size() > 3) fail(line.origin, "event <name> [kind=n]");
            // Kind 2 applies when no kind=n is given.
            Event event{tokens[1].text, 2, line.origin};
            if (tokens.size() == 3) {
                if (tokens[2].text.rfind("kind=", 0) != 0) fail(line.origin, "kind=n expected");
                // Only the text after "kind=" is parsed as a count.
                event.kind = static_cast<int>(parseCount(Token{tokens[2].text.substr(5)}, line));
            }
            design.events.push_back(std::move(event));
        } else if (command == "register") {
            if (tokens.size() != 6)
                fail(line.origin, "register <id> <name> <width> <ro|rw> <initial>");
            Register reg;
            reg.id = parseCount(tokens[1], line);
            reg.name = tokens[2].text;
            reg.width = static_cast<int>(parseCount(tokens[3], line));
            if (tokens[4].text != "ro" && tokens[4].text != "rw")
                fail(line.origin, "ro or rw expected");
            reg.writable = tokens[4].text == "rw";
            // Kept as raw text; the image writer parses it as a decimal or 0x number.
            reg.initial = tokens[5].text;
            reg.origin = line.origin;
            design.registers.push_back(std::move(reg));
        } else {
            fail(line.origin, "unknown command '" + command + "'");
        }
    }

    // Text values with the applet's name, and the output-format metadata of every
    // camera process.
    static FamilyApplet finish(FamilyApplet applet) {
        Design& design = applet.design;
        for (Param& param : design.params) {
            // Only text values get the applet's own name, which for an applet built on a base is
            // the derived name.
            if (param.kind == ValueKind::Str) replaceAll(param.initial, "${applet}", design.name);
        }
        const OutputFormats& formats = applet.outputFormats;
        // Nothing is added when there are no formats or no cameras.
        for (std::uint32_t p = 0; p < design.cams && !formats.formats.empty(); ++p) {
            const std::string prefix =
                "Device1_Process" + std::to_string(p) + "_OutputFormat_FG_FORMAT_";
            auto text = [&](std::string name, std::string value) {
                Param param;
                param.name = prefix + std::move(name);
                param.mark = Mark::R;
                param.kind = ValueKind::Str;
                param.initial = std::move(value);
                param.origin = design.name + " formats";
                design.params.push_back(std::move(param));
            };
            // With formats "12 Mono8 Mono10", each process gets NoOfInputs "2", MaxBits "12", and
            // Input0/InputFlag0 and Input1/InputFlag1, so six read-only text parameters per
            // process.
            text("NoOfInputs", std::to_string(formats.formats.size()));
            text("MaxBits", formats.maxBits);
            for (std::size_t j = 0; j < formats.formats.size(); ++j) {
                text("Input" + std::to_string(j), formats.formats[j]);
                text("InputFlag" + std::to_string(j), "0");
            }
        }
        return applet;
    }

    // Applets in source order, the order the output keeps.
    std::vector<FamilyApplet> applets_;
};

}  // namespace

std::vector<FamilyApplet> readFamily(const std::filesystem::path& source,
                                     const std::filesystem::path& includeRoot) {
    Lines lines;
    // An empty chain marks the root file.
    std::vector<std::filesystem::path> chain;
    loadLines(source, includeRoot, chain, lines);
    return FamilyReader().read(lines.items);
}

}  // namespace px5::hapgen
