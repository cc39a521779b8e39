// Declarations, modules, frames and the look-up of names.
#include <set>

#include "w/sema/analyse.h"
#include "w/sema/sema.h"
#include "w/sema/type_rules.h"
#include "w/syntax/limits.h"

namespace w {

namespace detail {

// Gives each declared name its symbol and frame slot, and drives the whole check of a program from
// run(). The order matters: globals_ is filled first, module bodies are tied to their declarations
// next, then each named module gets its frame, and statements are walked last. current_ and
// locals_ tell lookup() whose names are visible, while scopes_ keeps a module's names between the
// pass that builds them and the pass that walks its body. check() is the entry point, and it
// merges the findings into the caller's list.
Sema::Sema(Program& program, std::vector<Diagnostic>& diagnostics)
    : program_(program), diagnostics_(diagnostics) {}

// Records the fault and returns normally, so a caller that must not go on has to return or
// continue by itself.
void Sema::error(SourcePos pos, std::string message, DiagKind kind) {
    diagnostics_.push_back({kind, pos, std::move(message)});
}

void Sema::run() {
    declareGlobals();
    bindModules();
    // Every frame is made before any body is checked: calls need the
    // parameters of the modules they call.
    for (auto& m : program_.modules) declareModule(*m);
    // declareModule returns early for a module without a name and leaves current_ pointing at it.
    // The main body needs null here, so that lookup passes over locals_ and undeclared names are
    // noted under the main program.
    current_ = nullptr;
    block(program_.body);
    for (auto& m : program_.modules) {
        if (m->name.name.empty()) continue;
        current_ = m.get();
        // This copies the map but not the symbols: both maps point to the same elements of
        // program_.symbols.
        locals_ = scopes_[m.get()];
        forCounters_.clear();
        block(m->body);
    }
    current_ = nullptr;
    // The table count reads the types that the walk has stored in the tree, so it has to come
    // after all the bodies.
    checkTables();
}

// A name of a declaration: refused when its scope has it already.
Symbol* Sema::declare(DeclaredName& n, SymbolKind kind, const Type* type,
                      std::map<std::string, Symbol*>& scope, Storage storage,
                      std::vector<const Symbol*>& frame) {
    const auto found = scope.find(n.name);
    if (found != scope.end()) {
        error(n.pos, formatMessage(Msg::DeclaredTwice, {n.name, std::to_string(found->second->declared.line)}));
        return nullptr;
    }
    // The scope, the frame and the name all keep this element's address, so program_.symbols must
    // be a container whose elements stay in place when it grows.
    Symbol& s = program_.symbols.emplace_back();
    s.name = n.name;
    s.kind = kind;
    s.type = type;
    s.storage = storage;
    s.declared = n.pos;
    // A module name takes no slot. Other symbols get the frame's size before they are added: with
    // two names already in the frame, the next gets slot 2.
    if (kind != SymbolKind::Module) {
        s.slot = static_cast<int>(frame.size());
        frame.push_back(&s);
    }
    scope[n.name] = &s;
    n.symbol = &s;
    return &s;
}

// Types the Translator cannot make: empty arrays, trees without room.
void Sema::checkDeclaredType(const Declaration& d) {
    // Nested types are visited with an explicit list instead of recursion. Null elements may be
    // pushed and are dropped when taken out.
    std::vector<const Type*> pending{d.type};
    while (!pending.empty()) {
        const Type* t = pending.back();
        pending.pop_back();
        if (!t) continue;
        if (t->kind == TypeKind::Array) {
            // Each bound below 1 gets its own message, and the size is computed only when all
            // bounds are good. The size limit is the largest 32-bit signed integer.
            bool bounded = true;
            for (const int bound : t->dims)
                if (bound < 1) {
                    error(d.pos, formatMessage(Msg::BadBound, {std::to_string(bound)}));
                    bounded = false;
                }
            if (bounded && pascalSize(t) > 2147483647)
                error(d.pos, formatMessage(Msg::ArrayTooLarge, {std::to_string(pascalSize(t))}));
        }
        if (t->kind == TypeKind::MTree && t->order < 2)
            error(d.pos, formatMessage(Msg::BadOrder, {std::to_string(t->order)}));
        pending.push_back(t->element);
        for (const Type* f : t->fields) pending.push_back(f);
    }
}

void Sema::declareGlobals() {
    for (Declaration& d : program_.decls) {
        checkDeclaredType(d);
        switch (d.kind) {
        case DeclKind::Variables:
            for (DeclaredName& n : d.names)
                declare(n, SymbolKind::Variable, d.type, globals_, Storage::Global, program_.globals);
            break;
        case DeclKind::File: {
            // All buffers of the declaration are linked to the first file that was really
            // declared. A file name refused as a duplicate gives null and is passed over.
            const Symbol* first = nullptr;
            for (DeclaredName& n : d.names) {
                const Symbol* s = declare(n, SymbolKind::File, d.type, globals_, Storage::Global, program_.globals);
                if (!first) first = s;
            }
            for (DeclaredName& n : d.buffers)
                if (Symbol* s = declare(n, SymbolKind::Buffer, d.type ? d.type->element : nullptr, globals_,
                                        Storage::Global,
                                        program_.globals))
                    s->file = first;
            break;
        }
        case DeclKind::Action:
        case DeclKind::Function:
            for (DeclaredName& n : d.names)
                declare(n, SymbolKind::Module, d.type, globals_, Storage::Global, program_.globals);
            break;
        }
    }
    // The message is given once, for the name that brings the count to kMaxModules + 1. Since
    // globals_ is ordered by name, that is the next name in sorted order, not the last one
    // declared.
    int modules = 0;
    for (const auto& [name, s] : globals_)
        if (s->kind == SymbolKind::Module && ++modules == kMaxModules + 1)
            error(s->declared, formatMessage(Msg::TooManyModules), DiagKind::Limit);
}

void Sema::bindModules() {
    for (auto& owned : program_.modules) {
        Module& m = *owned;
        if (m.name.name.empty()) continue; // its header could not be read
        const auto found = globals_.find(m.name.name);
        if (found == globals_.end() || found->second->kind != SymbolKind::Module) {
            error(m.name.pos, formatMessage(Msg::ModuleNotDeclared, {m.name.name}));
            continue;
        }
        Symbol* s = found->second;
        // The type of a module symbol is dereferenced here without a test, so declarations of
        // modules must carry a type.
        const bool declaredFunction = s->type->kind == TypeKind::Function;
        if (declaredFunction != m.isFunction) {
            error(m.name.pos, formatMessage(Msg::ModuleKindMismatch,
                                            {m.name.name, declaredFunction ? "FONCTION" : "ACTION",
                                             m.isFunction ? "FONCTION" : "ACTION"}));
            continue;
        }
        // The first accepted definition keeps the name; later ones stay without declaredAs.
        if (definitions_.count(m.name.name)) {
            error(m.name.pos, formatMessage(Msg::ModuleDefinedTwice, {m.name.name}));
            continue;
        }
        // A wrong result type is reported but the module is still bound, so calls to it can be
        // checked. The types are compared by pointer.
        if (m.isFunction && !isError(m.result) && s->type->element != m.result)
            error(m.name.pos, formatMessage(Msg::ResultTypeMismatch, {m.name.name, typeText(s->type->element),
                                                                      typeText(m.result)}));
        definitions_[m.name.name] = &m;
        s->module = &m;
        m.declaredAs = s;
    }
    // Names are taken from all modules, including those refused above, so a module with the wrong
    // kind is not also reported as never defined.
    std::set<std::string> defined;
    for (const auto& m : program_.modules) defined.insert(m->name.name);
    for (const auto& [name, s] : globals_)
        if (s->kind == SymbolKind::Module && !defined.count(name))
            error(s->declared, formatMessage(Msg::ModuleNeverDefined, {name}));
}

// Works in two steps: collect the module's names, then place them in the frame, parameters first.
// bindModules must have run, since the result type is read through declaredAs.
void Sema::declareModule(Module& m) {
    current_ = &m;
    locals_.clear();
    m.frame.clear();
    if (m.name.name.empty()) return;

    // The module's own names, in order, with their declarations.
    struct Local {
        DeclaredName* name;
        SymbolKind kind;
        const Type* type;
        const DeclaredName* file; // a buffer's first file
    };
    std::vector<Local> own;
    std::map<std::string, const DeclaredName*> seen;
    auto collect = [&](DeclaredName& n, SymbolKind kind, const Type* type, const DeclaredName* file) {
        // The module's own name is kept free because a function's result is declared under it
        // further down.
        if (n.name == m.name.name) {
            error(n.pos, formatMessage(Msg::NameOfModule, {n.name}));
            return;
        }
        const auto found = seen.find(n.name);
        if (found != seen.end()) {
            error(n.pos, formatMessage(Msg::DeclaredTwice, {n.name, std::to_string(found->second->pos.line)}));
            return;
        }
        seen[n.name] = &n;
        own.push_back({&n, kind, type, file});
    };
    for (Declaration& d : m.decls) {
        checkDeclaredType(d);
        switch (d.kind) {
        case DeclKind::Variables:
            for (DeclaredName& n : d.names) collect(n, SymbolKind::Variable, d.type, nullptr);
            break;
        case DeclKind::File:
            for (DeclaredName& n : d.names) collect(n, SymbolKind::File, d.type, nullptr);
            for (DeclaredName& n : d.buffers)
                collect(n, SymbolKind::Buffer, d.type ? d.type->element : nullptr,
                        d.names.empty() ? nullptr : &d.names.front());
            break;
        case DeclKind::Action:
        case DeclKind::Function:
            error(d.pos, formatMessage(Msg::ModuleDeclaredInModule));
            break;
        }
    }

    // The parameters take the first slots, in header order.
    std::set<std::string> placed;
    // A parameter value of -1 marks an ordinary local name.
    auto place = [&](const Local& l, int parameter) {
        Symbol* s = declare(*l.name, l.kind, l.type, locals_, Storage::Local, m.frame);
        if (!s) return;
        s->isParameter = parameter >= 0;
        s->parameterIndex = parameter;
        placed.insert(l.name->name);
    };
    // The index is the position in the header, while slots stay dense. For a header (A, A, B) with
    // A and B declared, the second A is refused, and B gets parameterIndex 2 but slot 1.
    for (size_t i = 0; i < m.params.size(); ++i) {
        const DeclaredName& p = m.params[i];
        bool twice = false;
        for (size_t j = 0; j < i; ++j) twice = twice || m.params[j].name == p.name;
        if (twice) {
            error(p.pos, formatMessage(Msg::ParameterTwice, {p.name}));
            continue;
        }
        const Local* found = nullptr;
        for (const Local& l : own)
            if (l.name->name == p.name) found = &l;
        if (!found) {
            error(p.pos, formatMessage(Msg::ParameterNotDeclared, {p.name}));
            continue;
        }
        place(*found, static_cast<int>(i));
        m.params[i].symbol = found->name->symbol;
    }
    for (const Local& l : own)
        if (!placed.count(l.name->name)) place(l, -1);
    // Done once all names are placed: a buffer that is a parameter can receive its symbol before
    // its file does.
    for (const Local& l : own)
        if (l.kind == SymbolKind::Buffer && l.file && l.name->symbol)
            l.name->symbol->file = l.file->symbol;

    if (m.isFunction) {
        // declare writes the symbol into the name it is given, so a copy is passed and m.name
        // stays unchanged. Coming last, the result takes the slot after all parameters and local
        // names.
        DeclaredName result = m.name;
        // The type in the declaration wins over the one in the module's header, which serves when
        // the module was not bound.
        const Type* type = m.declaredAs ? m.declaredAs->type->element : m.result;
        if (Symbol* s = declare(result, SymbolKind::Result, type ? type : types().error(), locals_,
                                Storage::Local, m.frame))
            m.resultSymbol = s;
    }
    scopes_[&m] = locals_;
    current_ = nullptr;
}

const Symbol* Sema::lookup(const std::string& name) const {
    if (current_) {
        const auto local = locals_.find(name);
        if (local != locals_.end()) return local->second;
    }
    const auto global = globals_.find(name);
    return global == globals_.end() ? nullptr : global->second;
}

const Symbol* Sema::resolve(NameExpr& n) {
    const Symbol* s = lookup(n.name);
    if (!s) {
        // Said once per name and module: each later use would say it again.
        if (undeclared_.insert({current_, n.name}).second)
            error(n.pos, formatMessage(Msg::Undeclared, {n.name}));
        return nullptr;
    }
    // Storage and slot are copied into the use itself, next to the symbol.
    n.symbol = s;
    n.storage = s->storage;
    n.slot = s->slot;
    return s;
}

} // namespace detail

void check(Program& program, std::vector<Diagnostic>& diagnostics) {
    // Findings are gathered apart and then appended, so what the caller's list already holds is
    // kept and sorted together with them.
    std::vector<Diagnostic> found;
    detail::Sema(program, found).run();
    diagnostics.insert(diagnostics.end(), found.begin(), found.end());
    sortByPlace(diagnostics);
}

} // namespace w
