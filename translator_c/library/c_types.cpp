/*
 * Builds the descriptions of types and derives from them what the C side needs: a key, a C type,
 * the words of the W language, and an Instance with the values and conditions for the type's
 * library section. typeKey is the base of the rest: it goes down through elements and fields, and
 * C type names, comparisons and instances are made from its result. The functions keep no state
 * and read only the type they are given. Machines, arrays and files must have an element, because
 * it is followed without a null test.
 */
#include "c_types.h"

namespace c_translator {
namespace {

// The key letter is read for scalars and for machines other than MTree; typeKey writes the letters
// of the other kinds itself. A scalar has an empty section.
struct KindFacts {
    TypeKind kind;
    const char* key;      // key letter
    const char* section;  // library section
    const char* singular; // W words
    const char* plural;
};

// One table for what each kind of type is called.
constexpr KindFacts kKinds[] = {
    {TypeKind::Integer, "I", "", "ENTIER", "ENTIERS"},
    {TypeKind::Boolean, "B", "", "BOOLEEN", "BOOLEENS"},
    {TypeKind::Char, "C", "", "CAR", "CARACTERES"},
    {TypeKind::String, "S", "", "CHAINE", "CHAINES"},
    {TypeKind::List, "L", "LISTE", "LISTE", "LISTES"},
    {TypeKind::BiList, "R", "LISTEBI", "LISTEBI", "LISTEBIS"},
    {TypeKind::Queue, "F", "FILE", "FILE", "FILES"},
    {TypeKind::Stack, "P", "PILE", "PILE", "PILES"},
    {TypeKind::BinaryTree, "A", "ARB", "ARB", "ARBS"},
    {TypeKind::MTree, "M", "ARM", "ARM", "ARMS"},
    {TypeKind::Array, "V", "TABLEAU", "TABLEAU", "TABLEAUX"},
    {TypeKind::Structure, "T", "STRUCTURE", "STRUCTURE", "STRUCTURES"},
    {TypeKind::File, "", "FICHIER", "FICHIER", "FICHIERS"},
};

const KindFacts& facts(TypeKind kind) {
    for (const KindFacts& f : kKinds)
        if (f.kind == kind) return f;
    // A kind without a row would be given the names of the first one.
    return kKinds[0];
}

std::string joined(const std::vector<long>& numbers, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) out += (i ? separator : "") + std::to_string(numbers[i]);
    return out;
}

// "i" for one dimension, "i1", "i2"... for more.
std::string indexName(size_t d, size_t count) {
    return count == 1 ? std::string("i") : "i" + std::to_string(d + 1);
}

// Declared ahead because describeIn and this function call each other.
std::string describeElement(const Type& t);

// Elements are named in the plural, fields and file records in the singular. A dynamic array of
// integers with bounds 3 and 4 gives "TABLEAU(3, 4) DYNAMIQUE DE ENTIERS", and a list of lists of
// integers "LISTE DE LISTES DE ENTIERS".
std::string describeIn(const Type& t, bool plural) {
    const KindFacts& f = facts(t.kind);
    const std::string word = plural ? f.plural : f.singular;
    switch (t.kind) {
    case TypeKind::MTree:
        return word + "(" + std::to_string(t.order) + ") DE " + describeElement(*t.element);
    case TypeKind::List: case TypeKind::BiList: case TypeKind::Queue: case TypeKind::Stack:
    case TypeKind::BinaryTree:
        return word + " DE " + describeElement(*t.element);
    case TypeKind::Array:
        return word + "(" + joined(t.bounds, ", ") + ")" + (t.dynamic ? " DYNAMIQUE" : "") + " DE " +
               describeElement(*t.element);
    case TypeKind::Structure: {
        std::string out = word + " (";
        for (size_t i = 0; i < t.fields.size(); ++i) out += (i ? ", " : "") + describeIn(*t.fields[i], false);
        return out + ")" + (t.dynamic ? " DYNAMIQUE" : "");
    }
    case TypeKind::File: {
        std::string out = word + " DE " + describeIn(*t.element, false);
        if (!t.fields.empty()) {
            out += " ENTETE (";
            for (size_t i = 0; i < t.fields.size(); ++i) out += (i ? ", " : "") + describeIn(*t.fields[i], false);
            out += ")";
        }
        return out;
    }
    default:
        return word;
    }
}

std::string describeElement(const Type& t) { return describeIn(t, true); }

// The C type of a structure field or a file record as it is stored: an
// array by value.
std::string storedType(const Type& t) {
    return t.kind == TypeKind::Array ? "Tab_" + typeKey(t) : cType(t);
}

// Chooses how two elements are compared. For a structure only the first field counts: a string,
// another scalar, or nothing usable. An empty result means that no order is offered, and
// instanceFor then adds no condition.
std::string orderCondition(const Type& element) {
    switch (element.kind) {
    case TypeKind::Integer: case TypeKind::Boolean: case TypeKind::Char:
        return "ordre direct";
    case TypeKind::String:
        return "ordre chaine";
    case TypeKind::Structure:
        if (element.fields.empty()) return "";
        if (element.fields[0]->kind == TypeKind::String) return "ordre champ chaine";
        return isScalar(*element.fields[0]) ? "ordre champ direct" : "";
    default:
        return "";
    }
}

// Prepares the texts for reaching an element by its indices, which start at 1, while the position
// starts at 0. The last index varies fastest. For bounds 3 and 4 the position is "(i1 - 1) * 4 +
// (i2 - 1)", so the element (2, 3) is at 1 * 4 + 2 = 6. The first bound serves only for the count
// and the limits test.
void arrayValues(const Type& t, Instance& in) {
    const size_t n = t.bounds.size();
    long long count = 1;
    std::string parameters, indices, outside, position;
    for (size_t d = 0; d < n; ++d) {
        count *= t.bounds[d];
        const std::string i = indexName(d, n);
        parameters += (d ? ", int " : "int ") + i;
        indices += (d ? ", " : "") + i;
        outside += (d ? " || " : "") + i + " < 1 || " + i + " > " + std::to_string(t.bounds[d]);
        if (d == 0)
            position = i + " - 1";
        else
            position = (d == 1 ? "(" + position + ")" : position) + " * " + std::to_string(t.bounds[d]) +
                       " + (" + i + " - 1)";
        // The next turn multiplies the whole sum, so it needs parentheses; the last turn leaves
        // them out. With a third bound of 5 the text becomes "((i1 - 1) * 4 + (i2 - 1)) * 5 + (i3
        // - 1)".
        if (d > 0 && d + 1 < n) position = "(" + position + ")";
    }
    in.values["NB_ELEMENTS"] = std::to_string(count);
    in.values["BORNES"] = joined(t.bounds, ", ");
    in.values["PARAMETRES_INDICES"] = parameters;
    in.values["INDICES"] = indices;
    in.values["HORS_LIMITES"] = outside;
    in.values["POSITION"] = position;
    in.values["NB_DIMENSIONS"] = std::to_string(n);
}

// The library blocks and routines that read and write a scalar.
const char* scalarBlock(TypeKind kind) {
    // Any kind not listed is taken for a string, so callers test isScalar first.
    switch (kind) {
    case TypeKind::Integer: return "ENTIER";
    case TypeKind::Boolean: return "BOOLEEN";
    case TypeKind::Char: return "CAR";
    default: return "CHAINE";
    }
}

// For an integer and the suffix "ELEMENT", BLOC_ELEMENT is "ENTIER" and ECRIRE_ELEMENT is
// "w_ecrire_entier".
void scalarValues(const Type& t, const std::string& suffix, std::map<std::string, std::string>& values) {
    std::string lower = scalarBlock(t.kind);
    // This shift is right only for the letters A to Z; a block name with an underscore or a digit
    // would come out wrong.
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    values["BLOC_" + suffix] = scalarBlock(t.kind);
    values["ECRIRE_" + suffix] = "w_ecrire_" + lower;
    values["LIRE_" + suffix] = "w_lire_" + lower;
}

long long elementCount(const Type& array) {
    long long n = 1;
    for (const long b : array.bounds) n *= b;
    return n;
}

// Looks one level down only: an array of structures that contain strings does not count.
bool holdsStringArray(const Type& t) {
    return t.kind == TypeKind::Array && t.element->kind == TypeKind::String;
}

// TYPE_CHAMP and TYPE_RANGE differ for an array alone: a static array of 3 integers gives "Tab_V3I
// *" for the first and "Tab_V3I" for the second. NB_CHAMP exists only for arrays, and the reading
// and writing names only for scalars.
FieldValues fieldValues(const Type& field) {
    FieldValues f;
    f.isArray = field.kind == TypeKind::Array;
    f.isString = field.kind == TypeKind::String;
    f.isStringArray = holdsStringArray(field);
    if (f.isArray) f.values["NB_CHAMP"] = std::to_string(elementCount(field));
    f.values["TYPE_CHAMP"] = cType(field);
    f.values["TYPE_RANGE"] = storedType(field);
    f.values["CLE_CHAMP"] = typeKey(field);
    if (isScalar(field)) scalarValues(field, "CHAMP", f.values);
    return f;
}

// Serves both a structure and a file whose record is one. fields has an entry for each field, in
// order, but fieldKeys holds only those of array fields, so the two cannot be walked with the same
// index. Two array fields of the same type give the same key twice.
void structureFields(const Type& structure, Instance& in) {
    for (const TypeRef& field : structure.fields) {
        in.fields.push_back(fieldValues(*field));
        if (field->kind == TypeKind::Array) {
            in.fieldKeys.push_back(typeKey(*field));
            in.conditions.insert("champs tableaux");
        }
    }
}

} // namespace

