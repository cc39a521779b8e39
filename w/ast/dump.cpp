/*
 * Writes a syntax tree as indented text, one node per line, with children indented below their
 * parent. A walk starts at the program and goes down through declarations, statements and
 * expressions, each level passing a larger depth to the next and appending to one shared buffer.
 * The annotations option adds what sema has set: slots, types, frame sizes and the way arguments
 * are passed. Absent expressions are shown by a marker, so trees with gaps can be printed too.
 */
#include "w/ast/dump.h"

namespace w {

namespace {

// Serves for a single dump: Run hands its buffer away at the end, so dumpTree makes a new Dumper
// for each call.
class Dumper {
public:
    explicit Dumper(DumpOptions options) : options_(options) {}

    std::string Run(const Program& p) {
        Line(0, "program");
        for (const Declaration& d : p.decls) Decl(1, d);
        Line(1, At(p.debut) + "body");
        Stmts(2, p.body);
        for (const auto& m : p.modules) ModuleNode(1, *m);
        // A member is not moved implicitly on return, so std::move is what avoids copying the
        // whole text.
        return std::move(out_);
    }

private:
    // The trailing space lets callers put the position straight before a node's text, as in "3:5
    // if".
    static std::string At(SourcePos pos) {
        return std::to_string(pos.line) + ":" + std::to_string(pos.column) + " ";
    }

    // The one place that appends to out_, so indentation and line ends are decided here: depth 2
    // gives four spaces. Depth must not be negative, as the cast to size_t would make it huge.
    void Line(int depth, const std::string& text) {
        out_.append(static_cast<size_t>(depth) * 2, ' ');
        out_ += text;
        out_ += '\n';
    }

    std::string Names(const std::vector<DeclaredName>& names) const {
        std::string out;
        for (size_t i = 0; i < names.size(); ++i) {
            if (i > 0) out += ", ";
            out += names[i].name;
            if (options_.annotations && names[i].symbol) out += Slot(*names[i].symbol);
        }
        return out;
    }

    // Gives "@G3" for slot 3 of the main program's frame and "@L3" for a module's frame. Modules
    // have slot -1 and get no suffix.
    static std::string Slot(const Symbol& s) {
        if (s.slot < 0) return "";
        return std::string(s.storage == Storage::Global ? "@G" : "@L") + std::to_string(s.slot);
    }

    void Decl(int depth, const Declaration& d) {
        // Indexed by the value of DeclKind, so the words must keep the order of that enum.
        static const char* const kinds[] = {"variables", "file", "action", "function"};
        std::string text = At(d.pos) + "decl " + kinds[static_cast<int>(d.kind)] + " " +
                           Names(d.names) + " : " + typeText(d.type);
        if (d.kind == DeclKind::File) text += " BUFFER " + Names(d.buffers);
        Line(depth, text);
    }

    void ModuleNode(int depth, const Module& m) {
        std::string params;
        // Parameters are listed without slots even when annotated; they take the first slots in
        // header order, so the first is 0.
        for (size_t i = 0; i < m.params.size(); ++i) params += (i ? ", " : "") + m.params[i].name;
        std::string text = At(m.pos) + (m.isFunction ? "function " : "action ") + m.name.name;
        if (!m.params.empty()) text += "(" + params + ")";
        if (m.isFunction) text += " : " + typeText(m.result);
        // The frame counts parameters, local declarations and a function's result: two parameters
        // and one local variable in a FONCTION give 4.
        if (options_.annotations) text += " frame " + std::to_string(m.frame.size());
        Line(depth, text);
        for (const Declaration& d : m.decls) Decl(depth + 1, d);
        Line(depth + 1, At(m.debut) + "body");
        Stmts(depth + 2, m.body);
    }

    void Stmts(int depth, const Block& block) {
        // A null statement is skipped silently, unlike a null expression, which leaves a
        // "<missing>" line.
        for (const StmtPtr& s : block)
            if (s) Statement(depth, *s);
    }

