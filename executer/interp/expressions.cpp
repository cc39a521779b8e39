// Expressions: literals, variables, operators, standard functions,
// ELEMENT, STRUCT, ENTETE and function calls.
#include <string>

#include "calls.h"
#include "tree_builder.h"
#include "runtime/arithmetic.h"
#include "runtime/machines.h"

namespace executer {

// Evaluates the expressions of a program through a tree of Eval nodes. TreeBuilder::expression
// walks the typed syntax tree once, builds the children of a node first, and picks the node class
// from their static types, so little is left to decide at run time. A parent then asks a child for
// value, integer or boolean, whichever form it needs, and binary operators evaluate their left
// operand first. Nodes keep no run state: variables, random source and files come from the
// RunContext passed down. Variable nodes also expose their cell through storage, which lets
// element and field reads reach an object without copying the reference.
[[noreturn]] void Place::unset() const { throw RunError("Variable " + name + " utilisée sans valeur"); }

namespace {

// ---- Literals and variables ---------------------------------------------------

class Constant final : public Eval {
public:
    Constant(const Type* type, std::string text, Value v)
        : Eval(type, std::move(text)), v_(std::move(v)) {}
    Value value(RunContext&) const override { return v_; }
    std::int32_t integer(RunContext&) const override { return v_.asInt(); }
    bool boolean(RunContext&) const override { return v_.asBool(); }

private:
    // Fixed when the tree is built; each evaluation hands out a copy.
    Value v_;
};

// The typed accessors go straight to the cell and skip p_.read, so they must do their own check
// that a value is there.
class GlobalRead final : public Eval {
public:
    explicit GlobalRead(Place p) : Eval(p.type, p.name), p_(std::move(p)) {}
    Value value(RunContext& c) const override { return p_.read(c); }
    // Gives the address of the live cell whether or not it has been set, so the caller must test
    // isSet first, as ElementRead and FieldRead do.
    const Value* storage(RunContext& c) const override { return &c.global(p_.slot); }
    std::int32_t integer(RunContext& c) const override {
        const Value& v = c.global(p_.slot);
        // An unset cell does not carry the Int tag, so this one test covers both the missing value
        // and the type before asInt.
        if (v.tag() != Value::Tag::Int) p_.unset();
        return v.asInt();
    }
    bool boolean(RunContext& c) const override {
        const Value& v = c.global(p_.slot);
        if (v.tag() != Value::Tag::Bool) p_.unset();
        return v.asBool();
    }

private:
    Place p_;
};

// Same contract as GlobalRead, but the slot is looked up among the locals of the context at each
// evaluation; nothing about the cell is cached in the node.
class LocalRead final : public Eval {
public:
    explicit LocalRead(Place p) : Eval(p.type, p.name), p_(std::move(p)) {}
    Value value(RunContext& c) const override { return p_.read(c); }
    const Value* storage(RunContext& c) const override { return &c.local(p_.slot); }
    std::int32_t integer(RunContext& c) const override {
        const Value& v = c.local(p_.slot);
        if (v.tag() != Value::Tag::Int) p_.unset();
        return v.asInt();
    }
    bool boolean(RunContext& c) const override {
        const Value& v = c.local(p_.slot);
        if (v.tag() != Value::Tag::Bool) p_.unset();
        return v.asBool();
    }

private:
    Place p_;
};

// ---- Operators ------------------------------------------------------------------

class IntegerOperation : public Eval {
public:
    using Eval::Eval;
    // Subclasses supply integer and this only boxes the result. A subclass must not compute
    // integer by calling value, or the two would call each other without end.
    Value value(RunContext& c) const override { return Value::fromInt(integer(c)); }
};

// Boolean twin of IntegerOperation: boolean does the work and value wraps it, with the same ban on
// going the other way round.
class BooleanOperation : public Eval {
public:
    using Eval::Eval;
    Value value(RunContext& c) const override { return Value::fromBool(boolean(c)); }
};

// The operation is a template argument, so each operator gets its own class and evaluation needs
// no switch. Op receives both operands already computed and is the place where a special case such
// as a zero divisor has to be dealt with.
template <std::int32_t (*Op)(std::int32_t, std::int32_t)>
class Arithmetic final : public IntegerOperation {
public:
    Arithmetic(const Type* t, std::string text, EvalPtr a, EvalPtr b)
        : IntegerOperation(t, std::move(text)), a_(std::move(a)), b_(std::move(b)) {}
    std::int32_t integer(RunContext& c) const override {
        // The left operand gets its own statement because C++ does not fix the order in which
        // function arguments are evaluated. With two function calls as operands, the left one must
        // run first.
        const std::int32_t x = a_->integer(c);
        return Op(x, b_->integer(c));
    }

private:
    EvalPtr a_, b_;
};

// Named functions because Arithmetic needs something to point to. Both operands are evaluated
// here, unlike in AndThen: 6 and 3 give 2.
std::int32_t bitAnd(std::int32_t a, std::int32_t b) { return a & b; }
// 6 and 3 give 7.
std::int32_t bitOr(std::int32_t a, std::int32_t b) { return a | b; }

// Goes through checkedNeg because -2147483648 has no opposite in 32 bits, and a plain C++ minus on
// it is undefined.
class Negation final : public IntegerOperation {
public:
    Negation(const Type* t, std::string text, EvalPtr a) : IntegerOperation(t, std::move(text)), a_(std::move(a)) {}
    std::int32_t integer(RunContext& c) const override { return checkedNeg(a_->integer(c)); }

private:
    EvalPtr a_;
};

// Flips all 32 bits, so 5 becomes -6. Chosen over Not when the operand is typed as an integer.
class BitNot final : public IntegerOperation {
public:
    BitNot(const Type* t, std::string text, EvalPtr a) : IntegerOperation(t, std::move(text)), a_(std::move(a)) {}
    std::int32_t integer(RunContext& c) const override { return ~a_->integer(c); }

private:
    EvalPtr a_;
};

class Not final : public BooleanOperation {
public:
    Not(const Type* t, std::string text, EvalPtr a) : BooleanOperation(t, std::move(text)), a_(std::move(a)) {}
    bool boolean(RunContext& c) const override { return !a_->boolean(c); }

private:
    EvalPtr a_;
};

// ET and OU stop as soon as the result is known, as Free Pascal does.
class AndThen final : public BooleanOperation {
public:
    AndThen(const Type* t, std::string text, EvalPtr a, EvalPtr b)
        : BooleanOperation(t, std::move(text)), a_(std::move(a)), b_(std::move(b)) {}
    // When the left side is false the right side is not evaluated at all, neither its errors nor
    // its side effects. A test against NIL on the left can therefore guard a VALEUR on the right.
    bool boolean(RunContext& c) const override { return a_->boolean(c) && b_->boolean(c); }

private:
    EvalPtr a_, b_;
};

class OrElse final : public BooleanOperation {
public:
    OrElse(const Type* t, std::string text, EvalPtr a, EvalPtr b)
        : BooleanOperation(t, std::move(text)), a_(std::move(a)), b_(std::move(b)) {}
    // The right side runs only when the left one is false.
    bool boolean(RunContext& c) const override { return a_->boolean(c) || b_->boolean(c); }

private:
    EvalPtr a_, b_;
};

class Concatenation final : public Eval {
public:
    Concatenation(const Type* t, std::string text, EvalPtr a, EvalPtr b)
        : Eval(t, std::move(text)), a_(std::move(a)), b_(std::move(b)) {}
    Value value(RunContext& c) const override {
        // The left string is taken before the right operand runs, which keeps the order of side
        // effects from left to right.
        const Str x = a_->value(c).asStr();
        return Value::fromString(x + b_->value(c).asStr());
    }

private:
    EvalPtr a_, b_;
};

// Turns a three-way order into the answer for one operator; only the sign of order counts. With
// order -1, Ne, Lt and Le hold and the others do not. An operator that is not a comparison gives
// false.
bool comparisonHolds(w::BinaryOp op, int order) {
    switch (op) {
    case w::BinaryOp::Eq: return order == 0;
    case w::BinaryOp::Ne: return order != 0;
    case w::BinaryOp::Lt: return order < 0;
    case w::BinaryOp::Le: return order <= 0;
    case w::BinaryOp::Gt: return order > 0;
    case w::BinaryOp::Ge: return order >= 0;
    default: return false;
    }
}

// Used when both operands are typed as integers. It compares them directly rather than through
// their difference, which could overflow, and creates no Value.
class IntegerComparison final : public BooleanOperation {
public:
    IntegerComparison(const Type* t, std::string text, w::BinaryOp op, EvalPtr a, EvalPtr b)
        : BooleanOperation(t, std::move(text)), op_(op), a_(std::move(a)), b_(std::move(b)) {}
    bool boolean(RunContext& c) const override {
        const std::int32_t x = a_->integer(c), y = b_->integer(c);
        switch (op_) {
        case w::BinaryOp::Eq: return x == y;
        case w::BinaryOp::Ne: return x != y;
        case w::BinaryOp::Lt: return x < y;
        case w::BinaryOp::Le: return x <= y;
        case w::BinaryOp::Gt: return x > y;
        // Stands for Ge. Since expression sends each operator it has no case for to the comparison
        // nodes, a new BinaryOp would be taken for >= here unless it gets its own case.
        default: return x >= y;
        }
    }

private:
    w::BinaryOp op_;
    EvalPtr a_, b_;
};

// Strings, characters (a CAR compares as a one-character CHAINE), booleans
// (FAUX before VRAI), and references (equal when they designate the same object).
class ValueComparison final : public BooleanOperation {
public:
    ValueComparison(const Type* t, std::string text, w::BinaryOp op, EvalPtr a, EvalPtr b)
        : BooleanOperation(t, std::move(text)), op_(op), a_(std::move(a)), b_(std::move(b)) {}
    bool boolean(RunContext& c) const override {
        // Both sides are always evaluated; a comparison has no short cut.
        const Value x = a_->value(c), y = b_->value(c);
        int order = 0;
        // Tested before the other tags, and on either side. Two different objects give order 1,
        // which only means "not the same", so Eq and Ne are the operators that make sense here.
        // For booleans the difference does the ordering: FAUX against VRAI is 0 - 1 = -1, hence
        // smaller.
        if (x.tag() == Value::Tag::Ref || y.tag() == Value::Tag::Ref)
            order = x.asObject() == y.asObject() ? 0 : 1;
        else if (x.tag() == Value::Tag::Bool)
            order = static_cast<int>(x.asBool()) - static_cast<int>(y.asBool());
        else if (x.tag() == Value::Tag::Int)
            order = x.asInt() < y.asInt() ? -1 : x.asInt() > y.asInt();
        else if (x.tag() == Value::Tag::Char && y.tag() == Value::Tag::Char)
            order = static_cast<int>(x.asChar()) - static_cast<int>(y.asChar());
        else
            order = compare(x.asStr(), y.asStr());
        return comparisonHolds(op_, order);
    }

private:
    w::BinaryOp op_;
    EvalPtr a_, b_;
};

// ---- Machines, arrays, structures, files ---------------------------------------

class BuiltinCall final : public Eval {
public:
    // The functions are split between two switches: value handles those that yield strings,
    // booleans or references, integer those that yield plain numbers, and each default hands over
    // to the other. Every function needs a case in at least one of them; with none, the defaults
    // would call each other forever.
    BuiltinCall(const Type* t, std::string text, w::Builtin fn, std::vector<EvalPtr> args)
        : Eval(t, std::move(text)), fn_(fn), args_(std::move(args)) {}