TypeRef Type::scalar(TypeKind kind) {
    auto t = std::make_shared<Type>();
    t->kind = kind;
    return t;
}

// The order is stored whatever the kind, but it is read here only for an MTree.
TypeRef Type::machine(TypeKind kind, TypeRef element, int order) {
    auto t = std::make_shared<Type>();
    t->kind = kind;
    t->element = std::move(element);
    t->order = order;
    return t;
}

TypeRef Type::array(std::vector<long> bounds, TypeRef element, bool dynamic) {
    auto t = std::make_shared<Type>();
    t->kind = TypeKind::Array;
    t->bounds = std::move(bounds);
    t->element = std::move(element);
    t->dynamic = dynamic;
    return t;
}

TypeRef Type::structure(std::vector<TypeRef> fields, bool dynamic) {
    auto t = std::make_shared<Type>();
    t->kind = TypeKind::Structure;
    t->fields = std::move(fields);
    t->dynamic = dynamic;
    return t;
}

// The record goes into element and the header into fields, the member that holds the fields of a
// structure. Code that reads fields must therefore look at the kind first.
TypeRef Type::file(TypeRef block, std::vector<TypeRef> header) {
    auto t = std::make_shared<Type>();
    t->kind = TypeKind::File;
    t->element = std::move(block);
    t->fields = std::move(header);
    return t;
}

