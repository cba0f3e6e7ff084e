// One definition per class name, and one per header constant, variable and inline function,
// and one name for what a constant holds. Every program links the whole client with the platform
// stand-ins, so a class, struct, union or enum defined at namespace scope under one qualified
// name in two files is two definitions of one type: the linker keeps one copy of their inline
// members (a vector's growth among them) and the other file's code runs on the wrong layout.
// Types in an anonymous namespace, in a function or inside a class are the file's own and are
// left out; so are forward declarations, specialisations and out-of-line nested definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The text with comments, string and character literals and preprocessor lines blanked, so
// that only code is left to scan (line breaks stay, for the line numbers).
std::string codeOnly(const std::string& in) {
    std::string out(in.size(), ' ');
    size_t i = 0;
    bool lineStart = true;
    auto keepBreak = [&](size_t at) {
        if (in[at] == '\n') out[at] = '\n';
    };
    while (i < in.size()) {
        const char c = in[i];
        if (c == '\n') {
            out[i++] = '\n';
            lineStart = true;
            continue;
        }
        if (lineStart && c == '#') {  // a directive, with its continuation lines
            while (i < in.size() && in[i] != '\n') {
                if (in[i] == '\\' && i + 1 < in.size() && in[i + 1] == '\n') {
                    out[i + 1] = '\n';
                    i += 2;
                    continue;
                }
                ++i;
            }
            continue;
        }
        if (c != ' ' && c != '\t') lineStart = false;
        if (c == '/' && i + 1 < in.size() && in[i + 1] == '/') {
            while (i < in.size() && in[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < in.size() && in[i + 1] == '*') {
            i += 2;
            while (i + 1 < in.size() && !(in[i] == '*' && in[i + 1] == '/')) keepBreak(i++);
            i += 2;
            continue;
        }
        if (c == 'R' && i + 1 < in.size() && in[i + 1] == '"' &&
            (i == 0 || !(std::isalnum(static_cast<unsigned char>(in[i - 1])) || in[i - 1] == '_'))) {
            const size_t open = in.find('(', i + 2);
            if (open != std::string::npos) {
                const std::string close = ")" + in.substr(i + 2, open - i - 2) + "\"";
                const size_t end = in.find(close, open);
                const size_t stop = end == std::string::npos ? in.size() : end + close.size();
                for (size_t k = i; k < stop; ++k) keepBreak(k);
                out[i] = '"';
                i = stop;
                continue;
            }
        }
        if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(in[i - 1]))))) {
            out[i++] = c;
            while (i < in.size() && in[i] != c && in[i] != '\n') i += in[i] == '\\' ? 2 : 1;
            if (i < in.size()) out[i++] = c;
            continue;
        }
        out[i++] = c;
    }
    return out;
}

struct Token {
    std::string text;
    int line = 0;
    size_t at = 0;  // where it starts in the text
};

std::vector<Token> tokensOf(const std::string& code) {
    std::vector<Token> out;
    int line = 1;
    for (size_t i = 0; i < code.size();) {
        const unsigned char c = static_cast<unsigned char>(code[i]);
        if (c == '\n') ++line;
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        if (std::isalpha(c) || c == '_') {
            size_t j = i;
            while (j < code.size() &&
                   (std::isalnum(static_cast<unsigned char>(code[j])) || code[j] == '_'))
                ++j;
            out.push_back({code.substr(i, j - i), line, i});
            i = j;
        } else if (c == ':' && i + 1 < code.size() && code[i + 1] == ':') {
            out.push_back({"::", line, i});
            i += 2;
        } else {
            out.push_back({std::string(1, static_cast<char>(c)), line, i});
            ++i;
        }
    }
    return out;
}

struct Definition {
    std::string name;  // qualified
    int line = 0;
    std::string value = {};  // a constant's or variable's initialiser, its white space folded
};

bool isTagKeyword(const std::string& t) {
    return t == "class" || t == "struct" || t == "union" || t == "enum";
}