    void Statement(int depth, const Stmt& s) {
        const std::string at = At(s.pos);
        switch (s.kind) {
        case StmtKind::Assign: {
            const auto& a = s.as<AssignStmt>();
            Line(depth, at + "assign " + NameText(a.target.get()));
            ExprNode(depth + 1, a.value.get());
            return;
        }
        case StmtKind::If: {
            const auto& i = s.as<IfStmt>();
            Line(depth, at + "if");
            ExprNode(depth + 1, i.cond.get());
            // The tree keeps no position for this part, so the line has none; SINON has its own
            // and shows it below.
            Line(depth, "then");
            Stmts(depth + 1, i.then);
            // Tests hasElse rather than the block, so a SINON with nothing in it still appears in
            // the dump.
            if (i.hasElse) {
                Line(depth, At(i.elsePos) + "else");
                Stmts(depth + 1, i.otherwise);
            }
            return;
        }
        case StmtKind::While: {
            const auto& w = s.as<WhileStmt>();
            Line(depth, at + "while");
            ExprNode(depth + 1, w.cond.get());
            Line(depth, "do");
            Stmts(depth + 1, w.body);
            return;
        }
        case StmtKind::For: {
            const auto& f = s.as<ForStmt>();
            // Follows the order of ForForm, whose value is the index.
            static const char* const forms[] = {"up", "down", "stepped up", "stepped down"};
            Line(depth, at + "for " + NameText(f.var.get()) + " " + forms[static_cast<int>(f.form)]);
            ExprNode(depth + 1, f.start.get());
            ExprNode(depth + 1, f.limit.get());
            // No step is a normal case, not a gap, so nothing is printed: two expressions before
            // "do" mean start and limit, a third is the step.
            if (f.step) ExprNode(depth + 1, f.step.get());
            Line(depth, "do");
            Stmts(depth + 1, f.body);
            return;
        }
        case StmtKind::Call: {
            const auto& c = s.as<CallStmt>();
            Line(depth, at + "call " + c.callee);
            Arguments(depth + 1, c.args);
            return;
        }
        case StmtKind::Read: {
            const auto& r = s.as<ReadStmt>();
            std::string names;
            for (const auto& t : r.targets) names += " " + NameText(t.get());
            Line(depth, at + "read" + names);
            return;
        }
        case StmtKind::Write: {
            const auto& wr = s.as<WriteStmt>();
            Line(depth, at + "write");
            for (const ExprPtr& e : wr.items) ExprNode(depth + 1, e.get());
            return;
        }
        case StmtKind::Operation: {
            const auto& o = s.as<OperationStmt>();
            std::string text = at + operationName(o.op);
            // Only these two operations use field. The number shows twice, here and among the
            // arguments, which are kept as written.
            if (o.op == Operation::AffStruct || o.op == Operation::AffEntete)
                text += " field " + std::to_string(o.field);
            Line(depth, text);
            for (const ExprPtr& e : o.args) ExprNode(depth + 1, e.get());
            return;
        }
        case StmtKind::Creation: {
            const auto& c = s.as<CreationStmt>();
            Line(depth, at + creationName(c.op) + " " + NameText(c.target.get()));
            Values(depth + 1, c.values);
            return;
        }
        }
    }

    void Values(int depth, const std::vector<InitValue>& values) {
        for (const InitValue& v : values) {
            // A null expr is what marks a list, so "<missing>" cannot come from this function. For
            // [1, [2, 3]], 1 is printed at depth, then "list" at depth, then 2 and 3 one level
            // deeper.
            if (v.isList()) {
                Line(depth, At(v.pos) + "list");
                Values(depth + 1, v.list);
            } else {
                ExprNode(depth, v.expr.get());
            }
        }
    }

    void Arguments(int depth, const std::vector<Argument>& args) {
        for (const Argument& a : args) {
            // With annotations each argument takes two levels, the passing mode at depth and its
            // expression below; without them the expression moves up to depth and no mode is
            // claimed.
            if (options_.annotations) Line(depth, a.byReference ? "by reference" : "by copy");
            ExprNode(depth + (options_.annotations ? 1 : 0), a.value.get());
        }
    }

