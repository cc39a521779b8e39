/*
 * Implements the counted string buffers and the part of Value that shares ownership of them and of
 * heap objects. Str and Value use the same buffers and the same count, so a string passes between
 * them without copying its bytes. A buffer is freed when its last holder lets go.
 */
#include "value.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "heap.h"

namespace executer {

struct Str::Rep {
    std::uint32_t refs;
    std::uint32_t size;
    char bytes[kMaxStringLength];
};

namespace {

// The count starts at 1, and that reference belongs to the caller, which must not retain it again.
Str::Rep* newRep(std::size_t size) {
    // Only the bytes in use are allocated.
    auto* rep = static_cast<Str::Rep*>(std::malloc(offsetof(Str::Rep, bytes) + size));
    if (!rep) throw std::bad_alloc();
    rep->refs = 1;
    rep->size = static_cast<std::uint32_t>(size);
    return rep;
}

} // namespace

Str::Str(std::string_view text) {
    const std::size_t n = std::min(text.size(), kMaxStringLength);
    // An empty text keeps a null buffer, which the other methods read as size 0.
    if (n == 0) return;
    rep_ = newRep(n);
    std::memcpy(rep_->bytes, text.data(), n);
}

std::string_view Str::view() const noexcept {
    return rep_ ? std::string_view(rep_->bytes, rep_->size) : std::string_view();
}

std::size_t Str::size() const noexcept { return rep_ ? rep_->size : 0; }

void Str::retain() const noexcept {
    if (rep_) ++rep_->refs;
}

void Str::release() noexcept {
    if (rep_ && --rep_->refs == 0) std::free(rep_);
    rep_ = nullptr;
}

// When one side is empty, or the left one is already full, an existing buffer is shared instead of
// a new one being made.
Str operator+(const Str& a, const Str& b) {
    if (a.empty()) return b;
    if (b.empty() || a.size() == kMaxStringLength) return a;
    const std::size_t n = std::min(a.size() + b.size(), kMaxStringLength);
    Str::Rep* rep = newRep(n);
    std::memcpy(rep->bytes, a.rep_->bytes, a.size());
    // Takes from b only what still fits: with 200 and 100 bytes, n is 255 and 55 bytes of b are
    // copied.
    std::memcpy(rep->bytes + a.size(), b.rep_->bytes, n - a.size());
    return Str(rep);
}

int compare(const Str& a, const Str& b) noexcept {
    const std::string_view x = a.view(), y = b.view();
    // Pascal compares the bytes as unsigned characters.
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto cx = static_cast<unsigned char>(x[i]), cy = static_cast<unsigned char>(y[i]);
        if (cx != cy) return cx < cy ? -1 : 1;
    }
    // With equal common bytes the shorter string comes first: "ab" is less than "abc".
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

Value Value::fromRef(Object* object) noexcept {
    Value r;
    r.tag_ = Tag::Ref;
    r.bits_.o = object;
    if (object) object->retain();
    return r;
}

Str Value::asStr() const {
    if (tag_ == Tag::Char) {
        const char c = static_cast<char>(bits_.c);
        return Str(std::string_view(&c, 1));
    }
    // This constructor takes the buffer over without counting it, so the retain below is needed
    // for the Value and the new Str each to hold a reference.
    Str s(bits_.s);
    s.retain();
    return s;
}

void Value::retain() const noexcept {
    if (tag_ == Tag::Str) {
        if (bits_.s) ++bits_.s->refs;
    } else if (tag_ == Tag::Ref) {
        if (bits_.o) bits_.o->retain();
    }
}

// Called only for the Str and Ref tags, so the second branch deals with references. The tag is
// left unchanged; a caller that goes on using the Value sets it afterwards.
void Value::releaseSlow() noexcept {
    if (tag_ == Tag::Str) {
        if (bits_.s && --bits_.s->refs == 0) std::free(bits_.s);
    } else if (bits_.o) {
        bits_.o->release();
    }
    bits_.i = 0;
}

} // namespace executer
