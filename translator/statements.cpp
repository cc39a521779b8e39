// Statements: the sequence, the dispatch on the first token, the assignment,
// TANTQUE, SI, POUR and APPEL.
//
// The scanner has already copied each token into the output line in its Pascal form;
// the routines here add the words W leaves implicit (THEN BEGIN, DO BEGIN,
// the END before ELSE), rewrite stepped loops and manage the indentation.
// Every rewrite checks that the text it expects is really in the output line (an
// overlong line may have been flushed by the scanner) and otherwise leaves
// the line as it is.
#include "translator.h"

#include <cctype>

#include "descriptors.h"
#include "errors.h"
#include "pascal_names.h"
#include "text.h"

namespace translator {

namespace {

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The statement starts by allocating a structure (its array fields follow).
bool startsAllocStruct(Tok code, const std::string& text) {
    return code == Tok::OneArgOp && text == "ALLOC_STRUCT";
}

} // namespace

std::vector<std::pair<size_t, size_t>> Translator::splitTopLevel(const std::string& text) {
    std::vector<std::pair<size_t, size_t>> pieces;
    int depth = 0;
    bool inString = false;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'') {
            inString = !inString;
        } else if (inString) {
            continue;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (c == ',' && depth == 0) {
            pieces.emplace_back(start, i - start);
            start = i + 1;
        }
    }
    pieces.emplace_back(start, text.size() - start);
    return pieces;
}

std::string Translator::compactBlanks(const std::string& text) {
    std::string out;
    bool inString = false;
    bool pendingBlank = false;
    for (const char c : text) {
        if (inString) {
            out += c;
            if (c == '\'') inString = false;
            continue;
        }
        if (c == ' ') {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !out.empty() && isWordChar(out.back()) && isWordChar(c)) out += ' ';
        pendingBlank = false;
        out += c;
        if (c == '\'') inString = true;
    }
    return out;
}

size_t Translator::closingListStart(size_t expected) const {
    size_t from;
    if (expected < scanner_.outLine().size() && scanner_.outLine()[expected] == '(')
        from = expected;
    else if (const size_t at = pos("(", scanner_.outLine()); at > 0)
        from = at - 1;
    else
        return std::string::npos;
    return scanner_.outLine().size() < from + 2 ? std::string::npos : from;
}

bool Translator::isForVariable(const std::string& name) const {
    for (const std::string& v : unit_.forVariables)
        if (v == name) return true;
    return false;
}

// statements -> statement { ";" statement }
void Translator::statementList() {
    for (;;) {
        scanner_.saveIndent();
        unit_.typeDescriptor.clear();
        unit_.pendingCalls.clear();
        const bool allocates = startsAllocStruct(scanner_.token(), scanner_.text());
        statement();
        // The line of an ALLOC_STRUCT statement, as allocateFields reads it
        // (a comment in front of the statement left out).
        std::string allocation;
        if (allocates) {
            const size_t at = lastPos("ALLOC_STRUCT", scanner_.outLine());
            if (at > 0)
                allocation = indentation(scanner_.indentLevel()) + " " +
                             copyFrom(scanner_.outLine(), static_cast<long>(at), static_cast<long>(scanner_.outLine().size())) +
                             " ;";
        }
        if (scanner_.token() != Tok::Semicolon) {
            if (!allocation.empty()) {
                // The last statement of a block: end it here so that the
                // allocations of its array fields can follow it.
                scanner_.outLine() += " ;";
                scanner_.writeLine(scanner_.outLine());
                scanner_.outLine() = allocation;
                allocateFields();
                scanner_.outLine() = indentation(scanner_.indentLevel());
            }
            return;
        }
        accept(Tok::Semicolon, Err::None);
        if (!scanner_.outLine().empty()) scanner_.writeLine(scanner_.outLine());
        if (!allocation.empty()) {
            scanner_.outLine() = allocation;
            allocateFields();
        }
        scanner_.outLine() = indentation(scanner_.indentLevel());
    }
}

// statement -> empty | while | if | for | call | read | write | operation | affelement | creation | open | seqfile | assignment
void Translator::statement() {
    if (scanner_.atSourceEnd()) {
        scanner_.markEnd();
        return;
    }
    switch (scanner_.token()) {
    case Tok::FinTantque: case Tok::Sinon: case Tok::FinSi: case Tok::Fin: case Tok::FinPour: case Tok::Semicolon:
        return; // the empty statement
    case Tok::Tantque: whileStatement(); return;
    case Tok::Si: ifStatement(); return;
    case Tok::Pour: forStatement(); return;
    case Tok::Appel: callStatement(); return;
    case Tok::Lire: readStatement(); return;
    case Tok::Ecrire: writeStatement(); return;
    case Tok::OneArgOp: case Tok::TwoArgOp: case Tok::ThreeArgOp: machineOperation(); return;
    case Tok::AffElement: elementAssignment(); return;
    case Tok::Creation: creationStatement(); return;
    case Tok::Ouvrir: openStatement(); return;
    case Tok::SeqFileOp: sequentialFileStatement(); return;
    default: assignment(); return;
    }
}

