// Expressions, standard functions and module calls.
#include <algorithm>

#include "w/sema/sema.h"
#include "w/sema/type_rules.h"
#include "w/syntax/limits.h"

namespace w::detail {

namespace {

// Gives expressions their types from the leaves up: expression() switches on the node's kind, the
// handler types the operands through expression() again, and the result is stored in the node. An
// operand that fails gets the error type, which the handlers above pass on or skip without a
// message of their own. Types are compared by address, so two types match when they are the same
// object. expectNamed() and arguments() read the stored type, so expression() must have run on the
// node before them. Calls find their module through callee(), then check the values passed through
// arguments().
bool IsText(const Type* t) { return t->kind == TypeKind::String || t->kind == TypeKind::Char; }

// Values that = and <> compare as pointers: machines, DYNAMIQUE arrays and
// structures, and NIL.
bool IsPointer(const Type* t) { return t->isNullable() || t->kind == TypeKind::Nil; }

} // namespace

// The single entry point for typing a node: after it returns, a non-null node has a non-null type.
// A null node gives the error type with no message, so callers can pass a missing argument
// straight in, and need no null test before e->pos once they have ruled the error type out.
const Type* Sema::expression(Expr* e) {
    if (!e) return types().error();
    ++depth_;
    const Type* t = types().error();
    // depth_ counts the calls of expression() now open, so this bounds the recursion on the C++
    // stack. Past the bound the node is not descended into and keeps the error type. tooDeep_
    // limits the report to the first such node.
    if (depth_ > kMaxTreeDepth + kMaxNesting) {
        if (!tooDeep_) error(e->pos, formatMessage(Msg::TooDeep, {std::to_string(kMaxNesting)}), DiagKind::Limit);
        tooDeep_ = true;
    } else {
        switch (e->kind) {
        case ExprKind::Integer:
            t = types().integer();
            // The largest signed 32-bit integer. A larger literal is reported but still typed as
            // an integer, so the expression around it is checked as usual.
            if (e->as<IntegerLit>().value > 2147483647)
                error(e->pos, formatMessage(Msg::IntegerTooLarge, {std::to_string(e->as<IntegerLit>().value)}));
            break;
        case ExprKind::String: t = types().string(); break;
        case ExprKind::Boolean: t = types().boolean(); break;
        case ExprKind::Nil: t = types().nil(); break;
        case ExprKind::Name: t = name(e->as<NameExpr>()); break;
        case ExprKind::Unary: t = unary(e->as<UnaryExpr>()); break;
        case ExprKind::Binary: t = binary(e->as<BinaryExpr>()); break;
        case ExprKind::Call: t = call(e->as<CallExpr>()); break;
        case ExprKind::Builtin: t = builtin(e->as<BuiltinExpr>()); break;
        case ExprKind::Element: t = element(e->as<ElementExpr>()); break;
        case ExprKind::Field: t = field(e->as<FieldExpr>()); break;
        case ExprKind::Header: t = header(e->as<HeaderExpr>()); break;
        }
    }
    // Both branches above reach this line, which keeps depth_ balanced; a return from inside the
    // switch would leave it one too high for the rest of the run.
    --depth_;
    e->type = t ? t : types().error();
    return e->type;
}

const Type* Sema::name(NameExpr& n) {
    const Symbol* s = resolve(n);
    if (!s) return types().error();
    // A module's name is known to lookup but has no value of its own. Calls do not come this way,
    // since callee() looks up the name itself.
    if (s->kind == SymbolKind::Module) {
        error(n.pos, formatMessage(Msg::ModuleAsValue, {n.name}));
        return types().error();
    }
    return s->type;
}

// The operators keep their operand's type, so the operand's own type object is returned: boolean
// for NON, integer for a sign.
const Type* Sema::unary(UnaryExpr& u) {
    const Type* t = expression(u.operand.get());
    if (isError(t)) return t;
    if (u.op == UnaryOp::Not) {
        if (t->kind == TypeKind::Boolean) return t;
        error(u.pos, formatMessage(Msg::LogicOnType, {"NON", typeText(t)}));
        return types().error();
    }
    if (t->kind == TypeKind::Integer) return t;
    error(u.pos, formatMessage(Msg::ArithmeticOnType, {u.op == UnaryOp::Minus ? "-" : "+", typeText(t)}));
    return types().error();
}

// Both operands are typed before either is tested, so errors on the two sides are reported
// together.
const Type* Sema::binary(BinaryExpr& b) {
    const Type* l = expression(b.left.get());
    const Type* r = expression(b.right.get());
    // A comparison is boolean whatever its operands are, so it keeps that type even when one of
    // them failed. A condition built on it then draws no second message.
    if (isError(l) || isError(r)) return isComparison(b.op) ? types().boolean() : types().error();
    const char* op = binaryOpText(b.op);
    switch (b.op) {
    case BinaryOp::Add:
        // Two texts are joined, and the result is a string even for two characters. A text with an
        // integer falls through to the arithmetic case and is refused there.
        if (IsText(l) && IsText(r)) return types().string();
        [[fallthrough]];
    case BinaryOp::Sub:
    case BinaryOp::Mul:
    case BinaryOp::Div:
        if (l->kind == TypeKind::Integer && r->kind == TypeKind::Integer) {
            // The Pascal compiler works out constant divisors, and refuses 0.
            if (b.op == BinaryOp::Div && constantValue(*b.right) == 0)
                error(b.opPos, formatMessage(Msg::DivisionByZero));
            return l;
        }
        // The message names the operand at fault: the right one if the left is an integer,
        // otherwise the left. For 3 + 'a' it shows the type of 'a'; when both are wrong, the left
        // is shown.
        error(b.opPos, formatMessage(Msg::ArithmeticOnType, {op, typeText(l->kind == TypeKind::Integer ? r : l)}));
        return types().error();
    case BinaryOp::And:
    case BinaryOp::Or:
        if (l->kind == TypeKind::Boolean && r->kind == TypeKind::Boolean) return l;
        error(b.opPos, formatMessage(Msg::LogicOnType, {op, typeText(l->kind == TypeKind::Boolean ? r : l)}));
        return types().error();
    default: break;
    }
    // comparisons
    const bool sameKind = (l->kind == TypeKind::Integer && r->kind == TypeKind::Integer) ||
                          (l->kind == TypeKind::Boolean && r->kind == TypeKind::Boolean) ||
                          (IsText(l) && IsText(r));
    if (sameKind) return types().boolean();
    // Pointers compare when they share one type or when one side is NIL, and then only by = and
    // <>. An order such as < between two lists of one type is reported here, with the list's type
    // rather than NIL's where there is a choice.
    if (IsPointer(l) && IsPointer(r) && (l == r || l->kind == TypeKind::Nil || r->kind == TypeKind::Nil)) {
        if (b.op == BinaryOp::Eq || b.op == BinaryOp::Ne) return types().boolean();
        error(b.opPos, formatMessage(Msg::CompareNotAllowed, {op, typeText(l->kind == TypeKind::Nil ? r : l)}));
        return types().boolean();
    }
    // What is left has no comparison at all. Identical types, or NIL against a non-pointer, get
    // the message that the operator is not allowed; two different types, such as an integer and a
    // string, get the mismatch message showing both.
    if (l == r || l->kind == TypeKind::Nil || r->kind == TypeKind::Nil)
        error(b.opPos, formatMessage(Msg::CompareNotAllowed, {op, typeText(l->kind == TypeKind::Nil ? r : l)}));
    else
        error(b.opPos, formatMessage(Msg::CompareMismatch, {typeText(l), typeText(r)}));
    return types().boolean();
}

// Finds the module a call names and checks that the form of the call suits it: asFunction is true
// for a call inside an expression. Each failure is reported here and gives null, so callers add no
// message.
const Module* Sema::callee(const std::string& name, SourcePos pos, bool asFunction) {
    const Symbol* s = lookup(name);
    // Inside a function, its own name called with arguments is a recursive call.
    if (s && s->kind == SymbolKind::Result && current_) s = current_->declaredAs;
    if (!s) {
        error(pos, formatMessage(Msg::UnknownModule, {name}));
        return nullptr;
    }
    if (s->kind != SymbolKind::Module) {
        error(pos, formatMessage(Msg::NotAModule, {name}));
        return nullptr;
    }
    const bool function = s->type->kind == TypeKind::Function;
    if (asFunction && !function) {
        error(pos, formatMessage(Msg::ActionAsFunction, {name}));
        return nullptr;
    }
    if (!asFunction && function) {
        error(pos, formatMessage(Msg::FunctionThroughAppel, {name}));
        return nullptr;
    }
    return s->module;
}

void Sema::arguments(const Module* m, const std::string& name, SourcePos pos, std::vector<Argument>& args) {
    // The arguments are typed before anything is known of the module, so their own errors appear
    // even when the callee is unknown or the count is wrong. The loop below relies on the types
    // stored here.
    for (Argument& a : args) expression(a.value.get());
    if (!m) return;
    // With a wrong count, pairing arguments with parameters by position would only produce
    // misleading type errors, so the check ends here.
    if (args.size() != m->params.size()) {
        error(pos, formatMessage(Msg::ArgumentCount, {name, std::to_string(m->params.size()),
                                                      std::to_string(args.size())}));
        return;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        Argument& a = args[i];
        const Symbol* p = m->params[i].symbol;
        if (!p || !a.value) continue;
        const Expr& e = *a.value;
        const std::string position = std::to_string(i + 1);
        if (isError(e.type) || isError(p->type)) continue;
        // A name alone is shared; (N) is an expression, copied like any other.
        const Symbol* v = e.kind == ExprKind::Name && !e.parenthesized ? e.as<NameExpr>().symbol : nullptr;
        // A running loop's counter is not shared with the module. Leaving it out of the branch
        // below sends it through a temporary, like a computed value.
        const bool counter = v && std::find(forCounters_.begin(), forCounters_.end(), v) != forCounters_.end();
        if (v && !counter && v->kind != SymbolKind::Module) {
            // A variable is shared with the module: its type must be the parameter's.
            a.byReference = true;
            // Sharing needs the very same type object, not merely an assignable one, because the
            // module works on the caller's variable directly. The buffer test then asks that both
            // sides be buffers or neither.
            if (v->type != p->type)
                error(e.pos, formatMessage(Msg::ArgumentType, {position, name, typeText(p->type), typeText(e.type)}));
            else if ((v->kind == SymbolKind::Buffer) != (p->kind == SymbolKind::Buffer))
                error(e.pos, formatMessage(Msg::BufferMix, {typeText(e.type)}));
            continue;
        }
        // Anything else goes through a temporary of the expression's first
        // operand's type, which the parameter then shares. NIL's temporary
        // takes the parameter's type: it goes wherever the parameter could
        // be given NIL by an assignment.
        if (e.type->kind == TypeKind::Nil) {
            if (p->kind == SymbolKind::File || !assignable(p->type, e))
                error(e.pos, formatMessage(Msg::NilArgument, {position, name}));
            continue;
        }
        // For a temporary, assignability is not enough either: the types must also be identical.
        // Buffer and file parameters refuse temporaries outright.
        if (p->kind == SymbolKind::Buffer || p->kind == SymbolKind::File || !assignable(p->type, e) ||
            e.type != p->type) {
            error(e.pos, formatMessage(Msg::ArgumentType, {position, name, typeText(p->type), typeText(e.type)}));
            continue;
        }
        // The expression's type already matches here; what remains is the type its temporary gets.
        // If c is a character variable, c + 'x' is a string by binary(), yet its first operand is
        // a character.
        if (translatorType(e) != p->type)
            error(e.pos, formatMessage(Msg::ArgumentNotStorable, {position, name, typeText(p->type)}));
    }
}

// The arguments are checked even when callee() failed, and the module is recorded in the node,
// null on failure. The call's type is the element of the function's type, that is, its result.
const Type* Sema::call(CallExpr& c) {
    const Module* m = callee(c.callee, c.pos, true);
    c.module = m;
    arguments(m, c.callee, c.pos, c.args);
    if (!m || !m->declaredAs) return types().error();
    return m->declaredAs->type->element;
}

// Reads the type stored in the node, so it must come after expression(). A node that already
// failed is left alone.
void Sema::expectNamed(const Expr* e, const char* op) {
    if (e && !isError(e->type) && !startsWithName(*e))
        error(e->pos, formatMessage(Msg::ArgumentNotNamed, {op}));
}

void Sema::expectInteger(Expr* e, const char* what) {
    const Type* t = expression(e);
    if (!isError(t) && t->kind != TypeKind::Integer)
        error(e->pos, formatMessage(Msg::IntegerArgument, {what, typeText(t)}));
}

const Type* Sema::builtin(BuiltinExpr& b) {
    const char* fn = builtinName(b.fn);
    // An index past the end gives null, which expression() turns into a silent error type. The
    // cases below can therefore ask for an argument without counting them first.
    auto arg = [&](size_t i) { return i < b.args.size() ? b.args[i].get() : nullptr; };
    auto text = [&](size_t i) {
        const Type* t = expression(arg(i));
        if (!isError(t) && !IsText(t)) error(arg(i)->pos, formatMessage(Msg::StringArgument, {fn, typeText(t)}));
    };
    // Checks the first argument's kind and, except for the two file functions, that it starts with
    // a name. The type comes back so that a case can return it or its element.
    auto machine = [&](std::initializer_list<TypeKind> kinds) {
        const Type* t = expectKind(arg(0), fn, kinds);
        if (b.fn != Builtin::AllocBloc && b.fn != Builtin::FinFich) expectNamed(arg(0), fn);
        return t;
    };
    // The error type is passed through as it is, because its element must not be read as a real
    // type.
    auto element = [&](const Type* t) { return isError(t) ? t : t->element; };
    switch (b.fn) {
    case Builtin::AleaChaine: expectInteger(arg(0), fn); return types().string();
    case Builtin::AleaNombre: expectInteger(arg(0), fn); return types().integer();
    case Builtin::LongChaine: text(0); return types().integer();
    case Builtin::Caract:
        text(0);
        expectInteger(arg(1), fn);
        return types().string();
    case Builtin::Exp: case Builtin::Max: case Builtin::Min: case Builtin::Mod:
        expectInteger(arg(0), fn);
        expectInteger(arg(1), fn);
        return types().integer();
    case Builtin::Valeur: return element(machine({TypeKind::List, TypeKind::BiList}));
    // The neighbour of a cell has the type of the list itself, whereas Valeur above gives the type
    // of what the cell holds. Calls can thus be nested, the value of the next cell being an
    // element.
    case Builtin::Suivant: return machine({TypeKind::List, TypeKind::BiList});
    case Builtin::Precedent: return machine({TypeKind::BiList});
    case Builtin::Info: return element(machine({TypeKind::Tree, TypeKind::MTree}));
    case Builtin::Fg: case Builtin::Fd: return machine({TypeKind::Tree});
    case Builtin::Pere: return machine({TypeKind::Tree, TypeKind::MTree});
    case Builtin::Degre: machine({TypeKind::MTree}); return types().integer();
    case Builtin::Fils: {
        // The type is kept aside so that the integer argument is still checked, after the first
        // one, before returning.
        const Type* t = machine({TypeKind::MTree});
        expectInteger(arg(1), fn);
        return t;
    }
    case Builtin::Infor: {
        const Type* t = machine({TypeKind::MTree});
        expectInteger(arg(1), fn);
        return element(t);
    }
    case Builtin::FileVide: machine({TypeKind::Queue}); return types().boolean();
    case Builtin::PileVide: machine({TypeKind::Stack}); return types().boolean();
    case Builtin::AllocBloc: machine({TypeKind::File}); return types().integer();
    case Builtin::FinFich: machine({TypeKind::File}); return types().boolean();
    }
    return types().error();
}

const Type* Sema::element(ElementExpr& e) {
    const Type* base = expectKind(e.base.get(), "ELEMENT", {TypeKind::Array});
    expectNamed(e.base.get(), "ELEMENT");
    // The indices are typed before the base's failure is acted on, so a bad index is reported even
    // on something that is not an array.
    for (ExprPtr& index : e.indices) {
        const Type* t = expression(index.get());
        if (!isError(t) && t->kind != TypeKind::Integer)
            error(index->pos, formatMessage(Msg::IndexNotInteger, {typeText(t)}));
    }
    if (isError(base)) return base;
    // There must be one index for each dimension: a single index on an array of two dimensions is
    // refused, not taken as a row.
    if (e.indices.size() != base->dims.size()) {
        error(e.pos, formatMessage(Msg::IndexCount, {typeText(base), std::to_string(base->dims.size()),
                                                     std::to_string(e.indices.size())}));
        return types().error();
    }
    return base->element;
}

const Type* Sema::field(FieldExpr& f) {
    const Type* base = expectKind(f.base.get(), "STRUCT", {TypeKind::Struct});
    expectNamed(f.base.get(), "STRUCT");
    if (isError(base)) return base;
    // Fields are numbered from 1. With three fields, 1 to 3 are accepted and 3 reads fields[2]; 0
    // and 4 are reported. The size is cast to int to keep the comparison signed.
    if (f.field < 1 || f.field > static_cast<int>(base->fields.size())) {
        error(f.pos, formatMessage(Msg::FieldOutOfRange, {std::to_string(f.field), std::to_string(base->fields.size())}));
        return types().error();
    }
    return base->fields[static_cast<size_t>(f.field - 1)];
}

const Type* Sema::header(HeaderExpr& h) {
    const Type* file = expectKind(h.file.get(), "ENTETE", {TypeKind::File});
    if (isError(file)) return file;
    // The file must be a bare name, without parentheses. This test also makes the as<NameExpr>()
    // below valid.
    if (h.file->kind != ExprKind::Name || h.file->parenthesized) {
        error(h.file->pos, formatMessage(Msg::FileName, {"ENTETE"}));
        return types().error();
    }
    // A file declared without a header gets its own message; otherwise any number would be
    // reported as out of a range of 0 fields.
    if (file->header.empty()) {
        error(h.pos, formatMessage(Msg::HeaderMissing, {h.file->as<NameExpr>().name}));
        return types().error();
    }
    if (h.field < 1 || h.field > static_cast<int>(file->header.size())) {
        error(h.pos, formatMessage(Msg::HeaderFieldOutOfRange,
                                   {std::to_string(h.field), std::to_string(file->header.size())}));
        return types().error();
    }
    return file->header[static_cast<size_t>(h.field - 1)];
}

} // namespace w::detail
