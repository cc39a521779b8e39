// The W types as the C translation sees them: their keys (the names that
// specialise the library for each type), their C spelling, and the values
// that fill their library section.
//
// Keys follow the Translator's rule: a letter per scalar (I, B, C, S) or
// machine (L list, R bidirectional list, F queue, P stack, A binary tree,
// M + order for an m-ary tree), V/W + dimensions for a static/dynamic array,
// T/U + field keys for a static/dynamic structure, the element's key after
// its container's. A file's key is its block's key, followed by "E" and its
// header's letters when it has a header.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "expansion.h"

namespace c_translator {

enum class TypeKind {
    Integer, Boolean, Char, String,
    List, BiList, Queue, Stack, BinaryTree, MTree,
    Array, Structure, File,
};

struct Type;
using TypeRef = std::shared_ptr<const Type>;

struct Type {
    TypeKind kind = TypeKind::Integer;
    TypeRef element;             // machines and arrays: the element; files: the block
    int order = 0;               // m-ary trees
    std::vector<long> bounds;    // arrays
    bool dynamic = false;        // arrays and structures
    std::vector<TypeRef> fields; // structures: the fields; files: the header's fields

    static TypeRef scalar(TypeKind kind);
    static TypeRef machine(TypeKind kind, TypeRef element, int order = 0);
    static TypeRef array(std::vector<long> bounds, TypeRef element, bool dynamic = false);
    static TypeRef structure(std::vector<TypeRef> fields, bool dynamic = false);
    static TypeRef file(TypeRef block, std::vector<TypeRef> header);
};

bool isScalar(const Type& t);
bool isMachine(const Type& t);
// A static array or a static structure: a pointer whose value the W
// assignment copies, and that is allocated where it is declared.
bool isStaticComposite(const Type& t);
bool sameType(const Type& a, const Type& b);

std::string typeKey(const Type& t);
// The C type of a value of t: "int", "Chaine", "Pointeur_LI", "Tab_V5I *"...
std::string cType(const Type& t);
// The library section that implements t ("" for a scalar).
std::string sectionOf(const Type& t);
// The W words for t, for the comments of the program: "PILE DE LISTES DE CHAINES".
std::string describe(const Type& t);
// The types t is built from, whose C types must come first.
std::vector<TypeRef> components(const Type& t);
// The values that fill t's section.
Instance instanceFor(const Type& t);

} // namespace c_translator