// The tokens from a statement's start to its "{": skips a template head, attributes and
// alignas, then reads a class head. The name when it defines a new class, else "".
std::string classDefined(const std::vector<Token>& head) {
    size_t i = 0;
    auto skipBalanced = [&](const char* open, const char* close) {
        int depth = 0;
        for (; i < head.size(); ++i) {
            if (head[i].text == open) ++depth;
            if (head[i].text == close && --depth == 0) {
                ++i;
                return;
            }
        }
    };
    while (i < head.size()) {
        if (head[i].text == "template") {
            ++i;
            skipBalanced("<", ">");
        } else if (head[i].text == "[") {
            skipBalanced("[", "]");
        } else if (head[i].text == "alignas") {
            ++i;
            skipBalanced("(", ")");
        } else {
            break;
        }
    }
    if (i >= head.size() || !isTagKeyword(head[i].text)) return {};
    const bool isEnum = head[i].text == "enum";
    ++i;
    if (isEnum && i < head.size() && (head[i].text == "class" || head[i].text == "struct")) ++i;
    while (i < head.size() && (head[i].text == "[" || head[i].text == "alignas")) {
        if (head[i].text == "[") {
            skipBalanced("[", "]");
        } else {
            ++i;
            skipBalanced("(", ")");
        }
    }
    if (i >= head.size() || !(std::isalpha(static_cast<unsigned char>(head[i].text[0])) ||
                              head[i].text[0] == '_'))
        return {};
    const std::string name = head[i++].text;
    if (i < head.size() && head[i].text == "final") ++i;
    // What follows the name: the body (nothing left), a base clause or an enum's base.
    if (i == head.size() || head[i].text == ":") return name;
    return {};
}

// The namespace-scope class definitions of one file's code.
std::vector<Definition> definitionsOf(const std::string& code) {
    const std::vector<Token> tokens = tokensOf(code);
    enum class Kind { Named, Transparent, Closed };  // a named or linkage namespace, or else
    struct Scope {
        Kind kind;
        std::string prefix;  // the qualified name of a named namespace
    };
    std::vector<Scope> scopes{{Kind::Named, ""}};
    std::vector<Definition> out;
    size_t start = 0;  // where the current statement began
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i].text;
        if (t == ";") {
            start = i + 1;
        } else if (t == "}") {
            if (scopes.size() > 1) scopes.pop_back();
            start = i + 1;
        } else if (t == "{") {
            const std::vector<Token> head(tokens.begin() + static_cast<long>(start),
                                          tokens.begin() + static_cast<long>(i));
            const Scope& outer = scopes.back();
            Scope inner{Kind::Closed, ""};
            if (outer.kind != Kind::Closed && !head.empty()) {
                size_t k = head[0].text == "inline" ? 1 : 0;
                if (k < head.size() && head[k].text == "namespace") {
                    std::string name;
                    for (++k; k < head.size(); ++k) name += head[k].text;
                    inner = name.empty() ? Scope{Kind::Closed, ""}
                                         : Scope{Kind::Named, outer.prefix + name + "::"};
                } else if (head[0].text == "extern" && head.size() == 3 && head[1].text == "\"") {
                    inner = outer;
                } else if (const std::string name = classDefined(head); !name.empty()) {
                    if (outer.kind == Kind::Named) out.push_back({outer.prefix + name, head[0].line});
                }
            }
            scopes.push_back(inner);
            start = i + 1;
        }
    }
    return out;
}

// Whose code headerEntitiesOf reads: a header's, or a source file's, whose anonymous namespaces
// count as the namespace around them (what they define is reached under that name there).
enum class FileKind { Header, Source };