    Value value(RunContext& c) const override {
        using B = w::Builtin;
        switch (fn_) {
        case B::AleaChaine: return Value::fromString(c.random.letters(args_[0]->integer(c)));
        // Has a case in integer too, so that a numeric context gets the length without boxing it.
        case B::LongChaine: return Value::fromInt(stringLength(args_[0]->value(c).asStr()));
        case B::Caract: {
            const Str s = args_[0]->value(c).asStr();
            return Value::fromString(characterAt(s, args_[1]->integer(c)));
        }
        case B::FileVide: return Value::fromBool(queueEmpty(args_[0]->value(c), site()));
        // An empty stack is simply NIL, so the reference is tested and not followed.
        case B::PileVide: return Value::fromBool(args_[0]->value(c).isNil());
        // Data slots are read through storedValue, which takes the site for its message; link
        // slots are returned as they are, since NIL is a normal link.
        case B::Valeur: {
            const Value p = args_[0]->value(c);
            return storedValue(follow(p, site()), slot::Value, site());
        }
        case B::Suivant: return linkedValue(c, slot::Next);
        case B::Precedent: return linkedValue(c, slot::Previous);
        case B::Fg: return linkedValue(c, slot::Left);
        case B::Fd: return linkedValue(c, slot::Right);
        // The slot of the parent depends on the kind of node: a MTreeNode works out its own
        // position, the other kinds use the fixed one.
        case B::Pere: {
            const Value a = args_[0]->value(c);
            const Object& node = follow(a, site());
            return node.at(node.kind() == ObjectKind::MTreeNode ? node.mParent() : slot::Parent);
        }
        // On a MTreeNode this reads the value numbered 1; INFOR takes the number as an argument.
        case B::Info: {
            const Value a = args_[0]->value(c);
            const Object& node = follow(a, site());
            return storedValue(node, node.kind() == ObjectKind::MTreeNode ? node.mValue(1) : slot::Info,
                               site());
        }
        // The node is followed before the number is evaluated, so an error on the reference comes
        // out ahead of one in the second argument.
        case B::Infor: {
            const Value a = args_[0]->value(c);
            const Object& node = follow(a, site());
            return storedValue(node, mValueSlot(node, args_[1]->integer(c), site()), site());
        }
        // The child number is turned into a slot by mChildSlot, and the link found there is
        // returned as it is.
        case B::Fils: {
            const Value a = args_[0]->value(c);
            const Object& node = follow(a, site());
            return node.at(mChildSlot(node, args_[1]->integer(c), site()));
        }
        // The degree is not counted: it is kept in a slot of the node itself.
        case B::Degre: {
            const Value a = args_[0]->value(c);
            const Object& node = follow(a, site());
            return node.at(node.mDegree());
        }
        // The argument is a FileHandle when a FICHIER variable is given, so integer yields its
        // handle or raises the "n'est pas ouvert" error.
        case B::FinFich: return Value::fromBool(c.files.atEnd(args_[0]->integer(c)));
        default: return Value::fromInt(integer(c));
        }
    }

