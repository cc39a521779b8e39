// What an arrangement must keep, as plain checks shared by the tests and the
// fuzz target: each returns "" when the property holds, else what broke.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "arrange.h"
#include "printer.h"
#include "w/parse/parser.h"

namespace indenter::test {

inline std::string upperCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The arranged text parses without error, with the same tokens (keywords in
// any case, everything else as written) and the same comments, in order.
inline std::string differenceInMeaning(std::string_view source, std::string_view arranged) {
    const w::ParseResult before = w::parse(source);
    const w::ParseResult after = w::parse(arranged);
    std::ostringstream why;
    if (!after.diagnostics.empty()) {
        why << "the arranged text has an error at line " << after.diagnostics[0].pos.line << " : "
            << after.diagnostics[0].message << "\n" << arranged;
        return why.str();
    }
    const auto& a = before.program->tokens;
    const auto& b = after.program->tokens;
    if (a.size() != b.size()) {
        why << a.size() << " tokens became " << b.size();
        return why.str();
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const bool keyword = a[i].keyword != nullptr;
        const bool same = a[i].code == b[i].code && a[i].value == b[i].value &&
                          (keyword ? upperCase(a[i].text) == upperCase(b[i].text) : a[i].text == b[i].text);
        if (!same) {
            why << "token " << i << " « " << a[i].text << " » (line " << a[i].pos.line
                << ") became « " << b[i].text << " » (line " << b[i].pos.line << ")";
            return why.str();
        }
    }
    const auto& ca = before.program->comments;
    const auto& cb = after.program->comments;
    if (ca.size() != cb.size()) {
        why << ca.size() << " comments became " << cb.size();
        return why.str();
    }
    for (size_t i = 0; i < ca.size(); ++i)
        if (ca[i].text != cb[i].text) {
            why << "comment « " << ca[i].text << " » became « " << cb[i].text << " »";
            return why.str();
        }
    return {};
}

// Arranging the arranged text again changes nothing.
inline std::string changeWhenArrangedAgain(const std::string& arranged, const indenter::Options& options) {
    const indenter::Arrangement again = indenter::arrange(arranged, options);
    if (!again.ok)
        return "refused at line " + std::to_string(again.line) + " : " + again.message;
    if (again.text != arranged) return "first:\n" + arranged + "second:\n" + again.text;
    return {};
}

// Every line fits what W reads, with no blank at its end, but where a string
// or a comment written on several lines goes on (its text is kept as written).
inline std::string lineThatDoesNotFit(const std::string& arranged) {
    const w::LexResult lexed = w::lex(arranged);
    std::vector<bool> endsInside;
    auto mark = [&](w::SourcePos begin, w::SourcePos end) {
        for (int l = begin.line; l < end.line; ++l) {
            if (endsInside.size() <= static_cast<size_t>(l)) endsInside.resize(l + 1, false);
            endsInside[static_cast<size_t>(l)] = true;
        }
    };
    for (const w::Token& t : lexed.tokens) mark(t.pos, t.end);
    for (const w::Comment& c : lexed.comments) mark(c.begin, c.end);
    int number = 0;
    for (const std::string_view line : w::sourceLines(arranged)) {
        ++number;
        if (line.size() > static_cast<size_t>(indenter::kMaxLineLength))
            return "line of " + std::to_string(line.size()) + " : " + std::string(line);
        const bool inside = static_cast<size_t>(number) < endsInside.size() && endsInside[number];
        if (!line.empty() && line.back() == ' ' && !inside)
            return "blank at the end of : " + std::string(line);
    }
    return {};
}

// The first token of each statement and declaration opens its own line:
// only blanks stand before it.
inline void collectStatementStarts(const w::Block& block, std::vector<int>& starts) {
    for (const w::StmtPtr& s : block) {
        starts.push_back(s->tokens.first);
        switch (s->kind) {
        case w::StmtKind::If:
            collectStatementStarts(s->as<w::IfStmt>().then, starts);
            collectStatementStarts(s->as<w::IfStmt>().otherwise, starts);
            break;
        case w::StmtKind::While: collectStatementStarts(s->as<w::WhileStmt>().body, starts); break;
        case w::StmtKind::For: collectStatementStarts(s->as<w::ForStmt>().body, starts); break;
        default: break;
        }
    }
}

inline std::string statementNotOpeningALine(const std::string& arranged) {
    const w::ParseResult parsed = w::parse(arranged);
    const w::Program& p = *parsed.program;
    std::vector<int> starts;
    for (const auto& d : p.decls) starts.push_back(d.tokens.first);
    collectStatementStarts(p.body, starts);
    for (const auto& m : p.modules) {
        for (const auto& d : m->decls) starts.push_back(d.tokens.first);
        collectStatementStarts(m->body, starts);
    }
    const std::vector<std::string_view> lines = w::sourceLines(arranged);
    for (const int index : starts) {
        const w::Token& t = p.tokens[static_cast<size_t>(index)];
        const std::string_view line = lines[static_cast<size_t>(t.pos.line - 1)];
        if (line.find_first_not_of(' ') != static_cast<size_t>(t.pos.column - 1))
            return "« " + t.text + " » does not open line " + std::to_string(t.pos.line) + " : " +
                   std::string(line);
    }
    return {};
}

// Every keyword in the chosen case.
inline std::string keywordInOtherCase(const std::string& arranged, bool upper) {
    const w::ParseResult parsed = w::parse(arranged);
    for (const w::Token& t : parsed.program->tokens) {
        if (!t.keyword) continue;
        for (const char c : t.text)
            if (upper ? (c >= 'a' && c <= 'z') : (c >= 'A' && c <= 'Z'))
                return "keyword « " + t.text + " »";
    }
    return {};
}

} // namespace indenter::test
