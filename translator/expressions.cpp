// Expressions: parsing with their type descriptors, and the rewriting of the
// Pascal text the scanner has already copied into the output line (type-specialised
// machine routines, ELEMENT/STRUCT/ENTETE/FINFICH/ALLOC_BLOC, temporaries for
// the arguments of module calls).
//
// Every rewrite looks for the text the scanner produced; when that text is
// missing (an overlong line was flushed in between), the line is left as it
// is and the translation goes on.
#include "translator.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "descriptors.h"
#include "errors.h"
#include "keywords.h"
#include "text.h"

namespace translator {

namespace {

// Routines taken from the library as they are: no type key in their names.
bool isStandardRoutine(const std::string& f) {
    return f == "LONGCHAINE" || f == "ALEACHAINE" || f == "ALEANOMBRE" || f == "CARACT" ||
           f == "MAX" || f == "MIN" || f == "MOD_W" || f == "EXP";
}

// Functions that yield an element of their operand.
bool yieldsElement(const std::string& f) {
    return f == "VALEUR" || f == "INFO" || f == "INFOR" || f == "ELEMENT" || f == "STRUCT";
}

// Position (1-based) of the "(" that opens the group closed at the end of s,
// scanning backwards from position from; text in quotes is skipped. 0 when
// there is none.
size_t openingParen(const std::string& s, size_t from) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = std::min(from, s.size()); i >= 1; --i) {
        const char c = s[i - 1];
        if (c == '\'') quoted = !quoted;
        if (quoted || c == '\'') continue;
        if (c == ')') {
            ++depth;
        } else if (c == '(') {
            if (depth == 0) return i;
            --depth;
        }
    }
    return 0;
}


// The descriptor of field number of the operand of STRUCT or ENTETE: a
// structure, a file buffer (its record) or a file (its header).
} // namespace

std::string Translator::fieldDescriptor(const std::string& operand, long number) const {
    std::string fields = operand;
    if (startsWith(fields, "*")) {
        fields = descriptor::fileElement(symbols_.descriptorOf(fields.substr(1)));
        if (!startsWith(fields, "(")) fields = "(" + fields + ")";
    } else if (startsWith(fields, "Y")) {
        fields = descriptor::fileHeader(fields);
    }
    // A dynamic structure carries its mark after the closing bracket.
    if (endsWith(fields, ")D")) fields.pop_back();
    return descriptor::field(fields, number);
}

namespace {

// Resolution of the pending machine and standard calls by a constant: the
// calls keep their names, the standard ones are recorded as used.
} // namespace

void Translator::resolveByConstant(const std::string& constant) {
    if (unit_.pendingCalls.empty()) return;
    std::string search = constant, call = constant;
    for (const std::string& f : descriptor::split(unit_.pendingCalls, '+')) {
        if (f.empty()) continue;
        search = f + " ( " + search;
        call = f + "(" + call;
        if (!inList(unit_.usedRoutines, f)) addToList(unit_.usedRoutines, f);
    }
    replaceFirst(scanner_.outLine(), search, call);
    unit_.pendingCalls.clear();
}

namespace {

// Resolution of the pending calls by the identifier name: each machine
// function gets the routine specialised for the operand's type (VALEUR ( P
// becomes VALEUR_LI(P for a list of integers); the standard routines keep
// their names and are recorded as used.
} // namespace

