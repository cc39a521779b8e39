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
    if (TokenCode != expected) syntaxError(error);
    scan();
    if (!Declaring || PrevTokenText.empty()) return;
    // While a declaration is parsed, each accepted token adds its part of
    // the type descriptor.
    const std::string& t = PrevTokenText;
    if (t == "PROCEDURE" || t == "FUNCTION")
        TypeDescriptor.assign(1, 'X');
    else if (t == "FICHIER" || t == "FICHIERS") {
        // The result type of a function stays inside its brackets: X(Y+I).
        if (!startsWith(TypeDescriptor, "X(")) TypeDescriptor.clear();
        TypeDescriptor.push_back('Y');
    }
    else if (t == "DE")
        TypeDescriptor += "+";
    else if (t[0] >= '0' && t[0] <= '9')
        TypeDescriptor += t;
    else if (t == "LISTEBI")
        TypeDescriptor += "R";
    else if (t == "ARM")
        TypeDescriptor += "M";
    else if (t == "DYNAMIQUE" || t == "DYNAMIQUES")
        TypeDescriptor += "D";
    else if (t == "TABLEAU" || t == "TABLEAUX")
        TypeDescriptor += "V";
    else
        TypeDescriptor += t[0];
}

Translator::NestingGuard::NestingGuard(Translator& t) : t_(t) {
    if (t_.Nesting >= w::kMaxNesting)
        throw SemanticFailure{w::formatMessage(w::Msg::TooDeep, {std::to_string(w::kMaxNesting)}),
                              t_.LineNumber - 1};
    ++t_.Nesting;
}

void Translator::syntaxError(Err error) { throw SyntaxFailure{static_cast<int>(error), LineNumber - 1}; }

void Translator::semanticError(const std::string& message) {
    throw SemanticFailure{message, LineNumber - 1};
}

} // namespace translator
