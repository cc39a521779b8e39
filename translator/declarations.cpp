// Declaration sections (SOIT/SOIENT), types, and the frame of each module.
// While a declaration's type is parsed, Declaring is set and every accepted
// token adds its part to TypeDescriptor; the names are stored at the end.
#include "translator.h"

#include "errors.h"
#include "keywords.h"
#include "text.h"

namespace lw {

namespace {

// The fields of a structure: [STRUCTURE] "(" field {"," field} ")"; a
// missing "(" is the syntax error openError.
void ParseFieldList(Translator& t, int openError) {
    if (t.TokenCode == kStructure) t.Accept(kStructure, 0);
    t.Accept(kOpen, openError);
    t.ParseField();
    while (t.TokenCode == kComma) {
        t.Accept(kComma, 0);
        t.ParseField();
    }
    t.Accept(kClose, 3);
}

} // namespace

void Translator::TranslateModule() {
    ModuleLine = LineNumber - 1;
    Accept(TokenCode, 0);
    IsAction = PrevTokenCode == kAction;
    Accept(kIdentifier, 7);

    if (!IsAction || TokenCode == kOpen) {
        Accept(kOpen, 1);
        ReadIdentList();
        // Each parameter stands between two commas, where the module header
        // generator puts its Pascal declaration.
        const size_t open = Pos("(", OutLine);
        if (open != 0) Insert(" ,", OutLine, static_cast<long>(open) + 1);
        OutLine += " ,";
        Accept(kClose, 3);
        if (!IsAction) {
            Accept(kColon, 9);
            ParseType();
            // A result type never starts a file declaration of its own.
            FileDeclared = false;
        }
    }

    if (TokenCode == kSemicolon) Accept(kSemicolon, 0);
    FlushLine();
    if (TokenCode == kSoit) TranslateDeclarations();
    if (IndentLevel > IndentStep) IndentLevel -= IndentStep;
    FlushLine();

    Accept(kDebut, 12);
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
    Accept(kFin, 10);
    WriteRes(OutLine);
}

void Translator::TranslateDeclarations() {
    if (TokenCode != kSoit) SyntaxError(12);
    FlushLine();
    Accept(kSoit, 12);
    IndentLevel += IndentStep;
    FlushLine();

    auto oneDeclaration = [this] {
        SavedIndent = IndentLevel;
        TranslateDeclaration();
        Accept(kSemicolon, 15);
        FlushLine();
    };
    oneDeclaration();
    while (TokenCode == kSoit || TokenCode == kIdentifier) {
        if (TokenCode == kSoit) Accept(kSoit, 0);
        oneDeclaration();
    }
}

void Translator::TranslateDeclaration() {
    ReadIdentList();
    if (TokenCode != kColon && TokenCode != kArticle) SyntaxError(9);
    Accept(TokenCode, 9);

    Declaring = true;
    LastHeadArray = false;
    LastHeadArm = false;
    TypeDescriptor.clear();

    if (TokenCode == kAction) {
        Accept(kAction, 0);
    } else if (TokenCode == kFonction) {
        Accept(kFonction, 0);
        Accept(kOpen, 1);
        ParseType();
        // The result type of a function is no file variable: no header or
        // BUFFER follows it.
        FileDeclared = false;
        Accept(kClose, 3);
    } else {
        ParseType();
        if (FileDeclared) {
            if (TokenCode == kHeaderWord) {
                Accept(kHeaderWord, 0);
                Accept(kOpen, 12);
                Accept(kTypeWord, 19);
                while (TokenCode == kComma) {
                    Accept(kComma, 0);
                    Accept(kTypeWord, 19);
                }
                Accept(kClose, 3);
            }
            FileDeclared = false;
            // The files are stored now; the buffers follow with their own
            // descriptor.
            for (int i = 1; i <= TempIdentCount; ++i) AddSymbol(TempIdents[i], TypeDescriptor);
            const std::string firstFile = TempIdents[1];
            Accept(kBuffer, 21);
            ReadIdentList();
            TypeDescriptor = "*" + firstFile;
        }
    }

    Declaring = false;
    StoreDeclaration();
}

void Translator::ParseType() {
    switch (TokenCode) {
    case kTypeWord:
        Accept(kTypeWord, 0);
        return;

    case kFichier:
        FileDeclared = true;
        Accept(kFichier, 0);
        Accept(kDe, 20);
        if (TokenCode == kTypeWord)
            Accept(kTypeWord, 0);
        else if (TokenCode == kArray)
            ParseField();
        else
            ParseFieldList(*this, 12);
        return;

    case kOpen:
    case kStructure:
        ParseFieldList(*this, 1);
        if (TokenCode == kDynamic) Accept(kDynamic, 0);
        return;

    case kArm:
    case kArray:
    case kMachine:
    case kPointer: {
        if (TokenCode == kPointer) {
            Accept(kPointer, 0);
            Accept(kVers, 13);
            if (TokenCode == kArticle) Accept(kArticle, 0);
        }
        ParseHead();
        bool elementToCome = false;
        while (TokenCode == kDe) {
            LastHeadArray = false;
            LastHeadArm = false;
            Accept(kDe, 0);
            if (TokenCode == kArm || TokenCode == kArray || TokenCode == kMachine) {
                ParseHead();
            } else {
                elementToCome = true;
                break;
            }
        }
        if (!elementToCome) {
            if (TokenCode != kSemicolon && TokenCode != kClose && TokenCode != kDebut &&
                TokenCode != kSoit)
                SyntaxError(20);
            TypeDescriptor += "+I";
            return;
        }
        if (TokenCode == kTypeWord) {
            Accept(kTypeWord, 0);
        } else if (TokenCode == kOpen || TokenCode == kStructure) {
            if (TokenCode == kStructure) Accept(kStructure, 0);
            Accept(kOpen, 1);
            Accept(kTypeWord, 19);
            while (TokenCode == kComma) {
                Accept(kComma, 0);
                Accept(kTypeWord, 19);
            }
            Accept(kClose, 3);
            if (TokenCode == kDynamic) Accept(kDynamic, 0);
        } else {
            SyntaxError(19);
        }
        return;
    }

    default:
        SyntaxError(12);
    }
}

void Translator::ParseHead() {
    switch (TokenCode) {
    case kMachine:
        Accept(kMachine, 0);
        return;
    case kArm:
        Accept(kArm, 0);
        LastHeadArm = true;
        if (TokenCode != kOpen) SyntaxError(1);
        Accept(kOpen, 1);
        Accept(kNumber, 2);
        if (TokenCode != kClose) SyntaxError(3);
        Accept(kClose, 3);
        return;
    case kArray:
        Accept(kArray, 0);
        LastHeadArray = true;
        Accept(kOpen, 1);
        Accept(kNumber, 2);
        while (TokenCode == kComma) {
            Accept(kComma, 0);
            Accept(kNumber, 2);
        }
        Accept(kClose, 3);
        if (TokenCode == kDynamic) Accept(kDynamic, 0);
        return;
    default:
        SyntaxError(19);
    }
}

void Translator::ParseField() {
    if (TokenCode != kArray) {
        Accept(kTypeWord, 19);
        return;
    }
    Accept(kArray, 12);
    Accept(kOpen, 1);
    Accept(kNumber, 2);
    Accept(kClose, 3);
    if (TokenCode == kDe) {
        Accept(kDe, 0);
        Accept(kTypeWord, 19);
    } else {
        TypeDescriptor += "+I";
    }
}

} // namespace lw
