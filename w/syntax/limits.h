// The limits of W, shared by the front-end and the Translator.
#pragma once

#include <cstddef>

namespace w {

inline constexpr size_t kSourceLineLimit = 255; // characters of a source line the Translator reads
inline constexpr int kMaxIdentifierLength = 19;
inline constexpr int kMaxNumberDigits = 10;
inline constexpr int kMaxStringLength = 255;

// Nesting: every parenthesised or argument expression, every NON, every block
// inside SI, TANTQUE or POUR counts one level, added up along the way.
inline constexpr int kMaxNesting = 100;
// The depth of an expression's tree: nesting levels plus the operators of a
// chain (A + B + C... is a tree as deep as it has operators), so that every
// walk of a tree stays shallow.
inline constexpr int kMaxTreeDepth = 1000;

inline constexpr int kMaxSymbols = 100;   // globals plus the current module's names
inline constexpr int kMaxIdentList = 20;  // names in one list
inline constexpr int kMaxFields = 50;     // fields or components of one type
inline constexpr int kMaxModules = 50;
inline constexpr int kMaxArguments = 50;  // arguments of one call, values of one ECRIRE
inline constexpr int kMaxErrors = 100;    // errors listed for one algorithm

} // namespace w