// The namespace-scope constants, variables and inline functions one header's code defines,
// by qualified name (a function's with its parameter types, so that overloads stay apart), and
// a constant's or variable's initialiser as the text (the file before codeOnly) writes it. Two
// headers defining one of them cannot both be included, and a constant kept in two places
// drifts. Templates and out-of-line members are left out; so are declarations (extern, a
// function without its body) and whatever a function's or a class's body holds. In a header an
// anonymous namespace is the file's own and is left out too.
std::vector<Definition> headerEntitiesOf(const std::string& code, FileKind kind = FileKind::Header,
                                         const std::string& text = {}) {
    const std::vector<Token> tokens = tokensOf(code);
    const std::string& written = text.empty() ? code : text;
    // The written text of [from, to), white space folded.
    auto writtenOf = [&](size_t from, size_t to) {
        std::string out;
        if (from >= to) return out;
        const size_t end = to < tokens.size() ? tokens[to].at : written.size();
        bool space = false;
        for (size_t k = tokens[from].at; k < end; ++k) {
            if (std::isspace(static_cast<unsigned char>(written[k]))) {
                space = true;
                continue;
            }
            if (space && !out.empty()) out += ' ';
            space = false;
            out += written[k];
        }
        return out;
    };
    struct Scope {
        bool named;          // a named or linkage namespace
        std::string prefix;  // its qualified name
        bool endsStatement;  // a namespace or function body: its "}" ends the statement
    };
    std::vector<Scope> scopes{{true, "", true}};
    std::vector<Definition> out;
    auto isName = [](const std::string& t) {
        return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
    };
    // The top-level tokens of [from, to): brackets of all three kinds count as one group,
    // kept as their opening token.
    auto topLevel = [&](size_t from, size_t to) {
        std::vector<size_t> at;
        int depth = 0;
        for (size_t k = from; k < to; ++k) {
            const std::string& t = tokens[k].text;
            if (t == "(" || t == "[" || t == "{") {
                if (depth++ == 0) at.push_back(k);
            } else if (t == ")" || t == "]" || t == "}") {
                --depth;
            } else if (depth == 0) {
                at.push_back(k);
            }
        }
        return at;
    };
    auto skipped = [](const std::string& first) {
        return first == "using" || first == "typedef" || first == "template" || first == "friend" ||
               first == "extern" || first == "static_assert" || first == "namespace";
    };
    // A variable: the name before the first top-level "=", or before a brace initialiser, or
    // after a type's body; its initialiser (up to the next declarator) into value.
    std::string value;
    auto variableOf = [&](size_t from, size_t to) -> std::string {
        value.clear();
        if (from >= to || skipped(tokens[from].text)) return {};
        const std::vector<size_t> top = topLevel(from, to);
        const bool afterBody = top.size() >= 2 && tokens[top[top.size() - 2]].text == "{" && isName(tokens[top.back()].text);
        for (size_t n = 0; n < top.size(); ++n) {
            const std::string& t = tokens[top[n]].text;
            // A type's body: only a variable named after it.
            if (isTagKeyword(t)) return afterBody ? tokens[top.back()].text : std::string();
            if (t == "(") return {};  // a function's declaration
            if (t == "=" || (t == "{" && n > 0 && isName(tokens[top[n - 1]].text))) {
                size_t m = n;
                while (m > 0 && tokens[top[m - 1]].text == "[") --m;
                if (m == 0 || !isName(tokens[top[m - 1]].text)) return {};
                if (m >= 2 && tokens[top[m - 2]].text == "::") return {};  // a member defined outside
                size_t end = n + 1;
                while (end < top.size() && tokens[top[end]].text != ",") ++end;
                value = writtenOf(t == "=" ? top[n] + 1 : top[n], end < top.size() ? top[end] : to);
                return tokens[top[m - 1]].text;
            }
        }
        return afterBody ? tokens[top.back()].text : std::string();
    };
    // An inline function: its name and parameter types, or "".
    auto functionOf = [&](size_t from, size_t to) -> std::string {
        if (from >= to || skipped(tokens[from].text)) return {};
        const std::vector<size_t> top = topLevel(from, to);
        bool isInline = false;
        for (size_t n = 0; n < top.size(); ++n) {
            const std::string& t = tokens[top[n]].text;
            if (t == "inline" || t == "constexpr") isInline = true;
            if (t == "=") return {};
            if (t != "(") continue;
            if (!isInline || n == 0 || !isName(tokens[top[n - 1]].text)) return {};
            if (n >= 2 && (tokens[top[n - 2]].text == "::" || tokens[top[n - 2]].text == "operator")) return {};
            // The parameters' types: each parameter without its default and its name.
            std::string signature;
            std::vector<std::string> parameter;
            int depth = 0;
            bool inDefault = false;
            auto flush = [&] {
                if (parameter.size() >= 2 && isName(parameter.back()) && parameter[parameter.size() - 2] != "::")
                    parameter.pop_back();
                for (const std::string& p : parameter) signature += p + " ";
                parameter.clear();
                inDefault = false;
            };
            for (size_t k = top[n] + 1; k < to; ++k) {
                const std::string& p = tokens[k].text;
                if (p == "(" || p == "<" || p == "[" || p == "{") ++depth;
                if (p == ")" || p == ">" || p == "]" || p == "}") {
                    if (depth-- == 0) break;
                }
                if (depth == 0 && p == ",") {
                    flush();
                    signature += ", ";
                    continue;
                }
                if (depth == 0 && p == "=") inDefault = true;
                if (!inDefault) parameter.push_back(p);
            }
            flush();
            return tokens[top[n - 1]].text + "(" + signature + ")";
        }
        return {};
    };
    size_t start = 0;
    int parens = 0;  // open parentheses of the namespace-scope statement
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i].text;
        Scope& outer = scopes.back();
        if (outer.named && (t == "(" || t == ")")) parens += t == "(" ? 1 : -1;
        if (t == ";") {
            if (!outer.named) continue;
            parens = 0;
            if (const std::string name = variableOf(start, i); !name.empty())
                out.push_back({outer.prefix + name, tokens[start].line, value});
            start = i + 1;
        } else if (t == "{") {
            // A body outside a namespace's statements, or braces in parentheses (a default, a
            // lambda): part of the statement.
            if (!outer.named || parens > 0) {
                scopes.push_back({false, "", false});
                continue;
            }
            size_t k = start;
            if (k < i && tokens[k].text == "inline") ++k;
            if (k < i && tokens[k].text == "namespace") {
                std::string name;
                for (++k; k < i; ++k) name += tokens[k].text;
                if (name.empty()) {
                    scopes.push_back(kind == FileKind::Source ? Scope{true, outer.prefix, true} : Scope{false, "", true});
                } else {
                    scopes.push_back({true, outer.prefix + name + "::", true});
                }
                start = i + 1;
            } else if (i - start == 2 && tokens[start].text == "extern" && tokens[start + 1].text == "\"") {
                scopes.push_back({true, outer.prefix, true});
                start = i + 1;
            } else if (const std::string fn = functionOf(start, i); !fn.empty()) {
                out.push_back({outer.prefix + fn, tokens[start].line});
                scopes.push_back({false, "", true});
            } else {
                // A function that is not inline, a class's body or an initialiser: only a
                // function's body ends its statement.
                bool function = false;
                for (size_t at : topLevel(start, i)) {
                    if (tokens[at].text == "=") break;
                    if (tokens[at].text == "(") function = true;
                }
                scopes.push_back({false, "", function});
            }
        } else if (t == "}") {
            if (scopes.size() < 2) continue;
            const bool ends = scopes.back().endsStatement;
            scopes.pop_back();
            if (scopes.back().named && ends) start = i + 1;
        }
    }
    return out;
}