    std::int32_t integer(RunContext& c) const override {
        using B = w::Builtin;
        switch (fn_) {
        case B::AleaNombre: return c.random.number(args_[0]->integer(c));
        // Each argument is evaluated once into a local, so a function call given as argument is
        // not run again to return the larger value.
        case B::Max: {
            const std::int32_t a = args_[0]->integer(c), b = args_[1]->integer(c);
            return a > b ? a : b;
        }
        case B::Min: {
            const std::int32_t a = args_[0]->integer(c), b = args_[1]->integer(c);
            return a < b ? a : b;
        }
        case B::Mod: {
            // Held in a local to fix the order of evaluation, as in Arithmetic.
            const std::int32_t a = args_[0]->integer(c);
            return checkedMod(a, args_[1]->integer(c));
        }
        case B::Exp: {
            const std::int32_t a = args_[0]->integer(c);
            return checkedPower(a, args_[1]->integer(c));
        }
        case B::LongChaine: return stringLength(args_[0]->value(c).asStr());
        case B::AllocBloc: return c.files.nextBlock(args_[0]->integer(c));
        default: return value(c).asInt();
        }
    }

    bool boolean(RunContext& c) const override { return value(c).asBool(); }

private:
    // Gives error messages the whole call and its first argument. It reads args_[0] without a
    // test, so a BuiltinCall must have at least one argument.
    Site site() const { return {text, args_[0]->text}; }
    // Follows the first argument and returns the link in the given slot, NIL included.
    Value linkedValue(RunContext& c, std::uint32_t slotNumber) const {
        const Value p = args_[0]->value(c);
        return follow(p, site()).at(slotNumber);
    }

