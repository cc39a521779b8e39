// Machine and file operations, and the creation statements.
#include <algorithm>

#include "w/sema/sema.h"
#include "w/sema/type_rules.h"

namespace w::detail {

namespace {

// Checks the statements that act on machines and files or create them, argument by argument.
// operation() runs operationArguments(), which picks the checks from the operation, then looks at
// how the first argument is written. The type found for the first argument sets what the later
// ones must be: its own type for a link, its element for a stored value. When it fails, the error
// type is handed on, and the later arguments are still typed but not compared with it. creation()
// does the same from the target's declared type, spreading the listed values over fields or
// elements.
std::string KindsText(std::initializer_list<TypeKind> kinds, bool dynamicOnly) {
    std::string out;
    size_t i = 0;
    for (const TypeKind k : kinds) {
        // The last kind is joined by " ou " and the earlier ones by commas: two kinds read "A ou
        // B", three "A, B ou C".
        if (i > 0) out += i + 1 == kinds.size() ? " ou " : ", ";
        out += kindText(k);
        if (dynamicOnly) out += " DYNAMIQUE";
        ++i;
    }
    return out;
}

// The number of values a container of type t receives at most.
long long Capacity(const Type* t) {
    // The product of the dimensions: 3 by 4 gives 12. It is a long long, so that dimensions which
    // are each an int are not multiplied in int.
    long long n = 1;
    for (const int d : t->dims) n *= d;
    return n;
}

} // namespace

// Types the argument and gives back its type if the kind is one of those listed, otherwise reports
// it and gives the error type. The caller can use the result as a target without testing it.
const Type* Sema::expectKind(Expr* e, const char* op, std::initializer_list<TypeKind> kinds, bool dynamicOnly) {
    const Type* t = expression(e);
    if (isError(t)) return t;
    const bool kindFits = std::find(kinds.begin(), kinds.end(), t->kind) != kinds.end();
    // With dynamicOnly the right kind is not enough: the type must be dynamic too, and the message
    // then adds DYNAMIQUE to each kind.
    if (kindFits && (!dynamicOnly || t->dynamic)) return t;
    error(e->pos, formatMessage(Msg::OperationOnKind, {op, KindsText(kinds, dynamicOnly), typeText(t)}));
    return types().error();
}

// Checks a value that is to be stored in something of type target. fileRecord is true for the file
// operations, which may take a record buffer; elsewhere a buffer of a fitting type is still
// refused.
void Sema::expectValue(Expr* e, const Type* target, const char* op, bool fileRecord) {
    // This comes before the target is tested, so the value is typed and its own errors are
    // reported even when the target has failed.
    expression(e);
    if (!e || isError(target)) return;
    if (!assignable(target, *e))
        error(e->pos, formatMessage(Msg::ElementType, {op, typeText(target), typeText(e->type)}));
    else if (!fileRecord && isRecordBufferValue(*e))
        error(e->pos, formatMessage(Msg::BufferMix, {typeText(e->type)}));
}

// A name that an operation stores into, of exactly the given type (the
// routine shares it).
static void ExpectVariable(Sema& s, Expr* e, const Type* type, const char* op, bool fileRecord = false) {
    s.expression(e);
    if (!e || isError(type) || isError(e->type)) return;
    // The operation writes its result here, so a computed value or an element has no place: the
    // argument must be a name.
    if (e->kind != ExprKind::Name) {
        s.error(e->pos, formatMessage(Msg::VariableArgument, {op}));
        return;
    }
    auto& n = e->as<NameExpr>();
    s.checkWritable(n, op);
    // Types must be identical, where expectValue() accepts whatever is assignable. The value
    // travels the other way here, from the machine or file into the variable.
    if (e->type != type)
        s.error(e->pos, formatMessage(Msg::ElementType, {op, typeText(type), typeText(e->type)}));
    else if (!fileRecord && isRecordBufferValue(*e))
        s.error(e->pos, formatMessage(Msg::BufferMix, {typeText(e->type)}));
}

// The file of a file operation: a name, declared FICHIER.
static const Type* ExpectFile(Sema& s, Expr* e, const char* op) {
    const Type* t = s.expectKind(e, op, {TypeKind::File});
    // Returning the error type for a file not given as a bare name stops callers from going on to
    // its element or header, and lets them treat the argument as a NameExpr whenever the type is
    // good.
    if (!isError(t) && (e->kind != ExprKind::Name || e->parenthesized)) {
        s.error(e->pos, formatMessage(Msg::FileName, {op}));
        return s.types().error();
    }
    return t;
}

void Sema::operation(OperationStmt& s) {
    // This must come first: expectNamed() below reads the type stored in the first argument, which
    // is set during this call.
    operationArguments(s);
    // The Translator names the routine after the first argument, except for
    // the file operations, which take the file's name itself.
    switch (s.op) {
    case Operation::Fermer: case Operation::AffEntete: case Operation::EcrireDir: case Operation::LireDir:
    case Operation::Ouvrir: case Operation::EcrireSeq: case Operation::LireSeq: case Operation::Rajouter:
    case Operation::AffElement:
        return;
    default:
        if (!s.args.empty()) expectNamed(s.args.front().get(), operationName(s.op));
    }
}

void Sema::operationArguments(OperationStmt& s) {
    const char* op = operationName(s.op);
    auto arg = [&](size_t i) { return i < s.args.size() ? s.args[i].get() : nullptr; };
    // Passes a failed type through, so that the value to be stored is typed without being compared
    // with an element that does not exist.
    auto element = [&](const Type* t) { return isError(t) ? t : t->element; };
    // The second argument links a machine to another of the same type, or to NIL.
    auto link = [&](const Type* t) { expectValue(arg(1), t, op); };
    switch (s.op) {
    case Operation::AllocStruct:
    // The last argument asks for dynamic types: allocation and release apply to dynamic structures
    // here, and to dynamic arrays just below.
    case Operation::LiberStruct: expectKind(arg(0), op, {TypeKind::Struct}, true); return;
    case Operation::AllocTab:
    case Operation::LiberTab: expectKind(arg(0), op, {TypeKind::Array}, true); return;
    case Operation::Allouer:
    case Operation::Liberer: expectKind(arg(0), op, {TypeKind::List, TypeKind::BiList}); return;
    case Operation::CreerNoeud:
    case Operation::LibererNoeud: expectKind(arg(0), op, {TypeKind::Tree, TypeKind::MTree}); return;
    case Operation::CreerFile: expectKind(arg(0), op, {TypeKind::Queue}); return;
    case Operation::CreerPile: expectKind(arg(0), op, {TypeKind::Stack}); return;
    case Operation::Fermer: ExpectFile(*this, arg(0), op); return;
    // The first argument is checked before link() runs, since its type is the argument of link().
    // Messages thus follow the order of the arguments, and the second one is typed even when the
    // first is not a list.
    case Operation::AffAdr: link(expectKind(arg(0), op, {TypeKind::List})); return;
    case Operation::AffAdrd:
    case Operation::AffAdrg: link(expectKind(arg(0), op, {TypeKind::BiList})); return;
    case Operation::AffFd:
    case Operation::AffFg: link(expectKind(arg(0), op, {TypeKind::Tree})); return;
    case Operation::AffPere: link(expectKind(arg(0), op, {TypeKind::Tree, TypeKind::MTree})); return;
    case Operation::AffDegre:
        expectKind(arg(0), op, {TypeKind::MTree});
        expectInteger(arg(1), op);
        return;
    case Operation::AffInfo:
        expectValue(arg(1), element(expectKind(arg(0), op, {TypeKind::Tree, TypeKind::MTree})), op);
        return;
    case Operation::AffVal:
        expectValue(arg(1), element(expectKind(arg(0), op, {TypeKind::List, TypeKind::BiList})), op);
        return;
    case Operation::Empiler: expectValue(arg(1), element(expectKind(arg(0), op, {TypeKind::Stack})), op); return;
    case Operation::Enfiler: expectValue(arg(1), element(expectKind(arg(0), op, {TypeKind::Queue})), op); return;
    // Taking an element out stores it in the second argument, hence a writable variable of the
    // exact element type. Putting one in, above, accepts any assignable value.
    case Operation::Depiler: ExpectVariable(*this, arg(1), element(expectKind(arg(0), op, {TypeKind::Stack})), op); return;
    case Operation::Defiler: ExpectVariable(*this, arg(1), element(expectKind(arg(0), op, {TypeKind::Queue})), op); return;
    case Operation::AffFils: {
        const Type* t = expectKind(arg(0), op, {TypeKind::MTree});
        expectInteger(arg(1), op);
        // A child is itself a tree of the same type, so the target is t and not its element.
        // AffInfor below has the same three arguments but stores an element.
        expectValue(arg(2), t, op);
        return;
    }
    case Operation::AffInfor: {
        const Type* t = expectKind(arg(0), op, {TypeKind::MTree});
        expectInteger(arg(1), op);
        expectValue(arg(2), element(t), op);
        return;
    }
    case Operation::AffStruct: {
        const Type* t = expectKind(arg(0), op, {TypeKind::Struct});
        expression(arg(1));
        // Starts as the error type and is replaced once the field number proves valid. On any
        // earlier failure the value at the end is still typed, with no message about a type that
        // is not known.
        const Type* field = types().error();
        if (!isError(t)) {
            if (s.field < 1 || s.field > static_cast<int>(t->fields.size()))
                error(arg(1)->pos, formatMessage(Msg::FieldOutOfRange, {std::to_string(s.field),
                                                                        std::to_string(t->fields.size())}));
            else
                field = t->fields[static_cast<size_t>(s.field - 1)];
        }
        expectValue(arg(2), field, op);
        return;
    }
    case Operation::AffEntete: {
        const Type* t = ExpectFile(*this, arg(0), op);
        expression(arg(1));
        const Type* field = types().error();
        // A good type here means ExpectFile() found a bare name, so the name can be read for the
        // message. An absent header is tested before the range, as for reading a header field.
        if (!isError(t)) {
            if (t->header.empty())
                error(arg(0)->pos, formatMessage(Msg::HeaderMissing, {arg(0)->as<NameExpr>().name}));
            else if (s.field < 1 || s.field > static_cast<int>(t->header.size()))
                error(arg(1)->pos, formatMessage(Msg::HeaderFieldOutOfRange,
                                                 {std::to_string(s.field), std::to_string(t->header.size())}));
            else
                field = t->header[static_cast<size_t>(s.field - 1)];
        }
        expectValue(arg(2), field, op);
        return;
    }
    case Operation::LireDir:
    case Operation::EcrireDir: {
        const Type* t = ExpectFile(*this, arg(0), op);
        expectInteger(arg(1), op);
        // Reading fills the third argument, so it must be a variable; writing takes any assignable
        // value. Both pass true, because a file's records may go through a record buffer.
        if (s.op == Operation::LireDir)
            ExpectVariable(*this, arg(2), element(t), op, true);
        else
            expectValue(arg(2), element(t), op, true);
        return;
    }
    case Operation::LireSeq:
    case Operation::EcrireSeq:
    case Operation::Rajouter: {
        const Type* t = ExpectFile(*this, arg(0), op);
        if (s.op == Operation::LireSeq)
            ExpectVariable(*this, arg(1), element(t), op, true);
        else
            expectValue(arg(1), element(t), op, true);
        return;
    }
    case Operation::AffElement: {
        // The first argument is the place to fill, and its own type is the target. If it failed,
        // expectValue() types the value and stops there.
        const Type* t = expression(arg(0));
        expectValue(arg(1), t, op);
        return;
    }
    case Operation::Ouvrir: {
        ExpectFile(*this, arg(0), op);
        // Covers the second and third arguments, which must be texts. A missing one has the error
        // type, so its position is not read.
        for (size_t i = 1; i < 3; ++i) {
            const Type* t = expression(arg(i));
            if (!isError(t) && t->kind != TypeKind::String && t->kind != TypeKind::Char)
                error(arg(i)->pos, formatMessage(Msg::StringArgument, {op, typeText(t)}));
        }
        return;
    }
    }
}

void Sema::creation(CreationStmt& s) {
    const char* op = creationName(s.op);
    NameExpr& target = *s.target;
    const Symbol* sym = resolve(target);
    // Without a target there is nothing to compare with, but the values are still typed so that
    // their own errors show. An entry may hold an expression or a list, and both are visited.
    if (!sym) {
        for (InitValue& v : s.values) {
            expression(v.expr.get());
            for (InitValue& e : v.list) expression(e.expr.get());
        }
        return;
    }
    // The target is resolved directly and does not pass through expression(), so its type has to
    // be stored by hand.
    target.type = sym->type;
    checkWritable(target, op);
    TypeKind kind = TypeKind::List;
    switch (s.op) {
    case Creation::CreerArb: kind = TypeKind::Tree; break;
    case Creation::CreerArm: kind = TypeKind::MTree; break;
    case Creation::CreerFile: kind = TypeKind::Queue; break;
    case Creation::CreerListe: kind = TypeKind::List; break;
    case Creation::CreerListeBi: kind = TypeKind::BiList; break;
    case Creation::CreerPile: kind = TypeKind::Stack; break;
    case Creation::InitStruct: kind = TypeKind::Struct; break;
    case Creation::InitTab:
    case Creation::InitVect: kind = TypeKind::Array; break;
    }
    const Type* t = sym->type;
    // Here the declared kind must be exactly the one the statement creates. Setting t to the error
    // type sends this case through the same exit as a target whose declaration already failed.
    if (!isError(t) && t->kind != kind) {
        error(target.pos, formatMessage(Msg::OperationOnKind, {op, kindText(kind), typeText(t)}));
        t = types().error();
    }
    if (isError(t)) {
        for (InitValue& v : s.values) {
            expression(v.expr.get());
            for (InitValue& e : v.list) expression(e.expr.get());
        }
        return;
    }

    // A value for a field or an element of type `type`: an expression, or for a
    // structure, a list of the values of its fields; `arrayField` allows a list
    // of the elements of an array field.
    auto value = [&](InitValue& v, const Type* type, bool arrayField) {
        if (!v.isList()) {
            expectValue(v.expr.get(), type, op);
            return;
        }
        // inner tells the two kinds of list apart. It stays null for a structure, whose positions
        // each have their own field type, and is the common element type for an array.
        const Type* inner = nullptr;
        size_t capacity = 0;
        if (type->kind == TypeKind::Struct && !arrayField) {
            capacity = type->fields.size();
        } else if (type->kind == TypeKind::Array && arrayField) {
            inner = type->element;
            capacity = static_cast<size_t>(Capacity(type));
        } else {
            error(v.pos, formatMessage(Msg::ValueListShape, {op, "une liste entre crochets n'a pas sa place ici"}));
            return;
        }
        // Too many values are reported once for the list, and the loop still runs over them all.
        // For a structure of two fields given three values, the third gets the error type below
        // and is only typed.
        if (v.list.size() > capacity)
            error(v.pos, formatMessage(Msg::ValueCount, {op, std::to_string(capacity), std::to_string(v.list.size())}));
        for (size_t i = 0; i < v.list.size(); ++i) {
            const Type* want = inner ? inner : i < type->fields.size() ? type->fields[i] : types().error();
            // An array field of a structure element cannot be given in a list.
            if (!inner && want->kind == TypeKind::Array) {
                // The value is typed before its place is refused, so that errors inside it are
                // reported as well.
                expression(v.list[i].expr.get());
                error(v.list[i].pos, formatMessage(Msg::ValueListShape,
                                                   {op, "un champ tableau ne peut pas recevoir de valeur ici"}));
                continue;
            }
            expectValue(v.list[i].expr.get(), want, op);
        }
    };

    // A structure is filled field by field, each value with its own type. The other statements
    // repeat one element type and are handled after this block.
    if (s.op == Creation::InitStruct) {
        if (s.values.size() > t->fields.size())
            error(s.pos, formatMessage(Msg::ValueCount, {op, std::to_string(t->fields.size()),
                                                         std::to_string(s.values.size())}));
        // Fewer values than fields are accepted, since the loop follows the values. Those past the
        // last field have no type to meet and are only typed.
        for (size_t i = 0; i < s.values.size(); ++i) {
            const Type* field = i < t->fields.size() ? t->fields[i] : types().error();
            if (isError(field)) {
                expression(s.values[i].expr.get());
                continue;
            }
            // The flag is true just for an array field, where a list gives the elements; for a
            // structure field a list gives its fields.
            value(s.values[i], field, field->kind == TypeKind::Array);
        }
        return;
    }
    // An upper bound for arrays alone: a 2 by 3 array takes up to 6 values and a seventh is
    // reported, while lists, trees, queues and stacks have no limit here.
    if (kind == TypeKind::Array && static_cast<long long>(s.values.size()) > Capacity(t))
        error(s.pos, formatMessage(Msg::ValueCount, {op, std::to_string(Capacity(t)), std::to_string(s.values.size())}));
    // With false, a list at this level can only describe a structure element. Each value is
    // checked against the element type, even those beyond the capacity just reported.
    for (InitValue& v : s.values) value(v, t->element, false);
}

} // namespace w::detail