// Every namespace-scope constant, variable and inline function of the linked folders' headers
// (or of their source files), by qualified name: the files and lines that define it, each with
// its initialiser after a tab (a function has none).
std::map<std::string, std::set<std::string>> headerEntitiesUnder(const fs::path& root,
                                                                 FileKind kind = FileKind::Header) {
    std::map<std::string, std::set<std::string>> out;
    const std::string extension = kind == FileKind::Header ? ".h" : ".cpp";
    for (const char* folder : {"client", "engine", "native", "bridge"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string file = fs::relative(entry.path(), root).string();
            for (const Definition& d : headerEntitiesOf(codeOnly(text.str()), kind, text.str()))
                out[d.name].insert(file + ":" + std::to_string(d.line) + "\t" + d.value);
        }
    }
    return out;
}

// Every namespace-scope class definition of the linked folders, by qualified name: the files
// and lines that define it.
std::map<std::string, std::set<std::string>> definitionsUnder(const fs::path& root) {
    std::map<std::string, std::set<std::string>> out;
    for (const char* folder : {"client", "engine", "native", "bridge"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string file = fs::relative(entry.path(), root).string();
            for (const Definition& d : definitionsOf(codeOnly(text.str()))) {
                out[d.name].insert(file + ":" + std::to_string(d.line));
            }
        }
    }
    return out;
}

TEST(OneDefinition, NoClassNameIsDefinedInTwoPlaces) {
    const auto definitions = definitionsUnder(CLIENT_SOURCE_DIR);
    ASSERT_GT(definitions.size(), 500u) << "the sources were not found";
    ASSERT_TRUE(definitions.count("client::CBagCell")) << "the scan misses a known class";
    for (const auto& [name, places] : definitions) {
        if (places.size() < 2) continue;
        std::string where;
        for (const std::string& p : places) where += "\n  " + p;
        ADD_FAILURE() << name << " is defined in " << places.size() << " places:" << where;
    }
}

