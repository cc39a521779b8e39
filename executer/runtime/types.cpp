/*
 * Builds and keeps the types of a run and writes them out as text. The table owns its types and
 * hands out plain pointers, which stay valid as long as the table does. Scalars are made on first
 * request and then shared, while add() makes a new entry at each call.
 */
#include "types.h"

namespace executer {

const Type* TypeTable::scalar(TypeKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    // The four scalar kinds come first in TypeKind, so the kind serves as index; other kinds get a
    // null pointer.
    if (i >= 4) return nullptr;
    if (!scalars_[i]) {
        Type t;
        t.kind = kind;
        scalars_[i] = add(std::move(t));
    }
    return scalars_[i];
}

const Type* TypeTable::add(Type type) {
    if (type.kind == TypeKind::Array) {
        type.elementCount = 1;
        // Bounds 3 and 4 give 12 elements; a zero or negative bound makes the count 0.
        for (std::int32_t d : type.dims) type.elementCount *= d > 0 ? d : 0;
    }
    type.text = describeType(type);
    types_.push_back(std::move(type));
    // A deque does not move its elements when it grows at the end, so pointers returned earlier
    // remain good.
    return &types_.back();
}

std::string describeType(const Type& type) {
    // Recurses into the element type; a missing element adds nothing to the text.
    auto of = [](const Type* element) {
        return element ? " DE " + describeType(*element) : std::string();
    };
    switch (type.kind) {
    case TypeKind::Int: return "ENTIER";
    case TypeKind::Bool: return "BOOLEEN";
    case TypeKind::Char: return "CAR";
    case TypeKind::Str: return "CHAINE";
    case TypeKind::Array: {
        std::string s = "TABLEAU(";
        for (std::size_t i = 0; i < type.dims.size(); ++i)
            s += (i ? ", " : "") + std::to_string(type.dims[i]);
        s += ")";
        if (type.dynamic) s += " DYNAMIQUE";
        return s + of(type.element);
    }
    case TypeKind::Struct: {
        std::string s = "STRUCTURE (";
        for (std::size_t i = 0; i < type.fields.size(); ++i)
            s += (i ? ", " : "") + describeType(*type.fields[i]);
        s += ")";
        if (type.dynamic) s += " DYNAMIQUE";
        return s;
    }
    case TypeKind::List: return "LISTE" + of(type.element);
    case TypeKind::BiList: return "LISTEBI" + of(type.element);
    case TypeKind::Queue: return "FILE" + of(type.element);
    case TypeKind::Stack: return "PILE" + of(type.element);
    case TypeKind::Tree: return "ARB" + of(type.element);
    case TypeKind::MTree: return "ARM(" + std::to_string(type.order) + ")" + of(type.element);
    case TypeKind::File: return "FICHIER" + of(type.element);
    }
    return {};
}

} // namespace executer
