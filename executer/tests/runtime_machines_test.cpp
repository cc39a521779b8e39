// The heap and the machines: what is shared, what is copied, and the faults
// that replace the Pascal's undefined behaviour.
#include <gtest/gtest.h>

#include "runtime/machines.h"
#include "runtime_support.h"

namespace executer {
namespace {

using test::faultOf;

// Checks the heap, the cell, queue and stack operations, the numbered slots of tree nodes and
// array indexing, through returned values and the exact text of faults. Types builds the
// descriptors that the allocating calls need; its members initialise in declaration order, so
// integer, string, vector3 and record must stay above the types that use them. Each test has its
// own Types and Heap, so live-object counts start from zero and cell numbers such as @1 can be
// predicted. A call expected to fail runs inside faultOf, which turns the thrown error into a
// string to compare.
struct Types {
    TypeTable table;
    const Type* integer = table.scalar(TypeKind::Int);
    const Type* string = table.scalar(TypeKind::Str);
    const Type* vector3 = table.add({TypeKind::Array, false, {3}, 0, integer, {}, 0, ""});
    const Type* matrix = table.add({TypeKind::Array, false, {2, 3}, 0, integer, {}, 0, ""});
    const Type* record = table.add({TypeKind::Struct, false, {}, 0, nullptr, {integer, vector3}, 0, ""});
    const Type* listOfRecords = table.add({TypeKind::List, false, {}, 0, record, {}, 0, ""});
    const Type* biListOfRecords = table.add({TypeKind::BiList, false, {}, 0, record, {}, 0, ""});
    const Type* queue = table.add({TypeKind::Queue, false, {}, 0, integer, {}, 0, ""});
    const Type* stack = table.add({TypeKind::Stack, false, {}, 0, string, {}, 0, ""});
    const Type* tree3 = table.add({TypeKind::MTree, false, {}, 0, integer, {}, 3, ""});
    const Type* list = table.add({TypeKind::List, false, {}, 0, integer, {}, 0, ""});
};

// The first string opens the message and the second names the pointer, as in "VALEUR(P) : le
// maillon @1 désigné par P a été libéré".
const Site kSite{"VALEUR(P)", "P"};

TEST(Heap, StoringAStaticStructureCopiesItExceptInABidirectionalList) {
    Types t;
    // Declared after t, so it is destroyed first, while the descriptors its objects were allocated
    // from still exist.
    Heap heap;
    {
        // The inner block releases s, cell and bi while heap is still there to be counted.
        const Value s = Value::fromRef(allocateValue(heap, *t.record));
        Object& record = *s.asObject();
        record.at(0) = Value::fromInt(7);
        ASSERT_TRUE(record.at(1).asObject()) << "the array field is allocated with the structure";

        const Value cell = allocateCell(heap, *t.listOfRecords);
        setCellValue(heap, *cell.asObject(), slot::Value, s);
        const Value bi = allocateCell(heap, *t.biListOfRecords);
        setCellValue(heap, *bi.asObject(), slot::Value, s);
        // Changed after both stores: the list cell must still read 7 from its copy, while the
        // bidirectional cell must designate this very object.
        record.at(0) = Value::fromInt(99);

        const Object& copied = *cell.asObject()->at(slot::Value).asObject();
        EXPECT_EQ(copied.at(0).asInt(), 7);
        EXPECT_EQ(copied.at(1).asObject(), record.at(1).asObject()) << "one level: the array field is shared";
        EXPECT_EQ(bi.asObject()->at(slot::Value).asObject(), &record);
        EXPECT_TRUE(bi.asObject()->at(slot::Previous).isNil());
        // The five are the record, its array, the list cell, the copied record and the
        // bidirectional cell; the copy adds no second array.
        EXPECT_EQ(heap.liveObjects(), 5u);
    }
    EXPECT_EQ(heap.liveObjects(), 0u) << "objects go with their last reference";
}

TEST(Heap, FreedCellsAndNilAreFaultsNotCrashes) {
    Types t;
    Heap heap;
    Value p = allocateCell(heap, *t.list);
    // A new cell exists but holds no value, so following p succeeds and it is reading the value
    // that faults.
    EXPECT_EQ(faultOf([&] { storedValue(follow(p, kSite), slot::Value, kSite); }),
              "VALEUR(P) : le maillon @1 n'a pas encore reçu de valeur");
    // A second reference to the same cell, taken before the release, must find the cell marked as
    // freed. The message still says P because the name comes from the site, not from the variable
    // followed.
    const Value q = p;
    freeCell(heap, p, {"LIBERER(P)", "P"});
    EXPECT_EQ(faultOf([&] { follow(q, kSite); }),
              "VALEUR(P) : le maillon @1 désigné par P a été libéré");
    EXPECT_EQ(faultOf([&] { freeCell(heap, q, {"LIBERER(Q)", "Q"}); }),
              "LIBERER(Q) : le maillon @1 désigné par Q a été libéré");
    EXPECT_EQ(faultOf([&] { follow(Value::nil(), {"FG(NIL)", "NIL"}); }),
              "FG(NIL) : NIL ne désigne aucun objet");
    // Freeing NIL does nothing, unlike following it, so faultOf returns its text for no error.
    EXPECT_EQ(faultOf([&] { freeCell(heap, Value::nil(), {"LIBERER(P)", "P"}); }), "(pas d'erreur)");
}

TEST(Heap, LongChainsAndCyclesAreReclaimedWithoutDeepRecursion) {
    Types t;
    Heap heap;
    {
        Value head = Value::nil();
        for (int k = 0; k < 200000; ++k) {
            Value cell = allocateCell(heap, *t.list);
            cell.asObject()->at(slot::Value) = Value::fromInt(k);
            // Moving head leaves each older cell held only by the newer one, so dropping the last
            // head must release all 200000 in a chain. One recursive call per cell would go that
            // deep.
            cell.asObject()->at(slot::Next) = std::move(head);
            head = std::move(cell);
        }
        EXPECT_EQ(heap.liveObjects(), 200000u);
    }
    EXPECT_EQ(heap.liveObjects(), 0u);
    // A two-cell cycle outlives its variables; the heap takes it down at its end
    // (the leak checker of the sanitizer build watches this).
    Value a = allocateCell(heap, *t.biListOfRecords), b = allocateCell(heap, *t.biListOfRecords);
    a.asObject()->at(slot::Next) = b;
    b.asObject()->at(slot::Previous) = a;
    // Each cell is held by a variable and by the other cell, so the two resets leave one reference
    // on each.
    a.reset();
    b.reset();
    EXPECT_EQ(heap.liveObjects(), 2u);
}

TEST(Machines, QueuesAreFirstInFirstOutAndStacksLastInFirstOut) {
    Types t;
    Heap heap;
    // f can be const because queue operations change the descriptor it designates, whereas push
    // and pop must change p itself.
    const Value f = createQueue(heap, *t.queue);
    const Site fs{"DEFILER(F, X)", "F"};
    EXPECT_TRUE(queueEmpty(f, fs));
    for (int k = 1; k <= 3; ++k) enqueue(heap, f, Value::fromInt(k * 10), fs);
    EXPECT_EQ(dequeue(heap, f, fs).asInt(), 10);
    // Added after a removal, to check that the tail is still linked: 40 must come out after 20 and
    // 30.
    enqueue(heap, f, Value::fromInt(40), fs);
    EXPECT_EQ(dequeue(heap, f, fs).asInt(), 20);
    EXPECT_EQ(dequeue(heap, f, fs).asInt(), 30);
    EXPECT_EQ(dequeue(heap, f, fs).asInt(), 40);
    EXPECT_TRUE(queueEmpty(f, fs));
    EXPECT_EQ(faultOf([&] { dequeue(heap, f, fs); }), "DEFILER(F, X) : la file F est vide");
    // A queue that was never created is a different fault from an empty one.
    EXPECT_EQ(faultOf([&] { queueEmpty(Value::nil(), {"FILEVIDE(G)", "G"}); }),
              "FILEVIDE(G) : G vaut NIL, il ne désigne aucun objet");

    // An empty stack is NIL, with no descriptor to tell its type, so push is given the type.
    Value p = Value::nil();
    const Site ps{"DEPILER(P, S)", "P"};
    push(heap, p, *t.stack, Value::fromString("bas"));
    push(heap, p, *t.stack, Value::fromString("haut"));
    EXPECT_EQ(pop(heap, p, ps).asStr().view(), "haut");
    EXPECT_EQ(pop(heap, p, ps).asStr().view(), "bas");
    EXPECT_TRUE(p.isNil());
    EXPECT_EQ(faultOf([&] { pop(heap, p, ps); }), "DEPILER(P, S) : la pile P est vide");
    EXPECT_EQ(heap.liveObjects(), 1u) << "only the queue descriptor is left";
}

TEST(Machines, MAryNodesCheckTheirNumbers) {
    Types t;
    Heap heap;
    const Value a = createNode(heap, *t.tree3);
    const Object& node = *a.asObject();
    EXPECT_EQ(node.at(node.mDegree()).asInt(), 0);
    // Child 3 is accepted although the degree is still 0: numbers are checked against the order 3
    // of the type, not the current degree.
    EXPECT_TRUE(node.at(mChildSlot(node, 3, {"FILS(A, 3)", "A"})).isNil());
    EXPECT_FALSE(node.at(mValueSlot(node, 1, {"INFOR(A, 1)", "A"})).isSet());
    EXPECT_EQ(faultOf([&] { mChildSlot(node, 4, {"FILS(A, 4)", "A"}); }),
              "FILS(A, 4) : le numéro 4 est hors de 1..3");
    EXPECT_EQ(faultOf([&] { mValueSlot(node, 0, {"AFF_INFOR(A, 0, 5)", "A"}); }),
              "AFF_INFOR(A, 0, 5) : le numéro 0 est hors de 1..3");
}

TEST(Arrays, ElementsAreInRowOrderAndIndicesAreChecked) {
    Types t;
    Heap heap;
    const Value m = Value::fromRef(allocateValue(heap, *t.matrix));
    const Object& o = *m.asObject();
    const std::int32_t first[] = {1, 1}, second[] = {1, 2}, last[] = {2, 3};
    EXPECT_EQ(elementSlot(o, first, 2, "M"), 0u);
    EXPECT_EQ(elementSlot(o, second, 2, "M"), 1u);
    // Indices start at 1 and the last one varies fastest: [2, 3] gives (2 - 1) * 3 + (3 - 1) = 5.
    EXPECT_EQ(elementSlot(o, last, 2, "M"), 5u);
    const std::int32_t out[] = {3, 1};
    // Only the first index is out of range, but the message gives every index and every range.
    EXPECT_EQ(faultOf([&] { elementSlot(o, out, 2, "M"); }),
              "Indice hors limites : M[3, 1], bornes 1..2, 1..3");
    const Value v = Value::fromRef(allocateValue(heap, *t.vector3));
    const std::int32_t eleven[] = {11}, zero[] = {0};
    EXPECT_EQ(faultOf([&] { elementSlot(*v.asObject(), eleven, 1, "T"); }),
              "Indice hors limites : T[11], bornes 1..3");
    EXPECT_EQ(faultOf([&] { elementSlot(*v.asObject(), zero, 1, "T"); }),
              "Indice hors limites : T[0], bornes 1..3");
}

} // namespace
} // namespace executer
