// Expressions: parsing with their type descriptors, and the rewriting of the
// Pascal text the scanner has already copied into OutLine (type-specialised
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

namespace lw {

namespace {

// Routines taken from the library as they are: no type key in their names.
bool IsStandardRoutine(const std::string& f) {
    return f == "LONGCHAINE" || f == "ALEACHAINE" || f == "ALEANOMBRE" || f == "CARACT" ||
           f == "MAX" || f == "MIN" || f == "MOD_W" || f == "EXP";
}

// Functions that yield an element of their operand.
bool YieldsElement(const std::string& f) {
    return f == "VALEUR" || f == "INFO" || f == "INFOR" || f == "ELEMENT" || f == "STRUCT";
}

// The text after the first "+" (the whole text when there is none).
std::string AfterFirstPlus(const std::string& s) {
    const size_t plus = s.find('+');
    return plus == std::string::npos ? s : s.substr(plus + 1);
}

// Position (1-based) of the "(" that opens the group closed at the end of s,
// scanning backwards from position from; text in quotes is skipped. 0 when
// there is none.
size_t OpeningParen(const std::string& s, size_t from) {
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

// The descriptor of field number of a field list "(f1,f2,...)"; "" when there
// is no such field.
std::string FieldOf(const std::string& fields, long number) {
    if (fields.size() < 2 || number < 1) return {};
    const std::vector<std::string> parts = descriptor::Split(fields.substr(1, fields.size() - 2), ',');
    if (static_cast<size_t>(number) > parts.size()) return {};
    return parts[static_cast<size_t>(number) - 1];
}


// The descriptor of field number of the operand of STRUCT or ENTETE: a
// structure, a file buffer (its record) or a file (its header).
std::string FieldDescriptor(const Translator& t, const std::string& operand, long number) {
    std::string fields = operand;
    if (StartsWith(fields, "*")) {
        fields = descriptor::FileElement(t.DescriptorOf(fields.substr(1)));
        if (!StartsWith(fields, "(")) fields = "(" + fields + ")";
    } else if (StartsWith(fields, "Y")) {
        fields = descriptor::FileHeader(fields);
    }
    // A dynamic structure carries its mark after the closing bracket.
    if (EndsWith(fields, ")D")) fields.pop_back();
    return FieldOf(fields, number);
}

// Resolution of the pending machine and standard calls by a constant: the
// calls keep their names, the standard ones are recorded as used.
void ResolveByConstant(Translator& t, const std::string& constant) {
    if (t.PendingCalls.empty()) return;
    std::string search = constant, call = constant;
    for (const std::string& f : descriptor::Split(t.PendingCalls, '+')) {
        if (f.empty()) continue;
        search = f + " ( " + search;
        call = f + "(" + call;
        if (!InList(t.UsedRoutines, f)) AddToList(t.UsedRoutines, f);
    }
    ReplaceFirst(t.OutLine, search, call);
    t.PendingCalls.clear();
}

// Resolution of the pending calls by the identifier name: each machine
// function gets the routine specialised for the operand's type (VALEUR ( P
// becomes VALEUR_LI(P for a list of integers); the standard routines keep
// their names and are recorded as used.
void ResolveByIdentifier(Translator& t, const std::string& name) {
    std::string d = descriptor::ValueType(t.DescriptorOf(name));
    t.TypeDescriptor = d;
    if (StartsWith(d, "*")) d = descriptor::FileElement(t.DescriptorOf(d.substr(1)));
    if (d.empty()) {
        // Nothing is known of the operand: the calls stay as written.
        t.TypeDescriptor.clear();
        t.PendingCalls.clear();
        return;
    }
    if (StartsWith(d, "(")) {
        ReplaceAll(d, "+", "-");
        ReplaceAll(d, "T(", "V(");
    }
    long plusCount = static_cast<long>(std::count(d.begin(), d.end(), '+'));

    // The final element: a scalar letter, or the key of a structure.
    std::string element;
    if (EndsWith(d, ")") || EndsWith(d, "D")) {
        std::string group = d;
        const bool dynamic = EndsWith(group, "D");
        if (dynamic) group.pop_back();
        const size_t open = group.size() >= 2 ? OpeningParen(group, group.size() - 1) : 0;
        group = RemoveChars(group.substr(open == 0 ? 0 : open - 1), "(),-");
        element = (dynamic ? "U" : "T") + group;
    } else {
        element = d.substr(d.size() - 1);
    }

    std::string search = name, call = name;
    for (const std::string& f : descriptor::Split(t.PendingCalls, '+')) {
        if (f.empty()) continue;
        search = f + " ( " + search;
        std::string key;
        const std::vector<std::string> components = descriptor::Split(d, '+');
        for (long i = 0; i < plusCount && i < static_cast<long>(components.size()); ++i)
            key += descriptor::ComponentKey(components[static_cast<size_t>(i)]);
        if (YieldsElement(f)) --plusCount;
        if (IsStandardRoutine(f)) {
            call = f + "(" + call;
            if (!InList(t.UsedRoutines, f)) AddToList(t.UsedRoutines, f);
        } else {
            call = f + "_" + key + element + "(" + call;
        }
        if (YieldsElement(f)) d = AfterFirstPlus(d);
    }

    const size_t at = LastPos(search, t.OutLine);
    if (at != 0) {
        Delete(t.OutLine, static_cast<long>(at), static_cast<long>(search.size()));
        Insert(call, t.OutLine, static_cast<long>(at));
    }
    t.TypeDescriptor.clear();
    t.PendingCalls.clear();
}

// The component number field of the field keys of a structure (IV5C: I,
// then V5C): a scalar letter, or a letter, its digits and one more character.
std::string FieldComponent(const std::string& keys, long field) {
    size_t i = 0;
    for (long n = 1; i < keys.size(); ++n) {
        const size_t begin = i++;
        if (std::string("BCIS").find(keys[begin]) == std::string::npos) {
            while (i < keys.size() && std::isdigit(static_cast<unsigned char>(keys[i]))) ++i;
            if (i < keys.size()) ++i;
        }
        if (n == field) return keys.substr(begin, i - begin);
    }
    return {};
}

// After ELEMENT's ")": the index brackets become arguments, and an element
// of a structure field or of a machine's value takes the key of that element.
void RewriteElement(std::string& outLine) {
    const size_t close = LastPos("]", outLine);
    if (close == 0) return;
    const size_t open = LastPos("[", outLine.substr(0, close - 1));
    if (open == 0) return;
    outLine[close - 1] = ' ';
    outLine[open - 1] = ',';

    const size_t element = LastPos("ELEMENT", outLine);
    if (element == 0) return;
    const size_t keyStart = element + 7; // the attached key, up to the "("
    const size_t paren = PosFrom("(", outLine, keyStart);
    if (paren == 0) return;
    std::string line = outLine;
    const std::string s = Copy(line, static_cast<long>(keyStart),
                               static_cast<long>(paren - keyStart));
    Delete(line, static_cast<long>(keyStart), static_cast<long>(s.size()));
    // line now holds "ELEMENT(" at element.

    if (StartsWith(line.substr(keyStart - 1), "(STRUCT")) {
        const size_t numberStart = keyStart + 7; // after "(STRUCT"
        const size_t underscore = PosFrom("_", line, numberStart);
        if (underscore == 0) return;
        const long field = ToNumber(Copy(line, static_cast<long>(numberStart),
                                         static_cast<long>(underscore - numberStart)));
        const std::string component = FieldComponent(Copy(s, 3, static_cast<long>(s.size())), field);
        if (component.empty()) return;
        Insert("_" + component, line, static_cast<long>(keyStart));
        outLine = line;
        return;
    }

    for (const std::string machine : {"VALEUR", "INFOR", "INFO"}) {
        if (!StartsWith(line.substr(keyStart - 1), "(" + machine + "_")) continue;
        // The element's key follows the machine's letter (and an m-ary
        // tree's order).
        size_t from = keyStart + 1 + machine.size() + 1; // the machine letter
        if (from > line.size()) return;
        const bool arm = line[from - 1] == 'M';
        ++from;
        while (arm && from <= line.size() && std::isdigit(static_cast<unsigned char>(line[from - 1])))
            ++from;
        const size_t next = PosFrom("(", line, from);
        if (next == 0) return;
        Insert("_" + Copy(line, static_cast<long>(from), static_cast<long>(next - from)), line,
               static_cast<long>(keyStart));
        outLine = line;
        return;
    }
}

// After STRUCT's ")": STRUCT_TIS(S , 2 ) becomes STRUCT2_TIS(S  ).
void RewriteStruct(std::string& outLine) {
    const size_t marker = LastPos(",", outLine);
    const size_t close = LastPos(" )", outLine);
    const size_t name = LastPos("STRUCT", outLine);
    if (marker == 0 || name == 0 || name > marker || close < marker + 3) return;
    const std::string number = Copy(outLine, static_cast<long>(marker) + 2,
                                    static_cast<long>(close - marker - 2));
    // The marker, the blank after it and the number go; the number joins the name.
    Delete(outLine, static_cast<long>(marker), static_cast<long>(2 + number.size()));
    Insert(number, outLine, static_cast<long>(name) + 6);
}

// After ENTETE's ")": ENTETE ( F , 1 ) becomes ENTETE1_<file key> ( F ).
void RewriteHeader(Translator& t, const std::string& number, const std::string& file) {
    const size_t comma = LastPos(",", t.OutLine);
    const size_t close = LastPos(")", t.OutLine);
    const size_t name = LastPos("ENTETE", t.OutLine);
    if (comma == 0 || name == 0 || name > comma || close < comma) return;
    if (file.empty() || t.DescriptorOf(file).empty()) return;
    const std::string key = t.VariableKey(file);
    Delete(t.OutLine, static_cast<long>(comma), static_cast<long>(close - comma));
    Insert(number + "_" + key, t.OutLine, static_cast<long>(name) + 6);
}

} // namespace

// -------------------------------------------------------------------------
// Grammar
// -------------------------------------------------------------------------

// expression -> simple [ comparison simple ]
void Translator::Expression(std::string& type) {
    const NestingGuard level(*this);
    SimpleExpression(type);
    if (TokenCode == Tok::Comparison) {
        Accept(Tok::Comparison, Err::None);
        std::string second;
        SimpleExpression(second);
        type = "B"; // a comparison is a boolean, whatever it compares
    }
}

// simple -> [ "+" | "-" ] term { ( "+" | "-" | OU ) term }
void Translator::SimpleExpression(std::string& type) {
    switch (TokenCode) {
    case Tok::Identifier: case Tok::Number: case Tok::String: case Tok::LParen: case Tok::Not: case Tok::FileFunc:
    case Tok::BoolConst: case Tok::OneArgFunc: case Tok::TreeFunc2: case Tok::Element: case Tok::TwoArgFunc:
    case Tok::Nil: case Tok::AddOp:
        break;
    default:
        SyntaxError(Err::ExpressionError);
    }
    if (TokenCode == Tok::AddOp) Accept(Tok::AddOp, Err::None);
    Term(type);
    while (TokenCode == Tok::AddOp) {
        Accept(Tok::AddOp, Err::None);
        std::string other;
        Term(other);
    }
}

// term -> factor { ( "*" | "/" | ET ) factor }
void Translator::Term(std::string& type) {
    Factor(type);
    while (TokenCode == Tok::MulOp) {
        Accept(Tok::MulOp, Err::None);
        std::string other;
        Factor(other);
    }
}

// factor -> number | string | VRAI | FAUX | NIL | "(" expression ")" | NON factor | standard | identifier [ "(" expression { "," expression } ")" ]
void Translator::Factor(std::string& type) {
    switch (TokenCode) {
    case Tok::Number:
        Accept(Tok::Number, Err::None);
        ResolveByConstant(*this, PrevTokenText);
        type = "I";
        return;
    case Tok::String:
        // A string constant resolves the pending calls as a number does, so
        // that LONGCHAINE('abc') calls the library's routine.
        Accept(Tok::String, Err::None);
        ResolveByConstant(*this, PrevTokenText);
        type = "S";
        return;
    case Tok::LParen: {
        Accept(Tok::LParen, Err::None);
        Expression(type);
        Accept(Tok::RParen, Err::RParenExpected);
        return;
    }
    case Tok::Not: {
        const NestingGuard level(*this);
        Accept(Tok::Not, Err::None);
        Factor(type);
        return;
    }
    case Tok::BoolConst:
        Accept(Tok::BoolConst, Err::None);
        type = "B";
        return;
    case Tok::Nil:
        Accept(Tok::Nil, Err::None);
        type = "nil";
        return;
    case Tok::OneArgFunc: case Tok::TreeFunc2: case Tok::Element: case Tok::TwoArgFunc:
    case Tok::Structure: case Tok::FileFunc:
        StandardCall(type);
        return;
    default:
        break;
    }

    // An identifier: a variable, or a call of a function module.
    Accept(Tok::Identifier, Err::None);
    const std::string name = PrevTokenText;
    type = descriptor::ValueType(DescriptorOf(name));
    if (!PendingCalls.empty()) ResolveByIdentifier(*this, name);

    if (TokenCode != Tok::LParen) return;
    Accept(Tok::LParen, Err::None);
    std::vector<std::string> argTypes(1); // entry k: the type of argument k
    do {
        if (argTypes.size() > 1) Accept(Tok::Comma, Err::None);
        std::string argType;
        Expression(argType);
        argTypes.push_back(argType);
    } while (TokenCode == Tok::Comma);
    Accept(Tok::RParen, Err::RParenExpected);
    for (size_t k = 1; k < argTypes.size() && k <= static_cast<size_t>(kMaxArgs); ++k)
        ArgTypes[k] = argTypes[k];
    // A call of a function module: its arguments may need temporaries.
    if (!EndsWith(OutLine, ")")) return;
    const size_t open = OpeningParen(OutLine, OutLine.size() - 1);
    if (open > 0) PassArgumentsByTemporaries(open - 1, argTypes, name);
}

// standard -> fn1 "(" expression ")" | fn2 "(" expression "," expression ")" | ( STRUCT | ENTETE ) "(" expression "," number ")" | ELEMENT "(" expression "[" expression { "," expression } "]" ")" | ( FINFICH | ALLOC_BLOC ) "(" identifier ")"
void Translator::StandardCall(std::string& type) {
    const Tok code = TokenCode;
    Accept(code, Err::None);
    const std::string name = PrevTokenText;

    if (code == Tok::Structure) SyntaxError(Err::None); // no expression starts with STRUCTURE

    if (code == Tok::FileFunc) {
        Accept(Tok::LParen, Err::LParenExpected);
        Accept(Tok::Identifier, Err::IdentifierExpected);
        const std::string variable = RemoveChars(PrevTokenText, " ");
        Accept(Tok::RParen, Err::RParenExpected);
        if (!DescriptorOf(variable).empty()) {
            // The call just read is the last one of its name in the line.
            const size_t at = LastPos(name, OutLine);
            if (at != 0)
                Insert("_" + VariableKey(variable), OutLine, static_cast<long>(at + name.size()));
        }
        type = name == "FINFICH" ? "B" : "I";
        return;
    }

    if (name != "ENTETE") PendingCalls = PendingCalls.empty() ? name : name + "+" + PendingCalls;
    Accept(Tok::LParen, Err::LParenExpected);
    std::string first;
    Expression(first);

    if (code == Tok::OneArgFunc) {
        Accept(Tok::RParen, Err::RParenExpected);
        if (name == "FILEVIDE" || name == "PILEVIDE") type = "B";
        else if (name == "ALEACHAINE") type = "S";
        else if (name == "INFO" || name == "VALEUR") type = AfterFirstPlus(first);
        else if (name == "FG" || name == "FD" || name == "PERE" || name == "SUIVANT" ||
                 name == "PRECEDENT") type = first;
        else type = "I"; // ALEANOMBRE, DEGRE, LONGCHAINE
        return;
    }

    if (code == Tok::TreeFunc2) {
        Accept(Tok::Comma, Err::CommaExpected);
        std::string second;
        Expression(second);
        Accept(Tok::RParen, Err::RParenExpected);
        type = name == "INFOR" ? AfterFirstPlus(first) : first;
        return;
    }

    if (code == Tok::Element) {
        Accept(Tok::LBracket, Err::LBracketExpected);
        std::string index;
        Expression(index);
        while (TokenCode == Tok::Comma) {
            Accept(Tok::Comma, Err::None);
            Expression(index);
        }
        Accept(Tok::RBracket, Err::RBracketExpected);
        Accept(Tok::RParen, Err::RParenExpected);
        RewriteElement(OutLine);
        if (StartsWith(first, "*")) {
            const std::string record = descriptor::FileElement(DescriptorOf(first.substr(1)));
            type = record.empty() ? std::string() : record.substr(record.size() - 1);
        } else {
            type = AfterFirstPlus(first);
        }
        return;
    }

    // Code 34: two arguments.
    std::string file;
    if (name == "ENTETE") {
        const size_t open = LastPos("(", OutLine);
        file = open == 0 ? std::string() : RemoveChars(OutLine.substr(open), " ");
    }
    Accept(Tok::Comma, Err::CommaExpected);
    if (name == "STRUCT" || name == "ENTETE") {
        // The field number is a constant: it becomes part of the routine name.
        if (TokenCode != Tok::Number) SyntaxError(Err::ExpressionError);
        Accept(Tok::Number, Err::None);
        const std::string number = PrevTokenText;
        Accept(Tok::RParen, Err::RParenExpected);
        if (name == "STRUCT") RewriteStruct(OutLine);
        else RewriteHeader(*this, number, file);
        type = FieldDescriptor(*this, first, ToNumber(number));
        return;
    }
    std::string second;
    Expression(second);
    Accept(Tok::RParen, Err::RParenExpected);
    type = name == "CARACT" ? "S" : "I";
}

} // namespace lw
