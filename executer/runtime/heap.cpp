/*
 * Gives out, counts and takes back the objects of a run. Each object is one malloc block, an
 * Object header followed directly by its slots, and sits in a doubly linked list of live objects.
 * The count of references decides when its memory goes: the last release() reaches
 * Object::destroy, which unlinks it and returns the block. Heap::free is separate from that: it
 * only marks and empties the object, whose block remains while a value still refers to it.
 */
#include "heap.h"

#include <cstdlib>
#include <new>
#include <string>

#include "run_error.h"

namespace executer {

std::uint32_t slotCount(ObjectKind kind, const Type& type) {
    switch (kind) {
    case ObjectKind::Array: return static_cast<std::uint32_t>(type.elementCount);
    case ObjectKind::Struct: return static_cast<std::uint32_t>(type.fields.size());
    case ObjectKind::ListCell: return 2;
    case ObjectKind::BiListCell: return 3;
    case ObjectKind::Queue: return 2;
    case ObjectKind::QueueCell: return 2;
    case ObjectKind::StackCell: return 2;
    case ObjectKind::TreeNode: return 4;
    // With order 3 this gives 8 slots: values 0 to 2, children 3 to 5, degree 6, parent 7.
    case ObjectKind::MTreeNode: return static_cast<std::uint32_t>(2 * type.order + 2);
    }
    return 0;
}

Heap::~Heap() {
    // Values inside the objects may refer to each other in cycles: the
    // references between them are dropped without releasing (only strings
    // are given back), then every object goes.
    closing_ = true;
    for (Object* o = live_; o; o = o->nextLive_)
        for (std::uint32_t i = 0; i < o->size_; ++i) {
            Value& v = o->slots()[i];
            if (v.tag() != Value::Tag::Ref) v.~Value();
            // A reference is overwritten without lowering its target's count, so the counts mean
            // nothing from here on and the next loop frees by the list alone.
            new (&v) Value();
        }
    while (live_) {
        Object* o = live_;
        live_ = o->nextLive_;
        o->~Object();
        std::free(o);
    }
}

Object* Heap::make(ObjectKind kind, const Type& type) {
    // Tested on 64 bits before slotCount narrows the number to 32: 4294967297 elements would
    // otherwise become 1 slot.
    if (kind == ObjectKind::Array && type.elementCount > static_cast<std::int64_t>(maxLiveSlots_))
        throw RunError("Tableau trop grand : " + std::to_string(type.elementCount) +
                       " éléments (" + std::to_string(maxLiveSlots_) + " au plus)");
    const std::uint32_t n = slotCount(kind, type);
    if (liveSlots_ + n > maxLiveSlots_)
        throw RunError("Mémoire saturée : l'algorithme garde trop d'objets à la fois (" +
                       std::to_string(liveObjects_) + " objets)");
    void* memory = std::malloc(sizeof(Object) + n * sizeof(Value));
    if (!memory) throw RunError("Mémoire saturée");
    // The count starts at 0: the caller must put the object in a Value or an ObjectRef, or it
    // stays in the live list until the heap closes.
    auto* o = new (memory) Object(kind, &type, nextId_++, n, this);
    for (std::uint32_t i = 0; i < n; ++i) new (o->slots() + i) Value();
    if (kind == ObjectKind::MTreeNode) o->at(o->mDegree()) = Value::fromInt(0);
    o->nextLive_ = live_;
    if (live_) live_->prevLive_ = o;
    live_ = o;
    ++liveObjects_;
    liveSlots_ += n;
    return o;
}

Object* Heap::copyOf(const Object& source) {
    Object* o = make(source.kind(), source.type());
    for (std::uint32_t i = 0; i < source.size(); ++i) o->at(i) = source.at(i);
    born(*o);
    return o;
}

void Heap::free(Object& object) {
    // Told first, while the slots still hold their contents.
    if (observer_) observer_->freed(object);
    object.freed_ = true;
    // Emptying may free other objects; keep this one alive meanwhile.
    object.retain();
    for (std::uint32_t i = 0; i < object.size_; ++i) object.slots()[i].reset();
    object.release();
}

void Heap::unlink(Object& o) noexcept {
    if (o.prevLive_) o.prevLive_->nextLive_ = o.nextLive_;
    else live_ = o.nextLive_;
    if (o.nextLive_) o.nextLive_->prevLive_ = o.prevLive_;
    --liveObjects_;
    // Only here does the total go down, so a freed object that is still referred to keeps counting
    // towards the limit.
    liveSlots_ -= o.size_;
}

void Object::destroy() noexcept {
    // Kept in a local because the loop below frees this very object and still needs its heap
    // afterwards.
    Heap* heap = heap_;
    if (heap->closing_) return;
    heap->unlink(*this);
    // Objects whose last reference goes while another is being emptied wait
    // in a list: a chain of 100 000 cells is taken down without recursion.
    heap->doomed_.push_back(this);
    if (heap->draining_) return;
    heap->draining_ = true;
    while (!heap->doomed_.empty()) {
        Object* o = heap->doomed_.back();
        heap->doomed_.pop_back();
        // For a chain 1, 2, 3, destroying the slots of 1 releases 2, whose own destroy() only
        // queues it and returns; this loop then takes 2, and 3 in the same way.
        for (std::uint32_t i = 0; i < o->size_; ++i) o->slots()[i].~Value();
        o->~Object();
        std::free(o);
    }
    heap->draining_ = false;
}

} // namespace executer
