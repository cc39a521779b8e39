// The operations of the abstract machines, arrays and structures, with the
// sharing and copying rules of the translated Pascal:
//   - a machine variable, a dynamic array or structure is a reference: an
//     assignment shares what it designates;
//   - a static structure or array stored into a list, queue, stack, tree or
//     array element is copied (one level: its own array fields stay shared);
//     a bidirectional list keeps a reference instead;
//   - VALEUR, INFO, INFOR, ELEMENT and STRUCT give the stored value itself,
//     so that AFF_ELEMENT(VALEUR(P)[2], v) changes the cell's array;
//   - DEPILER and DEFILER hand the cell's value over to the variable.
// Where the Pascal would follow NIL, use freed memory or stop on an empty
// machine, these stop the run with a message naming the operation.
#pragma once

#include <cstdint>
#include <string_view>

#include "heap.h"
#include "run_error.h"

namespace executer {

// The texts of the operation being run, for messages: the whole call as it
// is written ("VALEUR(SUIVANT(P))") and its first operand ("SUIVANT(P)").
struct Site {
    std::string_view call;
    std::string_view operand;
};

// The object a reference designates; a fault on NIL or on a freed object.
Object& follow(const Value& ref, const Site& site);

// A stored value read back; a fault when it was never given one.
const Value& storedValue(const Object& o, std::uint32_t slot, const Site& site);

// The value to store into a machine or an array element of element type
// `element`: a copy of a static structure or array, the value itself otherwise.
Value storable(Heap& heap, const Value& v, const Type& element);

// Stores v as the value of a cell or node (slot `slot`): copied as storable()
// says, except in a bidirectional list, which keeps the reference.
void setCellValue(Heap& heap, Object& cell, std::uint32_t slot, const Value& v);

// ---- Lists and bidirectional lists (the type is the LISTE or LISTEBI type)
Value allocateCell(Heap& heap, const Type& listType);
// LIBERER, LIBERERNOEUD: NIL is left alone, as Pascal's DISPOSE(NIL) does.
void freeCell(Heap& heap, const Value& ref, const Site& site);

// ---- Queues (FILE)
Value createQueue(Heap& heap, const Type& queueType);
bool queueEmpty(const Value& queue, const Site& site);
void enqueue(Heap& heap, const Value& queue, const Value& v, const Site& site);
Value dequeue(Heap& heap, const Value& queue, const Site& site);

// ---- Stacks (PILE: a reference to the top cell, NIL when empty)
void push(Heap& heap, Value& stack, const Type& stackType, const Value& v);
Value pop(Heap& heap, Value& stack, const Site& site);

// ---- Trees (ARB, ARM(n))
Value createNode(Heap& heap, const Type& treeType);
// The place of value i or child i of an m-ary node; a fault outside 1..n.
std::uint32_t mValueSlot(const Object& node, std::int32_t i, const Site& site);
std::uint32_t mChildSlot(const Object& node, std::int32_t i, const Site& site);

// ---- Arrays and structures
// The place of the element of indices `index` (one per dimension); a fault
// when an index is outside its bounds ("Indice hors limites : T[11], bornes 1..10").
std::uint32_t elementSlot(const Object& array, const std::int32_t* index, std::size_t count,
                          std::string_view arrayText);
// A new static structure or array with its array fields, as the Pascal
// allocates a variable of that type at the start of its block.
Object* allocateValue(Heap& heap, const Type& type);
// Pascal's `A^ := B^` for a static structure or array variable.
void copyInto(Heap& heap, Object& target, const Object& source);

} // namespace executer