void Translator::resolveByIdentifier(const std::string& name) {
    std::string d = descriptor::valueType(symbols_.descriptorOf(name));
    unit_.typeDescriptor = d;
    if (startsWith(d, "*")) d = descriptor::fileElement(symbols_.descriptorOf(d.substr(1)));
    if (d.empty()) {
        // Nothing is known of the operand: the calls stay as written.
        unit_.typeDescriptor.clear();
        unit_.pendingCalls.clear();
        return;
    }
    if (startsWith(d, "(")) {
        replaceAll(d, "+", "-");
        replaceAll(d, "T(", "V(");
    }
    long plusCount = static_cast<long>(std::count(d.begin(), d.end(), '+'));

    // The final element: a scalar letter, or the key of a structure.
    std::string element;
    if (endsWith(d, ")") || endsWith(d, "D")) {
        std::string group = d;
        const bool dynamic = endsWith(group, "D");
        if (dynamic) group.pop_back();
        const size_t open = group.size() >= 2 ? openingParen(group, group.size() - 1) : 0;
        group = removeChars(group.substr(open == 0 ? 0 : open - 1), "(),-");
        element = (dynamic ? "U" : "T") + group;
    } else {
        element = d.substr(d.size() - 1);
    }

    std::string search = name, call = name;
    for (const std::string& f : descriptor::split(unit_.pendingCalls, '+')) {
        if (f.empty()) continue;
        search = f + " ( " + search;
        std::string key;
        const std::vector<std::string> components = descriptor::split(d, '+');
        for (long i = 0; i < plusCount && i < static_cast<long>(components.size()); ++i)
            key += descriptor::componentKey(components[static_cast<size_t>(i)]);
        if (yieldsElement(f)) --plusCount;
        if (isStandardRoutine(f)) {
            call = f + "(" + call;
            if (!inList(unit_.usedRoutines, f)) addToList(unit_.usedRoutines, f);
        } else {
            call = f + "_" + key + element + "(" + call;
        }
        if (yieldsElement(f)) d = descriptor::elementOrSelf(d);
    }

    const size_t at = lastPos(search, scanner_.outLine());
    if (at != 0) {
        deleteFrom(scanner_.outLine(), static_cast<long>(at), static_cast<long>(search.size()));
        insertAt(call, scanner_.outLine(), static_cast<long>(at));
    }
    unit_.typeDescriptor.clear();
    unit_.pendingCalls.clear();
}

namespace {

// After ELEMENT's ")": the index brackets become arguments, and an element
// of a structure field or of a machine's value takes the key of that element.
void rewriteElement(std::string& outLine) {
    const size_t close = lastPos("]", outLine);
    if (close == 0) return;
    const size_t open = lastPos("[", outLine.substr(0, close - 1));
    if (open == 0) return;
    outLine[close - 1] = ' ';
    outLine[open - 1] = ',';

    const size_t element = lastPos("ELEMENT", outLine);
    if (element == 0) return;
    const size_t keyStart = element + 7; // the attached key, up to the "("
    const size_t paren = posFrom("(", outLine, keyStart);
    if (paren == 0) return;
    std::string line = outLine;
    const std::string s = copyFrom(line, static_cast<long>(keyStart),
                               static_cast<long>(paren - keyStart));
    deleteFrom(line, static_cast<long>(keyStart), static_cast<long>(s.size()));
    // line now holds "ELEMENT(" at element.

    if (startsWith(line.substr(keyStart - 1), "(STRUCT")) {
        const size_t numberStart = keyStart + 7; // after "(STRUCT"
        const size_t underscore = posFrom("_", line, numberStart);
        if (underscore == 0) return;
        const long field = toNumber(copyFrom(line, static_cast<long>(numberStart),
                                         static_cast<long>(underscore - numberStart)));
        const std::string component = descriptor::keyComponent(copyFrom(s, 3, static_cast<long>(s.size())), field);
        if (component.empty()) return;
        insertAt("_" + component, line, static_cast<long>(keyStart));
        outLine = line;
        return;
    }

    for (const std::string machine : {"VALEUR", "INFOR", "INFO"}) {
        if (!startsWith(line.substr(keyStart - 1), "(" + machine + "_")) continue;
        // The element's key follows the machine's letter (and an m-ary
        // tree's order).
        size_t from = keyStart + 1 + machine.size() + 1; // the machine letter
        if (from > line.size()) return;
        const bool arm = line[from - 1] == 'M';
        ++from;
        while (arm && from <= line.size() && std::isdigit(static_cast<unsigned char>(line[from - 1])))
            ++from;
        const size_t next = posFrom("(", line, from);
        if (next == 0) return;
        insertAt("_" + copyFrom(line, static_cast<long>(from), static_cast<long>(next - from)), line,
               static_cast<long>(keyStart));
        outLine = line;
        return;
    }
}

// After STRUCT's ")": STRUCT_TIS(S , 2 ) becomes STRUCT2_TIS(S  ).
void rewriteStruct(std::string& outLine) {
    const size_t marker = lastPos(",", outLine);
    const size_t close = lastPos(" )", outLine);
    const size_t name = lastPos("STRUCT", outLine);
    if (marker == 0 || name == 0 || name > marker || close < marker + 3) return;
    const std::string number = copyFrom(outLine, static_cast<long>(marker) + 2,
                                    static_cast<long>(close - marker - 2));
    // The marker, the blank after it and the number go; the number joins the name.
    deleteFrom(outLine, static_cast<long>(marker), static_cast<long>(2 + number.size()));
    insertAt(number, outLine, static_cast<long>(name) + 6);
}

// After ENTETE's ")": ENTETE ( F , 1 ) becomes ENTETE1_<file key> ( F ).
} // namespace

