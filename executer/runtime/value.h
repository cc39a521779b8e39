// The values an algorithm computes with.
//
// A Value is one of: no value yet (a variable read before it was given one is
// a run-time fault), a 32-bit ENTIER, a BOOLEEN, a CAR (one byte), a CHAINE
// (at most 255 bytes, shared and never modified in place), or a reference to
// an object of the heap (arrays, structures and the cells of the machines;
// NIL is the null reference). Values are 16 bytes and copy in constant time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace executer {

class Object;

// The longest string a CHAINE holds; longer results are cut, as a Pascal
// STRING[255] does.
inline constexpr std::size_t kMaxStringLength = 255;

// An immutable, reference-counted string of at most 255 bytes. The empty
// string has no buffer.
class Str {
public:
    Str() = default;
    explicit Str(std::string_view text);
    Str(const Str& other) noexcept : rep_(other.rep_) { retain(); }
    Str(Str&& other) noexcept : rep_(std::exchange(other.rep_, nullptr)) {}
    Str& operator=(Str other) noexcept {
        std::swap(rep_, other.rep_);
        return *this;
    }
    ~Str() { release(); }

    std::string_view view() const noexcept;
    std::size_t size() const noexcept;
    bool empty() const noexcept { return size() == 0; }
    std::string text() const { return std::string(view()); }

    // The concatenation, cut at 255 bytes.
    friend Str operator+(const Str& a, const Str& b);

    struct Rep; // the shared bytes

private:
    friend class Value;
    explicit Str(Rep* rep) noexcept : rep_(rep) {}
    void retain() const noexcept;
    void release() noexcept;
    Rep* rep_ = nullptr;
};

int compare(const Str& a, const Str& b) noexcept;

class Value {
public:
    enum class Tag : std::uint8_t { Unset, Int, Bool, Char, Str, Ref };

    Value() noexcept { bits_.i = 0; }
    static Value fromInt(std::int32_t v) noexcept {
        Value r;
        r.tag_ = Tag::Int;
        r.bits_.i = v;
        return r;
    }
    static Value fromBool(bool v) noexcept {
        Value r;
        r.tag_ = Tag::Bool;
        r.bits_.b = v;
        return r;
    }
    static Value fromChar(unsigned char v) noexcept {
        Value r;
        r.tag_ = Tag::Char;
        r.bits_.c = v;
        return r;
    }
    static Value fromString(Str s) noexcept {
        Value r;
        r.tag_ = Tag::Str;
        r.bits_.s = std::exchange(s.rep_, nullptr);
        return r;
    }
    static Value fromString(std::string_view text) { return fromString(executer::Str(text)); }
    // A reference to `object`, or NIL when it is null.
    static Value fromRef(Object* object) noexcept;
    static Value nil() noexcept { return fromRef(nullptr); }

    Value(const Value& other) noexcept : tag_(other.tag_), bits_(other.bits_) { retain(); }
    Value(Value&& other) noexcept : tag_(other.tag_), bits_(other.bits_) {
        other.tag_ = Tag::Unset;
    }
    Value& operator=(const Value& other) noexcept {
        if (this != &other) {
            other.retain();
            release();
            tag_ = other.tag_;
            bits_ = other.bits_;
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            release();
            tag_ = std::exchange(other.tag_, Tag::Unset);
            bits_ = other.bits_;
        }
        return *this;
    }
    ~Value() { release(); }

    Tag tag() const noexcept { return tag_; }
    bool isSet() const noexcept { return tag_ != Tag::Unset; }
    // Forgets the value (the variable has no value any more).
    void reset() noexcept {
        release();
        tag_ = Tag::Unset;
    }

    // The accessors expect the matching tag.
    std::int32_t asInt() const noexcept { return bits_.i; }
    bool asBool() const noexcept { return bits_.b; }
    unsigned char asChar() const noexcept { return bits_.c; }
    Object* asObject() const noexcept { return bits_.o; }
    bool isNil() const noexcept { return tag_ == Tag::Ref && bits_.o == nullptr; }
    // The string of a CHAINE, or the one-character string of a CAR.
    executer::Str asStr() const;

    // Faster writes of the same kind into a variable.
    void setInt(std::int32_t v) noexcept {
        if (tag_ >= Tag::Str) release();
        tag_ = Tag::Int;
        bits_.i = v;
    }
    void setBool(bool v) noexcept {
        if (tag_ >= Tag::Str) release();
        tag_ = Tag::Bool;
        bits_.b = v;
    }

private:
    void retain() const noexcept;
    void release() noexcept {
        if (tag_ >= Tag::Str) releaseSlow();
    }
    void releaseSlow() noexcept;

    Tag tag_ = Tag::Unset;
    union Bits {
        std::int32_t i;
        bool b;
        unsigned char c;
        executer::Str::Rep* s;
        Object* o;
    } bits_;
};

} // namespace executer
