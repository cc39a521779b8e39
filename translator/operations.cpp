// Machine and file operations, and the creation statements.
//
// Each operation becomes a call of the library routine made for the type of
// its first argument: either the pending-call resolution of the expression
// translator names it (a "pushed" operation), or the name is completed here
// with the variable key of the first argument (a "keyed" operation). The
// creation statements fill a temporary array or record from the W value
// list, then call the creation routine, which the declarations assembly
// generates from the recorded request.
#include "translator.h"

#include <cctype>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace translator {

namespace {

// The place (0-based) where the text just appended to the output line starts.
size_t endPlace(const std::string& line, const std::string& text) {
    return line.size() >= text.size() ? line.size() - text.size() : 0;
}

// The text stands at the place (0-based) in line.
bool textAt(const std::string& line, size_t at, const std::string& text) {
    return at <= line.size() && line.compare(at, text.size(), text) == 0 && at + text.size() <= line.size();
}

bool isDigits(const std::string& s) {
    if (s.empty()) return false;
    for (const char c : s)
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    return true;
}

// Puts an operation in front of the calls whose argument is being parsed.
} // namespace

void Translator::push(const std::string& name) {
    unit_.pendingCalls = unit_.pendingCalls.empty() ? name : name + "+" + unit_.pendingCalls;
}

namespace {

// Keyed naming: the operation's name (at nameAt) gets "_" + the variable key
// of the first argument, the text after the "(" (at open).
} // namespace

void Translator::keyName(const std::string& name, size_t nameAt, size_t open) {
    std::string& line = scanner_.outLine();
    if (open >= line.size() || line[open] != '(') {
        const size_t at = pos("(", line);
        if (at == 0) return;
        open = at - 1;
    }
    const std::string variable = removeChars(line.substr(open + 1), " ");
    const std::string keyed = name + "_" + variableKey(variable);
    if (textAt(line, nameAt, name) && nameAt < open)
        line.replace(nameAt, name.size(), keyed);
    else
        replaceFirst(line, name, keyed);
}

namespace {

// Accepts the "(" of an operation. Gives the place of the "(" in the output line.
} // namespace

size_t Translator::openArguments() {
    const size_t open = scanner_.outLine().size() + 1;
    if (scanner_.token() != Tok::LParen) syntaxError(Err::LParenExpected);
    accept(Tok::LParen, Err::LParenExpected);
    return open;
}

namespace {

} // namespace

// operation -> op1 "(" expression ")" | op2 "(" expression "," expression ")" | op3 "(" expression "," expression "," expression ")"
void Translator::machineOperation() {
    const Tok code = scanner_.token();
    accept(code, Err::None);
    const std::string name = scanner_.previousText();
    const size_t nameAt = endPlace(scanner_.outLine(), name);
    const bool keyed =
        name == "FERMER" || name == "AFF_ENTETE" || name == "ECRIREDIR" || name == "LIREDIR";
    if (!keyed) push(name);
    const size_t open = openArguments();
    std::string type;
    expression(type);
    if (keyed) keyName(name, nameAt, open);
    const int arguments = code == Tok::OneArgOp ? 1 : code == Tok::TwoArgOp ? 2 : 3;
    size_t p1 = 0, p2 = 0; // lengths of scanner_.outLine() right after each ","
    if (arguments >= 2) {
        accept(Tok::Comma, Err::CommaExpected);
        p1 = scanner_.outLine().size();
        expression(type);
    }
    if (arguments == 3) {
        accept(Tok::Comma, Err::CommaExpected);
        p2 = scanner_.outLine().size();
        expression(type);
    }
    accept(Tok::RParen, Err::RParenExpected);
    if ((name == "AFF_STRUCT" || name == "AFF_ENTETE") && p1 > 0 && p2 > p1 + 3 &&
        copyFrom(scanner_.outLine(), static_cast<long>(p1), 1) == "," && copyFrom(scanner_.outLine(), static_cast<long>(p2), 1) == ",") {
        // The field number, the middle argument, goes into the routine's name.
        const std::string number =
            copyFrom(scanner_.outLine(), static_cast<long>(p1) + 2, static_cast<long>(p2 - p1) - 3);
        if (!isDigits(number))
            semanticError("Le numéro de champ de " + name + " doit être une constante entière");
        deleteFrom(scanner_.outLine(), static_cast<long>(p1), static_cast<long>(number.size()) + 2);
        replaceAll(scanner_.outLine(), name + "_", name + number + "_");
    }
}