TEST(OneDefinition, TheScanTellsDefinitionsFromWhatIsNot) {
    const std::string code = R"cpp(
#define MACRO struct NotThis {
namespace client {
struct Shown { int a = 0; };                  // found
class Derived final : public Shown {};        // found
enum class Code : int { A, B };               // found
template <typename T> struct Box { T v; };    // found
struct Forward;                               // a declaration
template <> struct Box<int> { int v; };       // a specialisation
struct Shown::Inner {};                       // an out-of-line nested class
const char* text = "struct InAString {";
// struct InAComment {
namespace {
struct FileOwn {};                            // the file's own
}
struct Outer { struct Nested {}; };           // Outer only
void f() { struct Local {}; }
namespace detail { union Cell { int i; }; }   // found, qualified
extern "C" { struct Linked {}; }              // found
}
)cpp";
    std::set<std::string> names;
    for (const Definition& d : definitionsOf(codeOnly(code))) names.insert(d.name);
    const std::set<std::string> expected = {"client::Shown",  "client::Derived",
                                            "client::Code",   "client::Box",
                                            "client::Outer",  "client::detail::Cell",
                                            "client::Linked"};
    EXPECT_EQ(names, expected);
}

TEST(OneDefinition, NoConstantVariableOrInlineFunctionIsDefinedInTwoHeaders) {
    const auto entities = headerEntitiesUnder(CLIENT_SOURCE_DIR);
    ASSERT_GT(entities.size(), 500u) << "the headers were not found";
    ASSERT_TRUE(entities.count("client::kEventLineTable")) << "the scan misses a known constant";
    for (const auto& [name, places] : entities) {
        if (places.size() < 2) continue;
        std::string where;
        for (const std::string& p : places) where += "\n  " + p.substr(0, p.find('\t'));
        ADD_FAILURE() << name << " is defined in " << places.size() << " headers:" << where;
    }
}

// A constant's value as the initialiser writes it, read as a number ("51076", "{51076}",
// "51076LL", "0xC77C", "-3") or as one string literal, so that copies written differently are one
// value: "number 51076", "text sound/a.wav". Empty for anything else (a table of several values,
// an expression, another constant's name).
std::string valueKey(const std::string& written) {
    std::string v = written;
    auto trim = [&v] {
        while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.erase(0, 1);
        while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.pop_back();
    };
    trim();
    if (v.size() >= 2 && v.front() == '{' && v.back() == '}') {
        v = v.substr(1, v.size() - 2);
        trim();
    }
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"' && v.find('"', 1) == v.size() - 1)
        return "text " + v.substr(1, v.size() - 2);
    const bool negative = !v.empty() && v.front() == '-';
    if (negative) v.erase(0, 1);
    while (!v.empty() && std::string("uUlLzZ").find(v.back()) != std::string::npos) v.pop_back();
    std::erase(v, '\'');
    if (v.empty() || !std::isdigit(static_cast<unsigned char>(v.front()))) return {};
    size_t used = 0;
    unsigned long long n = 0;
    try {
        n = std::stoull(v, &used, 0);
    } catch (const std::exception&) {
        return {};
    }
    if (used != v.size()) return {};
    return std::string("number ") + (negative && n != 0 ? "-" : "") + std::to_string(n);
}

