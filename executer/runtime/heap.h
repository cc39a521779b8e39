// The heap of a run: arrays, structures and the cells of the machines.
//
// The objects are laid out as the translated Pascal lays out its records, so
// that sharing and copying behave alike:
//   array          elements, in the order of their indices (the last varies fastest)
//   structure      fields
//   list cell      value, next            (LISTE)
//   bi-list cell   value, next, previous  (LISTEBI)
//   queue          head, tail             (FILE: a descriptor of its cells)
//   queue cell     value, next
//   stack cell     value, next            (PILE: a reference to its top cell)
//   tree node      info, left, right, parent                  (ARB)
//   m-ary node     n values, n children, degree, parent       (ARM(n))
//
// An object lives while a value refers to it. Freeing one (LIBERER...) marks
// it freed and empties it; any later use is a run-time fault instead of the
// Pascal's undefined behaviour. Cycles (bi-lists, parents) are never
// reclaimed before the end of the run, as nothing is in the Pascal.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "types.h"
#include "value.h"

namespace executer {

enum class ObjectKind : std::uint8_t {
    Array,
    Struct,
    ListCell,
    BiListCell,
    Queue,
    QueueCell,
    StackCell,
    TreeNode,
    MTreeNode,
};

// Slot numbers of the cells.
namespace slot {
inline constexpr std::uint32_t Value = 0, Next = 1, Previous = 2;
inline constexpr std::uint32_t Head = 0, Tail = 1;
inline constexpr std::uint32_t Info = 0, Left = 1, Right = 2, Parent = 3;
} // namespace slot

class Heap;
class Object;

// Told of every change of the heap during a simulation (the state record).
class HeapObserver {
public:
    virtual ~HeapObserver() = default;
    // A new object, fully initialised.
    virtual void born(const Object& object) = 0;
    // Slot `slot` of an existing object received a value.
    virtual void written(const Object& object, std::uint32_t slot) = 0;
    // The object was freed (LIBERER, DEPILER...).
    virtual void freed(const Object& object) = 0;
};

class Object {
public:
    ObjectKind kind() const noexcept { return kind_; }
    // The type the object belongs to: the array or structure type, or the
    // machine type for cells and queue descriptors.
    const Type& type() const noexcept { return *type_; }
    // The number shown for it in the trace ("@3"), unique in the run.
    std::uint32_t id() const noexcept { return id_; }
    bool freed() const noexcept { return freed_; }
    std::uint32_t size() const noexcept { return size_; }
    Value* slots() noexcept { return reinterpret_cast<Value*>(this + 1); }
    const Value* slots() const noexcept { return reinterpret_cast<const Value*>(this + 1); }
    Value& at(std::uint32_t i) noexcept { return slots()[i]; }
    const Value& at(std::uint32_t i) const noexcept { return slots()[i]; }

    // m-ary nodes: the places of value i, child i (1-based), the degree and the parent.
    std::uint32_t mValue(std::int32_t i) const noexcept { return static_cast<std::uint32_t>(i - 1); }
    std::uint32_t mChild(std::int32_t i) const noexcept {
        return static_cast<std::uint32_t>(type_->order + i - 1);
    }
    std::uint32_t mDegree() const noexcept { return static_cast<std::uint32_t>(2 * type_->order); }
    std::uint32_t mParent() const noexcept { return mDegree() + 1; }

    void retain() noexcept { ++refs_; }
    void release() noexcept {
        if (--refs_ == 0) destroy();
    }

private:
    friend class Heap;
    Object(ObjectKind kind, const Type* type, std::uint32_t id, std::uint32_t size, Heap* heap)
        : kind_(kind), freed_(false), size_(size), id_(id), refs_(0), type_(type), heap_(heap) {}
    void destroy() noexcept;

    ObjectKind kind_;
    bool freed_;
    std::uint32_t size_;
    std::uint32_t id_;
    std::uint32_t refs_;
    const Type* type_;
    Heap* heap_;
    // Every live object of the heap, so that the heap can reclaim cycles at its end.
    Object* prevLive_ = nullptr;
    Object* nextLive_ = nullptr;
};
static_assert(sizeof(Object) % alignof(Value) == 0);

// A counted reference that keeps an object alive while C++ code holds it.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(Object* o) noexcept : o_(o) {
        if (o_) o_->retain();
    }
    ObjectRef(const ObjectRef& r) noexcept : ObjectRef(r.o_) {}
    ObjectRef& operator=(ObjectRef r) noexcept {
        std::swap(o_, r.o_);
        return *this;
    }
    ~ObjectRef() {
        if (o_) o_->release();
    }
    Object* get() const noexcept { return o_; }
    Object* operator->() const noexcept { return o_; }
    explicit operator bool() const noexcept { return o_ != nullptr; }

private:
    Object* o_ = nullptr;
};

// Where a run's objects come from. It numbers them and bounds how many may
// live at once, so that a runaway algorithm stops with a message instead of
// exhausting the memory.
class Heap {
public:
    static constexpr std::uint64_t kMaxLiveSlots = 64u * 1024 * 1024; // about 1 GiB of values

    explicit Heap(std::uint64_t maxLiveSlots = kMaxLiveSlots) : maxLiveSlots_(maxLiveSlots) {}
    // Reclaims every object still alive (cycles included). No value may refer
    // to the heap's objects any more.
    ~Heap();
    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;

    // A new object whose slots have no value. Arrays take the size of their
    // type; the throws are RunError with a French message. Once it is
    // initialised, born() tells the observer.
    Object* make(ObjectKind kind, const Type& type);
    void born(const Object& object) {
        if (observer_) observer_->born(object);
    }
    // A new object with the same content (the values are copied, the objects
    // they refer to are shared), as Pascal's `A^ := B^` does.
    Object* copyOf(const Object& source);
    // Gives slot `slot` of an existing object a value.
    void set(Object& object, std::uint32_t slot, Value value) {
        object.at(slot) = std::move(value);
        if (observer_) observer_->written(object, slot);
    }
    // Marks the object freed and empties it (its references go).
    void free(Object& object);

    void setObserver(HeapObserver* observer) { observer_ = observer; }
    HeapObserver* observer() const { return observer_; }

    std::uint64_t liveObjects() const noexcept { return liveObjects_; }
    std::uint32_t lastId() const noexcept { return nextId_ - 1; }

private:
    friend class Object;
    void unlink(Object& object) noexcept;

    HeapObserver* observer_ = nullptr;
    Object* live_ = nullptr;
    bool closing_ = false;
    bool draining_ = false;
    std::vector<Object*> doomed_;
    std::uint64_t maxLiveSlots_;
    std::uint32_t nextId_ = 1;
    std::uint64_t liveObjects_ = 0;
    std::uint64_t liveSlots_ = 0;
};

// The number of slots an object of this kind and type has.
std::uint32_t slotCount(ObjectKind kind, const Type& type);

} // namespace executer
