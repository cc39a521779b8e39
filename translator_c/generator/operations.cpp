// The operations on machines, arrays, structures and files, and the
// creations from a list of values: each is a call of the library routine
// named after the operation and the type's key (EMPILER_PI, CREER_LISTE_LS).
#include "c_text.h"
#include "generator.h"

namespace c_translator {
namespace {

// How an operation takes its arguments after the first: the value stored,
// or the variable that receives a value.
enum class Shape {
    Address,        // OP(&X): the routine gives the variable a new value
    Value,          // OP(X)
    ValueAndText,   // OP(X, "texte"): the routine may fail
    TwoValues,      // OP(X, v, "texte"): v of the element type, or a link
    Push,           // EMPILER(&P, v)
    Pop,            // DEPILER(&P, &v, "texte")
    Dequeue,        // DEFILER(F, &v, "texte")
    Numbered,       // OP(A, i, v, "texte")
};

struct OperationForm {
    w::Operation op;
    Shape shape;
};

constexpr OperationForm kForms[] = {
    {w::Operation::Allouer, Shape::Address},      {w::Operation::CreerFile, Shape::Address},
    {w::Operation::CreerPile, Shape::Address},    {w::Operation::CreerNoeud, Shape::Address},
    {w::Operation::AllocTab, Shape::Address},     {w::Operation::LiberTab, Shape::Address},
    {w::Operation::AllocStruct, Shape::Address},  {w::Operation::LiberStruct, Shape::Address},
    {w::Operation::Liberer, Shape::Value},        {w::Operation::LibererNoeud, Shape::Value},
    {w::Operation::AffVal, Shape::TwoValues},     {w::Operation::AffAdr, Shape::TwoValues},
    {w::Operation::AffAdrd, Shape::TwoValues},    {w::Operation::AffAdrg, Shape::TwoValues},
    {w::Operation::AffInfo, Shape::TwoValues},    {w::Operation::AffFg, Shape::TwoValues},
    {w::Operation::AffFd, Shape::TwoValues},      {w::Operation::AffPere, Shape::TwoValues},
    {w::Operation::AffDegre, Shape::TwoValues},   {w::Operation::Enfiler, Shape::TwoValues},
    {w::Operation::Empiler, Shape::Push},         {w::Operation::Depiler, Shape::Pop},
    {w::Operation::Defiler, Shape::Dequeue},      {w::Operation::AffFils, Shape::Numbered},
    {w::Operation::AffInfor, Shape::Numbered},
};

bool isFileOperation(w::Operation op) {
    switch (op) {
    case w::Operation::Ouvrir: case w::Operation::Fermer: case w::Operation::LireSeq:
    case w::Operation::EcrireSeq: case w::Operation::Rajouter: case w::Operation::LireDir:
    case w::Operation::EcrireDir: case w::Operation::AffEntete:
        return true;
    default:
        return false;
    }
}

const char* creationBlock(w::Creation c) {
    switch (c) {
    case w::Creation::CreerArb: return "CREER_ARB";
    case w::Creation::CreerArm: return "CREER_ARM";
    case w::Creation::CreerFile: return "CREER_FILE";
    case w::Creation::CreerListe: return "CREER_LISTE";
    case w::Creation::CreerListeBi: return "CREER_LISTEBI";
    case w::Creation::CreerPile: return "CREER_PILE";
    case w::Creation::InitStruct: return "INIT_STRUCT";
    default: return "INIT_TAB"; // INIT_TAB and INIT_VECT
    }
}

} // namespace

void CGenerator::callInOrder(const std::string& routine, std::vector<Operand> operands, const std::string& text) {
    for (const std::string& a : firstAssignments(operands)) line(a + ";");
    std::string call = routine + "(";
    for (size_t i = 0; i < operands.size(); ++i) call += (i ? ", " : "") + operands[i].text;
    line(call + (text.empty() ? "" : ", " + text) + ");");
}

std::string CGenerator::operationText(const w::OperationStmt& s) const {
    std::string t = std::string(w::operationName(s.op)) + "(";
    for (size_t i = 0; i < s.args.size(); ++i) t += (i ? ", " : "") + w::sourceText(*s.args[i]);
    return cStringLiteral(t + ")");
}

void CGenerator::operation(const w::OperationStmt& s) {
    const int lineNumber = s.pos.line;
    if (isFileOperation(s.op)) {
        fileOperation(s);
        return;
    }
    if (s.args.empty()) throw TranslationError(lineNumber, "Opération sans opérande");
    const w::Expr& first = *s.args[0];
    const w::Type* t = first.type;
    if (s.op == w::Operation::AffElement) {
        const auto& el = first.as<w::ElementExpr>();
        std::vector<Operand> o = {{expression(*el.base).text, el.base.get(), cTypeOf(el.base->type)}};
        for (const w::ExprPtr& i : el.indices)
            o.push_back({expressionAs(*i, program_.types.integer()).text, i.get(), "int"});
        const w::Type* element = el.base->type->element;
        o.push_back({expressionAs(*s.args.at(1), element).text, s.args.at(1).get(), cTypeOf(element)});
        callInOrder(routine(el.base->type, "AFF_ELEMENT"), std::move(o),
                    cStringLiteral("AFF_ELEMENT(" + w::sourceText(*el.base) + "[...])"));
        return;
    }
    if (s.op == w::Operation::AffStruct) {
        const w::Type* field = t->fields.at(static_cast<size_t>(s.field - 1));
        callInOrder(routine(t, "AFF_STRUCT", s.field),
                    {{expression(first).text, &first, cTypeOf(t)},
                     {expressionAs(*s.args.at(2), field).text, s.args.at(2).get(), cTypeOf(field)}},
                    operationText(s));
        return;
    }
    const std::string name = routine(t, w::operationName(s.op));
    Shape shape = Shape::Value;
    for (const OperationForm& f : kForms)
        if (f.op == s.op) shape = f.shape;
    // The second operand: a value of the element type, a link (a machine
    // of the same type), or the degree of a node.
    auto second = [&](size_t i) {
        const w::Type* want = t->element;
        if (s.op == w::Operation::AffAdr || s.op == w::Operation::AffAdrd || s.op == w::Operation::AffAdrg ||
            s.op == w::Operation::AffFg || s.op == w::Operation::AffFd || s.op == w::Operation::AffPere ||
            s.op == w::Operation::AffFils)
            want = t;
        if (s.op == w::Operation::AffDegre) want = program_.types.integer();
        return Operand{expressionAs(*s.args.at(i), want).text, s.args.at(i).get(), cTypeOf(want)};
    };
    const Operand whole{expression(first).text, &first, cTypeOf(t)};
    switch (shape) {
    case Shape::Address:
        line(name + "(" + address(first, lineNumber) + ");");
        return;
    case Shape::Value:
        line(name + "(" + expression(first).text + ");");
        return;
    case Shape::ValueAndText:
        line(name + "(" + expression(first).text + ", " + operationText(s) + ");");
        return;
    case Shape::TwoValues:
        callInOrder(name, {whole, second(1)}, operationText(s));
        return;
    case Shape::Push:
        callInOrder(name, {{address(first, lineNumber), nullptr, ""}, second(1)}, "");
        return;
    case Shape::Pop:
        line(name + "(" + address(first, lineNumber) + ", " + address(*s.args.at(1), lineNumber) + ", " +
             operationText(s) + ");");
        return;
    case Shape::Dequeue:
        line(name + "(" + expression(first).text + ", " + address(*s.args.at(1), lineNumber) + ", " +
             operationText(s) + ");");
        return;
    case Shape::Numbered:
        callInOrder(name,
                    {whole,
                     {expressionAs(*s.args.at(1), program_.types.integer()).text, s.args.at(1).get(), "int"},
                     second(2)},
                    operationText(s));
        return;
    }
}

// Files: the buffer is passed as the place of the record (the variable's
// address for a file of scalars, the array or structure itself otherwise).
void CGenerator::fileOperation(const w::OperationStmt& s) {
    const int lineNumber = s.pos.line;
    const w::Expr& file = *s.args.at(0);
    const w::Type* t = file.type;
    const w::Type* string = program_.types.string();
    auto buffer = [&](const w::Expr& b) {
        return t->element->isScalar() ? address(b, lineNumber) : expression(b).text;
    };
    auto number = [&](size_t i) { return expressionAs(*s.args.at(i), program_.types.integer()).text; };
    switch (s.op) {
    case w::Operation::Ouvrir:
        callInOrder(routine(t, "OUVRIR"),
                    {{address(file, lineNumber), nullptr, ""},
                     {expressionAs(*s.args.at(1), string).text, s.args.at(1).get(), "Chaine"},
                     {expressionAs(*s.args.at(2), string).text, s.args.at(2).get(), "Chaine"}},
                    "");
        return;
    case w::Operation::Fermer:
        line(routine(t, "FERMER") + "(" + address(file, lineNumber) + ");");
        return;
    case w::Operation::LireSeq: case w::Operation::EcrireSeq: case w::Operation::Rajouter:
        line(routine(t, w::operationName(s.op)) + "(" + expression(file).text + ", " + buffer(*s.args.at(1)) + ");");
        return;
    case w::Operation::LireDir: case w::Operation::EcrireDir:
        callInOrder(routine(t, w::operationName(s.op)),
                    {{expression(file).text, &file, "FichierW *"},
                     {number(1), s.args.at(1).get(), "int"},
                     {buffer(*s.args.at(2)), nullptr, ""}},
                    "");
        return;
    case w::Operation::AffEntete: {
        const w::Type* field = t->header.at(static_cast<size_t>(s.field - 1));
        callInOrder(routine(t, "AFF_ENTETE", s.field),
                    {{expression(file).text, &file, "FichierW *"},
                     {expressionAs(*s.args.at(2), field).text, s.args.at(2).get(), cTypeOf(field)}},
                    "");
        return;
    }
    default:
        throw TranslationError(lineNumber, std::string("Opération de fichier inconnue : ") + w::operationName(s.op));
    }
}

// A value of a creation list, as a C value of type t: an expression, or a
// nested list for a structure (a compound literal) or an array field (a new
// array filled with its values).
std::string CGenerator::initValue(const w::InitValue& v, const w::Type* t, int lineNumber) {
    if (!v.isList()) return expressionAs(*v.expr, t).text;
    if (t->kind == w::TypeKind::Array)
        return routine(t, "TABLEAU") + "(" + valueList(v.list, t->element, lineNumber) + ")";
    if (t->kind != w::TypeKind::Struct)
        throw TranslationError(lineNumber, "Liste de valeurs à la place d'une valeur simple");
    const std::string literal = structureLiteral(v.list, t, lineNumber);
    // A DYNAMIQUE structure is kept as it is given: it needs a place of its own.
    return t->dynamic ? routine(t, "COPIE") + "(" + literal + ")" : literal;
}

// The fields of a structure given by a list, as a compound literal: "&(Struct_TIS){1, w_chaine("un")}".
// A field left out is zero, an array field left out a new array.
std::string CGenerator::structureLiteral(const std::vector<w::InitValue>& values, const w::Type* t,
                                         int lineNumber) {
    std::vector<Operand> o;
    for (size_t i = 0; i < t->fields.size(); ++i) {
        const w::Type* f = t->fields[i];
        if (i < values.size()) o.push_back({initValue(values[i], f, lineNumber), values[i].expr.get(), cTypeOf(f)});
        else if (f->kind == w::TypeKind::Array) o.push_back({routine(f, "NOUVEAU") + "()", nullptr, ""});
        else o.push_back({initialValue(f), nullptr, ""});
    }
    // The values of an initializer are taken in no set order in C.
    const std::string first = inOrder(o);
    std::string fields;
    for (size_t i = 0; i < o.size(); ++i) fields += (i ? ", " : "") + o[i].text;
    const std::string pointer = cTypeOf(t);
    return sequenced(first, "&(" + pointer.substr(0, pointer.size() - 2) + "){" + fields + "}");
}

// The values of a list as a C array and their number: "(int[]){1, 2, 3}, 3".
std::string CGenerator::valueList(const std::vector<w::InitValue>& values, const w::Type* element,
                                  int lineNumber) {
    if (values.empty()) return "NULL, 0";
    std::vector<Operand> o;
    for (const w::InitValue& v : values)
        o.push_back({initValue(v, element, lineNumber), v.expr.get(), cTypeOf(element)});
    // The values of an initializer are taken in no set order in C.
    const std::string first = inOrder(o);
    std::string list;
    for (size_t i = 0; i < o.size(); ++i) list += (i ? ", " : "") + o[i].text;
    return sequenced(first, "(" + cTypeOf(element) + "[]){" + list + "}") + ", " + std::to_string(values.size());
}

void CGenerator::creation(const w::CreationStmt& s) {
    const w::Type* t = s.target->type ? s.target->type : s.target->symbol->type;
    const std::string name = routine(t, creationBlock(s.op));
    const std::string target = address(*s.target, s.pos.line);
    if (s.op == w::Creation::InitStruct)
        line(name + "(" + target + ", " + structureLiteral(s.values, t, s.pos.line) + ");");
    else
        line(name + "(" + target + ", " + valueList(s.values, t->element, s.pos.line) + ");");
}

} // namespace c_translator