void Translator::rewriteHeader(const std::string& number, const std::string& file) {
    const size_t comma = lastPos(",", scanner_.outLine());
    const size_t close = lastPos(")", scanner_.outLine());
    const size_t name = lastPos("ENTETE", scanner_.outLine());
    if (comma == 0 || name == 0 || name > comma || close < comma) return;
    if (file.empty() || symbols_.descriptorOf(file).empty()) return;
    const std::string key = variableKey(file);
    deleteFrom(scanner_.outLine(), static_cast<long>(comma), static_cast<long>(close - comma));
    insertAt(number + "_" + key, scanner_.outLine(), static_cast<long>(name) + 6);
}

// -------------------------------------------------------------------------
// Grammar
// -------------------------------------------------------------------------

// expression -> simple [ comparison simple ]
void Translator::expression(std::string& type) {
    const NestingGuard level(*this);
    simpleExpression(type);
    if (scanner_.token() == Tok::Comparison) {
        accept(Tok::Comparison, Err::None);
        std::string second;
        simpleExpression(second);
        type = "B"; // a comparison is a boolean, whatever it compares
    }
}

// simple -> [ "+" | "-" ] term { ( "+" | "-" | OU ) term }
void Translator::simpleExpression(std::string& type) {
    switch (scanner_.token()) {
    case Tok::Identifier: case Tok::Number: case Tok::String: case Tok::LParen: case Tok::Not: case Tok::FileFunc:
    case Tok::BoolConst: case Tok::OneArgFunc: case Tok::TreeFunc2: case Tok::Element: case Tok::TwoArgFunc:
    case Tok::Nil: case Tok::AddOp:
        break;
    default:
        syntaxError(Err::ExpressionError);
    }
    if (scanner_.token() == Tok::AddOp) accept(Tok::AddOp, Err::None);
    term(type);
    while (scanner_.token() == Tok::AddOp) {
        accept(Tok::AddOp, Err::None);
        std::string other;
        term(other);
    }
}

// term -> factor { ( "*" | "/" | ET ) factor }
void Translator::term(std::string& type) {
    factor(type);
    while (scanner_.token() == Tok::MulOp) {
        accept(Tok::MulOp, Err::None);
        std::string other;
        factor(other);
    }
}

// factor -> number | string | VRAI | FAUX | NIL | "(" expression ")" | NON factor | standard | identifier [ "(" expression { "," expression } ")" ]
void Translator::factor(std::string& type) {
    switch (scanner_.token()) {
    case Tok::Number:
        accept(Tok::Number, Err::None);
        resolveByConstant(scanner_.previousText());
        type = "I";
        return;
    case Tok::String:
        // A string constant resolves the pending calls as a number does, so
        // that LONGCHAINE('abc') calls the library's routine.
        accept(Tok::String, Err::None);
        resolveByConstant(scanner_.previousText());
        type = "S";
        return;
    case Tok::LParen: {
        accept(Tok::LParen, Err::None);
        expression(type);
        accept(Tok::RParen, Err::RParenExpected);
        return;
    }
    case Tok::Not: {
        const NestingGuard level(*this);
        accept(Tok::Not, Err::None);
        factor(type);
        return;
    }
    case Tok::BoolConst:
        accept(Tok::BoolConst, Err::None);
        type = "B";
        return;
    case Tok::Nil:
        accept(Tok::Nil, Err::None);
        type = "nil";
        return;
    case Tok::OneArgFunc: case Tok::TreeFunc2: case Tok::Element: case Tok::TwoArgFunc:
    case Tok::Structure: case Tok::FileFunc:
        standardCall(type);
        return;
    default:
        break;
    }

    // An identifier: a variable, or a call of a function module.
    accept(Tok::Identifier, Err::None);
    const std::string name = scanner_.previousText();
    type = descriptor::valueType(symbols_.descriptorOf(name));
    if (!unit_.pendingCalls.empty()) resolveByIdentifier(name);

    if (scanner_.token() != Tok::LParen) return;
    accept(Tok::LParen, Err::None);
    std::vector<std::string> argTypes(1); // entry k: the type of argument k
    do {
        if (argTypes.size() > 1) accept(Tok::Comma, Err::None);
        std::string argType;
        expression(argType);
        argTypes.push_back(argType);
    } while (scanner_.token() == Tok::Comma);
    accept(Tok::RParen, Err::RParenExpected);
    for (size_t k = 1; k < argTypes.size() && k <= static_cast<size_t>(kMaxArgs); ++k)
        unit_.argTypes[k] = argTypes[k];
    // A call of a function module: its arguments may need temporaries.
    if (!endsWith(scanner_.outLine(), ")")) return;
    const size_t open = openingParen(scanner_.outLine(), scanner_.outLine().size() - 1);
    if (open > 0) passArgumentsByTemporaries(open - 1, argTypes, name);
}