// affelement -> AFF_ELEMENT "(" expression "[" expression { "," expression } "]" "," expression ")"
void Translator::elementAssignment() {
    accept(Tok::AffElement, Err::None);
    const std::string name = scanner_.previousText();
    size_t nameAt = endPlace(scanner_.outLine(), name);
    push(name);
    openArguments();
    std::string type;
    expression(type);
    if (scanner_.token() != Tok::LBracket) syntaxError(Err::LBracketExpected);
    accept(Tok::LBracket, Err::LBracketExpected);
    const size_t openBracket = scanner_.outLine().size(); // 1-based
    expression(type);
    while (scanner_.token() == Tok::Comma) {
        accept(Tok::Comma, Err::None);
        expression(type);
    }
    accept(Tok::RBracket, Err::RBracketExpected);
    const size_t closeBracket = scanner_.outLine().size(); // 1-based
    accept(Tok::Comma, Err::CommaExpected);
    expression(type);
    accept(Tok::RParen, Err::RParenExpected);

    // The indices become arguments: "T [ I ]" gives "T , I  ".
    size_t close = closeBracket, open = openBracket;
    if (copyFrom(scanner_.outLine(), static_cast<long>(close), 1) != "]" ||
        copyFrom(scanner_.outLine(), static_cast<long>(open), 1) != "[") {
        close = lastPos("]", scanner_.outLine());
        open = close > 0 ? lastPos("[", scanner_.outLine().substr(0, close - 1)) : 0;
    }
    if (close == 0 || open == 0) return;
    scanner_.outLine()[close - 1] = ' ';
    scanner_.outLine()[open - 1] = ',';

    // The key the pending calls gave, between the name and the next "(".
    if (!textAt(scanner_.outLine(), nameAt, name)) {
        const size_t at = pos(name, scanner_.outLine());
        if (at == 0) return;
        nameAt = at - 1;
    }
    const long keyAt = static_cast<long>(nameAt + name.size()) + 1; // 1-based
    const size_t paren = posFrom("(", scanner_.outLine(), static_cast<size_t>(keyAt));
    if (paren == 0) return;
    const std::string key = copyFrom(scanner_.outLine(), keyAt, static_cast<long>(paren) - keyAt);
    const std::string rest = copyFrom(scanner_.outLine(), static_cast<long>(paren), static_cast<long>(scanner_.outLine().size()));
    std::string newKey;
    if (startsWith(rest, "(STRUCT")) {
        // An array field of a structure: the routine is the one of that field.
        const size_t underscore = posFrom("_", rest, 8);
        const long field = underscore > 8 ? toNumber(copyFrom(rest, 8, static_cast<long>(underscore) - 8), 0) : 0;
        newKey = descriptor::keyComponent(copyFrom(key, 3, static_cast<long>(key.size())), field);
    } else {
        long skip = 0;
        if (startsWith(rest, "(VALEUR")) skip = 9;
        else if (startsWith(rest, "(INFOR")) skip = 9;
        else if (startsWith(rest, "(INFO")) skip = 7;
        if (skip == 0) return;
        const size_t next = posFrom("(", rest, static_cast<size_t>(skip) + 1);
        if (next == 0) return;
        newKey = copyFrom(rest, skip + 1, static_cast<long>(next) - skip - 1);
    }
    if (newKey.empty()) return;
    deleteFrom(scanner_.outLine(), keyAt, static_cast<long>(key.size()));
    scanner_.outLine().insert(nameAt + name.size(), "_" + newKey);
}

// The lines that fill a creation call's temporaries, and what they need.
struct Translator::CreationValues {
    std::vector<std::string> lines;     // the assignments, without their indentation
    std::vector<Symbol> temporaries;    // the arrays of structure fields
    bool nested = false;                // a value is itself a list
    long count = 0;                     // the number of values: elements or fields
};

