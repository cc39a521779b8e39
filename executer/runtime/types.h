// The types of W as the interpreter sees them: one Type per distinct type of
// an algorithm, made before the run and kept until its end. Objects of the
// heap point at their Type, so that they can be shown and copied.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace executer {

enum class TypeKind : std::uint8_t {
    Int,    // ENTIER
    Bool,   // BOOLEEN
    Char,   // CAR
    Str,    // CHAINE
    Array,  // TABLEAU / VECTEUR, static or DYNAMIQUE
    Struct, // STRUCTURE, static or DYNAMIQUE
    List,   // LISTE
    BiList, // LISTEBI
    Queue,  // FILE
    Stack,  // PILE
    Tree,   // ARB
    MTree,  // ARM(n)
    File,   // FICHIER
};

struct Type {
    TypeKind kind = TypeKind::Int;
    bool dynamic = false;              // arrays and structures
    std::vector<std::int32_t> dims;    // arrays: the upper bound of each index (from 1)
    std::int64_t elementCount = 0;     // arrays: the product of dims
    const Type* element = nullptr;     // arrays, machines, files (the record)
    std::vector<const Type*> fields;   // structures; files: the header fields
    std::int32_t order = 0;            // m-ary trees
    std::string text;                  // how W writes it, for messages

    bool isScalar() const noexcept { return kind <= TypeKind::Str; }
    bool isMachine() const noexcept { return kind >= TypeKind::List && kind <= TypeKind::MTree; }
    // A static structure or array: a variable owns its object, an assignment
    // copies the content, and a machine, an array element or a file keeps a
    // copy of what is stored into it.
    bool isStaticValue() const noexcept {
        return (kind == TypeKind::Array || kind == TypeKind::Struct) && !dynamic;
    }
    bool isComposite() const noexcept { return !isScalar() && kind != TypeKind::File; }
};

// Owns the types of one run. Equal types may or may not share one Type.
class TypeTable {
public:
    const Type* scalar(TypeKind kind);
    const Type* add(Type type);

private:
    std::deque<Type> types_;
    const Type* scalars_[4] = {};
};

// How W writes a type: "ENTIER", "VECTEUR(3) DE ENTIERS", "LISTE DE (ENTIER, CHAINE)".
std::string describeType(const Type& type);

} // namespace executer
