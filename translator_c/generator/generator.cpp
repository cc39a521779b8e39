// The program as a whole: its parts in order, the variables and their
// allocation, main(), the modules, and the comments carried over.
#include "generator.h"

#include <climits>

#include "c_text.h"

namespace c_translator {
namespace {

constexpr const char* kIndent = "    ";
// This position lies beyond the text, so as a limit it lets the remaining comments through.
const w::SourcePos kEndOfText{INT_MAX, INT_MAX};

// "Tab_V5I *" and "T" -> "Tab_V5I *T"; "int" and "N" -> "int N"; stars adds
// levels of pointer (a parameter is passed by its address).
std::string declarator(const std::string& cType, const std::string& name, int stars = 0) {
    std::string base = cType;
    // The star moves from the type to the name, where C attaches it. With one extra level,
    // "Tab_V5I *" and "T" give "Tab_V5I **T".
    if (base.size() > 2 && base.compare(base.size() - 2, 2, " *") == 0) {
        base.resize(base.size() - 2);
        ++stars;
    }
    return base + " " + std::string(static_cast<size_t>(stars), '*') + name;
}

std::vector<std::string> banner() {
    return {
        "/*==========================================================================*/",
        "/*  Programme C traduit de l'algorithme W par lw_vers_c                     */",
        "/*  Orvane II+ pour Linux - Enseignement de l'algorithmique en W            */",
        "/*                                                                          */",
        "/*  Il se compile en C11, par exemple (-x c : un fichier .C est du C) :     */",
        "/*      gcc -std=c11 -Wall -x c programme.C -o programme                    */",
        "/*==========================================================================*/",
        "",
    };
}

} // namespace

// The program and the library are kept by reference and must outlive the generator. No output is
// selected yet: generate() sets out_ before the first line is written.
CGenerator::CGenerator(const w::Program& program, const CLibrary& library)
    : program_(program), library_(library), effects_(program), runtime_(library) {}

// The temporaries of the function written so far, declared at line `at`.
void CGenerator::declareTemporaries(size_t at) {
    // The temporaries are known only once the body is written, so their declarations are inserted
    // afterwards at the position noted after the opening brace. That position is an index because
    // the vector may move its storage while it grows. The indentation is added by hand since
    // line() can only append.
    std::vector<std::string> lines;
    for (const auto& [type, name] : temporaries_)
        lines.push_back(std::string(kIndent) + declarator(type, name) + ";");
    out_->insert(out_->begin() + static_cast<long>(at), lines.begin(), lines.end());
    // Emptying the list restarts the numbering and keeps the temporaries of one function out of
    // the next.
    temporaries_.clear();
}

TypeRef CGenerator::type(const w::Type* t) {
    if (!t) throw TranslationError(0, "Type inconnu");
    // Types are remembered by their address, so each W type object is converted and registered
    // once.
    if (const auto found = types_.find(t); found != types_.end()) return found->second;
    TypeRef r;
    switch (t->kind) {
    case w::TypeKind::Integer: r = Type::scalar(TypeKind::Integer); break;
    case w::TypeKind::Boolean: r = Type::scalar(TypeKind::Boolean); break;
    case w::TypeKind::Char: r = Type::scalar(TypeKind::Char); break;
    case w::TypeKind::String: r = Type::scalar(TypeKind::String); break;
    case w::TypeKind::List: r = Type::machine(TypeKind::List, type(t->element)); break;
    case w::TypeKind::BiList: r = Type::machine(TypeKind::BiList, type(t->element)); break;
    case w::TypeKind::Queue: r = Type::machine(TypeKind::Queue, type(t->element)); break;
    case w::TypeKind::Stack: r = Type::machine(TypeKind::Stack, type(t->element)); break;
    case w::TypeKind::Tree: r = Type::machine(TypeKind::BinaryTree, type(t->element)); break;
    case w::TypeKind::MTree:
        // An order below 1 would leave the nodes without room for children.
        if (t->order < 1) throw TranslationError(0, "Arbre m-aire d'ordre " + std::to_string(t->order));
        r = Type::machine(TypeKind::MTree, type(t->element), t->order);
        break;
    case w::TypeKind::Array: {
        long long count = 1;
        for (const int d : t->dims) {
            if (d < 1) throw TranslationError(0, "Tableau de dimension " + std::to_string(d));
            count *= d;
            // Testing after each product also keeps the count from overflowing, since it is at
            // most 100,000,000 before the next int multiplies it. Dimensions 20000 and 20000 give
            // 400,000,000 and are refused; 1000 and 1000 pass.
            if (count > 100'000'000) throw TranslationError(0, "Tableau trop grand : " + w::typeText(t));
        }
        r = Type::array(std::vector<long>(t->dims.begin(), t->dims.end()), type(t->element), t->dynamic);
        break;
    }
    case w::TypeKind::Struct: {
        std::vector<TypeRef> fields;
        for (const w::Type* f : t->fields) fields.push_back(type(f));
        r = Type::structure(std::move(fields), t->dynamic);
        break;
    }
    case w::TypeKind::File: {
        std::vector<TypeRef> header;
        for (const w::Type* h : t->header) header.push_back(type(h));
        r = Type::file(type(t->element), std::move(header));
        break;
    }
    // A function type is represented by the type of its element, without a C form of its own.
    case w::TypeKind::Function: r = type(t->element); break;
    default: throw TranslationError(0, "Type sans forme en C : " + w::typeText(t));
    }
    types_.emplace(t, r);
    // The recursive calls above have already registered the element and field types, so a type
    // reaches the runtime after the types it is built from.
    runtime_.addType(r);
    return r;
}

// ---- lines and comments ------------------------------------------------------

void CGenerator::line(const std::string& text) {
    std::string l;
    for (int i = 0; i < depth_; ++i) l += kIndent;
    out_->push_back(l + text);
}

void CGenerator::commentsBefore(const w::SourcePos& pos) {
    const auto& comments = program_.comments;
    // The comments are taken in order through nextComment_, which only moves forward, so each is
    // written once. This requires the constructs to be visited in the order of the source text.
    while (nextComment_ < comments.size() && comments[nextComment_].begin < pos) {
        for (const std::string& l : cComment(comments[nextComment_].text)) line(l);
        ++nextComment_;
    }
}

// The comments that follow a construct on its last line stay beside it.
void CGenerator::commentsAfter(int lastLine, const w::SourcePos& limit) {
    const auto& comments = program_.comments;
    // The limit matters when two constructs share a line: the comment after the second must wait
    // for it and not be attached to the first. Call this right after writing the construct, before
    // commentsBefore() moves on to the next one.
    while (nextComment_ < comments.size() && comments[nextComment_].begin.line <= lastLine &&
           comments[nextComment_].begin < limit) {
        const std::vector<std::string> c = cComment(comments[nextComment_].text);
        // Only a comment that fits on one C line can join the end of the code; a longer one is
        // written on lines of its own below it.
        if (c.size() == 1 && !out_->empty()) out_->back() += " " + c[0];
        else
            for (const std::string& l : c) line(l);
        ++nextComment_;
    }
}

// ---- variables -----------------------------------------------------------------

std::string CGenerator::initialValue(const w::Type* t) {
    switch (t->kind) {
    case w::TypeKind::Integer: return "0";
    case w::TypeKind::Boolean: return "false";
    case w::TypeKind::Char: return "'\\0'";
    case w::TypeKind::String: return "{\"\"}";
    default:
        // Arrays and structures that are not DYNAMIQUE receive their storage at once. Dynamic ones
        // and the other remaining types start as NULL.
        if (isStaticComposite(*type(t))) return routine(t, "NOUVEAU") + "()";
        return "NULL";
    }
}

// The names of a declaration: the main program's at file scope (allocated
// at the start of main), a module's inside its function (allocated there).
void CGenerator::declaration(const w::Declaration& d, bool global) {
    // These declarations introduce modules, not variables; modules are written by module() and
    // prototype().
    if (d.kind == w::DeclKind::Action || d.kind == w::DeclKind::Function) return;
    std::vector<const w::DeclaredName*> names;
    for (const w::DeclaredName& n : d.names) names.push_back(&n);
    for (const w::DeclaredName& n : d.buffers) names.push_back(&n);
    std::vector<const w::DeclaredName*> own;
    // Parameters are already declared in the function's header, and declaring them again in its
    // body would be a C error.
    for (const w::DeclaredName* n : names)
        if (n->symbol && !n->symbol->isParameter) own.push_back(n);
    if (own.empty()) return;
    if (global) {
        // One line per W type: int I, J;
        const w::Type* first = own[0]->symbol->type;
        std::string text;
        for (size_t i = 0; i < own.size(); ++i) {
            const w::Type* t = own[i]->symbol->type;
            const std::string decl = declarator(cTypeOf(t), cName(own[i]->symbol->name));
            if (i == 0) {
                text += decl;
            } else if (t == first) {
                // The text after the first blank keeps the star with its name: "Tab_V5I *U" adds
                // ", *U" and gives "Tab_V5I *T, *U". This relies on the base type being a single
                // word.
                text += ", " + decl.substr(decl.find(' ') + 1);
            } else {
                // A change of W type closes the current line and starts another, even if both
                // types have the same C form.
                line(text + ";");
                text = decl;
                first = t;
            }
        }
        line(text + ";");
        return;
    }
    for (const w::DeclaredName* n : own) {
        const w::Type* t = n->symbol->type;
        // The initial value is part of the local declaration, so it is computed afresh at each
        // call of the module.
        line(declarator(cTypeOf(t), cName(n->symbol->name)) + " = " + initialValue(t) + ";");
    }
}

void CGenerator::allocate(const std::string& variable, const w::Type* t) {
    // C does not accept a function call as the initial value of a file-scope variable. globals()
    // therefore only declares these variables, and main() fills them through this method before
    // the algorithm's first statement.
    if (isStaticComposite(*type(t))) line(variable + " = " + routine(t, "NOUVEAU") + "();");
}

void CGenerator::globals() {
    for (size_t i = 0; i < program_.decls.size(); ++i) {
        const w::Declaration& d = program_.decls[i];
        commentsBefore(d.pos);
        declaration(d, true);
        // The next declaration, or DEBUT after the last one, bounds the comments that may be
        // attached here.
        commentsAfter(d.endLine, i + 1 < program_.decls.size() ? program_.decls[i + 1].pos : program_.debut);
    }
}

void CGenerator::mainFunction() {
    module_ = nullptr;
    loops_ = 0;
    line("/* Programme principal */");
    line("int main(void)");
    line("{");
    indent();
    // The position is taken just after the opening brace, so the temporaries end up declared ahead
    // of the allocations and statements.
    const size_t top = out_->size();
    // The arrays and structures that are not DYNAMIQUE exist from the start.
    for (const w::Declaration& d : program_.decls) {
        for (const w::DeclaredName& n : d.names)
            if (n.symbol && d.kind != w::DeclKind::Action && d.kind != w::DeclKind::Function)
                allocate(cName(n.symbol->name), n.symbol->type);
        for (const w::DeclaredName& n : d.buffers)
            if (n.symbol) allocate(cName(n.symbol->name), n.symbol->type);
    }
    commentsBefore(program_.debut);
    block(program_.body, program_.fin);
    line("return 0;");
    outdent();
    line("}");
    declareTemporaries(top);
}

// A module's parameter: the first slots of its frame, in header order.
const w::Symbol* CGenerator::parameter(const w::Module& m, size_t i) {
    // The symbol bound to the parameter is preferred, with the frame as fallback. Null means that
    // neither has one, and callers must test for it.
    if (m.params[i].symbol) return m.params[i].symbol;
    return i < m.frame.size() ? m.frame[i] : nullptr;
}

std::string CGenerator::prototype(const w::Module& m) {
    std::string parameters;
    for (size_t i = 0; i < m.params.size(); ++i) {
        const w::Symbol* p = parameter(m, i);
        if (!p) throw TranslationError(m.pos.line, "Paramètre non déclaré : " + m.params[i].name);
        // The extra star passes the address of the value: an integer N becomes "int *N", and an
        // array that is already a pointer becomes "Tab_V5I **T".
        parameters += (i ? ", " : "") + declarator(cTypeOf(p->type), cName(p->name), 1);
    }
    // In C11, empty parentheses in a declaration say nothing about the arguments, whereas void
    // states that there are none.
    if (parameters.empty()) parameters = "void";
    const std::string result = m.isFunction ? cTypeOf(m.result) : "void";
    return declarator(result, cName(m.name.name)) + "(" + parameters + ")";
}

void CGenerator::module(const w::Module& m) {
    module_ = &m;
    loops_ = 0;
    commentsBefore(m.pos);
    std::string header = m.isFunction ? "/* FONCTION " : "/* ACTION ";
    header += m.name.name;
    if (!m.params.empty()) {
        header += "(";
        for (size_t i = 0; i < m.params.size(); ++i) header += (i ? ", " : "") + m.params[i].name;
        header += ")";
    }
    if (m.isFunction) header += " : " + w::typeText(m.result);
    line(header + " */");
    line(prototype(m));
    line("{");
    indent();
    const size_t top = out_->size();
    // The result has a defined value from the start, so a function that never assigns it still
    // returns something definite.
    if (m.isFunction) line(declarator(cTypeOf(m.result), "w_resultat") + " = " + initialValue(m.result) + ";");
    for (size_t i = 0; i < m.decls.size(); ++i) {
        commentsBefore(m.decls[i].pos);
        declaration(m.decls[i], false);
        commentsAfter(m.decls[i].endLine, i + 1 < m.decls.size() ? m.decls[i + 1].pos : m.debut);
    }
    commentsBefore(m.debut);
    block(m.body, m.fin);
    if (m.isFunction) line("return w_resultat;");
    outdent();
    line("}");
    // This comes after the body, when the number of temporaries is known, and before the next
    // module, which must begin with an empty list.
    declareTemporaries(top);
    module_ = nullptr;
}

// ---- the program -------------------------------------------------------------

std::vector<std::string> CGenerator::generate() {
    runtime_.require("BASE", "ENTETE");
    // The comments at the head of the algorithm come first.
    std::vector<std::string> head;
    out_ = &head;
    // Comments ahead of the first declaration are collected apart so that they can stand above the
    // library blocks.
    commentsBefore(program_.decls.empty() ? program_.debut : program_.decls.front().pos);

    std::vector<std::string> variables, mainLines, modules, prototypes;
    // The parts are written to separate lists in the order of the source text, which the comment
    // cursor needs, and are put in their C order only at the end.
    out_ = &variables;
    globals();
    out_ = &mainLines;
    mainFunction();
    // A comment after FIN, on its line, stays beside the closing brace.
    const auto& all = program_.modules;
    commentsAfter(program_.fin.line, all.empty() ? kEndOfText : all.front()->pos);
    out_ = &modules;
    for (size_t i = 0; i < all.size(); ++i) {
        // The blank line is added before module() writes the comments of the module, so it
        // separates them from the previous function.
        modules.emplace_back();
        module(*all[i]);
        commentsAfter(all[i]->fin.line, i + 1 < all.size() ? all[i + 1]->pos : kEndOfText);
        // Prototypes let main(), which is written first, call the modules, and let modules call
        // each other whatever their order.
        prototypes.push_back(prototype(*all[i]) + ";");
    }
    commentsBefore(kEndOfText);

    std::vector<std::string> program = banner();
    for (const std::string& l : head) program.push_back(l);
    if (!head.empty()) program.emplace_back();
    // The library part is produced only now, because the blocks it must contain were recorded
    // while the main program and the modules were being written.
    for (std::string& l : runtime_.emit()) program.push_back(std::move(l));
    // What follows is the algorithm's own code.
    if (const Block* quiet = library_.find("BASE", "AVERTISSEMENTS")) {
        for (const std::string& l : quiet->lines) program.push_back(l);
        program.emplace_back();
    }
    if (!variables.empty()) {
        program.push_back("/* Variables de l'algorithme */");
        for (const std::string& l : variables) program.push_back(l);
        program.emplace_back();
    }
    if (!prototypes.empty()) {
        program.push_back("/* Modules de l'algorithme */");
        for (const std::string& l : prototypes) program.push_back(l);
        program.emplace_back();
    }
    for (const std::string& l : mainLines) program.push_back(l);
    for (const std::string& l : modules) program.push_back(l);
    return program;
}

} // namespace c_translator