// assignment -> identifier ":=" expression
void Translator::assignment() {
    accept(Tok::Identifier, Err::None);
    const std::string target = scanner_.previousText();
    std::string targetType = symbols_.descriptorOf(target);
    // Inside a function, its own name stands for its result variable: a
    // structure or an array result is a pointer whose value is copied too.
    if (startsWith(targetType, "X(")) targetType = descriptor::functionResult(targetType);
    if (descriptor::isStaticValue(targetType)) scanner_.outLine() += "^";
    if (scanner_.token() != Tok::Assign) syntaxError(Err::AssignExpected);
    accept(Tok::Assign, Err::AssignExpected);
    std::string type;
    expression(type);
    if (descriptor::isStaticValue(type)) scanner_.outLine() += "^";
}

// while -> TANTQUE expression [ ":" ] statements FTQ
void Translator::whileStatement() {
    accept(Tok::Tantque, Err::None);
    std::string type;
    expression(type);
    if (scanner_.token() == Tok::Colon) {
        accept(Tok::Colon, Err::None);
        if (endsWith(scanner_.outLine(), ":")) scanner_.outLine().pop_back();
    }
    scanner_.outLine() += " DO BEGIN";
    scanner_.indentMore();
    scanner_.flushLine();
    {
        const NestingGuard level(*this);
        statementList();
    }
    scanner_.indentLess();
    scanner_.flushLine();
    accept(Tok::FinTantque, Err::FtqExpected);
}

// if -> SI expression [ ":" ] statements [ SINON statements ] FSI
void Translator::ifStatement() {
    accept(Tok::Si, Err::None);
    std::string type;
    expression(type);
    if (scanner_.token() == Tok::Colon) {
        accept(Tok::Colon, Err::None);
        // Only the ":" that ends the condition goes, never one inside a
        // string constant of the condition.
        if (endsWith(scanner_.outLine(), ":")) scanner_.outLine().back() = ' ';
    }
    scanner_.outLine() += " THEN BEGIN";
    scanner_.indentMore();
    scanner_.flushLine();
    const NestingGuard level(*this); // both branches
    statementList();
    if (scanner_.token() == Tok::Sinon) {
        scanner_.outLine() += " END";
        scanner_.indentLess();
        scanner_.flushLine();
        accept(Tok::Sinon, Err::None);
        scanner_.indentMore();
        scanner_.flushLine();
        scanner_.outLine() += " BEGIN";
        scanner_.writeLine(scanner_.outLine());
        scanner_.outLine() = indentation(scanner_.indentLevel());
        statementList();
    }
    scanner_.indentLess();
    scanner_.flushLine();
    accept(Tok::FinSi, Err::FsiExpected);
}

// for -> POUR identifier ":=" expression "," expression [ "," expression ] [ ":" ] statements FPOUR
void Translator::forStatement() {
    accept(Tok::Pour, Err::None);
    size_t forAt = scanner_.outLine().size() >= 2 ? scanner_.outLine().size() - 2 : 0; // 1-based "FOR"
    accept(Tok::Identifier, Err::IdentifierExpected);
    const std::string variable = scanner_.previousText();
    accept(Tok::Assign, Err::AssignExpected);
    std::string type;
    expression(type);
    accept(Tok::Comma, Err::CommaExpected);
    // The "," just accepted ends the start value (a "," inside a call of the
    // start value stays).
    if (endsWith(scanner_.outLine(), ",")) scanner_.outLine().back() = ' ';
    scanner_.outLine() += "TO ";
    size_t toAt = scanner_.outLine().size() - 2;
    expression(type);

    bool stepped = false;
    long p = 0;
    std::string step;
    if (scanner_.token() == Tok::Comma) {
        accept(Tok::Comma, Err::None);
        if (endsWith(scanner_.outLine(), ",")) scanner_.outLine().back() = ' ';
        scanner_.outLine() += "BY ";
        size_t byAt = scanner_.outLine().size() - 2;
        expression(type);
        // The recorded places hold FOR, TO and BY unless the line was
        // rewritten or flushed meanwhile; then search for them.
        if (copyFrom(scanner_.outLine(), static_cast<long>(forAt), 3) != "FOR") forAt = pos("FOR", scanner_.outLine());
        if (copyFrom(scanner_.outLine(), static_cast<long>(toAt), 2) != "TO") toAt = pos("TO", scanner_.outLine());
        if (copyFrom(scanner_.outLine(), static_cast<long>(byAt), 2) != "BY") byAt = pos("BY", scanner_.outLine());
        if (forAt > 0 && toAt > forAt && byAt > toAt) {
            p = static_cast<long>(forAt);
            const long q = static_cast<long>(toAt), r = static_cast<long>(byAt);
            const std::string head = copyFrom(scanner_.outLine(), p + 4, q - p - 5);
            const std::string limit = copyFrom(scanner_.outLine(), q + 3, r - q - 4);
            step = removeChars(copyFrom(scanner_.outLine(), r + 3, static_cast<long>(scanner_.outLine().size()) - r - 2), " ");
            // What stands before FOR: blanks, or a comment that came after a ";".
            const std::string lead = copyFrom(scanner_.outLine(), 1, p - 1) + " ";
            if (step == "-1") {
                scanner_.outLine() = lead + "FOR " + head + " DOWNTO " + limit;
            } else if (step == "+1" || step == "1") {
                scanner_.outLine() = lead + "FOR " + head + " TO " + limit;
            } else {
                scanner_.writeLine(lead + head + " ;");
                // A step is decreasing when it starts with a minus sign.
                scanner_.outLine() = blanks(p) + "WHILE" + " " + variable +
                          (startsWith(step, "-") ? " >= " : " <= ") + limit;
                stepped = true;
            }
        }
    }
    scanner_.outLine() += " DO BEGIN";
    if (scanner_.token() == Tok::Colon) {
        accept(Tok::Colon, Err::None);
        if (endsWith(scanner_.outLine(), ":")) scanner_.outLine().pop_back();
    }
    if (!stepped) unit_.forVariables.push_back(variable);
    scanner_.indentMore();
    scanner_.flushLine();
    {
        const NestingGuard level(*this);
        statementList();
    }
    if (!stepped && !unit_.forVariables.empty()) unit_.forVariables.pop_back();
    // The increment follows the body's last statement: separate them.
    if (stepped && !trim(scanner_.outLine()).empty()) scanner_.outLine() += " ;";
    scanner_.indentLess();
    scanner_.flushLine();
    if (stepped) {
        const std::string rest = step.substr(1);
        std::string increment;
        if (startsWith(step, "-") && rest.find_first_of("+-") == std::string::npos)
            increment = " - " + rest;              // -2, -N
        else if (startsWith(step, "-"))
            increment = " + (" + step + ")";       // -N+1
        else
            increment = " + " + step;              // 2, +2, N-1
        scanner_.outLine() = blanks(p) + variable + " := " + variable + increment + " ;";
        scanner_.writeLine(scanner_.outLine());
        scanner_.outLine().clear();
    }
    accept(Tok::FinPour, Err::FinExpected);
}

