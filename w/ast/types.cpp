/*
 * Builds the types of W so that equal types share one object, and writes them as text. Each
 * builder fills a Type, composes its key from the keys of its parts and hands it to make, which
 * returns the type already stored under that key or stores the new one. Parts must therefore be
 * made before the whole. typeText stands apart: it walks the finished tree to produce words for
 * messages, and its result does not serve as a key.
 */
#include "w/ast/types.h"

namespace w {

namespace {

std::string Join(const std::vector<const Type*>& types, const char* separator,
                 std::string (*text)(const Type*)) {
    std::string out;
    for (size_t i = 0; i < types.size(); ++i) {
        if (i > 0) out += separator;
        out += text(types[i]);
    }
    return out;
}

// A null part gets the same key text as the error type, so a key can still be composed.
std::string KeyOf(const Type* t) { return t ? t->key : std::string("?"); }

std::string Dims(const std::vector<int>& dims) {
    std::string out;
    for (size_t i = 0; i < dims.size(); ++i) {
        if (i > 0) out += ",";
        out += std::to_string(dims[i]);
    }
    return out;
}

} // namespace

// Recurses through the parts, so a type reads from the outside in: a dynamic 10 by 20 array of
// integers gives VECTEUR(10, 20) DYNAMIQUE DE ENTIER.
std::string typeText(const Type* t) {
    if (!t) return "?";
    switch (t->kind) {
    case TypeKind::Integer: return "ENTIER";
    case TypeKind::Boolean: return "BOOLEEN";
    case TypeKind::Char: return "CAR";
    case TypeKind::String: return "CHAINE";
    case TypeKind::List: return "LISTE DE " + typeText(t->element);
    case TypeKind::BiList: return "LISTEBI DE " + typeText(t->element);
    case TypeKind::Queue: return "FILE DE " + typeText(t->element);
    case TypeKind::Stack: return "PILE DE " + typeText(t->element);
    case TypeKind::Tree: return "ARB DE " + typeText(t->element);
    case TypeKind::MTree: return "ARM(" + std::to_string(t->order) + ") DE " + typeText(t->element);
    case TypeKind::Array: {
        std::string dims;
        for (size_t i = 0; i < t->dims.size(); ++i) {
            if (i > 0) dims += ", ";
            dims += std::to_string(t->dims[i]);
        }
        return "VECTEUR(" + dims + ")" + (t->dynamic ? " DYNAMIQUE" : "") + " DE " +
               typeText(t->element);
    }
    case TypeKind::Struct:
        return "STRUCTURE (" + Join(t->fields, ", ", typeText) + ")" + (t->dynamic ? " DYNAMIQUE" : "");
    case TypeKind::File:
        return "FICHIER DE " + typeText(t->element) +
               (t->header.empty() ? "" : " ENTETE (" + Join(t->header, ", ", typeText) + ")");
    case TypeKind::Action: return "ACTION";
    case TypeKind::Function: return "FONCTION(" + typeText(t->element) + ")";
    case TypeKind::Nil: return "NIL";
    case TypeKind::Error: return "?";
    }
    return "?";
}

TypeTable::TypeTable() {
    // error_ is not set yet, but these four kinds do not reach the default case of scalar, which
    // returns it.
    integer_ = scalar(TypeKind::Integer);
    boolean_ = scalar(TypeKind::Boolean);
    char_ = scalar(TypeKind::Char);
    string_ = scalar(TypeKind::String);
    Type nil;
    nil.kind = TypeKind::Nil;
    nil.key = "nil";
    nil_ = make(nil);
    Type error;
    error.kind = TypeKind::Error;
    error.key = "?";
    error_ = make(error);
    Type action;
    action.kind = TypeKind::Action;
    action.key = "X+";
    action_ = make(action);
}

// The key alone decides whether two types are equal, so a builder must put into it whatever tells
// its types apart; a duplicate is dropped in favour of the first one made.
const Type* TypeTable::make(Type type) {
    const auto found = byKey_.find(type.key);
    if (found != byKey_.end()) return found->second;
    // A deque keeps its elements in place when it grows at the end, so the pointers handed out
    // stay valid; a vector could move them.
    types_.push_back(std::move(type));
    const Type* made = &types_.back();
    byKey_.emplace(made->key, made);
    return made;
}

const Type* TypeTable::scalar(TypeKind kind) {
    Type t;
    t.kind = kind;
    switch (kind) {
    case TypeKind::Integer: t.key = "I"; break;
    case TypeKind::Boolean: t.key = "B"; break;
    case TypeKind::Char: t.key = "C"; break;
    case TypeKind::String: t.key = "S"; break;
    default: return error_;
    }
    return make(std::move(t));
}

// The key is a letter, then + and the key of the element: a list of integers is L+I, an ARM(3) of
// strings M(3)+S. The order enters the key for MTree only.
const Type* TypeTable::machine(TypeKind kind, const Type* element, int order) {
    Type t;
    t.kind = kind;
    t.element = element;
    t.order = order;
    switch (kind) {
    case TypeKind::List: t.key = "L"; break;
    case TypeKind::BiList: t.key = "R"; break;
    case TypeKind::Queue: t.key = "F"; break;
    case TypeKind::Stack: t.key = "P"; break;
    case TypeKind::Tree: t.key = "A"; break;
    case TypeKind::MTree: t.key = "M(" + std::to_string(order) + ")"; break;
    default: return error_;
    }
    t.key += "+" + KeyOf(element);
    return make(std::move(t));
}

const Type* TypeTable::array(std::vector<int> dims, bool dynamic, const Type* element) {
    Type t;
    t.kind = TypeKind::Array;
    // The key must be composed before dims is moved away below: 10 by 20, dynamic, of integers
    // gives V(10,20)D+I.
    t.key = "V(" + Dims(dims) + ")" + (dynamic ? "D" : "") + "+" + KeyOf(element);
    t.dims = std::move(dims);
    t.dynamic = dynamic;
    t.element = element;
    return make(std::move(t));
}

const Type* TypeTable::structure(std::vector<const Type*> fields, bool dynamic) {
    Type t;
    t.kind = TypeKind::Struct;
    t.key = "(";
    // Field order counts: (I,S) and (S,I) are two types, and a final D sets the dynamic form
    // apart.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) t.key += ",";
        t.key += KeyOf(fields[i]);
    }
    t.key += dynamic ? ")D" : ")";
    t.fields = std::move(fields);
    t.dynamic = dynamic;
    return make(std::move(t));
}

const Type* TypeTable::file(const Type* record, std::vector<const Type*> header) {
    Type t;
    t.kind = TypeKind::File;
    t.element = record;
    t.key = "Y+" + KeyOf(record);
    // The header is part of the type: a file of characters is Y+C, and with a header of an integer
    // and a string Y+CE(I,S).
    if (!header.empty()) {
        t.key += "E(";
        for (size_t i = 0; i < header.size(); ++i) {
            if (i > 0) t.key += ",";
            t.key += KeyOf(header[i]);
        }
        t.key += ")";
    }
    t.header = std::move(header);
    return make(std::move(t));
}

const Type* TypeTable::function(const Type* result) {
    Type t;
    t.kind = TypeKind::Function;
    t.element = result;
    t.key = "X(" + KeyOf(result) + ")";
    return make(std::move(t));
}

} // namespace w
