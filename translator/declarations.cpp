// Declaration sections (SOIT/SOIENT), types, and the frame of each module.
// While a declaration's type is parsed, Declaring is set and every accepted
// token adds its part to TypeDescriptor; the names are stored at the end.
#include "translator.h"

#include "errors.h"
#include "keywords.h"
#include "text.h"

namespace translator {

namespace {

// structure -> [ STRUCTURE ] "(" field { "," field } ")" [ DYNAMIQUE ]
// without its DYNAMIQUE (read by the caller); a missing "(" is the syntax
// error openError.
void parseFieldList(Translator& t, Err openError) {
    if (t.TokenCode == Tok::Structure) t.accept(Tok::Structure, Err::None);
    t.accept(Tok::LParen, openError);
    t.parseField();
    while (t.TokenCode == Tok::Comma) {
        t.accept(Tok::Comma, Err::None);
        t.parseField();
    }
    t.accept(Tok::RParen, Err::RParenExpected);
}

} // namespace

// module -> ( ACTION identifier [ "(" identlist ")" ] | FONCTION identifier "(" identlist ")" ":" type ) [ ";" ] [ declarations ] DEBUT statements FIN
void Translator::translateModule() {
    ModuleLine = LineNumber - 1;
    accept(TokenCode, Err::None);
    IsAction = PrevTokenCode == Tok::Action;
    accept(Tok::Identifier, Err::IdentifierExpected);

    if (!IsAction || TokenCode == Tok::LParen) {
        accept(Tok::LParen, Err::LParenExpected);
        readIdentList();
        // Each parameter stands between two commas, where the module header
        // generator puts its Pascal declaration.
        const size_t open = pos("(", OutLine);
        if (open != 0) insertAt(" ,", OutLine, static_cast<long>(open) + 1);
        OutLine += " ,";
        accept(Tok::RParen, Err::RParenExpected);
        if (!IsAction) {
            accept(Tok::Colon, Err::ColonExpected);
            parseType();
            // A result type never starts a file declaration of its own.
            FileDeclared = false;
        }
    }

    if (TokenCode == Tok::Semicolon) accept(Tok::Semicolon, Err::None);
    flushLine();
    if (TokenCode == Tok::Soit) translateDeclarations();
    if (IndentLevel > IndentStep) IndentLevel -= IndentStep;
    flushLine();

    accept(Tok::Debut, Err::DeclarationError);
    IndentLevel += IndentStep;
    flushLine();
    statementList();
    if (IndentLevel >= IndentStep) IndentLevel -= IndentStep;
    flushLine();

    if (!IsAction) {
        std::string placeholder = PrevTokenText == ";" ? "$retour" : ";$retour";
        OutLine = indent(IndentLevel + IndentStep + 1) + placeholder;
        writeRes(OutLine);
    }
    OutLine = indent(IndentLevel);
    accept(Tok::Fin, Err::FinExpected);
    writeRes(OutLine);
}

// declarations -> SOIT declaration ";" { [ SOIT ] declaration ";" }
void Translator::translateDeclarations() {
    if (TokenCode != Tok::Soit) syntaxError(Err::DeclarationError);
    flushLine();
    accept(Tok::Soit, Err::DeclarationError);
    IndentLevel += IndentStep;
    flushLine();

    auto oneDeclaration = [this] {
        SavedIndent = IndentLevel;
        translateDeclaration();
        accept(Tok::Semicolon, Err::SemicolonExpected);
        flushLine();
    };
    oneDeclaration();
    while (TokenCode == Tok::Soit || TokenCode == Tok::Identifier) {
        if (TokenCode == Tok::Soit) accept(Tok::Soit, Err::None);
        oneDeclaration();
    }
}

// declaration -> identlist ( ":" | UN | UNE | DES ) ( ACTION | FONCTION "(" type ")" | type [ filerest ] )
// filerest -> [ ENTETE "(" typeword { "," typeword } ")" ] BUFFER identlist
void Translator::translateDeclaration() {
    readIdentList();
    if (TokenCode != Tok::Colon && TokenCode != Tok::Article) syntaxError(Err::ColonExpected);
    accept(TokenCode, Err::ColonExpected);

    Declaring = true;
    LastHeadArray = false;
    LastHeadArm = false;
    TypeDescriptor.clear();

    if (TokenCode == Tok::Action) {
        accept(Tok::Action, Err::None);
    } else if (TokenCode == Tok::Fonction) {
        accept(Tok::Fonction, Err::None);
        accept(Tok::LParen, Err::LParenExpected);
        parseType();
        // The result type of a function is no file variable: no header or
        // BUFFER follows it.
        FileDeclared = false;
        accept(Tok::RParen, Err::RParenExpected);
    } else {
        parseType();
        if (FileDeclared) {
            if (TokenCode == Tok::TwoArgFunc) {
                accept(Tok::TwoArgFunc, Err::None);
                accept(Tok::LParen, Err::DeclarationError);
                accept(Tok::TypeWord, Err::TypeExpected);
                while (TokenCode == Tok::Comma) {
                    accept(Tok::Comma, Err::None);
                    accept(Tok::TypeWord, Err::TypeExpected);
                }
                accept(Tok::RParen, Err::RParenExpected);
            }
            FileDeclared = false;
            // The files are stored now; the buffers follow with their own
            // descriptor.
            for (int i = 1; i <= TempIdentCount; ++i) addSymbol(TempIdents[i], TypeDescriptor);
            const std::string firstFile = TempIdents[1];
            accept(Tok::Buffer, Err::BufferExpected);
            readIdentList();
            TypeDescriptor = "*" + firstFile;
        }
    }

    Declaring = false;
    storeDeclaration();
}

// type -> typeword | FICHIER DE filetail | structure | chain
// filetail -> typeword | arrayfield | [ STRUCTURE ] "(" field { "," field } ")"
// chain -> [ POINTEUR VERS [ UN | UNE | DES ] ] head { DE head } [ DE tail ]
// tail -> typeword | [ STRUCTURE ] "(" typeword { "," typeword } ")" [ DYNAMIQUE ]
void Translator::parseType() {
    switch (TokenCode) {
    case Tok::TypeWord:
        accept(Tok::TypeWord, Err::None);
        return;

    case Tok::Fichier:
        FileDeclared = true;
        accept(Tok::Fichier, Err::None);
        accept(Tok::De, Err::DeExpected);
        if (TokenCode == Tok::TypeWord)
            accept(Tok::TypeWord, Err::None);
        else if (TokenCode == Tok::Array)
            parseField();
        else
            parseFieldList(*this, Err::DeclarationError);
        return;

    case Tok::LParen:
    case Tok::Structure:
        parseFieldList(*this, Err::LParenExpected);
        if (TokenCode == Tok::Dynamique) accept(Tok::Dynamique, Err::None);
        return;

    case Tok::Arm:
    case Tok::Array:
    case Tok::Machine:
    case Tok::Pointeur: {
        if (TokenCode == Tok::Pointeur) {
            accept(Tok::Pointeur, Err::None);
            accept(Tok::Vers, Err::VersExpected);
            if (TokenCode == Tok::Article) accept(Tok::Article, Err::None);
        }
        parseHead();
        bool elementToCome = false;
        while (TokenCode == Tok::De) {
            LastHeadArray = false;
            LastHeadArm = false;
            accept(Tok::De, Err::None);
            if (TokenCode == Tok::Arm || TokenCode == Tok::Array || TokenCode == Tok::Machine) {
                parseHead();
            } else {
                elementToCome = true;
                break;
            }
        }
        if (!elementToCome) {
            if (TokenCode != Tok::Semicolon && TokenCode != Tok::RParen && TokenCode != Tok::Debut &&
                TokenCode != Tok::Soit)
                syntaxError(Err::DeExpected);
            TypeDescriptor += "+I";
            return;
        }
        if (TokenCode == Tok::TypeWord) {
            accept(Tok::TypeWord, Err::None);
        } else if (TokenCode == Tok::LParen || TokenCode == Tok::Structure) {
            if (TokenCode == Tok::Structure) accept(Tok::Structure, Err::None);
            accept(Tok::LParen, Err::LParenExpected);
            accept(Tok::TypeWord, Err::TypeExpected);
            while (TokenCode == Tok::Comma) {
                accept(Tok::Comma, Err::None);
                accept(Tok::TypeWord, Err::TypeExpected);
            }
            accept(Tok::RParen, Err::RParenExpected);
            if (TokenCode == Tok::Dynamique) accept(Tok::Dynamique, Err::None);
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
    switch (TokenCode) {
    case Tok::Machine:
        accept(Tok::Machine, Err::None);
        return;
    case Tok::Arm:
        accept(Tok::Arm, Err::None);
        LastHeadArm = true;
        if (TokenCode != Tok::LParen) syntaxError(Err::LParenExpected);
        accept(Tok::LParen, Err::LParenExpected);
        accept(Tok::Number, Err::NumberExpected);
        if (TokenCode != Tok::RParen) syntaxError(Err::RParenExpected);
        accept(Tok::RParen, Err::RParenExpected);
        return;
    case Tok::Array:
        accept(Tok::Array, Err::None);
        LastHeadArray = true;
        accept(Tok::LParen, Err::LParenExpected);
        accept(Tok::Number, Err::NumberExpected);
        while (TokenCode == Tok::Comma) {
            accept(Tok::Comma, Err::None);
            accept(Tok::Number, Err::NumberExpected);
        }
        accept(Tok::RParen, Err::RParenExpected);
        if (TokenCode == Tok::Dynamique) accept(Tok::Dynamique, Err::None);
        return;
    default:
        syntaxError(Err::TypeExpected);
    }
}

// field -> typeword | arrayfield
// arrayfield -> ( TABLEAU | VECTEUR ) "(" number ")" [ DE typeword ]
void Translator::parseField() {
    if (TokenCode != Tok::Array) {
        accept(Tok::TypeWord, Err::TypeExpected);
        return;
    }
    accept(Tok::Array, Err::DeclarationError);
    accept(Tok::LParen, Err::LParenExpected);
    accept(Tok::Number, Err::NumberExpected);
    accept(Tok::RParen, Err::RParenExpected);
    if (TokenCode == Tok::De) {
        accept(Tok::De, Err::None);
        accept(Tok::TypeWord, Err::TypeExpected);
    } else {
        TypeDescriptor += "+I";
    }
}

} // namespace translator