// A source file that defines a header's constant again (the same name and the same value, in
// its anonymous namespace or where it does not include the header) keeps a second home for the
// value: the two drift, and where both are seen the file's own hides the header's without a
// word. A file's own constant that only shares a name (a log tag, a layout's own widget tag)
// is another thing and is left alone.
TEST(OneDefinition, NoSourceFileDefinesAHeadersConstantAgain) {
    const auto inHeaders = headerEntitiesUnder(CLIENT_SOURCE_DIR);
    const auto inSources = headerEntitiesUnder(CLIENT_SOURCE_DIR, FileKind::Source);
    ASSERT_GT(inSources.size(), 500u) << "the sources were not found";
    ASSERT_TRUE(inSources.count("client::kTag")) << "the scan misses a source file's own constant";
    auto valueOf = [](const std::string& place) { return place.substr(place.find('\t') + 1); };
    // One value however it is written: "{51076}" and "51076LL" are 51076.
    auto sameValue = [](const std::string& a, const std::string& b) {
        const std::string keyA = valueKey(a);
        return keyA.empty() ? a == b : keyA == valueKey(b);
    };
    for (const auto& [name, places] : inSources) {
        const auto header = inHeaders.find(name);
        if (header == inHeaders.end()) continue;
        for (const std::string& h : header->second) {
            if (valueOf(h).empty()) continue;
            std::string where;
            for (const std::string& p : places) {
                if (sameValue(valueOf(h), valueOf(p))) where += "\n  " + p.substr(0, p.find('\t'));
            }
            if (!where.empty())
                ADD_FAILURE() << name << " = " << valueOf(h) << " is defined in " << h.substr(0, h.find('\t'))
                              << " and again in:" << where;
        }
    }
}

// The words of a constant's name that say what it is ("kSiegeMapID": siege), lower case: the
// name's camel-case and underscore parts, less the "k" in front and the words that say only
// what kind of thing it is (a tag, an id, a button, a map, a message).
std::vector<std::string> meaningWords(const std::string& qualified) {
    static const std::set<std::string> kinds = {"tag", "tags", "id", "ids", "msg", "button", "btn",
                                                "dot", "hud", "map", "the", "of", "no", "num"};
    std::string name = qualified.substr(qualified.rfind(':') == std::string::npos ? 0 : qualified.rfind(':') + 1);
    if (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]))) name.erase(0, 1);
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty() && !kinds.count(word)) words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool upper = std::isupper(c);
        // A new word at an upper-case letter after a lower-case one or a digit, or at the last
        // capital of a run before a lower-case letter ("HPBar": hp, bar).
        const bool breaks = upper && i > 0 &&
                            (!std::isupper(static_cast<unsigned char>(name[i - 1])) ||
                             (i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]))));
        if (c == '_' || breaks) flush();
        if (c != '_') word += static_cast<char>(std::tolower(c));
    }
    flush();
    return words;
}

// Whether two words are one, or of one stem: the shorter of four letters or more begins the
// longer ("stun" and "stunned", "equip" and "equipment"), or does but for its last letter
// ("activity" and "activities"; not "action" and "activity").
bool sameWord(const std::string& x, const std::string& y) {
    if (x == y) return true;
    const size_t shorter = std::min(x.size(), y.size());
    size_t common = 0;
    while (common < shorter && x[common] == y[common]) ++common;
    return shorter >= 4 && common + 1 >= shorter;
}

// Whether two names say one meaning: every word of one of them is in the other ("kSiegeMap" and
// "kSiegeMapID"; "kStunnedMsg" and "kMissionLogStunMsg"), so that the longer only says more of
// the same thing. Names that share a word but each say something the other does not (a closer's
// size and a catch's size) are two things.
bool sameMeaning(const std::string& a, const std::string& b) {
    const std::vector<std::string> wa = meaningWords(a);
    const std::vector<std::string> wb = meaningWords(b);
    if (wa.empty() || wb.empty()) return false;
    auto within = [](const std::vector<std::string>& some, const std::vector<std::string>& all) {
        return std::all_of(some.begin(), some.end(), [&](const std::string& w) {
            return std::any_of(all.begin(), all.end(), [&](const std::string& v) { return sameWord(w, v); });
        });
    };
    return within(wa, wb) || within(wb, wa);
}

// A value worth one home: a number of four digits or more, or a text of four characters or
// more. Small numbers (0, 1, 100) and short texts are everyone's and say nothing alone.
bool distinctive(const std::string& key) {
    if (key.rfind("number ", 0) == 0) return key.size() - 7 - (key[7] == '-') >= 4;
    return key.rfind("text ", 0) == 0 && key.size() - 5 >= 4;
}

