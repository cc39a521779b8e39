#include "text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace lw {

size_t Pos(const std::string& sub, const std::string& s) { return PosFrom(sub, s, 1); }

size_t PosFrom(const std::string& sub, const std::string& s, size_t from) {
    if (sub.empty() || from < 1 || from > s.size()) return 0;
    const size_t at = s.find(sub, from - 1);
    return at == std::string::npos ? 0 : at + 1;
}

size_t LastPos(const std::string& sub, const std::string& s) {
    if (sub.empty()) return 0;
    const size_t at = s.rfind(sub);
    return at == std::string::npos ? 0 : at + 1;
}

std::string Copy(const std::string& s, long index, long count) {
    if (index < 1) index = 1;
    if (count <= 0 || index > static_cast<long>(s.size())) return {};
    return s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

void Delete(std::string& s, long index, long count) {
    if (index < 1 || count <= 0 || index > static_cast<long>(s.size())) return;
    s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

void Insert(const std::string& src, std::string& s, long index) {
    if (index < 1) index = 1;
    if (index > static_cast<long>(s.size()) + 1) index = static_cast<long>(s.size()) + 1;
    s.insert(static_cast<size_t>(index - 1), src);
}

void ReplaceFirst(std::string& s, const std::string& old, const std::string& neu) {
    if (old.empty()) return;
    const size_t at = s.find(old);
    if (at != std::string::npos) s.replace(at, old.size(), neu);
}

void ReplaceAll(std::string& s, const std::string& old, const std::string& neu) {
    if (old.empty()) return;
    if (neu.find(old) != std::string::npos) {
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
    size_t at;
    while ((at = s.find(old)) != std::string::npos) s.replace(at, old.size(), neu);
}

bool Contains(const std::string& s, const std::string& sub) {
    return s.find(sub) != std::string::npos;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0 && s.size() >= prefix.size();
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Blanks(long n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string RemoveChars(std::string s, const std::string& chars) {
    s.erase(std::remove_if(s.begin(), s.end(),
                           [&](char c) { return chars.find(c) != std::string::npos; }),
            s.end());
    return s;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

long ToNumber(const std::string& s, long fallback) {
    const std::string t = Trim(s);
    long value = 0;
    const char* begin = t.data();
    if (!t.empty() && t[0] == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size() || begin == t.data() + t.size())
        return fallback;
    return value;
}

bool InList(const std::string& list, const std::string& item) {
    return Contains(list, "[" + item + "]");
}

void AddToList(std::string& list, const std::string& item) { list += "[" + item + "]"; }

} // namespace lw