// The assignments that put the values of a creation list into the
// temporaries the creation routine receives: T_v (the array of values) or
// S_v (the structure), a nested list going through S_v for each element of
// T_v, or through an array T<m>..._v for an array field of a structure.
void Translator::assignCreationValues(const std::string& list, const std::string& v,
                                      const std::string& d, bool isStruct, CreationValues& out) {
    const std::vector<std::string> fields = descriptor::structureFields(d);
    std::vector<std::string>& lines = out.lines;
    long& k = out.count;
    long m = 0;
    for (const auto& [start, length] : splitTopLevel(list)) {
        const std::string value = trim(list.substr(start, length));
        ++m;
        if (startsWith(value, "[")) {
            out.nested = true;
            const size_t end = lastPos("]", value);
            const std::string inner = copyFrom(value, 2, end > 1 ? static_cast<long>(end) - 2 : 0);
            std::vector<std::string> elements;
            for (const auto& [s, n] : splitTopLevel(inner)) elements.push_back(compactBlanks(inner.substr(s, n)));
            if (isStruct) {
                const std::string f = m <= static_cast<long>(fields.size()) ? fields[m - 1] : std::string();
                const std::string fk = descriptor::fieldKey(f);
                const std::string array = "T" + std::to_string(m) + fk + "_" + v;
                for (size_t j = 1; j <= elements.size(); ++j)
                    lines.push_back(array + " [ " + std::to_string(j) + " ] := " + elements[j - 1] + " ; ");
                ++k;
                lines.push_back("S_" + v + ".Champ" + std::to_string(k) + "^ := " + array + " ;");
                out.temporaries.push_back({array, "/" + f});
            } else {
                for (size_t j = 1; j <= elements.size(); ++j)
                    lines.push_back("S_" + v + ".Champ" + std::to_string(j) + " := " + elements[j - 1] + " ;");
                ++k;
                lines.push_back("T_" + v + " [ " + std::to_string(k) + " ]^ := " + "S_" + v + " ; ");
            }
        } else {
            ++k;
            const std::string compact = compactBlanks(value);
            if (isStruct)
                lines.push_back("S_" + v + ".Champ" + std::to_string(k) + " := " + compact + " ;");
            else
                lines.push_back("T_" + v + " [ " + std::to_string(k) + " ] := " + compact + " ; ");
        }
    }

}

