/*
 * Carries out the operations of lists, queues, stacks and trees, and the access to arrays and
 * structures, on top of the heap. A new object is made, has its links filled in directly, and is
 * announced with born() only then, so that the observer sees it complete; later changes to its
 * slots go through heap.set, which reports them. Operations that use an object through a reference
 * pass by follow, which turns NIL or a freed object into a RunError naming the call and the
 * operand. Removing a cell reads its value and its link first, because heap.free empties it.
 */
#include "machines.h"

#include <string>

namespace executer {

namespace {

std::string objectName(const Object& o) {
    switch (o.kind()) {
    case ObjectKind::Array: return "le tableau @" + std::to_string(o.id());
    case ObjectKind::Struct: return "la structure @" + std::to_string(o.id());
    case ObjectKind::TreeNode:
    case ObjectKind::MTreeNode: return "le noeud @" + std::to_string(o.id());
    case ObjectKind::Queue: return "la file @" + std::to_string(o.id());
    default: return "le maillon @" + std::to_string(o.id());
    }
}

} // namespace

Object& follow(const Value& ref, const Site& site) {
    Object* o = ref.asObject();
    if (!o) {
        // A literal NIL gets its own wording, as the general message would read "NIL vaut NIL".
        if (site.operand == "NIL") throw RunError(std::string(site.call) + " : NIL ne désigne aucun objet");
        throw RunError(std::string(site.call) + " : " + std::string(site.operand) +
                       " vaut NIL, il ne désigne aucun objet");
    }
    // The flag can still be read because `ref` itself keeps the freed object's block in memory.
    // The result is not counted, so it is good only while some reference remains.
    if (o->freed())
        throw RunError(std::string(site.call) + " : " + objectName(*o) +
                       " désigné par " + std::string(site.operand) + " a été libéré");
    return *o;
}

const Value& storedValue(const Object& o, std::uint32_t slot, const Site& site) {
    const Value& v = o.at(slot);
    // Having no value is distinct from holding NIL: a slot set to NIL passes this test.
    if (!v.isSet())
        throw RunError(std::string(site.call) + " : " + objectName(o) +
                       " n'a pas encore reçu de valeur");
    return v;
}

Value storable(Heap& heap, const Value& v, const Type& element) {
    // A static array or structure is copied, so that changing the variable afterwards leaves the
    // stored one alone. Scalars, NIL and references to machines are stored as they are.
    if (element.isStaticValue() && v.tag() == Value::Tag::Ref && v.asObject())
        return Value::fromRef(heap.copyOf(*v.asObject()));
    return v;
}

void setCellValue(Heap& heap, Object& cell, std::uint32_t slot, const Value& v) {
    // A bi-list cell takes the reference itself and shares the object with whoever gave it; the
    // other cells get their own copy of a static value.
    if (cell.kind() == ObjectKind::BiListCell)
        heap.set(cell, slot, v);
    else
        heap.set(cell, slot, storable(heap, v, *cell.type().element));
}

Value allocateCell(Heap& heap, const Type& listType) {
    Object* cell = heap.make(
        listType.kind == TypeKind::BiList ? ObjectKind::BiListCell : ObjectKind::ListCell, listType);
    // Only the links are set. The value stays unset, and storedValue refuses to read it until one
    // is given.
    cell->at(slot::Next) = Value::nil();
    if (listType.kind == TypeKind::BiList) cell->at(slot::Previous) = Value::nil();
    heap.born(*cell);
    return Value::fromRef(cell);
}

void freeCell(Heap& heap, const Value& ref, const Site& site) {
    if (ref.isNil()) return;
    // Neighbouring cells are not relinked: one that pointed here still does, and following that
    // link, or freeing the cell a second time, is refused by follow.
    heap.free(follow(ref, site));
}

Value createQueue(Heap& heap, const Type& queueType) {
    Object* q = heap.make(ObjectKind::Queue, queueType);
    q->at(slot::Head) = Value::nil();
    q->at(slot::Tail) = Value::nil();
    heap.born(*q);
    return Value::fromRef(q);
}

bool queueEmpty(const Value& queue, const Site& site) {
    return follow(queue, site).at(slot::Head).isNil();
}

void enqueue(Heap& heap, const Value& queue, const Value& v, const Site& site) {
    Object& q = follow(queue, site);
    Object* cell = heap.make(ObjectKind::QueueCell, q.type());
    // Holds the cell from the start, so that it is given back if copying the value throws.
    const Value ref = Value::fromRef(cell);
    cell->at(slot::Value) = storable(heap, v, *q.type().element);
    cell->at(slot::Next) = Value::nil();
    heap.born(*cell);
    // In an empty queue the new cell becomes both head and tail. Otherwise it is hung behind the
    // old tail: with @2 and @3 queued, @3 gets @4 as next, then the tail moves to @4. The tail
    // must move last, since the link is made through it.
    if (q.at(slot::Head).isNil())
        heap.set(q, slot::Head, ref);
    else
        heap.set(*q.at(slot::Tail).asObject(), slot::Next, ref);
    heap.set(q, slot::Tail, ref);
}

Value dequeue(Heap& heap, const Value& queue, const Site& site) {
    Object& q = follow(queue, site);
    if (q.at(slot::Head).isNil())
        throw RunError(std::string(site.call) + " : la file " + std::string(site.operand) +
                       " est vide");
    // The queue's own reference goes when the head advances; this one keeps the cell alive until
    // it has been freed.
    const ObjectRef head(q.at(slot::Head).asObject());
    // Read before anything changes, so a cell without a value raises the error with the queue
    // intact.
    Value v = storedValue(*head.get(), slot::Value, site);
    heap.set(q, slot::Head, head->at(slot::Next));
    // Once the last cell leaves, the tail would still refer to it; an empty queue has both ends
    // NIL.
    if (q.at(slot::Head).isNil()) heap.set(q, slot::Tail, Value::nil());
    heap.free(*head.get());
    return v;
}

void push(Heap& heap, Value& stack, const Type& stackType, const Value& v) {
    Object* cell = heap.make(ObjectKind::StackCell, stackType);
    Value ref = Value::fromRef(cell);
    cell->at(slot::Value) = storable(heap, v, *stackType.element);
    // The old top becomes the next of the new cell, NIL for an empty stack. The steps that can
    // throw, make and storable, come before this move, so a failure leaves the stack as it was.
    cell->at(slot::Next) = std::move(stack);
    heap.born(*cell);
    stack = std::move(ref);
}

Value pop(Heap& heap, Value& stack, const Site& site) {
    if (stack.isNil())
        throw RunError(std::string(site.call) + " : la pile " + std::string(site.operand) +
                       " est vide");
    const ObjectRef top(&follow(stack, site));
    Value v = storedValue(*top.get(), slot::Value, site);
    stack = top->at(slot::Next);
    // A stack is just a reference to its top cell, so another variable holding the same top now
    // refers to a freed cell, and popping through it is refused.
    heap.free(*top.get());
    return v;
}

Value createNode(Heap& heap, const Type& treeType) {
    if (treeType.kind == TypeKind::MTree) {
        Object* node = heap.make(ObjectKind::MTreeNode, treeType);
        // The degree is already 0 from make; the values stay unset.
        for (std::int32_t i = 1; i <= treeType.order; ++i) node->at(node->mChild(i)) = Value::nil();
        node->at(node->mParent()) = Value::nil();
        heap.born(*node);
        return Value::fromRef(node);
    }
    Object* node = heap.make(ObjectKind::TreeNode, treeType);
    node->at(slot::Left) = Value::nil();
    node->at(slot::Right) = Value::nil();
    node->at(slot::Parent) = Value::nil();
    heap.born(*node);
    return Value::fromRef(node);
}

namespace {

void checkOrder(const Object& node, std::int32_t i, const Site& site) {
    const std::int32_t n = node.type().order;
    // The bound is the order of the tree, not the node's current degree: with order 3 and degree
    // 1, number 3 is accepted.
    if (i < 1 || i > n)
        throw RunError(std::string(site.call) + " : le numéro " + std::to_string(i) +
                       " est hors de 1.." + std::to_string(n));
}

} // namespace

std::uint32_t mValueSlot(const Object& node, std::int32_t i, const Site& site) {
    checkOrder(node, i, site);
    return node.mValue(i);
}

std::uint32_t mChildSlot(const Object& node, std::int32_t i, const Site& site) {
    checkOrder(node, i, site);
    return node.mChild(i);
}

std::uint32_t elementSlot(const Object& array, const std::int32_t* index, std::size_t count,
                          std::string_view arrayText) {
    const std::vector<std::int32_t>& dims = array.type().dims;
    std::int64_t place = 0;
    bool inside = count == dims.size();
    for (std::size_t k = 0; inside && k < count; ++k) {
        if (index[k] < 1 || index[k] > dims[k]) inside = false;
        // Row by row, the last index varying fastest: for bounds 3 and 4, indices [2, 3] give 0 x
        // 3 + 1 = 1, then 1 x 4 + 2 = 6. A wrong number of indices never enters the loop and ends
        // in the same error as one out of bounds.
        place = place * dims[k] + (index[k] - 1);
    }
    if (inside) return static_cast<std::uint32_t>(place);
    std::string shown = std::string(arrayText) + "[", bounds;
    for (std::size_t k = 0; k < count; ++k) shown += (k ? ", " : "") + std::to_string(index[k]);
    for (std::size_t k = 0; k < dims.size(); ++k)
        bounds += (k ? ", " : "") + std::string("1..") + std::to_string(dims[k]);
    throw RunError("Indice hors limites : " + shown + "], bornes " + bounds);
}

Object* allocateValue(Heap& heap, const Type& type) {
    if (type.kind == TypeKind::Array) {
        Object* a = heap.make(ObjectKind::Array, type);
        heap.born(*a);
        return a;
    }
    Object* s = heap.make(ObjectKind::Struct, type);
    for (std::size_t i = 0; i < type.fields.size(); ++i)
        if (type.fields[i]->isStaticValue())
            s->at(static_cast<std::uint32_t>(i)) = Value::fromRef(allocateValue(heap, *type.fields[i]));
    heap.born(*s);
    return s;
}

void copyInto(Heap& heap, Object& target, const Object& source) {
    if (&target == &source) return;
    const std::uint32_t n = std::min(target.size(), source.size());
    // The target is filled in place and keeps its identity, so every reference to it sees the new
    // content. Objects referred to by the slots become shared, not copied.
    for (std::uint32_t i = 0; i < n; ++i) heap.set(target, i, source.at(i));
}

} // namespace executer
