// The descriptor language: how the symbol table writes the type of each
// name, and the type keys that name its Pascal types and routines. Every
// reading of a descriptor goes through here.
//
// descriptor -> scalar | chain | fields [ "D" ] | file | module | "*" name | "/" descriptor
// scalar     -> "I" | "B" | "C" | "S"
// chain      -> component { "+" component }             L+I, M(3)+S, V(10,20)+(I,S)D
// component  -> letter [ "(" number { "," number } ")" ] [ "D" ] | fields [ "D" ] | scalar
// fields     -> "(" descriptor { "," descriptor } ")"     the fields of a structure
// file       -> "Y" "+" element [ "E" fields ]           the record, then the header
// module     -> "X" [ "(" descriptor ")" ]               an action, or a function and its result
//
// "*F" is a buffer of the file F, "/..." a temporary of the Translator's own.
// Type keys drop the brackets: L+I gives LI, V(10,20)+C gives V10_20C,
// V(8)D+B gives W8B, (I,S) gives TIS and (I,S)D gives UIS.
#pragma once

#include <string>
#include <vector>

namespace translator::descriptor {

// The pieces of text cut at each separator that stands outside brackets:
// the fields of a structure (","), the components of a chain ("+").
std::vector<std::string> split(const std::string& text, char separator);

// The fields or components of one type.
inline constexpr int kMaxFields = 50;

// The pieces of a type text as split gives them; more than kMaxFields fill
// the type table and end the run with a TableOverflow.
std::vector<std::string> typePieces(const std::string& text, char separator);

// The text without the "(" that starts it and the ")" that ends it:
// "(I,S)" gives I,S.
std::string unbracketed(std::string text);

// The field descriptors of a field list "(f1,f2,...)"; none for "".
std::vector<std::string> fields(const std::string& fieldList);

// The field number (from 1) of a field list "(f1,f2,...)"; "" when there
// is no such field or the text is too short to be a list.
std::string field(const std::string& fieldList, long number);

// The fields of a structure descriptor "(f1,f2,...)" or "(f1,f2,...)D".
std::vector<std::string> structureFields(const std::string& structure);

// The key of a field: an array field V(5)+C gives V5C (a T read as V), a
// scalar field stays as it is.
std::string fieldKey(std::string field);

// The element of a container: what follows its first "+" (L+V(3)+I gives
// V(3)+I); "" when there is no "+".
std::string element(const std::string& descriptor);

// The same, where a descriptor without "+" stands for itself: the type an
// element function (VALEUR, INFO, ELEMENT...) gives, so that a wrong
// operand keeps its own type for the checker to report.
std::string elementOrSelf(const std::string& descriptor);

// The bounds of an array: the text between its first "(" and the ")" after
// it (V(2,3)+I gives 2,3); "" without brackets.
std::string bounds(const std::string& descriptor);

// A static structure or a static array: a value that an assignment copies.
bool isStaticValue(const std::string& descriptor);

// The component number (from 1) of the field keys of a structure key
// (IV5C: I, then V5C): a scalar letter, or a letter with its digits and one
// more character.
std::string keyComponent(const std::string& keys, long number);

// The result of a function descriptor: X(type) gives type; "" for any other.
std::string functionResult(const std::string& descriptor);

// The type a name gives in an expression: a function its result, an action
// nothing, anything else its own descriptor.
std::string valueType(const std::string& descriptor);

// The element of a file descriptor: after its first "+", up to the "E" of
// its header (Y+(I,S)E(I) gives (I,S)); "" without a "+".
std::string fileElement(const std::string& fileDescriptor);

// The header of a file descriptor: what follows its "E" (Y+IE(I,S) gives
// (I,S)); "" without a header.
std::string fileHeader(const std::string& fileDescriptor);

// The key of one chain component: M(3) gives M3, V(10,20) gives V10_20,
// V(5)D gives W5, a structure its structure key.
std::string componentKey(std::string component);

// The key of a structure descriptor "(fields)" (T...) or "(fields)D" (U...).
std::string structureKey(std::string descriptor);

// The type key of a descriptor; the key of a module is that of its result.
std::string typeKey(const std::string& descriptor);

// The key of a file descriptor: the descriptor after its "Y" without
// brackets, commas and "+" (Y+IE(I,S) gives IEIS), a leading T read as V.
std::string fileKey(const std::string& fileDescriptor);

} // namespace translator::descriptor
