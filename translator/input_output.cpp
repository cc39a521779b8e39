// LIRE and ECRIRE: typed input and output.
//
// Pascal reads and writes one value per READLN or WRITELN, so the scanned
// text of the statement is replaced by the equivalent sequence: loops over
// the bounds of a whole array, one line per field of a structure, and a
// string buffer for booleans, read as the words TRUE and FALSE in any case.
// The last generated line stays in OutLine without ";", so that the ";" or
// the closing word that follows the statement completes it.
#include "translator.h"

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace lw {

namespace {

constexpr int kMaxLoopVariables = 5;

struct GeneratedLine {
    std::string text;
    bool semicolon; // ";" is added when the line is not the statement's last
};

using Lines = std::vector<GeneratedLine>;

const char* const kBufferRead = "READLN (_Xb); {Pour lire TRUE ou FALSE}";
const char* const kBufferUpcase = "For _Ixb:=1 to LENGTH(_Xb) do _Xb[_Ixb]:= Upcase(_Xb[_Ixb]);";
const char* const kBufferTest = " :=  (_Xb = 'TRUE')";

// The text between the first "(" and the first ")" of a descriptor.
std::string Bounds(const std::string& d) {
    const size_t open = Pos("(", d);
    const size_t close = Pos(")", d);
    if (open == 0 || close <= open) return {};
    return Copy(d, static_cast<long>(open) + 1, static_cast<long>(close - open) - 1);
}

// The field descriptors of a structure descriptor: a final "D" dropped, the
// outer brackets dropped, cut at each ",".
std::vector<std::string> FieldsOf(const std::string& d) {
    std::string s = d;
    if (EndsWith(s, "D")) s.pop_back();
    s = Copy(s, 2, static_cast<long>(s.size()) - 2) + ",";
    std::vector<std::string> fields;
    for (size_t at = Pos(",", s); at > 0; at = Pos(",", s)) {
        fields.push_back(Copy(s, 1, static_cast<long>(at) - 1));
        Delete(s, 1, static_cast<long>(at));
    }
    return fields;
}

// Writes every line but the last (with its ";" when it has one); the last
// becomes OutLine. A comment that stood in front of the statement is kept.
void EmitLines(Translator& t, const std::string& prefix, const Lines& lines) {
    if (lines.empty()) return;
    if (!Trim(prefix).empty() && Contains(t.OutLine, prefix)) t.WriteRes(prefix);
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        t.WriteRes(lines[i].text + (lines[i].semicolon ? ";" : ""));
    t.OutLine = lines.back().text;
}

// The loops over the bounds of a whole array, one loop variable per
// dimension, and the line that reads or writes one element.
void WholeArray(Translator& t, const std::string& d, Lines& lines, const std::string& variable,
                bool reading) {
    std::string bounds = Bounds(d) + ",";
    std::vector<std::string> each;
    for (size_t at = Pos(",", bounds); at > 0; at = Pos(",", bounds)) {
        each.push_back(Copy(bounds, 1, static_cast<long>(at) - 1));
        Delete(bounds, 1, static_cast<long>(at));
    }
    if (each.size() > static_cast<size_t>(kMaxLoopVariables))
        t.SemanticError("Tableau de plus de 5 dimensions : lecture ou écriture impossible");
    std::string indices;
    int level = t.IndentLevel;
    for (const std::string& bound : each) {
        ++t.LoopVarCount;
        const std::string z = "_Izw" + std::to_string(t.LoopVarCount);
        t.LoopVarName = z;
        t.AddSymbol(z, "/I");
        lines.push_back({t.Indent(level + 1) + "For " + z + " := 1 TO " + bound + " DO", false});
        level += t.IndentStep;
        indices += z + " ,";
    }
    if (!indices.empty()) indices.pop_back(); // the last ","
    const std::string element = variable + "^[ " + indices + " ]";
    if (reading && EndsWith(d, "B")) {
        t.DeclareBoolBuffer();
        const std::string inner = t.Indent(level + t.IndentStep + 1);
        lines.push_back({t.Indent(level + 1) + "BEGIN", false});
        lines.push_back({inner + kBufferRead, false});
        lines.push_back({inner + kBufferUpcase, false});
        lines.push_back({inner + element + " " + kBufferTest, false});
        lines.push_back({t.Indent(level + 1) + "END", true});
    } else {
        lines.push_back({t.Indent(level + 1) + (reading ? "READLN (" : "WRITELN (") + element + " )",
                         true});
    }
}

} // namespace

void Translator::DeclareBoolBuffer() {
    if (BoolBufferDeclared) return;
    AddSymbol("_Xb", "S");
    AddSymbol("_Ixb", "I");
    BoolBufferDeclared = true;
}

std::string Translator::BufferElementDescriptor(const std::string& bufferDescriptor) const {
    std::string element =
        descriptor::FileElement(DescriptorOf(Copy(bufferDescriptor, 2, static_cast<long>(bufferDescriptor.size()))));
    if (element.empty()) return {};
    if (std::string("(SCTVIB").find(element[0]) == std::string::npos) element = "(" + element + ")";
    return element;
}

// read -> LIRE "(" identifier { "," identifier } ")"
void Translator::ReadStatement() {
    const std::string prefix = OutLine;
    Accept(Tok::Lire, Err::None);
    if (TokenCode != Tok::LParen) SyntaxError(Err::LParenExpected);
    Accept(Tok::LParen, Err::LParenExpected);
    std::vector<std::string> names;
    Accept(Tok::Identifier, Err::IdentifierExpected);
    names.push_back(PrevTokenText);
    while (TokenCode == Tok::Comma) {
        Accept(Tok::Comma, Err::None);
        Accept(Tok::Identifier, Err::None);
        names.push_back(PrevTokenText);
    }
    Accept(Tok::RParen, Err::RParenExpected);

    const std::string blanks = Indent(IndentLevel + 1);
    Lines lines;
    for (const std::string& v : names) {
        std::string d = DescriptorOf(v);
        if (StartsWith(d, "*")) d = BufferElementDescriptor(d);
        const char kind = d.empty() ? ' ' : d[0];
        switch (kind) {
        case 'C': case 'I': case 'S':
            lines.push_back({blanks + "READLN ( " + v + " )", true});
            break;
        case 'B':
            DeclareBoolBuffer();
            lines.push_back({blanks + kBufferRead, false});
            lines.push_back({blanks + kBufferUpcase, false});
            lines.push_back({blanks + v + kBufferTest, true});
            break;
        case 'T': case 'V':
            lines.push_back({blanks + "{ Lecture d'un tableau de scalaires }", false});
            WholeArray(*this, d, lines, v, true);
            break;
        case '(': {
            lines.push_back({blanks + "{ Lecture d'une structure }", false});
            const std::vector<std::string> fields = FieldsOf(d);
            for (size_t k = 1; k <= fields.size(); ++k) {
                const std::string& f = fields[k - 1];
                const std::string field = v + "^.Champ" + std::to_string(k);
                const char fk = f.empty() ? ' ' : f[0];
                if (fk == 'C' || fk == 'I' || fk == 'S') {
                    lines.push_back({blanks + "READLN ( " + field + " )", true});
                } else if (fk == 'B') {
                    DeclareBoolBuffer();
                    lines.push_back({blanks + kBufferRead, false});
                    lines.push_back({blanks + kBufferUpcase, false});
                    lines.push_back({blanks + field + kBufferTest, true});
                } else if (fk == 'V') {
                    ++LoopVarCount;
                    LoopVarName = "_Izw";
                    ControlVarNeeded = true;
                    lines.push_back({blanks + "For _Izw := 1 TO " + Bounds(f) + " DO", false});
                    const std::string body = Indent(IndentLevel + IndentStep + 1);
                    if (EndsWith(f, "B")) {
                        DeclareBoolBuffer();
                        const std::string inner = Indent(IndentLevel + 2 * IndentStep + 1);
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
    EmitLines(*this, prefix, lines);
}

// write -> ECRIRE "(" expression { "," expression } ")"
void Translator::WriteStatement() {
    const std::string prefix = OutLine;
    Accept(Tok::Ecrire, Err::None);
    const size_t writeAt = OutLine.size() >= 5 ? OutLine.size() - 5 : 0; // 0-based "WRITE"
    const size_t open = OutLine.size() + 1;                                // 0-based "("
    if (TokenCode != Tok::LParen) SyntaxError(Err::LParenExpected);
    Accept(Tok::LParen, Err::LParenExpected);
    std::vector<std::string> types;
    for (;;) {
        if (types.size() >= static_cast<size_t>(kMaxArgs))
            SemanticError("Trop de valeurs dans une instruction ECRIRE (50 au plus)");
        std::string type;
        Expression(type);
        types.push_back(type);
        if (TokenCode != Tok::Comma) break;
        Accept(Tok::Comma, Err::CommaExpected);
    }
    Accept(Tok::RParen, Err::RParenExpected);

    const size_t from = ClosingListStart(open);
    if (from == std::string::npos) return; // the line was flushed: leave it as scanned
    const std::string list = OutLine.substr(from + 1, OutLine.size() - from - 2);
    const auto pieces = SplitTopLevel(list);

    const std::string blanks = Indent(IndentLevel + 1);
    Lines lines;
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string x = CompactBlanks(list.substr(pieces[i].first, pieces[i].second));
        std::string t = i < types.size() ? types[i] : std::string();
        if (StartsWith(t, "*")) t = BufferElementDescriptor(t);
        const char kind = t.empty() ? ' ' : t[0];
        if (kind == 'B' || kind == 'C' || kind == 'I' || kind == 'S') {
            lines.push_back({blanks + "WRITELN ( " + x + " )", true});
        } else if (kind == 'V') {
            lines.push_back({blanks + "{ Ecriture d'un tableau de scalaires }", false});
            if (Contains(x, "(")) {
                ++TempRecordCounter;
                const std::string copy = "_Vect_Temp" + std::to_string(TempRecordCounter);
                lines.push_back({blanks + copy + " := " + x + ";", false});
                AddSymbol(copy, t);
                x = copy;
            }
            WholeArray(*this, t, lines, x, false);
        } else if (kind == '(') {
            lines.push_back({blanks + "{ Ecriture d'une structure }", false});
            bool copied = false;
            if (Contains(x, "(")) {
                ++TempRecordCounter;
                const std::string copy = "_Struct_Temp" + std::to_string(TempRecordCounter);
                lines.push_back({blanks + copy + " := " + x + "^;", false});
                AddSymbol(copy, "/" + t);
                x = copy;
                copied = true;
            }
            // The copy is a record, the variable a pointer to one.
            const std::string champ = copied ? ".Champ" : "^.Champ";
            const std::vector<std::string> fields = FieldsOf(t);
            for (size_t k = 1; k <= fields.size(); ++k) {
                const std::string& f = fields[k - 1];
                const std::string field = x + champ + std::to_string(k);
                const char fk = f.empty() ? ' ' : f[0];
                if (fk == 'B' || fk == 'C' || fk == 'I' || fk == 'S') {
                    lines.push_back({blanks + "WRITELN ( " + field + " )", true});
                } else if (fk == 'V') {
                    ++LoopVarCount;
                    LoopVarName = "_Izw";
                    ControlVarNeeded = true;
                    lines.push_back({blanks + "For _Izw := 1 TO " + Bounds(f) + " DO", false});
                    lines.push_back({Indent(IndentLevel + IndentStep) + "WRITELN ( " + field + "^[_Izw])",
                                     true});
                }
            }
        } else if (pieces.size() == 1) {
            // A pointer, NIL or a module alone: the statement stays as
            // scanned, writing a line.
            if (Copy(OutLine, static_cast<long>(writeAt) + 1, 5) == "WRITE")
                OutLine.insert(writeAt + 5, "LN");
            else
                ReplaceFirst(OutLine, "WRITE", "WRITELN");
            return;
        } else {
            lines.push_back({blanks + "WRITELN ( " + x + " )", true});
        }
    }
    EmitLines(*this, prefix, lines);
}

} // namespace lw
