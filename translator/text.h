// String operations in the style the translation rules are written in:
// positions count from 1, 0 means "not found", and every operation clamps
// its arguments instead of failing, so that rewriting a line whose expected
// text is missing leaves the line as it was.
#pragma once

#include <string>

namespace lw {

// Position (1-based) of the first occurrence of sub in s, 0 when absent.
size_t Pos(const std::string& sub, const std::string& s);
// Same, starting the search at position from (1-based).
size_t PosFrom(const std::string& sub, const std::string& s, size_t from);
// Position (1-based) of the last occurrence of sub in s, 0 when absent.
size_t LastPos(const std::string& sub, const std::string& s);
// The count characters of s from position index (1-based); clamped.
std::string Copy(const std::string& s, long index, long count);
// Removes count characters from position index (1-based); clamped.
void Delete(std::string& s, long index, long count);
// Inserts src into s so that it starts at position index (1-based); clamped.
void Insert(const std::string& src, std::string& s, long index);

// The first occurrence of old becomes neu; s unchanged when old is absent.
void ReplaceFirst(std::string& s, const std::string& old, const std::string& neu);
// ReplaceFirst repeated, from the start each time, while old occurs.
void ReplaceAll(std::string& s, const std::string& old, const std::string& neu);

bool Contains(const std::string& s, const std::string& sub);
bool StartsWith(const std::string& s, const std::string& prefix);
bool EndsWith(const std::string& s, const std::string& suffix);
std::string Blanks(long n);
std::string RemoveChars(std::string s, const std::string& chars);
std::string Upper(std::string s);
std::string Trim(const std::string& s);
// The decimal value of s, or fallback when s is not a whole number.
long ToNumber(const std::string& s, long fallback = 0);

// Bracket lists: items "[name]" run together, membership by substring.
bool InList(const std::string& list, const std::string& item);
void AddToList(std::string& list, const std::string& item);

} // namespace lw