// The values that had a second name when the rule that follows came in, beyond those it was
// written for, by valueKey: each is to get one home, or names that say the two things it is. A listed
// value is not reported; the list only shrinks, for a listed value that no longer has a second
// name fails, so that its line goes.
const std::set<std::string>& secondNamesLeft() {
    static const std::set<std::string> list = {
        "number 2000", "number 10000", "number 15321", "number 15480", "number 18469", "number 22083",
        "number 26092", "number 30573", "number 30694", "number 31747", "number 43366", "number 61001",
        "number 73501", "number 75502", "number 77601", "number 86400", "number 99999", "number 380057",
        "number 999999", "number 2147483647", "text Arial",
        "text Effect_Action/44078_start", "text Monster-1", "text com/snowfish/cn/ganga/base/SFLuaAdaper",
        "text mydb_DailyActivity_tbl", "text mydb_ShopMall_tbl", "text mydb_Shop_tbl",
        "text mydb_VipConfig_tbl", "text mydb_huodong_tbl",
        "text mydb_wuhun_tbl", "text res/UIEditor/GUI/zhezhao2.png",
        "text res/UIEditor/zerarurezudare/beibao/women.png",
        "text res/UIEditor/zerarurezudare/mainUI/10069.png",
        "text res/UIEditor/zerarurezudare/mainUI/tiaoguo.png",
        "text res/UIEditor/zerarurezudare/vip/V_06.png", "text res/UIEditor/zerarurezudare/vip/V_07.png",
        "text res/img/10575.png", "text res/img/Ani/direction.png", "text res/img/FB_02.png",
        "text src/tools/SystemTools", "text 不能添加更多道具", "text 劳动节活动01", "text 富文本界面02", "text 居中", "text 左对齐",
        "text 背包格子", "text 蚩尤", "text 装备展示02", "text 连续充值新"};
    return list;
}

// A header's constant under a second name elsewhere: the same value (however written) in
// another header or a source file, under a name that says the same thing (kSiegeMapID in one
// header, kSiegeMap in a source; hudtag::kDaily in the HUD's tags and kActivityButton in a
// feature's source, for one HUD button). The two drift apart, and a reader cannot tell which one the code means. The one
// home is the header the users may all include; the others use its name. A value inside a
// table of several (a guide's steps, a menu's rows) is data and is not read here; names that
// share no word (a map id and a shop id that happen to be equal) are two things.
TEST(OneDefinition, NoHeadersConstantHasASecondNameForTheSameThing) {
    struct Named {
        std::string name;
        std::string place;  // file:line
        bool header;
    };
    std::map<std::string, std::vector<Named>> byValue;
    for (const FileKind kind : {FileKind::Header, FileKind::Source}) {
        for (const auto& [name, places] : headerEntitiesUnder(CLIENT_SOURCE_DIR, kind)) {
            for (const std::string& p : places) {
                const std::string key = valueKey(p.substr(p.find('\t') + 1));
                if (distinctive(key)) byValue[key].push_back({name, p.substr(0, p.find('\t')), kind == FileKind::Header});
            }
        }
    }
    ASSERT_TRUE(byValue.count("number 9427")) << "the scan misses a known constant";
    auto fileOf = [](const std::string& place) { return place.substr(0, place.rfind(':')); };
    std::set<std::string> left = secondNamesLeft();
    for (const auto& [key, named] : byValue) {
        for (const Named& h : named) {
            if (!h.header) continue;
            std::string where;
            for (const Named& other : named) {
                if (fileOf(other.place) == fileOf(h.place)) continue;
                if (other.header && other.place < h.place) continue;  // each pair of headers once
                if (other.name != h.name && sameMeaning(h.name, other.name))
                    where += "\n  " + other.name + " in " + other.place;
            }
            if (where.empty()) continue;
            if (secondNamesLeft().count(key)) {
                left.erase(key);
                continue;
            }
            ADD_FAILURE() << h.name << " (" << key << ") in " << h.place << " has a second name:" << where;
        }
    }
    for (const std::string& key : left) ADD_FAILURE() << key << " has one name now: take it off secondNamesLeft()";
}

