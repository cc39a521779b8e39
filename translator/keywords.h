// The Translator reads W's keyword table, character classes and token codes
// from the front-end's lexical tables (w/syntax), under its own short names.
#pragma once

#include "w/syntax/keywords.h"

namespace lw {

using w::CharClass;
using w::kClassString;
using w::kKeywordCount;
using w::kKeywords;
using w::Keyword;
using w::LookupKeyword;
using w::OneCharSymbol;
using w::SymbolToken;

// Names of the token codes the parsers test.
enum TokenCode : int {
    kIdentifier = w::code(w::Tok::Identifier),
    kTypeWord = w::code(w::Tok::TypeWord),
    kNot = w::code(w::Tok::Not),
    kMultiplying = w::code(w::Tok::MulOp),
    kAdding = w::code(w::Tok::AddOp),
    kComparison = w::code(w::Tok::Comparison),
    kOpen = w::code(w::Tok::LParen),
    kClose = w::code(w::Tok::RParen),
    kComma = w::code(w::Tok::Comma),
    kColon = w::code(w::Tok::Colon),
    kSemicolon = w::code(w::Tok::Semicolon),
    kBoolean = w::code(w::Tok::BoolConst),
    kNil = w::code(w::Tok::Nil),
    kNumber = w::code(w::Tok::Number),
    kSoit = w::code(w::Tok::Soit),
    kString = w::code(w::Tok::String),
    kOneArgument = w::code(w::Tok::OneArgFunc),
    kAction = w::code(w::Tok::Action),
    kFonction = w::code(w::Tok::Fonction),
    kTwoArgumentTree = w::code(w::Tok::TreeFunc2),
    kElement = w::code(w::Tok::Element),
    kHeaderWord = w::code(w::Tok::TwoArgFunc),
    kTwoArgument = w::code(w::Tok::TwoArgFunc),
    kArm = w::code(w::Tok::Arm),
    kArray = w::code(w::Tok::Array),
    kOpenBracket = w::code(w::Tok::LBracket),
    kCloseBracket = w::code(w::Tok::RBracket),
    kArticle = w::code(w::Tok::Article),
    kDebut = w::code(w::Tok::Debut),
    kFin = w::code(w::Tok::Fin),
    kDe = w::code(w::Tok::De),
    kMachine = w::code(w::Tok::Machine),
    kVers = w::code(w::Tok::Vers),
    kPointer = w::code(w::Tok::Pointeur),
    kStructure = w::code(w::Tok::Structure),
    kDynamic = w::code(w::Tok::Dynamique),
    kFichier = w::code(w::Tok::Fichier),
    kBuffer = w::code(w::Tok::Buffer),
    kFileFunction = w::code(w::Tok::FileFunc),
};

} // namespace lw