    w::Builtin fn_;
    std::vector<EvalPtr> args_;
};

// The file handle held by a FICHIER variable, for FINFICH, ALLOC_BLOC and ENTETE.
class FileHandle final : public Eval {
public:
    explicit FileHandle(Place p) : Eval(p.type, p.name), p_(std::move(p)) {}
    Value value(RunContext& c) const override { return Value::fromInt(integer(c)); }
    std::int32_t integer(RunContext& c) const override {
        // Takes the cell with ref and checks the tag here, so that a file not yet opened gets a
        // message about OUVRIR and not the general one for variables.
        const Value& v = p_.ref(c);
        if (v.tag() != Value::Tag::Int)
            throw RunError("Le fichier " + p_.name + " n'est pas ouvert (OUVRIR manque)");
        return v.asInt();
    }

private:
    Place p_;
};

// All three accessors go through element, which finds the array, evaluates the indices, turns them
// into a slot and checks that the slot holds a value.
class ElementRead final : public Eval {
public:
    ElementRead(const Type* t, std::string text, EvalPtr base, std::vector<EvalPtr> indices)
        : Eval(t, std::move(text)), base_(std::move(base)), indices_(std::move(indices)) {}

    Value value(RunContext& c) const override {
        // The reference returned by element may depend on keep, so keep must live in the caller
        // until the result has been copied or converted.
        Value keep;
        return element(c, keep);
    }
    std::int32_t integer(RunContext& c) const override {
        Value keep;
        return element(c, keep).asInt();
    }
    bool boolean(RunContext& c) const override {
        Value keep;
        return element(c, keep).asBool();
    }

private:
    // The element read; `keep` holds the array when it is not a variable's.
    const Value& element(RunContext& c, Value& keep) const {
        // A variable gives its cell directly. When there is none, as for a function result, or
        // when it is unset, the base is evaluated normally: its result lands in keep, and an unset
        // variable is left to its own read.
        const Value* base = base_->storage(c);
        if (!base || !base->isSet()) {
            keep = base_->value(c);
            base = &keep;
        }
        // Up to four indices fit on the stack; the vector is only sized beyond that, so ordinary
        // reads allocate nothing for them.
        std::int32_t index[4];
        std::vector<std::int32_t> more;
        std::int32_t* at = index;
        if (indices_.size() > 4) {
            more.resize(indices_.size());
            at = more.data();
        }
        for (std::size_t k = 0; k < indices_.size(); ++k) at[k] = indices_[k]->integer(c);
        // A live object is used directly. follow gets the remaining cases, a base that is not a
        // reference or whose object is null or freed, along with the texts for the message.
        Object* array = base->tag() == Value::Tag::Ref ? base->asObject() : nullptr;
        if (!array || array->freed()) array = &follow(*base, {text, base_->text});
        std::uint32_t slot;
        const std::int32_t first = at[0];
        // Short path for one index within bounds. Indices start at 1 and slots at 0: with 10
        // elements, index 3 reads slot 2. Index 0 or 11, or several indices, go to elementSlot.
        if (indices_.size() == 1 && first >= 1 && first <= array->type().dims[0])
            slot = static_cast<std::uint32_t>(first - 1);
        else
            slot = elementSlot(*array, at, indices_.size(), base_->text);
        const Value& v = array->at(slot);
        // An element has no value until one is stored. The message shows the indices as computed,
        // for example T[2, 5], and not as written in the source.
        if (!v.isSet()) {
            std::string shown = base_->text + "[";
            for (std::size_t k = 0; k < indices_.size(); ++k) shown += (k ? ", " : "") + std::to_string(at[k]);
            throw RunError("Élément " + shown + "] utilisé sans valeur");
        }
        return v;
    }

