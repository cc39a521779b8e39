/*
 * Turns raw bytes, W comments and W names into text that is valid in a C program. String and
 * character literals share one escaping routine and differ in the quote it protects. Comments lose
 * their W delimiters, are cut into lines that are defused and trimmed, and then get C delimiters
 * around the whole. No state is kept between calls.
 */
#include "c_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace c_translator {
namespace {

// Names a W name could collide with if W names were not capitalised: the
// C keywords, and the capitalised names the generated program defines.
constexpr std::array kReserved = {
    "Chaine", "FichierW", "auto", "break", "case", "char", "const", "continue", "default", "do",
    "double", "else", "enum", "extern", "float", "for", "goto", "if", "inline", "int", "long",
    "register", "restrict", "return", "short", "signed", "sizeof", "static", "struct", "switch",
    "typedef", "union", "unsigned", "void", "volatile", "while", "main", "bool", "true", "false",
};

std::string escaped(const std::string& bytes, char quote) {
    std::string out;
    char previous = 0;
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they are copied unchanged.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == quote || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            // C reads at most three octal digits, so with all three written a digit that follows
            // in the text cannot join the escape.
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", u);
            out += octal;
        } else if (c == '?' && previous == '?') {
            out += "\\?"; // no trigraph
        } else {
            out += c;
        }
        previous = c;
    }
    return out;
}

// What would end a C comment, nest one, or form a trigraph, broken apart.
std::string commentSafe(std::string text) {
    for (const auto& [bad, good] : {std::pair<const char*, const char*>{"*/", "* /"}, {"/*", "/ *"},
                                    {"??", "? ?"}}) {
        size_t at = 0;
        while ((at = text.find(bad, at)) != std::string::npos) {
            text.replace(at, 2, good);
            at += 2;
        }
    }
    return text;
}

std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

} // namespace

std::string cStringLiteral(const std::string& bytes) { return "\"" + escaped(bytes, '"') + "\""; }

std::string cCharLiteral(char c) {
    if (c == '?') return "'?'";
    return "'" + escaped(std::string(1, c), '\'') + "'";
}

std::vector<std::string> cComment(const std::string& wComment) {
    std::string body = wComment;
    if (body.size() >= 4 && body.compare(0, 2, "/*") == 0 && body.compare(body.size() - 2, 2, "*/") == 0)
        body = body.substr(2, body.size() - 4);
    else if (body.size() >= 2 && body.front() == '{' && body.back() == '}')
        body = body.substr(1, body.size() - 2);
    // Even an empty body yields one line, which makes lines[0] below valid.
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = body.find('\n', start);
        lines.push_back(commentSafe(body.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The first line keeps its own text; the others lose their indentation
    // and take the comment's.
    lines[0] = trimmed(lines[0]);
    for (size_t i = 1; i < lines.size(); ++i) lines[i] = trimmed(lines[i]);
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = (i == 0 ? "/* " : "   ") + lines[i];
        if (i + 1 == lines.size()) line += lines[i].empty() && i > 0 ? "*/" : " */";
        out.push_back(line);
    }
    // An empty comment would otherwise come out with two blanks inside.
    if (out.size() == 1 && lines[0].empty()) out[0] = "/* */";
    return out;
}

std::string cName(const std::string& wName) {
    if (std::find(kReserved.begin(), kReserved.end(), wName) != kReserved.end()) return wName + "_w";
    return wName;
}


} // namespace c_translator
