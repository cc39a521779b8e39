// LIRE and ECRIRE: typed input and output.
//
// Pascal reads and writes one value per READLN or WRITELN, so the scanned
// text of the statement is replaced by the equivalent sequence: loops over
// the bounds of a whole array, one line per field of a structure, and a
// string buffer for booleans, read as the words TRUE and FALSE in any case.
// The last generated line stays in the output line without ";", so that the ";" or
// the closing word that follows the statement completes it.
#include "translator.h"

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace translator {

namespace {

// One loop variable is spent on each dimension, so this is also the largest number of dimensions
// that wholeArray accepts.
constexpr int kMaxLoopVariables = 5;

using Lines = std::vector<GeneratedLine>;

// This text and the next already hold their own ";", which is why they are stored with the
// semicolon flag false.
const char* const kBufferRead = "READLN (_Xb); {Pour lire TRUE ou FALSE}";
const char* const kBufferUpcase = "For _Ixb:=1 to LENGTH(_Xb) do _Xb[_Ixb]:= Upcase(_Xb[_Ixb]);";
// The tail of an assignment, placed straight after its target: for a variable Ok the line becomes
// "Ok :=  (_Xb = 'TRUE')". Any word other than TRUE therefore stores FALSE.
const char* const kBufferTest = " :=  (_Xb = 'TRUE')";

// Writes every line but the last (with its ";" when it has one); the last
// becomes the output line. A comment that stood in front of the statement is kept.
} // namespace

// Shared last step of readStatement and writeStatement. The semicolon flag of the last line is
// ignored, because whatever follows the statement in the source closes it.
void Translator::emitLines(const std::string& prefix, const Lines& lines) {
    // With nothing generated, the output line keeps the scanned text.
    if (lines.empty()) return;
    // The prefix is written only while the output line still holds it. Once that line has been
    // flushed during scanning, the prefix is already out and would appear twice.
    if (!trim(prefix).empty() && contains(scanner_.outLine(), prefix)) scanner_.writeLine(prefix);
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        scanner_.writeLine(lines[i].text + (lines[i].semicolon ? ";" : ""));
    // This overwrites the scanned statement, prefix included, so the prefix has to be written
    // before this point.
    scanner_.outLine() = lines.back().text;
}

namespace {

// The loops over the bounds of a whole array, one loop variable per
// dimension, and the line that reads or writes one element.
} // namespace

// Appends to the caller's list one "For" header per dimension, then the statement for a single
// element. The descriptor supplies the bounds and, by its last letter, tells whether the elements
// are booleans.
void Translator::wholeArray(const std::string& d, Lines& lines, const std::string& variable,
                bool reading) {
    // The added "," ends the last bound like the others, so one loop can cut them all: "3,4,"
    // yields "3", then "4", then stops on the empty string. Positions from pos count from 1, and 0
    // means not found.
    std::string bounds = descriptor::bounds(d) + ",";
    std::vector<std::string> each;
    for (size_t at = pos(",", bounds); at > 0; at = pos(",", bounds)) {
        each.push_back(copyFrom(bounds, 1, static_cast<long>(at) - 1));
        deleteFrom(bounds, 1, static_cast<long>(at));
    }
    // The limit is checked before any loop variable is registered or any line is added.
    if (each.size() > static_cast<size_t>(kMaxLoopVariables))
        semanticError("Tableau de plus de 5 dimensions : lecture ou écriture impossible");
    std::string indices;
    int level = scanner_.indentLevel();
    for (const std::string& bound : each) {
        // The count runs on through the unit, so two arrays handled in the same unit get different
        // loop variables, such as _Izw1 and _Izw2 for the first and _Izw3 for the second.
        ++unit_.loopVarCount;
        const std::string z = "_Izw" + std::to_string(unit_.loopVarCount);
        unit_.loopVarName = z;
        symbols_.add(z, "/I");
        // No ";" may follow DO: in Pascal it would end the loop with an empty body, and the
        // element line would run once, outside it.
        lines.push_back({indentation(level + 1) + "For " + z + " := 1 TO " + bound + " DO", false});
        level += kIndentStep;
        indices += z + " ,";
    }
    if (!indices.empty()) indices.pop_back(); // the last ","
    // For a variable T with two dimensions this gives "T^[ _Izw1 ,_Izw2  ]"; the "^" is there
    // because an array variable is a pointer to its array.
    const std::string element = variable + "^[ " + indices + " ]";
    // Reading a boolean takes three statements, so BEGIN and END must group them under the
    // innermost loop. Writing one needs no buffer, since WRITELN accepts a boolean directly.
    if (reading && endsWith(d, "B")) {
        declareBoolBuffer();
        const std::string inner = indentation(level + kIndentStep + 1);
        lines.push_back({indentation(level + 1) + "BEGIN", false});
        lines.push_back({inner + kBufferRead, false});
        lines.push_back({inner + kBufferUpcase, false});
        lines.push_back({inner + element + " " + kBufferTest, false});
        lines.push_back({indentation(level + 1) + "END", true});
    } else {
        lines.push_back({indentation(level + 1) + (reading ? "READLN (" : "WRITELN (") + element + " )",
                         true});
    }
}

// Must be called on every path that emits the buffer lines. The flag makes repeated calls
// harmless, so _Xb and _Ixb are registered once per unit.
void Translator::declareBoolBuffer() {
    if (unit_.boolBufferDeclared) return;
    symbols_.add("_Xb", "S");
    symbols_.add("_Ixb", "I");
    unit_.boolBufferDeclared = true;
}

// Turns the descriptor of a file buffer, "*F", into that of one element of the file F. An empty
// result means the element type is unknown, and the callers then treat the value as having no
// kind.
std::string Translator::bufferElementDescriptor(const std::string& bufferDescriptor) const {
    std::string element =
        descriptor::fileElement(symbols_.descriptorOf(copyFrom(bufferDescriptor, 2, static_cast<long>(bufferDescriptor.size()))));
    if (element.empty()) return {};
    // An element that starts with none of these letters is taken as a bare field list and put in
    // brackets, so that the callers' test for "(" recognises it as a structure.
    if (std::string("(SCTVIB").find(element[0]) == std::string::npos) element = "(" + element + ")";
    return element;
}

// read -> LIRE "(" identifier { "," identifier } ")"
void Translator::readStatement() {
    // Saved before the first accept, because scanning the statement adds its text to the same
    // output line.
    const std::string prefix = scanner_.outLine();
    accept(Tok::Lire, Err::None);
    if (scanner_.token() != Tok::LParen) syntaxError(Err::LParenExpected);
    accept(Tok::LParen, Err::LParenExpected);
    std::vector<std::string> names;
    accept(Tok::Identifier, Err::IdentifierExpected);
    // previousText gives the identifier just accepted, so it must be read before the next accept.
    names.push_back(scanner_.previousText());
    while (scanner_.token() == Tok::Comma) {
        accept(Tok::Comma, Err::None);
        accept(Tok::Identifier, Err::None);
        names.push_back(scanner_.previousText());
    }
    accept(Tok::RParen, Err::RParenExpected);

    const std::string blanks = indentation(scanner_.indentLevel() + 1);
    Lines lines;
    for (const std::string& v : names) {
        std::string d = symbols_.descriptorOf(v);
        // A file buffer is handled by the type of its file's element, so it takes the same
        // branches as an ordinary variable of that type.
        if (startsWith(d, "*")) d = bufferElementDescriptor(d);
        const char kind = d.empty() ? ' ' : d[0];
        switch (kind) {
        case 'C': case 'I': case 'S':
            lines.push_back({blanks + "READLN ( " + v + " )", true});
            break;
        case 'B':
            // Typing "true" fills _Xb, the loop turns it into "TRUE", and the comparison then
            // stores TRUE in the variable.
            declareBoolBuffer();
            lines.push_back({blanks + kBufferRead, false});
            lines.push_back({blanks + kBufferUpcase, false});
            lines.push_back({blanks + v + kBufferTest, true});
            break;
        case 'T': case 'V':
            lines.push_back({blanks + "{ Lecture d'un tableau de scalaires }", false});
            wholeArray(d, lines, v, true);
            break;
        case '(': {
            lines.push_back({blanks + "{ Lecture d'une structure }", false});
            const std::vector<std::string> fields = descriptor::structureFields(d);
            // Fields are named from 1 in the generated records while the vector counts from 0:
            // fields[0] is read into Champ1.
            for (size_t k = 1; k <= fields.size(); ++k) {
                const std::string& f = fields[k - 1];
                const std::string field = v + "^.Champ" + std::to_string(k);
                const char fk = f.empty() ? ' ' : f[0];
                if (fk == 'C' || fk == 'I' || fk == 'S') {
                    lines.push_back({blanks + "READLN ( " + field + " )", true});
                } else if (fk == 'B') {
                    declareBoolBuffer();
                    lines.push_back({blanks + kBufferRead, false});
                    lines.push_back({blanks + kBufferUpcase, false});
                    lines.push_back({blanks + field + kBufferTest, true});
                } else if (fk == 'V') {
                    // The loops over vector fields follow one another and are never nested, so
                    // they share the single variable _Izw, and controlVarNeeded records that the
                    // unit uses it.
                    ++unit_.loopVarCount;
                    unit_.loopVarName = "_Izw";
                    unit_.controlVarNeeded = true;
                    lines.push_back({blanks + "For _Izw := 1 TO " + descriptor::bounds(f) + " DO", false});
                    const std::string body = indentation(scanner_.indentLevel() + kIndentStep + 1);
                    if (endsWith(f, "B")) {
                        declareBoolBuffer();
                        const std::string inner = indentation(scanner_.indentLevel() + 2 * kIndentStep + 1);
                        lines.push_back({body + "BEGIN", false});
                        lines.push_back({inner + kBufferRead, false});
                        lines.push_back({inner + kBufferUpcase, false});
                        lines.push_back({inner + field + "^[_Izw]" + kBufferTest, false});
                        lines.push_back({body + "END", true});
                    } else {
                        lines.push_back({body + "READLN ( " + field + "^[_Izw])", true});
                    }
                }
            }
            break;
        }
        default:
            break; // nothing can be read into it
        }
    }
    emitLines(prefix, lines);
}

// write -> ECRIRE "(" expression { "," expression } ")"
void Translator::writeStatement() {
    const std::string prefix = scanner_.outLine();
    accept(Tok::Ecrire, Err::None);
    // Taken right after ECRIRE is accepted, when "WRITE" ends the line: for "   WRITE" of 8
    // characters the word starts at 3. The "(" comes after one blank, at 9.
    const size_t writeAt = scanner_.outLine().size() >= 5 ? scanner_.outLine().size() - 5 : 0; // 0-based "WRITE"
    const size_t open = scanner_.outLine().size() + 1;                                // 0-based "("
    if (scanner_.token() != Tok::LParen) syntaxError(Err::LParenExpected);
    accept(Tok::LParen, Err::LParenExpected);
    std::vector<std::string> types;
    for (;;) {
        // Tested before each expression is parsed, so types never grows beyond kMaxArgs.
        if (types.size() >= static_cast<size_t>(kMaxArgs))
            semanticError("Trop de valeurs dans une instruction ECRIRE (50 au plus)");
        std::string type;
        expression(type);
        types.push_back(type);
        if (scanner_.token() != Tok::Comma) break;
        accept(Tok::Comma, Err::CommaExpected);
    }
    accept(Tok::RParen, Err::RParenExpected);

    const size_t from = closingListStart(open);
    if (from == std::string::npos) return; // the line was flushed: leave it as scanned
    // Drops both brackets, the closing one being the last character of the line: in "WRITE (A,B)",
    // from is 6 and the size 11, so 3 characters are taken from 7, "A,B".
    const std::string list = scanner_.outLine().substr(from + 1, scanner_.outLine().size() - from - 2);
    const auto pieces = splitTopLevel(list);

    const std::string blanks = indentation(scanner_.indentLevel() + 1);
    Lines lines;
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string x = compactBlanks(list.substr(pieces[i].first, pieces[i].second));
        // Types and pieces are paired by position. A piece without a type gets an empty one and
        // falls to the last branches below.
        std::string t = i < types.size() ? types[i] : std::string();
        if (startsWith(t, "*")) t = bufferElementDescriptor(t);
        const char kind = t.empty() ? ' ' : t[0];
        if (kind == 'B' || kind == 'C' || kind == 'I' || kind == 'S') {
            lines.push_back({blanks + "WRITELN ( " + x + " )", true});
        } else if (kind == 'V') {
            lines.push_back({blanks + "{ Ecriture d'un tableau de scalaires }", false});
            // A bracket in the text means more than a plain name, such as a function call. It is
            // evaluated once into a temporary; left inside the loops, it would be evaluated again
            // for each element.
            if (contains(x, "(")) {
                // The counter belongs to the whole program and is shared with the structure
                // copies, so no two temporaries get the same number.
                ++program_.tempRecordCounter;
                const std::string copy = "_Vect_Temp" + std::to_string(program_.tempRecordCounter);
                lines.push_back({blanks + copy + " := " + x + ";", false});
                symbols_.add(copy, t);
                x = copy;
            }
            wholeArray(t, lines, x, false);
        } else if (kind == '(') {
            lines.push_back({blanks + "{ Ecriture d'une structure }", false});
            bool copied = false;
            if (contains(x, "(")) {
                ++program_.tempRecordCounter;
                const std::string copy = "_Struct_Temp" + std::to_string(program_.tempRecordCounter);
                lines.push_back({blanks + copy + " := " + x + "^;", false});
                // The "/" marks a name that is not itself a pointer: for such a structure
                // emitStartAllocations writes NEW for its array fields but not for the name.
                symbols_.add(copy, "/" + t);
                x = copy;
                copied = true;
            }
            // The copy is a record, the variable a pointer to one.
            const std::string champ = copied ? ".Champ" : "^.Champ";
            const std::vector<std::string> fields = descriptor::structureFields(t);
            for (size_t k = 1; k <= fields.size(); ++k) {
                const std::string& f = fields[k - 1];
                const std::string field = x + champ + std::to_string(k);
                const char fk = f.empty() ? ' ' : f[0];
                if (fk == 'B' || fk == 'C' || fk == 'I' || fk == 'S') {
                    lines.push_back({blanks + "WRITELN ( " + field + " )", true});
                } else if (fk == 'V') {
                    // The same shared _Izw as in readStatement, with one WRITELN per element.
                    ++unit_.loopVarCount;
                    unit_.loopVarName = "_Izw";
                    unit_.controlVarNeeded = true;
                    lines.push_back({blanks + "For _Izw := 1 TO " + descriptor::bounds(f) + " DO", false});
                    lines.push_back({indentation(scanner_.indentLevel() + kIndentStep) + "WRITELN ( " + field + "^[_Izw])",
                                     true});
                }
            }
        } else if (pieces.size() == 1) {
            // A pointer, NIL or a module alone: the statement stays as
            // scanned, writing a line.
            if (copyFrom(scanner_.outLine(), static_cast<long>(writeAt) + 1, 5) == "WRITE")
                scanner_.outLine().insert(writeAt + 5, "LN");
            else
                replaceFirst(scanner_.outLine(), "WRITE", "WRITELN");
            // Leaves without emitLines, since the output line already holds the finished statement
            // along with its prefix.
            return;
        } else {
            // Among several values, one of another kind still gets its own WRITELN, keeping one
            // value per line.
            lines.push_back({blanks + "WRITELN ( " + x + " )", true});
        }
    }
    emitLines(prefix, lines);
}

} // namespace translator