    EvalPtr base_;
    std::vector<EvalPtr> indices_;
};

// Finds its base as ElementRead does, but the field number is a constant of the tree, so there is
// nothing to evaluate besides the base.
class FieldRead final : public Eval {
public:
    FieldRead(const Type* t, std::string text, EvalPtr base, int field)
        : Eval(t, std::move(text)), base_(std::move(base)), field_(field) {}

    Value value(RunContext& c) const override {
        const Value* base = base_->storage(c);
        Value keep;
        if (!base || !base->isSet()) {
            keep = base_->value(c);
            base = &keep;
        }
        const Object& s = follow(*base, {text, base_->text});
        // Fields are numbered from 1 and slots from 0, so field 1 is slot 0; field_ must be at
        // least 1, or the cast would wrap to a huge slot.
        const Value& v = s.at(static_cast<std::uint32_t>(field_ - 1));
        if (!v.isSet()) throw RunError("Champ " + text + " utilisé sans valeur");
        return v;
    }

private:
    EvalPtr base_;
    int field_;
};

class HeaderRead final : public Eval {
public:
    HeaderRead(const Type* t, std::string text, EvalPtr file, int field)
        : Eval(t, std::move(text)), file_(std::move(file)), field_(field) {}
    Value value(RunContext& c) const override {
        // Evaluating the handle first means a file that is not open is reported before the header
        // is touched. The field number is passed on unchanged, without the -1 of FieldRead.
        return c.files.header(file_->integer(c), static_cast<std::size_t>(field_));
    }

private:
    EvalPtr file_;
    int field_;
};

class FunctionCall final : public Eval {
public:
    FunctionCall(const Type* t, std::string text, const ExecutableModule& m,
                 std::vector<ExecutableArgument> args)
        : Eval(t, std::move(text)), module_(m), args_(std::move(args)) {}
    // Each accessor runs the whole module, so a parent must ask only once per evaluation; asking
    // for integer and then value would repeat the side effects.
    Value value(RunContext& c) const override { return callModule(c, module_, args_); }
    std::int32_t integer(RunContext& c) const override { return callModule(c, module_, args_).asInt(); }
    bool boolean(RunContext& c) const override { return callModule(c, module_, args_).asBool(); }

private:
    // Held by reference: the module must outlive every tree that calls it.
    const ExecutableModule& module_;
    std::vector<ExecutableArgument> args_;
};

// A null type, which is what NIL gets, answers false here and in isInteger.
bool isText(const Type* t) { return t && (t->kind == TypeKind::Str || t->kind == TypeKind::Char); }
bool isInteger(const Type* t) { return t && t->kind == TypeKind::Int; }

} // namespace

// Returns the node that evaluates e and owns its children. The text of the source goes into each
// node for use in run-time messages, while errors found here are reported with the line of the
// expression.
EvalPtr TreeBuilder::expression(const w::Expr& e) {
    const Type* t = e.type && e.type->kind != w::TypeKind::Nil ? type(e.type) : nullptr;
    std::string text = sourceText(e);
    switch (e.kind) {
    case w::ExprKind::Integer: {
        // Read as 64 bits so the limit can be tested before narrowing: 2147483647 passes, while
        // 2147483648 fails here and never reaches the cast.
        const std::int64_t v = e.as<w::IntegerLit>().value;
        if (v > 2147483647) fail(e.pos.line, "Nombre trop grand : " + std::to_string(v));
        return std::make_unique<Constant>(t, text, Value::fromInt(static_cast<std::int32_t>(v)));
    }
    case w::ExprKind::String: {
        const std::string& s = e.as<w::StringLit>().value;
        // A one-character literal becomes a character only if it was typed as CAR; otherwise it
        // stays a string. The cast to unsigned char keeps bytes above 127 from turning negative.
        if (t && t->kind == TypeKind::Char && s.size() == 1)
            return std::make_unique<Constant>(t, text, Value::fromChar(static_cast<unsigned char>(s[0])));
        return std::make_unique<Constant>(t, text, Value::fromString(s));
    }
    case w::ExprKind::Boolean:
        return std::make_unique<Constant>(t, text, Value::fromBool(e.as<w::BooleanLit>().value));
    // With no type, NIL is neither text nor integer, so comparing a reference with it ends up in
    // ValueComparison.
    case w::ExprKind::Nil: return std::make_unique<Constant>(nullptr, text, Value::nil());
    case w::ExprKind::Name: {
        const Place p = place(e.as<w::NameExpr>());
        // Tested before the storage, because a file variable is read as a handle whether it is
        // global or local.
        if (p.type && p.type->kind == TypeKind::File) return std::make_unique<FileHandle>(p);
        if (p.storage == w::Storage::Global) return std::make_unique<GlobalRead>(p);
        return std::make_unique<LocalRead>(p);
    }
    case w::ExprKind::Unary: {
        const auto& u = e.as<w::UnaryExpr>();
        EvalPtr a = expression(*u.operand);
        switch (u.op) {
        // A plus sign needs no node; the operand is returned and keeps its own text.
        case w::UnaryOp::Plus: return a;
        case w::UnaryOp::Minus: return std::make_unique<Negation>(t, text, std::move(a));
        case w::UnaryOp::Not:
            // The operand's type decides between flipping bits and logical negation.
            if (isInteger(a->type)) return std::make_unique<BitNot>(t, text, std::move(a));
            return std::make_unique<Not>(t, text, std::move(a));
        }
        break;
    }
    case w::ExprKind::Binary: {
        const auto& b = e.as<w::BinaryExpr>();
        EvalPtr l = expression(*b.left), r = expression(*b.right);
        // Decides ET, OU and the comparisons: two integers get the bitwise or direct integer node,
        // and anything else gets the short-circuit or general one.
        const bool integers = isInteger(l->type) && isInteger(r->type);
        using Op = w::BinaryOp;
        switch (b.op) {
        case Op::Add:
            // One text operand is enough to make + a concatenation.
            if (isText(l->type) || isText(r->type))
                return std::make_unique<Concatenation>(t, text, std::move(l), std::move(r));
            return std::make_unique<Arithmetic<checkedAdd>>(t, text, std::move(l), std::move(r));
        case Op::Sub: return std::make_unique<Arithmetic<checkedSub>>(t, text, std::move(l), std::move(r));
        case Op::Mul: return std::make_unique<Arithmetic<checkedMul>>(t, text, std::move(l), std::move(r));
        case Op::Div: return std::make_unique<Arithmetic<checkedDiv>>(t, text, std::move(l), std::move(r));
        case Op::And:
            if (integers) return std::make_unique<Arithmetic<bitAnd>>(t, text, std::move(l), std::move(r));
            return std::make_unique<AndThen>(t, text, std::move(l), std::move(r));
        case Op::Or:
            if (integers) return std::make_unique<Arithmetic<bitOr>>(t, text, std::move(l), std::move(r));
            return std::make_unique<OrElse>(t, text, std::move(l), std::move(r));
        default:
            if (integers)
                return std::make_unique<IntegerComparison>(t, text, b.op, std::move(l), std::move(r));
            return std::make_unique<ValueComparison>(t, text, b.op, std::move(l), std::move(r));
        }
    }
    case w::ExprKind::Call: {
        const auto& call = e.as<w::CallExpr>();
        const ExecutableModule& m = module(call.module, e.pos.line);
        return std::make_unique<FunctionCall>(t, text, m, arguments(call.args));
    }
    case w::ExprKind::Builtin: {
        const auto& b = e.as<w::BuiltinExpr>();
        std::vector<EvalPtr> args;
        for (const w::ExprPtr& a : b.args) args.push_back(expression(*a));
        return std::make_unique<BuiltinCall>(t, text, b.fn, std::move(args));
    }
    case w::ExprKind::Element: {
        const auto& el = e.as<w::ElementExpr>();
        std::vector<EvalPtr> indices;
        // At build time the indices are handled before the base, so an error in an index is
        // reported first; at run time the base is looked at first.
        for (const w::ExprPtr& i : el.indices) indices.push_back(expression(*i));
        return std::make_unique<ElementRead>(t, text, expression(*el.base), std::move(indices));
    }
    case w::ExprKind::Field: {
        const auto& f = e.as<w::FieldExpr>();
        return std::make_unique<FieldRead>(t, text, expression(*f.base), f.field);
    }
    case w::ExprKind::Header: {
        const auto& h = e.as<w::HeaderExpr>();
        return std::make_unique<HeaderRead>(t, text, expression(*h.file), h.field);
    }
    }
    // Reached by a kind of expression, or a unary operator, that has no case above.
    fail(e.pos.line, "Expression que l'interpréteur ne sait pas évaluer : " + text);
}

} // namespace executer
