// Declaration sections (SOIT/SOIENT), types, and the frame of each module.
// While a declaration's type is parsed, Declaring is set and every accepted
// token adds its part to TypeDescriptor; the names are stored at the end.
#include "translator.h"

#include "errors.h"
#include "keywords.h"
#include "text.h"

namespace lw {

namespace {

// structure -> [ STRUCTURE ] "(" field { "," field } ")" [ DYNAMIQUE ]
// without its DYNAMIQUE (read by the caller); a missing "(" is the syntax
// error openError.
void ParseFieldList(Translator& t, Err openError) {
    if (t.TokenCode == Tok::Structure) t.Accept(Tok::Structure, Err::None);
    t.Accept(Tok::LParen, openError);
    t.ParseField();
    while (t.TokenCode == Tok::Comma) {
        t.Accept(Tok::Comma, Err::None);
        t.ParseField();
    }
    t.Accept(Tok::RParen, Err::RParenExpected);
}

} // namespace

// module -> ( ACTION identifier [ "(" identlist ")" ] | FONCTION identifier "(" identlist ")" ":" type ) [ ";" ] [ declarations ] DEBUT statements FIN
void Translator::TranslateModule() {
    ModuleLine = LineNumber - 1;
    Accept(TokenCode, Err::None);
    IsAction = PrevTokenCode == Tok::Action;
    Accept(Tok::Identifier, Err::IdentifierExpected);

    if (!IsAction || TokenCode == Tok::LParen) {
        Accept(Tok::LParen, Err::LParenExpected);
        ReadIdentList();
        // Each parameter stands between two commas, where the module header
        // generator puts its Pascal declaration.
        const size_t open = Pos("(", OutLine);
        if (open != 0) Insert(" ,", OutLine, static_cast<long>(open) + 1);
        OutLine += " ,";
        Accept(Tok::RParen, Err::RParenExpected);
        if (!IsAction) {
            Accept(Tok::Colon, Err::ColonExpected);
            ParseType();
            // A result type never starts a file declaration of its own.
            FileDeclared = false;
        }
    }

    if (TokenCode == Tok::Semicolon) Accept(Tok::Semicolon, Err::None);
    FlushLine();
    if (TokenCode == Tok::Soit) TranslateDeclarations();
    if (IndentLevel > IndentStep) IndentLevel -= IndentStep;
    FlushLine();

    Accept(Tok::Debut, Err::DeclarationError);
    IndentLevel += IndentStep;
    FlushLine();
    StatementList();
    if (IndentLevel >= IndentStep) IndentLevel -= IndentStep;
    FlushLine();

    if (!IsAction) {
        std::string placeholder = PrevTokenText == ";" ? "$retour" : ";$retour";
        OutLine = Indent(IndentLevel + IndentStep + 1) + placeholder;
        WriteRes(OutLine);
    }
    OutLine = Indent(IndentLevel);
    Accept(Tok::Fin, Err::FinExpected);
    WriteRes(OutLine);
}

// declarations -> SOIT declaration ";" { [ SOIT ] declaration ";" }
void Translator::TranslateDeclarations() {
    if (TokenCode != Tok::Soit) SyntaxError(Err::DeclarationError);
    FlushLine();
    Accept(Tok::Soit, Err::DeclarationError);
    IndentLevel += IndentStep;
    FlushLine();

    auto oneDeclaration = [this] {
        SavedIndent = IndentLevel;
        TranslateDeclaration();
        Accept(Tok::Semicolon, Err::SemicolonExpected);
        FlushLine();
    };
    oneDeclaration();
    while (TokenCode == Tok::Soit || TokenCode == Tok::Identifier) {
        if (TokenCode == Tok::Soit) Accept(Tok::Soit, Err::None);
        oneDeclaration();
    }
}

// declaration -> identlist ( ":" | UN | UNE | DES ) ( ACTION | FONCTION "(" type ")" | type [ filerest ] )
// filerest -> [ ENTETE "(" typeword { "," typeword } ")" ] BUFFER identlist
void Translator::TranslateDeclaration() {
    ReadIdentList();
    if (TokenCode != Tok::Colon && TokenCode != Tok::Article) SyntaxError(Err::ColonExpected);
    Accept(TokenCode, Err::ColonExpected);

    Declaring = true;
    LastHeadArray = false;
    LastHeadArm = false;
    TypeDescriptor.clear();

    if (TokenCode == Tok::Action) {
        Accept(Tok::Action, Err::None);
    } else if (TokenCode == Tok::Fonction) {
        Accept(Tok::Fonction, Err::None);
        Accept(Tok::LParen, Err::LParenExpected);
        ParseType();
        // The result type of a function is no file variable: no header or
        // BUFFER follows it.
        FileDeclared = false;
        Accept(Tok::RParen, Err::RParenExpected);
    } else {
        ParseType();
        if (FileDeclared) {
            if (TokenCode == Tok::TwoArgFunc) {
                Accept(Tok::TwoArgFunc, Err::None);
                Accept(Tok::LParen, Err::DeclarationError);
                Accept(Tok::TypeWord, Err::TypeExpected);
                while (TokenCode == Tok::Comma) {
                    Accept(Tok::Comma, Err::None);
                    Accept(Tok::TypeWord, Err::TypeExpected);
                }
                Accept(Tok::RParen, Err::RParenExpected);
            }
            FileDeclared = false;
            // The files are stored now; the buffers follow with their own
            // descriptor.
            for (int i = 1; i <= TempIdentCount; ++i) AddSymbol(TempIdents[i], TypeDescriptor);
            const std::string firstFile = TempIdents[1];
            Accept(Tok::Buffer, Err::BufferExpected);
            ReadIdentList();
            TypeDescriptor = "*" + firstFile;
        }
    }

    Declaring = false;
    StoreDeclaration();
}

// type -> typeword | FICHIER DE filetail | structure | chain
// filetail -> typeword | arrayfield | [ STRUCTURE ] "(" field { "," field } ")"
// chain -> [ POINTEUR VERS [ UN | UNE | DES ] ] head { DE head } [ DE tail ]
// tail -> typeword | [ STRUCTURE ] "(" typeword { "," typeword } ")" [ DYNAMIQUE ]
void Translator::ParseType() {
    switch (TokenCode) {
    case Tok::TypeWord:
        Accept(Tok::TypeWord, Err::None);
        return;

    case Tok::Fichier:
        FileDeclared = true;
        Accept(Tok::Fichier, Err::None);
        Accept(Tok::De, Err::DeExpected);
        if (TokenCode == Tok::TypeWord)
            Accept(Tok::TypeWord, Err::None);
        else if (TokenCode == Tok::Array)
            ParseField();
        else
            ParseFieldList(*this, Err::DeclarationError);
        return;

    case Tok::LParen:
    case Tok::Structure:
        ParseFieldList(*this, Err::LParenExpected);
        if (TokenCode == Tok::Dynamique) Accept(Tok::Dynamique, Err::None);
        return;

    case Tok::Arm:
    case Tok::Array:
    case Tok::Machine:
    case Tok::Pointeur: {
        if (TokenCode == Tok::Pointeur) {
            Accept(Tok::Pointeur, Err::None);
            Accept(Tok::Vers, Err::VersExpected);
            if (TokenCode == Tok::Article) Accept(Tok::Article, Err::None);
        }
        ParseHead();
        bool elementToCome = false;
        while (TokenCode == Tok::De) {
            LastHeadArray = false;
            LastHeadArm = false;
            Accept(Tok::De, Err::None);
            if (TokenCode == Tok::Arm || TokenCode == Tok::Array || TokenCode == Tok::Machine) {
                ParseHead();
            } else {
                elementToCome = true;
                break;
            }
        }
        if (!elementToCome) {
            if (TokenCode != Tok::Semicolon && TokenCode != Tok::RParen && TokenCode != Tok::Debut &&
                TokenCode != Tok::Soit)
                SyntaxError(Err::DeExpected);
            TypeDescriptor += "+I";
            return;
        }
        if (TokenCode == Tok::TypeWord) {
            Accept(Tok::TypeWord, Err::None);
        } else if (TokenCode == Tok::LParen || TokenCode == Tok::Structure) {
            if (TokenCode == Tok::Structure) Accept(Tok::Structure, Err::None);
            Accept(Tok::LParen, Err::LParenExpected);
            Accept(Tok::TypeWord, Err::TypeExpected);
            while (TokenCode == Tok::Comma) {
                Accept(Tok::Comma, Err::None);
                Accept(Tok::TypeWord, Err::TypeExpected);
            }
            Accept(Tok::RParen, Err::RParenExpected);
            if (TokenCode == Tok::Dynamique) Accept(Tok::Dynamique, Err::None);
        } else {
            SyntaxError(Err::TypeExpected);
        }
        return;
    }

    default:
        SyntaxError(Err::DeclarationError);
    }
}

// head -> LISTE | LISTEBI | FILE | PILE | ARB | ARM "(" number ")" | ( TABLEAU | VECTEUR ) "(" number { "," number } ")" [ DYNAMIQUE ]
void Translator::ParseHead() {
    switch (TokenCode) {
    case Tok::Machine:
        Accept(Tok::Machine, Err::None);
        return;
    case Tok::Arm:
        Accept(Tok::Arm, Err::None);
        LastHeadArm = true;
        if (TokenCode != Tok::LParen) SyntaxError(Err::LParenExpected);
        Accept(Tok::LParen, Err::LParenExpected);
        Accept(Tok::Number, Err::NumberExpected);
        if (TokenCode != Tok::RParen) SyntaxError(Err::RParenExpected);
        Accept(Tok::RParen, Err::RParenExpected);
        return;
    case Tok::Array:
        Accept(Tok::Array, Err::None);
        LastHeadArray = true;
        Accept(Tok::LParen, Err::LParenExpected);
        Accept(Tok::Number, Err::NumberExpected);
        while (TokenCode == Tok::Comma) {
            Accept(Tok::Comma, Err::None);
            Accept(Tok::Number, Err::NumberExpected);
        }
        Accept(Tok::RParen, Err::RParenExpected);
        if (TokenCode == Tok::Dynamique) Accept(Tok::Dynamique, Err::None);
        return;
    default:
        SyntaxError(Err::TypeExpected);
    }
}

// field -> typeword | arrayfield
// arrayfield -> ( TABLEAU | VECTEUR ) "(" number ")" [ DE typeword ]
void Translator::ParseField() {
    if (TokenCode != Tok::Array) {
        Accept(Tok::TypeWord, Err::TypeExpected);
        return;
    }
    Accept(Tok::Array, Err::DeclarationError);
    Accept(Tok::LParen, Err::LParenExpected);
    Accept(Tok::Number, Err::NumberExpected);
    Accept(Tok::RParen, Err::RParenExpected);
    if (TokenCode == Tok::De) {
        Accept(Tok::De, Err::None);
        Accept(Tok::TypeWord, Err::TypeExpected);
    } else {
        TypeDescriptor += "+I";
    }
}

} // namespace lw
