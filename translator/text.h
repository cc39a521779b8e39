// String operations in the style the translation rules are written in:
// positions count from 1, 0 means "not found", and every operation clamps
// its arguments instead of failing, so that rewriting a line whose expected
// text is missing leaves the line as it was.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// Position (1-based) of the first occurrence of sub in s, 0 when absent.
size_t Pos(std::string_view sub, std::string_view s);
// Same, starting the search at position from (1-based).
size_t PosFrom(std::string_view sub, std::string_view s, size_t from);
// Position (1-based) of the last occurrence of sub in s, 0 when absent.
size_t LastPos(std::string_view sub, std::string_view s);
// The count characters of s from position index (1-based); clamped.
std::string Copy(const std::string& s, long index, long count);
// Removes count characters from position index (1-based); clamped.
void Delete(std::string& s, long index, long count);
// Inserts src into s so that it starts at position index (1-based); clamped.
void Insert(const std::string& src, std::string& s, long index);

// The first occurrence of old becomes neu; s unchanged when old is absent.
void ReplaceFirst(std::string& s, std::string_view old, std::string_view neu);
// ReplaceFirst repeated, from the start each time, while old occurs.
void ReplaceAll(std::string& s, std::string_view old, std::string_view neu);

bool Contains(std::string_view s, std::string_view sub);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
std::string Blanks(long n);
std::string RemoveChars(std::string s, std::string_view chars);
std::string Upper(std::string s);
std::string Trim(const std::string& s);
// The decimal value of s, or fallback when s is not a whole number.
long ToNumber(const std::string& s, long fallback = 0);

// Bracket lists: items "[name]" run together, membership by substring.
bool InList(std::string_view list, std::string_view item);
void AddToList(std::string& list, const std::string& item);

} // namespace lw