// creation -> creator "(" identifier "," "[" value { "," value } "]" ")"
// value -> expression | "[" expression { "," expression } "]"
void Translator::creationStatement() {
    const std::string prefix = scanner_.outLine();
    accept(Tok::Creation, Err::None);
    const std::string name = scanner_.previousText();
    if (scanner_.token() != Tok::LParen) syntaxError(Err::LParenExpected);
    accept(Tok::LParen, Err::LParenExpected);
    accept(Tok::Identifier, Err::IdentifierExpected);
    const std::string v = scanner_.previousText();
    accept(Tok::Comma, Err::CommaExpected);
    if (scanner_.token() != Tok::LBracket) syntaxError(Err::LBracketExpected);
    accept(Tok::LBracket, Err::LBracketExpected);
    size_t listOpen = scanner_.outLine().size(); // 1-based place of the "["
    std::string type;
    for (;;) {
        if (scanner_.token() == Tok::LBracket) {
            accept(Tok::LBracket, Err::LBracketExpected);
            expression(type);
            while (scanner_.token() == Tok::Comma) {
                accept(Tok::Comma, Err::CommaExpected);
                expression(type);
            }
            accept(Tok::RBracket, Err::RBracketExpected);
        } else {
            expression(type);
        }
        if (scanner_.token() != Tok::Comma) break;
        accept(Tok::Comma, Err::CommaExpected);
    }
    accept(Tok::RBracket, Err::RBracketExpected);
    size_t listClose = scanner_.outLine().size(); // 1-based place of the "]"
    accept(Tok::RParen, Err::RParenExpected);

    if (copyFrom(scanner_.outLine(), static_cast<long>(listOpen), 1) != "[" ||
        copyFrom(scanner_.outLine(), static_cast<long>(listClose), 1) != "]") {
        listOpen = pos("[", scanner_.outLine());
        listClose = lastPos("]", scanner_.outLine());
        if (listOpen == 0 || listClose <= listOpen) return; // flushed: leave the line
    }
    const std::string list =
        copyFrom(scanner_.outLine(), static_cast<long>(listOpen) + 1, static_cast<long>(listClose - listOpen) - 1);

    std::string d = symbols_.descriptorOf(v);
    if (startsWith(d, "*")) d = bufferElementDescriptor(d);
    const bool isStruct = name == "INIT_STRUCT";
    const std::string blanks = indentation(scanner_.indentLevel() + 1);
    CreationValues values;
    assignCreationValues(list, v, d, isStruct, values);
    const std::vector<std::string>& lines = values.lines;
    const std::vector<Symbol>& temporaries = values.temporaries;
    const bool nested = values.nested;
    const long k = values.count;

    // A comment that stood in front of the statement is kept.
    if (!trim(prefix).empty() && contains(scanner_.outLine(), prefix)) scanner_.writeLine(prefix);
    for (const std::string& line : lines) scanner_.writeLine(blanks + line);
    if (isStruct) allocateStructure(v, d);

    std::string call = name + "_" + descriptor::typeKey(d) + " ( " + v + " , " + (isStruct ? "S_" : "T_") + v +
                       " , " + std::to_string(k) + " ) ";
    unit_.initRequests += "[" + call + "]";
    if (isStruct) {
        const size_t close = pos(")", call);
        const size_t comma = close > 0 ? lastPos(",", call.substr(0, close - 1)) : 0;
        if (comma > 0) deleteFrom(call, static_cast<long>(comma), static_cast<long>(close - comma));
    }
    scanner_.outLine() = blanks + call;

    for (const Symbol& s : temporaries)
        if (symbols_.lookupLocal(s.name) == 0) symbols_.add(s.name, s.descriptor);
    const std::string element = descriptor::element(d);
    if (!isStruct && symbols_.lookupLocal("T_" + v) == 0)
        symbols_.add("T_" + v, "/V(" + std::to_string(k) + ")+" + element);
    if (isStruct && symbols_.lookupLocal("S_" + v) == 0) symbols_.add("S_" + v, "/" + d);
    if (!isStruct && nested) {
        if (symbols_.lookupLocal("S_" + v) == 0) symbols_.add("S_" + v, "/" + element);
        unit_.controlVarNeeded = true;
    }
}

// open -> OUVRIR "(" expression "," expression "," expression ")"
void Translator::openStatement() {
    accept(Tok::Ouvrir, Err::None);
    const std::string name = scanner_.previousText();
    const size_t nameAt = endPlace(scanner_.outLine(), name);
    const size_t open = openArguments();
    std::string type;
    expression(type);
    keyName(name, nameAt, open);
    accept(Tok::Comma, Err::CommaExpected);
    expression(type);
    accept(Tok::Comma, Err::CommaExpected);
    expression(type);
    accept(Tok::RParen, Err::RParenExpected);
}

// seqfile -> ( LIRESEQ | ECRIRESEQ | RAJOUTER ) "(" identifier "," identifier ")"
void Translator::sequentialFileStatement() {
    accept(Tok::SeqFileOp, Err::None);
    const std::string name = scanner_.previousText();
    const size_t nameAt = endPlace(scanner_.outLine(), name);
    const size_t open = scanner_.outLine().size() + 1;
    if (scanner_.token() != Tok::LParen) syntaxError(Err::LParenExpected);
    accept(Tok::LParen, Err::LParenExpected);
    accept(Tok::Identifier, Err::IdentifierExpected);
    keyName(name, nameAt, open);
    accept(Tok::Comma, Err::CommaExpected);
    accept(Tok::Identifier, Err::IdentifierExpected);
    accept(Tok::RParen, Err::RParenExpected);
}

} // namespace translator