// call -> APPEL identifier [ "(" expression { "," expression } ")" ]
void Translator::callStatement() {
    accept(Tok::Appel, Err::None);
    deleteFrom(scanner_.outLine(), 1, 1);
    accept(Tok::Identifier, Err::IdentifierExpected);
    const std::string module = scanner_.previousText();
    const size_t open = scanner_.outLine().size() + 1; // 0-based place of the "(" to come
    std::vector<std::string> argTypes(1); // entries 1..n
    if (scanner_.token() == Tok::LParen) {
        accept(Tok::LParen, Err::None);
        for (;;) {
            if (argTypes.size() > static_cast<size_t>(kMaxArgs))
                semanticError("Trop d'arguments dans l'appel de " + wSpelling(module) + " (50 au plus)");
            std::string type;
            expression(type);
            argTypes.push_back(type);
            if (scanner_.token() != Tok::Comma) break;
            accept(Tok::Comma, Err::CommaExpected);
        }
        accept(Tok::RParen, Err::RParenExpected);
    }
    if (argTypes.size() < 2) return; // no argument list
    const size_t from = closingListStart(open);
    if (from != std::string::npos) passArgumentsByTemporaries(from, argTypes, module);
}

void Translator::passArgumentsByTemporaries(size_t open, const std::vector<std::string>& argTypes,
                                            const std::string& module) {
    if (open >= scanner_.outLine().size() || scanner_.outLine().size() - open < 2) return;
    const std::string args = scanner_.outLine().substr(open + 1, scanner_.outLine().size() - open - 2);
    const auto pieces = splitTopLevel(args);
    // Temporaries are numbered from the first argument; the replacements are
    // made from the last one so that the recorded places stay right and an
    // equal text elsewhere in the line is left alone.
    std::vector<std::pair<size_t, std::string>> replaced; // (piece index, temporary)
    for (size_t k = 0; k < pieces.size(); ++k) {
        const std::string text = args.substr(pieces[k].first, pieces[k].second);
        const std::string bare = removeChars(text, " ");
        // A FOR loop variable cannot be passed to a VAR parameter: it gets a copy.
        if (bare.empty() || (symbols_.lookup(bare) > 0 && !isForVariable(bare))) continue;
        ++unit_.tempCounter;
        const std::string temporary = "_Px" + std::to_string(unit_.tempCounter);
        std::string type = k + 1 < argTypes.size() ? argTypes[k + 1] : std::string("I");
        if (type == "nil") {
            // Its type is the parameter's, known when the module is assembled.
            program_.nilArguments.push_back({module, k + 1, scanner_.lineNumber() - 1});
            type = "/^" + std::to_string(program_.nilArguments.size() - 1);
        }
        if (symbols_.lookupLocal(temporary) == 0) symbols_.add(temporary, type);
        scanner_.writeLine(indentation(scanner_.indentLevel() + 1) + temporary + " := " + text + ";");
        replaced.emplace_back(k, temporary);
    }
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
        const auto& piece = pieces[it->first];
        scanner_.outLine().replace(open + 1 + piece.first, piece.second, it->second);
    }
}

} // namespace translator