bool isScalar(const Type& t) {
    return t.kind == TypeKind::Integer || t.kind == TypeKind::Boolean || t.kind == TypeKind::Char ||
           t.kind == TypeKind::String;
}

bool isMachine(const Type& t) {
    switch (t.kind) {
    case TypeKind::List: case TypeKind::BiList: case TypeKind::Queue: case TypeKind::Stack:
    case TypeKind::BinaryTree: case TypeKind::MTree:
        return true;
    default:
        return false;
    }
}

// These are the values that are copied whole; a dynamic array or structure is excluded and is not
// given the condition "copie".
bool isStaticComposite(const Type& t) {
    return (t.kind == TypeKind::Array || t.kind == TypeKind::Structure) && !t.dynamic;
}

// The key alone is not enough: a file without a header has the key of its record, so a file of
// integers and an integer both give "I".
bool sameType(const Type& a, const Type& b) { return typeKey(a) == typeKey(b) && a.kind == b.kind; }

// The key is written from the outside in: a list of structures made of an integer and a string
// gives "LTIS", and an MTree of order 3 on strings "M3S".
std::string typeKey(const Type& t) {
    switch (t.kind) {
    case TypeKind::MTree:
        return "M" + std::to_string(t.order) + typeKey(*t.element);
    case TypeKind::List: case TypeKind::BiList: case TypeKind::Queue: case TypeKind::Stack:
    case TypeKind::BinaryTree:
        return facts(t.kind).key + typeKey(*t.element);
    case TypeKind::Array:
        // Being dynamic changes the first letter, so the two forms never share a key: "V3_4I" is
        // static and "W3_4I" dynamic. Structures do the same with "T" and "U".
        return (t.dynamic ? "W" : "V") + joined(t.bounds, "_") + typeKey(*t.element);
    case TypeKind::Structure: {
        std::string key = t.dynamic ? "U" : "T";
        for (const TypeRef& f : t.fields) key += typeKey(*f);
        return key;
    }
    case TypeKind::File: {
        // Starts with the record's key; a header adds "E" and its own keys. Integers with a header
        // of one string give "IES".
        std::string key = typeKey(*t.element);
        if (!t.fields.empty()) {
            key += "E";
            for (const TypeRef& f : t.fields) key += typeKey(*f);
        }
        return key;
    }
    default:
        return facts(t.kind).key;
    }
}

std::string cType(const Type& t) {
    switch (t.kind) {
    case TypeKind::Integer: return "int";
    case TypeKind::Boolean: return "bool";
    case TypeKind::Char: return "char";
    case TypeKind::String: return "Chaine";
    case TypeKind::Array: return "Tab_" + typeKey(t) + " *";
    case TypeKind::Structure: return "Struct_" + typeKey(t) + " *";
    case TypeKind::File: return "FichierW *";
    // Only machines should get here. Their name carries no star, unlike those of arrays,
    // structures and files.
    default: return "Pointeur_" + typeKey(t);
    }
}

