// The program, its modules, the declaration sections and the types.
#include <climits>

#include "w/parse/parser_impl.h"

namespace w::detail {

namespace {

// After an error in a declaration: on to its ";" (taken) or to what starts the
// next part of the algorithm.
void SkipDeclaration(Parser& p) {
    // advance() does not move beyond the last token, so the test for End is what ends the loop
    // there.
    while (!p.at(Tok::End)) {
        if (p.at(Tok::Semicolon)) {
            p.advance();
            return;
        }
        if (p.at(Tok::Debut) || p.at(Tok::Soit) || p.at(Tok::Action) || p.at(Tok::Fonction)) return;
        p.advance();
    }
}

// After an error outside the statements: on to the next module.
void SkipToModule(Parser& p) {
    while (!p.at(Tok::End) && !p.at(Tok::Action) && !p.at(Tok::Fonction)) p.advance();
}

// A reserved word standing where a declaration's names go (Min UN ENTIER).
bool ReservedWordDeclared(const Parser& p) {
    const Tok t = p.cur().code;
    // These four words open a section or a module, so they are not mistaken for a misused name
    // even when a comma, a colon or an article follows.
    if (!p.cur().keyword || t == Tok::Debut || t == Tok::Soit || t == Tok::Action || t == Tok::Fonction)
        return false;
    const Tok next = p.peek().code;
    return next == Tok::Comma || next == Tok::Colon || next == Tok::Article;
}

} // namespace

// program -> [ declarations ] DEBUT statements FIN [ ";" ] { module } END
void Parser::parseProgram() {
    Program& p = program_;
    // Without SOIT nothing is read here, and expectDebut() finds out whether declarations are
    // absent or only lack that word.
    if (at(Tok::Soit)) declarations(p.decls);
    try {
        // Set before DEBUT is checked, so that the program has a place even when the check fails;
        // the recovery below replaces it if a DEBUT is found.
        p.debut = cur().pos;
        expectDebut();
    } catch (const ParseStop&) {
        // Nothing sensible follows a section that cannot be read: look for DEBUT.
        while (!at(Tok::End) && !at(Tok::Debut)) advance();
        if (at(Tok::End)) return;
        p.debut = cur().pos;
        advance();
    }
    // The list leaves FIN in place for closeBlock(); its argument serves only to choose the
    // message for a block that breaks off.
    p.body = statementList(Err::FinExpected);
    try {
        p.fin = cur().pos;
        closeBlock(Tok::Fin, Err::FinExpected, p.fin);
        recovered();
    } catch (const ParseStop&) {
        // Errors stay quiet from here until a later construct completes, such as a module's
        // heading, so one missing FIN does not bring a train of messages.
        SkipToModule(*this);
    }
    if (at(Tok::Semicolon)) advance();
    for (;;) {
        while (at(Tok::Action) || at(Tok::Fonction)) module();
        if (at(Tok::End)) return;
        // No module starts here and text remains. fail() throws in either case, so the loop goes
        // on only through the handler, which skips to the next module or the end.
        try {
            if (at(Tok::Semicolon) && !program_.modules.empty())
                fail(cur().pos, formatMessage(Msg::SemicolonAfterModuleFin));
            fail(Err::ModuleExpected);
        } catch (const ParseStop&) {
            advance();
            SkipToModule(*this);
        }
    }
}

// The DEBUT that follows the declarations. Declarations written without
// SOIT in front are told so.
void Parser::expectDebut() {
    // A name or reserved word followed by a comma, a colon or an article looks like a declaration:
    // A, B : ENTIER without SOIT gets its own message instead of the general one below.
    if (!at(Tok::Debut) && (at(Tok::Identifier) || cur().keyword)) {
        const Tok next = peek().code;
        if (next == Tok::Comma || next == Tok::Colon || next == Tok::Article)
            fail(cur().pos, formatMessage(Msg::SoitMissing));
    }
    accept(Tok::Debut, Err::DeclarationError);
}

// module -> ( ACTION name [ "(" identlist ")" ] | FONCTION name "(" identlist ")" ":" type )
//           [ ";" ] [ declarations ] DEBUT statements FIN
void Parser::module() {
    auto m = std::make_unique<Module>();
    // The module joins the program before it is read, so a faulty one still leaves a node. The
    // reference stays good when the vector grows, because the vector holds pointers and the Module
    // itself does not move.
    Module& mod = *m;
    program_.modules.push_back(std::move(m));
    mod.pos = cur().pos;
    mod.tokens.first = index();
    mod.isFunction = at(Tok::Fonction);
    advance();
    try {
        const Token& name = acceptName(Err::IdentifierExpected);
        mod.name = {name.value, name.text, name.pos, nullptr};
        // An ACTION may omit its parameter list, but a FONCTION must have the parentheses, with at
        // least one name in them.
        if (mod.isFunction || at(Tok::LParen)) {
            accept(Tok::LParen, Err::LParenExpected);
            mod.params = identList();
            accept(Tok::RParen, Err::RParenExpected);
            if (mod.isFunction) {
                accept(Tok::Colon, Err::ColonExpected);
                bool isFile = false;
                mod.result = type(isFile);
            }
        }
        if (at(Tok::Semicolon)) advance();
        recovered();
    } catch (const ParseStop&) {
        // A bad heading does not lose the module: parsing resumes at its SOIT or DEBUT. Meeting
        // the end or another module's first word before these means that there is no body to read.
        while (!at(Tok::End) && !at(Tok::Soit) && !at(Tok::Debut) && !at(Tok::Action) &&
               !at(Tok::Fonction))
            advance();
        if (at(Tok::End) || at(Tok::Action) || at(Tok::Fonction)) return;
    }
    if (at(Tok::Soit)) declarations(mod.decls);
    try {
        mod.debut = cur().pos;
        expectDebut();
    } catch (const ParseStop&) {
        SkipToModule(*this);
        return;
    }
    mod.body = statementList(Err::FinExpected);
    try {
        mod.fin = cur().pos;
        closeBlock(Tok::Fin, Err::FinExpected, mod.fin);
        // closeBlock() has just moved past FIN, so prev() is FIN itself and index() - 1 is its
        // place in the token list. Neither field is set here when the block is not closed.
        mod.endLine = prev().end.line;
        mod.tokens.last = index() - 1;
        recovered();
    } catch (const ParseStop&) {
        SkipToModule(*this);
    }
}

// declarations -> SOIT declaration ";" { [ SOIT ] declaration ";" }
void Parser::declarations(std::vector<Declaration>& out) {
    advance(); // SOIT, SOIENT
    bool first = true;
    // The first pass runs whatever follows SOIT, so that a lone SOIT is reported by declaration().
    // Later passes need SOIT again, an identifier, or a reserved word used as a name.
    while (first || at(Tok::Soit) || at(Tok::Identifier) || ReservedWordDeclared(*this)) {
        if (!first && at(Tok::Soit)) advance();
        first = false;
        try {
            Declaration d = declaration();
            d.tokens.last = index() - 1;
            d.endLine = prev().end.line;
            // report() lets the parse go on, so a declaration that lacks only its semicolon is
            // kept: with A : ENTIER on one line and B : CAR on the next, both are stored and the
            // message points just after ENTIER.
            if (!at(Tok::Semicolon) && cur().pos.line > prev().end.line) {
                // The ";" at the end of the line is missing: said so, and on.
                report(prev().end, formatMessage(Msg::SemicolonAtLineEnd, {cur().text}),
                       DiagKind::Syntax);
            } else {
                accept(Tok::Semicolon, Err::SemicolonExpected);
                d.tokens.last = index() - 1;
            }
            out.push_back(std::move(d));
            recovered();
        } catch (const ParseStop&) {
            const int before = index();
            SkipDeclaration(*this);
            // a reserved word that stays where a name should be: step over it
            if (index() == before && (at(Tok::Identifier) || ReservedWordDeclared(*this))) advance();
        }
    }
}

// declaration -> identlist ( ":" | UN | UNE | DES )
//                ( ACTION | FONCTION "(" type ")" | type [ filerest ] )
// filerest    -> [ ENTETE "(" typeword { "," typeword } ")" ] BUFFER identlist
Declaration Parser::declaration() {
    Declaration d;
    d.pos = cur().pos;
    d.tokens.first = index();
    if (ReservedWordDeclared(*this))
        fail(cur().pos, formatMessage(Msg::ReservedWordAsName, {cur().text}));
    d.names = identList();
    if (!at(Tok::Colon) && !at(Tok::Article)) fail(Err::ColonExpected);
    advance();
    TypeTable& types = program_.types;
    if (at(Tok::Action)) {
        advance();
        d.kind = DeclKind::Action;
        d.type = types.action();
        return d;
    }
    if (at(Tok::Fonction)) {
        advance();
        accept(Tok::LParen, Err::LParenExpected);
        bool isFile = false;
        const Type* result = type(isFile);
        accept(Tok::RParen, Err::RParenExpected);
        d.kind = DeclKind::Function;
        d.type = types.function(result);
        return d;
    }
    bool isFile = false;
    d.type = type(isFile);
    // Only a file goes on past its type, with an optional ENTETE list and a required BUFFER list.
    if (!isFile) return d;
    d.kind = DeclKind::File;
    std::vector<const Type*> header;
    if (at(Tok::TwoArgFunc)) {
        // The Translator takes any word of ENTETE's kind here; only ENTETE means something.
        if (cur().value != "ENTETE") fail(cur().pos, formatMessage(Msg::HeaderWord, {cur().text}));
        advance();
        accept(Tok::LParen, Err::DeclarationError);
        header.push_back(typeWord());
        while (at(Tok::Comma)) {
            advance();
            header.push_back(typeWord());
        }
        accept(Tok::RParen, Err::RParenExpected);
        if (static_cast<int>(header.size()) > kMaxFields)
            fail(d.pos, formatMessage(Msg::TooManyFields), DiagKind::Limit);
    }
    // fileType() made a file type with an empty header, since the header comes later in the text.
    // Its element is carried over into a new type with the header now known.
    d.type = types.file(d.type->element, std::move(header));
    accept(Tok::Buffer, Err::BufferExpected);
    d.buffers = identList();
    return d;
}

// identlist -> identifier { "," identifier }
std::vector<DeclaredName> Parser::identList() {
    std::vector<DeclaredName> names;
    for (;;) {
        const Token& t = acceptName(Err::IdentListError);
        names.push_back({t.value, t.text, t.pos, nullptr});
        // Tested after the name is added: exactly kMaxIdentList names pass, and the next one fails
        // at its own position.
        if (static_cast<int>(names.size()) > kMaxIdentList)
            fail(t.pos, formatMessage(Msg::IdentListFull), DiagKind::Limit);
        if (!at(Tok::Comma)) return names;
        advance();
    }
}

// type -> typeword
//       | FICHIER DE filetail
//       | [ STRUCTURE ] "(" field { "," field } ")" [ DYNAMIQUE ]
//       | [ POINTEUR VERS [ UN | UNE | DES ] ] head { DE head } [ DE tail ]
const Type* Parser::type(bool& isFile) {
    // Cleared first, so a caller may pass any value; it comes back true for FICHIER alone.
    isFile = false;
    switch (cur().code) {
    case Tok::TypeWord: return typeWord();
    case Tok::Fichier:
        isFile = true;
        return fileType();
    case Tok::LParen:
    case Tok::Structure: return fieldList(Err::LParenExpected, true);
    case Tok::Arm:
    case Tok::Array:
    case Tok::Machine:
    case Tok::Pointeur: return chainType();
    default: fail(Err::DeclarationError);
    }
}

// FICHIER DE filetail, filetail -> typeword | arrayfield | [ STRUCTURE ] "(" field { "," field } ")"
const Type* Parser::fileType() {
    advance(); // FICHIER
    accept(Tok::De, Err::DeExpected);
    const Type* record = nullptr;
    if (at(Tok::TypeWord))
        record = typeWord();
    else if (at(Tok::Array))
        record = field();
    else
        record = fieldList(Err::DeclarationError, false);
    return program_.types.file(record, {});
}

namespace {

// One container word of a chain, kept until the element type is known. order is filled for ARM
// only, dims and dynamic for arrays only.
struct Head {
    TypeKind kind = TypeKind::List;
    int order = 0;
    std::vector<int> dims;
    bool dynamic = false;
};

} // namespace

// chain -> [ POINTEUR VERS [ UN | UNE | DES ] ] head { DE head } [ DE tail ]
// head  -> LISTE | LISTEBI | FILE | PILE | ARB | ARM "(" n ")"
//        | ( TABLEAU | VECTEUR ) "(" n { "," n } ")" [ DYNAMIQUE ]
// tail  -> typeword | [ STRUCTURE ] "(" typeword { "," typeword } ")" [ DYNAMIQUE ]
const Type* Parser::chainType() {
    // POINTEUR VERS and its article are checked but leave no trace: the type built is that of the
    // chain after them.
    if (at(Tok::Pointeur)) {
        advance();
        accept(Tok::Vers, Err::VersExpected);
        if (at(Tok::Article)) advance();
    }
    // Outermost container first, in the order written.
    std::vector<Head> heads;
    auto readHead = [&] {
        const Token& t = cur();
        Head h;
        h.kind = TypeKind::List;
        if (t.code == Tok::Machine) {
            advance();
            const std::string& w = t.value;
            h.kind = w == "LISTEBI" ? TypeKind::BiList
                     : w == "FILE" || w == "FILES" ? TypeKind::Queue
                     : w == "PILE" || w == "PILES" ? TypeKind::Stack
                     : w == "ARB" ? TypeKind::Tree
                                  : TypeKind::List;
        } else if (t.code == Tok::Arm) {
            advance();
            h.kind = TypeKind::MTree;
            accept(Tok::LParen, Err::LParenExpected);
            h.order = number(Err::NumberExpected);
            accept(Tok::RParen, Err::RParenExpected);
        } else if (t.code == Tok::Array) {
            advance();
            h.kind = TypeKind::Array;
            accept(Tok::LParen, Err::LParenExpected);
            h.dims.push_back(number(Err::NumberExpected));
            while (at(Tok::Comma)) {
                advance();
                h.dims.push_back(number(Err::NumberExpected));
            }
            accept(Tok::RParen, Err::RParenExpected);
            if (at(Tok::Dynamique)) {
                advance();
                h.dynamic = true;
            }
        } else {
            fail(Err::TypeExpected);
        }
        heads.push_back(std::move(h));
        if (static_cast<int>(heads.size()) >= kMaxFields)
            fail(t.pos, formatMessage(Msg::TooManyFields), DiagKind::Limit);
    };
    readHead();
    bool elementToCome = false;
    // Each DE brings either another container, read at once, or the element type, which ends the
    // chain and is read below.
    while (at(Tok::De)) {
        advance();
        if (at(Tok::Arm) || at(Tok::Array) || at(Tok::Machine)) {
            readHead();
        } else {
            elementToCome = true;
            break;
        }
    }
    TypeTable& types = program_.types;
    const Type* element = nullptr;
    if (!elementToCome) {
        // Without a final DE the elements are integers, and the type ends here.
        if (!at(Tok::Semicolon) && !at(Tok::RParen) && !at(Tok::Debut) && !at(Tok::Soit)) {
            // An identifier on a later line is taken for the next declaration, so the message asks
            // for the semicolon rather than for DE.
            if (at(Tok::Identifier) && cur().pos.line > prev().end.line)
                fail(prev().end, formatMessage(Msg::SemicolonAtLineEnd, {cur().text}));
            fail(Err::DeExpected);
        }
        element = types.integer();
    } else if (at(Tok::TypeWord)) {
        element = typeWord();
    } else if (at(Tok::LParen) || at(Tok::Structure)) {
        if (at(Tok::Structure)) advance();
        accept(Tok::LParen, Err::LParenExpected);
        std::vector<const Type*> fields{typeWord()};
        while (at(Tok::Comma)) {
            advance();
            fields.push_back(typeWord());
        }
        accept(Tok::RParen, Err::RParenExpected);
        bool dynamic = false;
        if (at(Tok::Dynamique)) {
            advance();
            dynamic = true;
        }
        if (static_cast<int>(fields.size()) > kMaxFields)
            fail(prev().pos, formatMessage(Msg::TooManyFields), DiagKind::Limit);
        element = types.structure(std::move(fields), dynamic);
    } else {
        fail(Err::TypeExpected);
    }
    // Types are built from the inside out: LISTE DE VECTEUR(10) DE ENTIER gives the heads list,
    // array, so the array of integers is made first and the list is then wrapped around it.
    for (auto h = heads.rbegin(); h != heads.rend(); ++h) {
        if (h->kind == TypeKind::Array)
            element = types.array(h->dims, h->dynamic, element);
        else
            element = types.machine(h->kind, element, h->order);
    }
    return element;
}

// field -> typeword | arrayfield, arrayfield -> ( TABLEAU | VECTEUR ) "(" n ")" [ DE typeword ]
const Type* Parser::field() {
    if (!at(Tok::Array)) return typeWord();
    advance();
    accept(Tok::LParen, Err::LParenExpected);
    // An array used as a field has a single bound and is not dynamic; without DE its elements are
    // integers.
    const int bound = number(Err::NumberExpected);
    accept(Tok::RParen, Err::RParenExpected);
    const Type* element = program_.types.integer();
    if (at(Tok::De)) {
        advance();
        element = typeWord();
    }
    return program_.types.array({bound}, false, element);
}

// structure -> [ STRUCTURE ] "(" field { "," field } ")" [ DYNAMIQUE ]
const Type* Parser::fieldList(Err openError, bool dynamicAllowed) {
    const SourcePos start = cur().pos;
    if (at(Tok::Structure)) advance();
    // The caller picks the error for a missing parenthesis, because fileType() comes here for
    // whatever is neither a type word nor an array.
    accept(Tok::LParen, openError);
    std::vector<const Type*> fields{field()};
    while (at(Tok::Comma)) {
        advance();
        fields.push_back(field());
    }
    accept(Tok::RParen, Err::RParenExpected);
    bool dynamic = false;
    // In a file's record DYNAMIQUE is not taken; it stays as the current token for the caller.
    if (dynamicAllowed && at(Tok::Dynamique)) {
        advance();
        dynamic = true;
    }
    if (static_cast<int>(fields.size()) > kMaxFields)
        fail(start, formatMessage(Msg::TooManyFields), DiagKind::Limit);
    return program_.types.structure(std::move(fields), dynamic);
}

// typeword -> ENTIER | BOOLEEN | CAR | CARACTERE | CHAINE
const Type* Parser::typeWord() {
    const Token& t = accept(Tok::TypeWord, Err::TypeExpected);
    const std::string& w = t.value;
    TypeTable& types = program_.types;
    // Only the start of the word is compared, so a longer form gives the same type. What matches
    // none of the three is a character type, which covers both CAR and CARACTERE.
    if (w.rfind("ENTIER", 0) == 0) return types.integer();
    if (w.rfind("BOOLEEN", 0) == 0) return types.boolean();
    if (w.rfind("CHAINE", 0) == 0) return types.string();
    return types.character();
}

// n -> a number constant
int Parser::number(Err e) {
    const Token& t = accept(Tok::Number, e);
    const long long value = std::stoll(t.value);
    // A value too large for int is held at INT_MAX: 3000000000 becomes 2147483647 where int has 32
    // bits.
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

} // namespace w::detail