// standard -> fn1 "(" expression ")" | fn2 "(" expression "," expression ")" | ( STRUCT | ENTETE ) "(" expression "," number ")" | ELEMENT "(" expression "[" expression { "," expression } "]" ")" | ( FINFICH | ALLOC_BLOC ) "(" identifier ")"
void Translator::standardCall(std::string& type) {
    const Tok code = scanner_.token();
    accept(code, Err::None);
    const std::string name = scanner_.previousText();

    if (code == Tok::Structure) syntaxError(Err::None); // no expression starts with STRUCTURE

    if (code == Tok::FileFunc) {
        accept(Tok::LParen, Err::LParenExpected);
        accept(Tok::Identifier, Err::IdentifierExpected);
        const std::string variable = removeChars(scanner_.previousText(), " ");
        accept(Tok::RParen, Err::RParenExpected);
        if (!symbols_.descriptorOf(variable).empty()) {
            // The call just read is the last one of its name in the line.
            const size_t at = lastPos(name, scanner_.outLine());
            if (at != 0)
                insertAt("_" + variableKey(variable), scanner_.outLine(), static_cast<long>(at + name.size()));
        }
        type = name == "FINFICH" ? "B" : "I";
        return;
    }

    if (name != "ENTETE") unit_.pendingCalls = unit_.pendingCalls.empty() ? name : name + "+" + unit_.pendingCalls;
    accept(Tok::LParen, Err::LParenExpected);
    std::string first;
    expression(first);

    if (code == Tok::OneArgFunc) {
        accept(Tok::RParen, Err::RParenExpected);
        if (name == "FILEVIDE" || name == "PILEVIDE") type = "B";
        else if (name == "ALEACHAINE") type = "S";
        else if (name == "INFO" || name == "VALEUR") type = descriptor::elementOrSelf(first);
        else if (name == "FG" || name == "FD" || name == "PERE" || name == "SUIVANT" ||
                 name == "PRECEDENT") type = first;
        else type = "I"; // ALEANOMBRE, DEGRE, LONGCHAINE
        return;
    }

    if (code == Tok::TreeFunc2) {
        accept(Tok::Comma, Err::CommaExpected);
        std::string second;
        expression(second);
        accept(Tok::RParen, Err::RParenExpected);
        type = name == "INFOR" ? descriptor::elementOrSelf(first) : first;
        return;
    }

    if (code == Tok::Element) {
        accept(Tok::LBracket, Err::LBracketExpected);
        std::string index;
        expression(index);
        while (scanner_.token() == Tok::Comma) {
            accept(Tok::Comma, Err::None);
            expression(index);
        }
        accept(Tok::RBracket, Err::RBracketExpected);
        accept(Tok::RParen, Err::RParenExpected);
        rewriteElement(scanner_.outLine());
        if (startsWith(first, "*")) {
            const std::string record = descriptor::fileElement(symbols_.descriptorOf(first.substr(1)));
            type = record.empty() ? std::string() : record.substr(record.size() - 1);
        } else {
            type = descriptor::elementOrSelf(first);
        }
        return;
    }

    // Code 34: two arguments.
    std::string file;
    if (name == "ENTETE") {
        const size_t open = lastPos("(", scanner_.outLine());
        file = open == 0 ? std::string() : removeChars(scanner_.outLine().substr(open), " ");
    }
    accept(Tok::Comma, Err::CommaExpected);
    if (name == "STRUCT" || name == "ENTETE") {
        // The field number is a constant: it becomes part of the routine name.
        if (scanner_.token() != Tok::Number) syntaxError(Err::ExpressionError);
        accept(Tok::Number, Err::None);
        const std::string number = scanner_.previousText();
        accept(Tok::RParen, Err::RParenExpected);
        if (name == "STRUCT") rewriteStruct(scanner_.outLine());
        else rewriteHeader(number, file);
        type = fieldDescriptor(first, toNumber(number));
        return;
    }
    std::string second;
    expression(second);
    accept(Tok::RParen, Err::RParenExpected);
    type = name == "CARACT" ? "S" : "I";
}

} // namespace translator
