// The Translator reads W's keyword table, character classes and token codes
// (w::Tok, compared by name, never by number) from the front-end's lexical
// tables (w/syntax).
#pragma once

#include "w/syntax/keywords.h"
#include "w/syntax/tokens.h"

namespace translator {

using w::CharClass;
using w::kClassString;
using w::kKeywordCount;
using w::kKeywords;
using w::Keyword;
using w::LookupKeyword;
using w::OneCharSymbol;
using w::SymbolToken;

using w::Tok;

} // namespace translator
