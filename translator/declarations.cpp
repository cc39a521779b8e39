// Declaration sections (SOIT/SOIENT), types, and the frame of each module.
// While a declaration's type is parsed, unit_.declaring is set and every accepted
// token adds its part to unit_.typeDescriptor; the names are stored at the end.
#include "translator.h"

#include "errors.h"
#include "keywords.h"
#include "text.h"

namespace translator {

namespace {

// structure -> [ STRUCTURE ] "(" field { "," field } ")" [ DYNAMIQUE ]
// without its DYNAMIQUE (read by the caller); a missing "(" is the syntax
// error openError.
} // namespace

void Translator::parseFieldList(Err openError) {
    if (scanner_.token() == Tok::Structure) accept(Tok::Structure, Err::None);
    accept(Tok::LParen, openError);
    parseField();
    while (scanner_.token() == Tok::Comma) {
        accept(Tok::Comma, Err::None);
        parseField();
    }
    accept(Tok::RParen, Err::RParenExpected);
}

// module -> ( ACTION identifier [ "(" identlist ")" ] | FONCTION identifier "(" identlist ")" ":" type ) [ ";" ] [ declarations ] DEBUT statements FIN
void Translator::translateModule() {
    unit_.moduleLine = scanner_.lineNumber() - 1;
    accept(scanner_.token(), Err::None);
    unit_.isAction = scanner_.previousToken() == Tok::Action;
    accept(Tok::Identifier, Err::IdentifierExpected);

    if (!unit_.isAction || scanner_.token() == Tok::LParen) {
        accept(Tok::LParen, Err::LParenExpected);
        readIdentList();
        // Each parameter stands between two commas, where the module header
        // generator puts its Pascal declaration.
        const size_t open = pos("(", scanner_.outLine());
        if (open != 0) insertAt(" ,", scanner_.outLine(), static_cast<long>(open) + 1);
        scanner_.outLine() += " ,";
        accept(Tok::RParen, Err::RParenExpected);
        if (!unit_.isAction) {
            accept(Tok::Colon, Err::ColonExpected);
            parseType();
            // A result type never starts a file declaration of its own.
            unit_.fileDeclared = false;
        }
    }

    if (scanner_.token() == Tok::Semicolon) accept(Tok::Semicolon, Err::None);
    scanner_.flushLine();
    if (scanner_.token() == Tok::Soit) translateDeclarations();
    if (scanner_.indentLevel() > kIndentStep) scanner_.indentLess();
    scanner_.flushLine();

    accept(Tok::Debut, Err::DeclarationError);
    scanner_.indentMore();
    scanner_.flushLine();
    statementList();
    if (scanner_.indentLevel() >= kIndentStep) scanner_.indentLess();
    scanner_.flushLine();

    if (!unit_.isAction) {
        std::string placeholder = scanner_.previousText() == ";" ? "$retour" : ";$retour";
        scanner_.outLine() = indentation(scanner_.indentLevel() + kIndentStep + 1) + placeholder;
        scanner_.writeLine(scanner_.outLine());
    }
    scanner_.outLine() = indentation(scanner_.indentLevel());
    accept(Tok::Fin, Err::FinExpected);
    scanner_.writeLine(scanner_.outLine());
}

// declarations -> SOIT declaration ";" { [ SOIT ] declaration ";" }
void Translator::translateDeclarations() {
    if (scanner_.token() != Tok::Soit) syntaxError(Err::DeclarationError);
    scanner_.flushLine();
    accept(Tok::Soit, Err::DeclarationError);
    scanner_.indentMore();
    scanner_.flushLine();

    auto oneDeclaration = [this] {
        scanner_.saveIndent();
        translateDeclaration();
        accept(Tok::Semicolon, Err::SemicolonExpected);
        scanner_.flushLine();
    };
    oneDeclaration();
    while (scanner_.token() == Tok::Soit || scanner_.token() == Tok::Identifier) {
        if (scanner_.token() == Tok::Soit) accept(Tok::Soit, Err::None);
        oneDeclaration();
    }
}

// declaration -> identlist ( ":" | UN | UNE | DES ) ( ACTION | FONCTION "(" type ")" | type [ filerest ] )
// filerest -> [ ENTETE "(" typeword { "," typeword } ")" ] BUFFER identlist
void Translator::translateDeclaration() {
    readIdentList();
    if (scanner_.token() != Tok::Colon && scanner_.token() != Tok::Article) syntaxError(Err::ColonExpected);
    accept(scanner_.token(), Err::ColonExpected);

    unit_.declaring = true;
    unit_.lastHeadArray = false;
    unit_.lastHeadArm = false;
    unit_.typeDescriptor.clear();

    if (scanner_.token() == Tok::Action) {
        accept(Tok::Action, Err::None);
    } else if (scanner_.token() == Tok::Fonction) {
        accept(Tok::Fonction, Err::None);
        accept(Tok::LParen, Err::LParenExpected);
        parseType();
        // The result type of a function is no file variable: no header or
        // BUFFER follows it.
        unit_.fileDeclared = false;
        accept(Tok::RParen, Err::RParenExpected);
    } else {
        parseType();
        if (unit_.fileDeclared) {
            if (scanner_.token() == Tok::TwoArgFunc) {
                accept(Tok::TwoArgFunc, Err::None);
                accept(Tok::LParen, Err::DeclarationError);
                accept(Tok::TypeWord, Err::TypeExpected);
                while (scanner_.token() == Tok::Comma) {
                    accept(Tok::Comma, Err::None);
                    accept(Tok::TypeWord, Err::TypeExpected);
                }
                accept(Tok::RParen, Err::RParenExpected);
            }
            unit_.fileDeclared = false;
            // The files are stored now; the buffers follow with their own
            // descriptor.
            for (int i = 1; i <= unit_.tempIdentCount; ++i) symbols_.add(unit_.tempIdents[i], unit_.typeDescriptor);
            const std::string firstFile = unit_.tempIdents[1];
            accept(Tok::Buffer, Err::BufferExpected);
            readIdentList();
            unit_.typeDescriptor = "*" + firstFile;
        }
    }

    unit_.declaring = false;
    storeDeclaration();
}

// type -> typeword | FICHIER DE filetail | structure | chain
// filetail -> typeword | arrayfield | [ STRUCTURE ] "(" field { "," field } ")"
// chain -> [ POINTEUR VERS [ UN | UNE | DES ] ] head { DE head } [ DE tail ]
// tail -> typeword | [ STRUCTURE ] "(" typeword { "," typeword } ")" [ DYNAMIQUE ]
void Translator::parseType() {
    switch (scanner_.token()) {
    case Tok::TypeWord:
        accept(Tok::TypeWord, Err::None);
        return;

    case Tok::Fichier:
        unit_.fileDeclared = true;
        accept(Tok::Fichier, Err::None);
        accept(Tok::De, Err::DeExpected);
        if (scanner_.token() == Tok::TypeWord)
            accept(Tok::TypeWord, Err::None);
        else if (scanner_.token() == Tok::Array)
            parseField();
        else
            parseFieldList(Err::DeclarationError);
        return;

    case Tok::LParen:
    case Tok::Structure:
        parseFieldList(Err::LParenExpected);
        if (scanner_.token() == Tok::Dynamique) accept(Tok::Dynamique, Err::None);
        return;

    case Tok::Arm:
    case Tok::Array:
    case Tok::Machine:
    case Tok::Pointeur: {
        if (scanner_.token() == Tok::Pointeur) {
            accept(Tok::Pointeur, Err::None);
            accept(Tok::Vers, Err::VersExpected);
            if (scanner_.token() == Tok::Article) accept(Tok::Article, Err::None);
        }
        parseHead();
        bool elementToCome = false;
        while (scanner_.token() == Tok::De) {
            unit_.lastHeadArray = false;
            unit_.lastHeadArm = false;
            accept(Tok::De, Err::None);
            if (scanner_.token() == Tok::Arm || scanner_.token() == Tok::Array || scanner_.token() == Tok::Machine) {
                parseHead();
            } else {
                elementToCome = true;
                break;
            }
        }
        if (!elementToCome) {
            if (scanner_.token() != Tok::Semicolon && scanner_.token() != Tok::RParen && scanner_.token() != Tok::Debut &&
                scanner_.token() != Tok::Soit)
                syntaxError(Err::DeExpected);
            unit_.typeDescriptor += "+I";
            return;
        }
        if (scanner_.token() == Tok::TypeWord) {
            accept(Tok::TypeWord, Err::None);
        } else if (scanner_.token() == Tok::LParen || scanner_.token() == Tok::Structure) {
            if (scanner_.token() == Tok::Structure) accept(Tok::Structure, Err::None);
            accept(Tok::LParen, Err::LParenExpected);
            accept(Tok::TypeWord, Err::TypeExpected);
            while (scanner_.token() == Tok::Comma) {
                accept(Tok::Comma, Err::None);
                accept(Tok::TypeWord, Err::TypeExpected);
            }
            accept(Tok::RParen, Err::RParenExpected);
            if (scanner_.token() == Tok::Dynamique) accept(Tok::Dynamique, Err::None);
        } else {
            syntaxError(Err::TypeExpected);
        }
        return;
    }

    default:
        syntaxError(Err::DeclarationError);
    }
}

// head -> LISTE | LISTEBI | FILE | PILE | ARB | ARM "(" number ")" | ( TABLEAU | VECTEUR ) "(" number { "," number } ")" [ DYNAMIQUE ]
void Translator::parseHead() {
    switch (scanner_.token()) {
    case Tok::Machine:
        accept(Tok::Machine, Err::None);
        return;
    case Tok::Arm:
        accept(Tok::Arm, Err::None);
        unit_.lastHeadArm = true;
        if (scanner_.token() != Tok::LParen) syntaxError(Err::LParenExpected);
        accept(Tok::LParen, Err::LParenExpected);
        accept(Tok::Number, Err::NumberExpected);
        if (scanner_.token() != Tok::RParen) syntaxError(Err::RParenExpected);
        accept(Tok::RParen, Err::RParenExpected);
        return;
    case Tok::Array:
        accept(Tok::Array, Err::None);
        unit_.lastHeadArray = true;
        accept(Tok::LParen, Err::LParenExpected);
        accept(Tok::Number, Err::NumberExpected);
        while (scanner_.token() == Tok::Comma) {
            accept(Tok::Comma, Err::None);
            accept(Tok::Number, Err::NumberExpected);
        }
        accept(Tok::RParen, Err::RParenExpected);
        if (scanner_.token() == Tok::Dynamique) accept(Tok::Dynamique, Err::None);
        return;
    default:
        syntaxError(Err::TypeExpected);
    }
}

// field -> typeword | arrayfield
// arrayfield -> ( TABLEAU | VECTEUR ) "(" number ")" [ DE typeword ]
void Translator::parseField() {
    if (scanner_.token() != Tok::Array) {
        accept(Tok::TypeWord, Err::TypeExpected);
        return;
    }
    accept(Tok::Array, Err::DeclarationError);
    accept(Tok::LParen, Err::LParenExpected);
    accept(Tok::Number, Err::NumberExpected);
    accept(Tok::RParen, Err::RParenExpected);
    if (scanner_.token() == Tok::De) {
        accept(Tok::De, Err::None);
        accept(Tok::TypeWord, Err::TypeExpected);
    } else {
        unit_.typeDescriptor += "+I";
    }
}

} // namespace translator
