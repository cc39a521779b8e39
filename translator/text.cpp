/*
 * Finds, cuts and rewrites text for callers that count positions from 1. The position functions
 * convert to and from 0-based offsets, which leaves 0 free to mean absence; pos, posFrom, contains
 * and inList share the forward search findFrom. No state is kept between calls: a bracket list is
 * a plain string that addToList extends and inList searches.
 */
#include "text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace translator {

namespace {

// The index of the first occurrence of sub in s at or after from, or npos:
// the candidates are found by their first character with memchr.
size_t findFrom(std::string_view s, std::string_view sub, size_t from) {
    if (sub.empty()) return from <= s.size() ? from : std::string_view::npos;
    while (from < s.size() && sub.size() <= s.size() - from) {
        const char* start = s.data() + from;
        // Only starts that leave room for all of sub are scanned: 5 characters, from 1 and a sub
        // of 2 give 5 - 1 - 2 + 1 = 3 starts. The comparison below therefore stays inside s.
        const void* hit = std::memchr(start, sub[0], s.size() - from - sub.size() + 1);
        if (!hit) break;
        from += static_cast<size_t>(static_cast<const char*>(hit) - start);
        size_t k = 1;
        while (k < sub.size() && s[from + k] == sub[k]) ++k;
        if (k == sub.size()) return from;
        ++from;
    }
    return std::string_view::npos;
}

} // namespace

size_t pos(std::string_view sub, std::string_view s) { return posFrom(sub, s, 1); }

size_t posFrom(std::string_view sub, std::string_view s, size_t from) {
    // An empty sub counts as absent here, whereas contains finds it in every text.
    if (sub.empty() || from < 1 || from > s.size()) return 0;
    const size_t at = findFrom(s, sub, from - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

size_t lastPos(std::string_view sub, std::string_view s) {
    if (sub.empty()) return 0;
    const size_t at = s.rfind(sub);
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string copyFrom(const std::string& s, long index, long count) {
    // Raising the index does not shorten count: index -1 with count 3 gives the first three
    // characters.
    if (index < 1) index = 1;
    if (count <= 0 || index > static_cast<long>(s.size())) return {};
    return s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

void deleteFrom(std::string& s, long index, long count) {
    // Unlike in copyFrom, an index below 1 makes the call do nothing.
    if (index < 1 || count <= 0 || index > static_cast<long>(s.size())) return;
    s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

void insertAt(const std::string& src, std::string& s, long index) {
    if (index < 1) index = 1;
    // One past the end appends: index 9 in "abc" becomes 4, offset 3.
    if (index > static_cast<long>(s.size()) + 1) index = static_cast<long>(s.size()) + 1;
    s.insert(static_cast<size_t>(index - 1), src);
}

void replaceFirst(std::string& s, std::string_view old, std::string_view neu) {
    if (old.empty()) return;
    const size_t at = s.find(old);
    if (at != std::string::npos) s.replace(at, old.size(), neu);
}

void replaceAll(std::string& s, std::string_view old, std::string_view neu) {
    if (old.empty()) return;
    if (neu.find(old) != std::string_view::npos) {
        // Repeating would never end: replace each occurrence once instead.
        std::string out;
        size_t from = 0, at;
        while ((at = s.find(old, from)) != std::string::npos) {
            out.append(s, from, at - from).append(neu);
            from = at + old.size();
        }
        s = out + s.substr(from);
        return;
    }
    // Each search restarts at the beginning, so matches formed by a replacement are found too:
    // replacing two blanks by one turns four blanks into three, two, then one.
    size_t at;
    while ((at = s.find(old)) != std::string::npos) s.replace(at, old.size(), neu);
}

bool contains(std::string_view s, std::string_view sub) { return findFrom(s, sub, 0) != std::string_view::npos; }

bool startsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

bool endsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

std::string blanks(long n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string removeChars(std::string s, std::string_view chars) {
    s.erase(std::remove_if(s.begin(), s.end(),
                           [&](char c) { return chars.find(c) != std::string_view::npos; }),
            s.end());
    return s;
}

std::string upper(std::string s) {
    // toupper is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

long toNumber(const std::string& s, long fallback) {
    const std::string t = trim(s);
    long value = 0;
    const char* begin = t.data();
    // from_chars accepts a minus sign but no plus sign.
    if (!t.empty() && t[0] == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
    // Leftover characters, as in "12a", and a value out of range for long give fallback.
    if (ec != std::errc() || end != t.data() + t.size() || begin == t.data() + t.size())
        return fallback;
    return value;
}

bool inList(std::string_view list, std::string_view item) {
    // An occurrence of "[" item "]".
    for (size_t at = findFrom(list, item, 1); at != std::string_view::npos; at = findFrom(list, item, at + 1))
        if (list[at - 1] == '[' && at + item.size() < list.size() && list[at + item.size()] == ']')
            return true;
    return false;
}

void addToList(std::string& list, const std::string& item) { list += "[" + item + "]"; }

} // namespace translator