TEST(OneDefinition, TheValueAndMeaningReadersTellOneThingFromTwo) {
    EXPECT_EQ(valueKey("51076"), "number 51076");
    EXPECT_EQ(valueKey("{51076}"), "number 51076");
    EXPECT_EQ(valueKey("51076LL"), "number 51076");
    EXPECT_EQ(valueKey("0xC784"), "number 51076");
    EXPECT_EQ(valueKey("51'076u"), "number 51076");
    EXPECT_EQ(valueKey("-200048"), "number -200048");
    EXPECT_EQ(valueKey("\"sound/interface.wav\""), "text sound/interface.wav");
    for (const char* notOne : {"{1, 2}", "kOther", "kBase + 1", "\"a\" \"b\"", "1.5", ""})
        EXPECT_EQ(valueKey(notOne), "") << notOne;
    EXPECT_EQ(meaningWords("client::hudtag::kHPBarEnd"), (std::vector<std::string>{"hp", "bar", "end"}));
    EXPECT_EQ(meaningWords("client::kSiegeMapID"), (std::vector<std::string>{"siege"}));
    EXPECT_TRUE(sameMeaning("client::kSiegeMapID", "client::kSiegeMap"));
    EXPECT_TRUE(sameMeaning("client::kActivitiesHudDot", "client::kActivityButton"));
    EXPECT_TRUE(sameMeaning("client::kStunnedMsg", "client::kMissionLogStunMsg"));
    EXPECT_TRUE(sameMeaning("client::hudtag::kEquipment", "client::kEquipButtonDot"));
    EXPECT_FALSE(sameMeaning("client::kIdleExpCityMap", "client::kCreateRoomMap"));
    EXPECT_FALSE(sameMeaning("client::kActivityButton", "client::kActionButton"));
    EXPECT_TRUE(distinctive("number 1006"));
    EXPECT_FALSE(distinctive("number 100"));
    EXPECT_FALSE(distinctive("number -100"));
    EXPECT_FALSE(distinctive(""));
}

TEST(OneDefinition, TheHeaderScanTellsDefinitionsFromWhatIsNot) {
    const std::string code = R"cpp(
namespace client {
inline constexpr const char* kTable = "t";            // found
inline constexpr int kSizes[] = {1,
                                  2};                  // found
const int kPlain = 3;                                  // found
inline const Box kBoxed{1, 2};                         // found
inline constexpr struct { int A = 1; int B = 2; } Ids; // found, not its members
inline int twice(int n, const Row& row = {}) { return 2 * n; }   // found, with its types
inline int twice(double n) { return 2 * n; }                     // another overload
constexpr bool small(int n) { int local = n; return local < 3; } // found, not its local
extern int declared;
int declaredOnly(int n = 4);
int notInline(int n) { static int count = 0; return n; }
template <class T> inline T zero = T{};
template <class T> inline T same(T t) { return t; }
struct Holder { static constexpr int kInside = 1; inline int get() { return 1; } };
inline int Holder::outside() { return 2; }
using Alias = int;
namespace { inline constexpr int kFileOwn = 5; }
namespace detail { inline constexpr int kDeep = 6; }   // found, qualified
inline constexpr int kPair = 7, kSecond = 8;            // found, the first
}
)cpp";
    std::set<std::string> names;
    for (const Definition& d : headerEntitiesOf(codeOnly(code))) names.insert(d.name);
    const std::set<std::string> expected = {
        "client::kTable",  "client::kSizes",  "client::kPlain",           "client::kBoxed",
        "client::Ids",     "client::small(int )",   "client::twice(int , const Row & )",
        "client::twice(double )", "client::detail::kDeep", "client::kPair"};
    EXPECT_EQ(names, expected);
    // A source file's anonymous namespace is the namespace around it.
    std::map<std::string, std::string> inSource;
    for (const Definition& d : headerEntitiesOf(codeOnly(code), FileKind::Source, code)) inSource[d.name] = d.value;
    std::set<std::string> sourceNames;
    for (const auto& [name, value] : inSource) sourceNames.insert(name);
    std::set<std::string> withFileOwn = expected;
    withFileOwn.insert("client::kFileOwn");
    EXPECT_EQ(sourceNames, withFileOwn);
    // The values as written: strings whole, white space folded, one declarator's only.
    const std::map<std::string, std::string> values = {
        {"client::kTable", "\"t\""}, {"client::kSizes", "{1, 2}"}, {"client::kPlain", "3"},
        {"client::kBoxed", "{1, 2}"}, {"client::kFileOwn", "5"}, {"client::detail::kDeep", "6"},
        {"client::kPair", "7"}};
    for (const auto& [name, value] : values) EXPECT_EQ(inSource[name], value) << name;
}

}  // namespace
