// Token acceptance and the descriptor built while a declaration is parsed.
// The texts of the syntax and lexical errors are those of w/syntax/messages.
#include "translator.h"

#include "errors.h"
#include "text.h"
#include "w/syntax/limits.h"
#include "w/syntax/messages.h"

namespace translator {

std::string Translator::syntaxMessage(int number) { return std::string(w::syntaxMessage(number)); }

std::string Translator::lexicalMessage(int number) { return std::string(w::lexicalMessage(number)); }

void Translator::accept(Tok expected, Err error) {
    if (scanner_.token() != expected) syntaxError(error);
    scanner_.scan();
    if (unit_.declaring && !scanner_.previousText().empty())
        addToTypeDescriptor(scanner_.previousText());
}

// While a declaration is parsed, each accepted token adds its part of the
// type descriptor.
void Translator::addToTypeDescriptor(const std::string& t) {
    if (t == "PROCEDURE" || t == "FUNCTION")
        unit_.typeDescriptor.assign(1, 'X');
    else if (t == "FICHIER" || t == "FICHIERS") {
        // The result type of a function stays inside its brackets: X(Y+I).
        if (!startsWith(unit_.typeDescriptor, "X(")) unit_.typeDescriptor.clear();
        unit_.typeDescriptor.push_back('Y');
    }
    else if (t == "DE")
        unit_.typeDescriptor += "+";
    else if (t[0] >= '0' && t[0] <= '9')
        unit_.typeDescriptor += t;
    else if (t == "LISTEBI")
        unit_.typeDescriptor += "R";
    else if (t == "ARM")
        unit_.typeDescriptor += "M";
    else if (t == "DYNAMIQUE" || t == "DYNAMIQUES")
        unit_.typeDescriptor += "D";
    else if (t == "TABLEAU" || t == "TABLEAUX")
        unit_.typeDescriptor += "V";
    else
        unit_.typeDescriptor += t[0];
}

Translator::NestingGuard::NestingGuard(Translator& t) : t_(t) {
    if (t_.nesting_ >= w::kMaxNesting)
        throw SemanticFailure{w::formatMessage(w::Msg::TooDeep, {std::to_string(w::kMaxNesting)}),
                              t_.scanner_.lineNumber() - 1};
    ++t_.nesting_;
}

void Translator::syntaxError(Err error) { throw SyntaxFailure{static_cast<int>(error), scanner_.lineNumber() - 1}; }

void Translator::semanticError(const std::string& message) {
    throw SemanticFailure{message, scanner_.lineNumber() - 1};
}

} // namespace translator