    std::string NameText(const NameExpr* n) const {
        if (!n) return "<missing>";
        std::string text = n->name;
        // Storage and slot are read from the name node itself, while Slot reads them from the
        // Symbol; the symbol only tells that sema resolved the name.
        if (options_.annotations && n->symbol)
            text += std::string(n->storage == Storage::Global ? "@G" : "@L") + std::to_string(n->slot);
        return text;
    }

    std::string TypeSuffix(const Expr& e) const {
        if (!options_.annotations || !e.type) return "";
        return " : " + typeText(e.type);
    }

    // Prints one node, then its operands one level deeper. Parentheses are not printed, because
    // the nesting already shows the grouping: (A + B) * C gives "binary *" with "binary +" as its
    // first child.
    void ExprNode(int depth, const Expr* e) {
        if (!e) {
            Line(depth, "<missing>");
            return;
        }
        const std::string at = At(e->pos);
        const std::string type = TypeSuffix(*e);
        switch (e->kind) {
        case ExprKind::Integer:
            Line(depth, at + "int " + std::to_string(e->as<IntegerLit>().value) + type);
            return;
        // The value is printed as held, without doubling quotes again, so the source 'l''eau'
        // appears as 'l'eau'.
        case ExprKind::String: Line(depth, at + "string '" + e->as<StringLit>().value + "'" + type); return;
        case ExprKind::Boolean:
            Line(depth, at + (e->as<BooleanLit>().value ? "VRAI" : "FAUX") + type);
            return;
        case ExprKind::Nil: Line(depth, at + "NIL" + type); return;
        case ExprKind::Name: Line(depth, at + "name " + NameText(&e->as<NameExpr>()) + type); return;
        case ExprKind::Unary: {
            const auto& u = e->as<UnaryExpr>();
            // Indexed by UnaryOp, so the order must stay Not, Minus, Plus.
            static const char* const ops[] = {"NON", "-", "+"};
            Line(depth, at + "unary " + ops[static_cast<int>(u.op)] + type);
            ExprNode(depth + 1, u.operand.get());
            return;
        }
        case ExprKind::Binary: {
            const auto& b = e->as<BinaryExpr>();
            // The position is that of the left operand's first token, not of the operator, so A +
            // B at 3:5 shows 3:5 on both this line and the one for A.
            Line(depth, at + "binary " + binaryOpText(b.op) + type);
            ExprNode(depth + 1, b.left.get());
            ExprNode(depth + 1, b.right.get());
            return;
        }
        case ExprKind::Call: {
            const auto& c = e->as<CallExpr>();
            Line(depth, at + "call " + c.callee + type);
            Arguments(depth + 1, c.args);
            return;
        }
        case ExprKind::Builtin: {
            const auto& b = e->as<BuiltinExpr>();
            Line(depth, at + builtinName(b.fn) + type);
            for (const ExprPtr& a : b.args) ExprNode(depth + 1, a.get());
            return;
        }
        case ExprKind::Element: {
            const auto& el = e->as<ElementExpr>();
            Line(depth, at + "element" + type);
            ExprNode(depth + 1, el.base.get());
            Line(depth + 1, "index");
            for (const ExprPtr& i : el.indices) ExprNode(depth + 2, i.get());
            return;
        }
        case ExprKind::Field: {
            const auto& f = e->as<FieldExpr>();
            Line(depth, at + "field " + std::to_string(f.field) + type);
            ExprNode(depth + 1, f.base.get());
            return;
        }
        case ExprKind::Header: {
            const auto& h = e->as<HeaderExpr>();
            Line(depth, at + "header " + std::to_string(h.field) + type);
            ExprNode(depth + 1, h.file.get());
            return;
        }
        }
    }

    DumpOptions options_;
    std::string out_;
};

} // namespace

std::string dumpTree(const Program& program, DumpOptions options) {
    return Dumper(options).Run(program);
}

} // namespace w