std::string sectionOf(const Type& t) { return facts(t.kind).section; }

std::string describe(const Type& t) { return describeIn(t, false); }

// Lists the parts that are not scalars, one level down, with repeats kept. For a file whose record
// is a structure, the record's own fields are added after it; the header's fields are not listed.
std::vector<TypeRef> components(const Type& t) {
    std::vector<TypeRef> out;
    if (t.element && !isScalar(*t.element)) out.push_back(t.element);
    if (t.kind == TypeKind::Structure)
        for (const TypeRef& f : t.fields)
            if (!isScalar(*f)) out.push_back(f);
    if (t.kind == TypeKind::File && t.element->kind == TypeKind::Structure)
        for (const TypeRef& f : t.element->fields)
            if (!isScalar(*f)) out.push_back(f);
    return out;
}

// The type must not be a scalar: it has no element, and the end of the function follows one.
// Structures and files return early, so what comes after the switch concerns machines and arrays
// only.
Instance instanceFor(const Type& t) {
    Instance in;
    in.section = sectionOf(t);
    in.key = typeKey(t);
    in.values["K"] = in.key;
    if (t.dynamic) in.conditions.insert("dynamique");
    switch (t.kind) {
    case TypeKind::Structure:
        structureFields(t, in);
        return in;
    case TypeKind::File: {
        const Type& block = *t.element;
        // Kept apart from K, which also holds the header's keys: for a file with key "IES", BK is
        // "I".
        in.values["BK"] = typeKey(block);
        in.values["ELEM"] = storedType(block);
        // Arrays and structures are already pointers in their C type; any other record needs a
        // star added, as in "int *".
        in.values["BUF"] = block.kind == TypeKind::Structure || block.kind == TypeKind::Array
                               ? cType(block)
                               : cType(block) + " *";
        if (!isScalar(block)) {
            in.elementKey = typeKey(block);
            in.elementSection = sectionOf(block);
        }
        if (block.kind == TypeKind::Structure) {
            in.conditions.insert("bloc structure");
            structureFields(block, in);
        }
        if (!t.fields.empty()) in.conditions.insert("entete");
        for (const TypeRef& h : t.fields) {
            FieldValues f;
            f.values["TYPE_ENTETE"] = cType(*h);
            f.isString = h->kind == TypeKind::String;
            if (f.isString) in.conditions.insert("entete chaines");
            in.headerFields.push_back(f);
        }
        // Where the record holds strings, kept in the file as Pascal keeps them.
        if (block.kind == TypeKind::String) in.conditions.insert("bloc chaine");
        if (holdsStringArray(block)) in.conditions.insert("bloc tableau de chaines");
        if (block.kind == TypeKind::Array) in.values["NB_BLOC"] = std::to_string(elementCount(block));
        bool strings = block.kind == TypeKind::String || holdsStringArray(block);
        bool inArrays = holdsStringArray(block);
        // Only a structure record has filled in.fields, so this loop must come after
        // structureFields and does nothing for other records. An array of strings sets both flags,
        // a plain string field only the first.
        for (const FieldValues& f : in.fields) {
            strings = strings || f.isString || f.isStringArray;
            inArrays = inArrays || f.isStringArray;
        }
        if (strings) in.conditions.insert("chaines");
        if (inArrays) in.conditions.insert("chaines en tableau");
        return in;
    }
    default:
        break;
    }
    // Machines and arrays: the element.
    const Type& element = *t.element;
    in.values["ELEM"] = cType(element);
    in.values["EK"] = typeKey(element);
    // For a scalar element, elementKey and elementSection are left unset, and the names of its
    // reading and writing routines are given instead.
    if (!isScalar(element)) {
        in.elementKey = typeKey(element);
        in.elementSection = sectionOf(element);
    }
    if (isScalar(element)) {
        in.conditions.insert("element scalaire");
        scalarValues(element, "ELEMENT", in.values);
    }
    // An element that is a static array or structure is held by value, while a dynamic one does
    // not ask for a copy.
    if (isStaticComposite(element)) in.conditions.insert("copie");
    if (t.kind == TypeKind::MTree) in.values["ORDRE"] = std::to_string(t.order);
    if (t.kind == TypeKind::Array) arrayValues(t, in);
    const std::string order = orderCondition(element);
    if (!order.empty()) in.conditions.insert(order);
    return in;
}

} // namespace c_translator
