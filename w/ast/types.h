// The types of W as a tree. Every type is made once by a TypeTable: two
// types are the same exactly when their pointers are equal, and each points
// to its parts (element, fields, header, result).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace w {

enum class TypeKind : unsigned char {
    // scalars
    Integer, // ENTIER: 32 bits, as Pascal's INTEGER under -Mobjfpc
    Boolean, // BOOLEEN
    Char,    // CAR, CARACTERE
    String,  // CHAINE: at most 255 characters
    // machines: a pointer to a cell or node (NIL when none); element = the value type
    List,    // LISTE
    BiList,  // LISTEBI
    Queue,   // FILE
    Stack,   // PILE
    Tree,    // ARB
    MTree,   // ARM(order)
    // composites
    Array,   // TABLEAU/VECTEUR(dims) [DYNAMIQUE] DE element
    Struct,  // STRUCTURE(fields) [DYNAMIQUE]
    File,    // FICHIER DE element [ENTETE(header)]
    // modules (the type of a module's name)
    Action,
    Function, // element = the result type
    // the type of NIL
    Nil,
    // what a faulty expression gets: fits everywhere, so that one mistake
    // gives one message
    Error,
};

struct Type {
    TypeKind kind = TypeKind::Error;
    const Type* element = nullptr;    // machines, arrays, files (the record), functions (the result)
    int order = 0;                    // MTree: ARM(order)
    std::vector<int> dims;            // Array: the bound of each dimension (indices from 1)
    bool dynamic = false;             // Array, Struct: DYNAMIQUE (allocated by ALLOC_TAB / ALLOC_STRUCT)
    std::vector<const Type*> fields;  // Struct: field 1, 2...
    std::vector<const Type*> header;  // File: the ENTETE fields (empty when none)
    std::string key;                  // a unique text of the type, as the Translator's descriptors write it

    bool isScalar() const {
        return kind == TypeKind::Integer || kind == TypeKind::Boolean || kind == TypeKind::Char ||
               kind == TypeKind::String;
    }
    bool isMachine() const { return kind >= TypeKind::List && kind <= TypeKind::MTree; }
    bool isTree() const { return kind == TypeKind::Tree || kind == TypeKind::MTree; }
    bool isModule() const { return kind == TypeKind::Action || kind == TypeKind::Function; }
    // A value reached through a pointer that may be NIL: machines, and arrays
    // and structures that are DYNAMIQUE.
    bool isNullable() const {
        return isMachine() || ((kind == TypeKind::Array || kind == TypeKind::Struct) && dynamic);
    }
};

// The type in W words, for messages: "ENTIER", "LISTE DE CHAINE",
// "VECTEUR(10) DE ENTIER", "STRUCTURE (ENTIER, CHAINE)", "FICHIER DE CAR"...
std::string typeText(const Type* type);

// Makes each type once. The table owns its types; their addresses never change.
class TypeTable {
public:
    TypeTable();
    TypeTable(const TypeTable&) = delete;
    TypeTable& operator=(const TypeTable&) = delete;

    const Type* integer() const { return integer_; }
    const Type* boolean() const { return boolean_; }
    const Type* character() const { return char_; }
    const Type* string() const { return string_; }
    const Type* nil() const { return nil_; }
    const Type* error() const { return error_; }
    const Type* action() const { return action_; }

    const Type* scalar(TypeKind kind);
    const Type* machine(TypeKind kind, const Type* element, int order = 0);
    const Type* array(std::vector<int> dims, bool dynamic, const Type* element);
    const Type* structure(std::vector<const Type*> fields, bool dynamic);
    const Type* file(const Type* record, std::vector<const Type*> header);
    const Type* function(const Type* result);

private:
    const Type* make(Type type);

    std::deque<Type> types_;
    std::map<std::string, const Type*> byKey_;
    const Type *integer_, *boolean_, *char_, *string_, *nil_, *error_, *action_;
};

} // namespace w
