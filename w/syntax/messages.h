// Every message about a W algorithm, in one place: the Translator's numbered
// lexical and syntax messages (exact texts, blanks included), and the
// front-end's own messages, which name the real mistake and the way to mend
// it. Texts with {0}, {1}... are completed by formatMessage.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace w {

// The Translator's syntax errors (number 0 has no text).
enum class Err : unsigned char {
    None = 0,
    LParenExpected = 1,
    NumberExpected = 2,
    RParenExpected = 3,
    FtqExpected = 4,
    FsiExpected = 5,
    CommaExpected = 6,
    IdentifierExpected = 7,
    AssignExpected = 8,
    ColonExpected = 9,
    FinExpected = 10,
    ExpressionError = 11,
    DeclarationError = 12,
    VersExpected = 13,
    ModuleExpected = 14,
    SemicolonExpected = 15,
    IdentListError = 16,
    LBracketExpected = 17,
    RBracketExpected = 18,
    TypeExpected = 19,
    DeExpected = 20,
    BufferExpected = 21,
};
inline constexpr int kSyntaxErrorCount = 22; // 0..21

// The Translator's lexical errors.
enum class LexErr : unsigned char {
    IdentifierTooLong = 1,
    StringTooLong = 2,
    InvalidCharacter = 3,
    EofInComment = 4,
    EofInString = 5,
    NumberTooLong = 6,
};

// The text of a syntax error ("" for 0 and numbers outside 1..21).
std::string_view syntaxMessage(int number);
inline std::string_view syntaxMessage(Err e) { return syntaxMessage(static_cast<int>(e)); }

// The text of a lexical error ("" outside 1..6).
std::string_view lexicalMessage(int number);
inline std::string_view lexicalMessage(LexErr e) { return lexicalMessage(static_cast<int>(e)); }

// The front-end's own messages.
enum class Msg : unsigned short {
    // lexical
    IdentifierTooLong,     // {0} the word
    StringTooLong,
    InvalidCharacter,      // {0} the character
    AccentedLetter,        // {0} the character
    UnclosedBraceComment,
    UnclosedSlashComment,
    UnclosedString,
    DollarInString,
    DollarInComment,
    NumberTooLong,         // {0} the digits
    LineTooLong,           // {0} its length
    TextAfterDollar,
    // syntax
    SemicolonAtLineEnd,    // {0} the token that follows on the next line
    ReservedWordAsName,    // {0} the word
    CallWithoutAppel,      // {0} the module name
    IndexedAssignment,     // {0} the array name
    IndexedRead,           // {0} the array name
    TwoComparisons,
    OperandMissing,        // {0} the operator
    ColonAfterSinon,
    SemicolonAfterModuleFin,
    NotAWKeyword,          // {0} the word (ALORS, FAIRE...), {1} the statement
    HeaderWord,            // {0} the word found
    SoitMissing,
    StatementExpected,     // {0} the token found
    TooDeep,               // {0} the limit
    ExpressionTooLong,     // {0} the limit
    TooManyErrors,
    // checks of names and types
    Undeclared,            // {0} the name
    DeclaredTwice,         // {0} the name, {1} the line of the first declaration
    TypeMismatchAssign,    // {0} target type, {1} value type, {2} the target
    ConditionNotBoolean,   // {0} SI or TANTQUE, {1} the type
    ArithmeticOnType,      // {0} operator, {1} type
    LogicOnType,           // {0} operator, {1} type
    CompareMismatch,       // {0} left type, {1} right type
    CompareNotAllowed,     // {0} operator, {1} type
    ForVariableNotInteger, // {0} the name, {1} its type
    UnknownModule,         // {0} the name
    ActionAsFunction,      // {0} the name
    FunctionThroughAppel,  // {0} the name
    NotAModule,            // {0} the name
    ModuleAsValue,         // {0} the name
    ArgumentCount,         // {0} the name, {1} expected, {2} given
    ArgumentType,          // {0} position, {1} module, {2} expected type, {3} given type
    ArgumentNotStorable,   // {0} position, {1} module, {2} expected type
    OperationOnKind,       // {0} the operation, {1} the kinds it takes, {2} the type given
    ElementType,           // {0} the operation, {1} expected element type, {2} given type
    IndexCount,            // {0} the array, {1} dimensions, {2} indices given
    IndexNotInteger,       // {0} the type
    FieldOutOfRange,       // {0} the number, {1} the field count
    FieldNotLiteral,       // {0} the operation
    HeaderMissing,         // {0} the file
    ResultOutsideFunction, // {0} the function name
    ModuleNotDeclared,     // {0} the module name
    ModuleKindMismatch,    // {0} the module name, {1} declared kind, {2} defined kind
    ModuleDefinedTwice,    // {0} the name
    ModuleNeverDefined,    // {0} the name
    ParameterNotDeclared,  // {0} the parameter
    ParameterTwice,        // {0} the parameter
    ResultTypeMismatch,    // {0} the function, {1} declared result, {2} header result
    BadBound,              // {0} the bound
    ArrayTooLarge,         // {0} its size in bytes
    BufferMix,             // {0} the type
    DivisionByZero,
    BadOrder,              // {0} the order
    NameOfModule,          // {0} the name
    ModuleDeclaredInModule,
    ForCounterChanged,     // {0} the counter
    ForCounterNotVariable, // {0} the name
    ReadTarget,            // {0} the name, {1} its type
    WriteValue,            // {0} the type
    NotAVariable,          // {0} the name, {1} the statement
    StringArgument,        // {0} the function, {1} the type
    IntegerArgument,       // {0} the function, {1} the type
    ValueListShape,        // {0} the operation, {1} what is expected
    ValueCount,            // {0} the name, {1} expected, {2} given
    NilArgument,           // {0} position, {1} module
    IntegerTooLarge,       // {0} the number
    FileName,              // {0} the operation
    HeaderFieldOutOfRange, // {0} the number, {1} the header's field count
    VariableArgument,      // {0} the operation
    ArgumentNotNamed,      // {0} the operation
    TooManyArguments,      // {0} the module
    TooManyWriteItems,
    TooManyDimensions,     // {0} the name
    TooManyFields,
    TooManyModules,
    SymbolTableFull,
    IdentListFull,
};

// The text of m, with {0}, {1}... replaced by args in order.
std::string formatMessage(Msg m, std::initializer_list<std::string_view> args = {});

} // namespace w
