// String operations in the style the translation rules are written in:
// positions count from 1, 0 means "not found", and every operation clamps
// its arguments instead of failing, so that rewriting a line whose expected
// text is missing leaves the line as it was.
#pragma once

#include <string>
#include <string_view>

namespace translator {

// Position (1-based) of the first occurrence of sub in s, 0 when absent.
size_t pos(std::string_view sub, std::string_view s);
// Same, starting the search at position from (1-based).
size_t posFrom(std::string_view sub, std::string_view s, size_t from);
// Position (1-based) of the last occurrence of sub in s, 0 when absent.
size_t lastPos(std::string_view sub, std::string_view s);
// The count characters of s from position index (1-based); clamped.
std::string copyFrom(const std::string& s, long index, long count);
// Removes count characters from position index (1-based); clamped.
void deleteFrom(std::string& s, long index, long count);
// Inserts src into s so that it starts at position index (1-based); clamped.
void insertAt(const std::string& src, std::string& s, long index);

// The first occurrence of old becomes neu; s unchanged when old is absent.
void replaceFirst(std::string& s, std::string_view old, std::string_view neu);
// replaceFirst repeated, from the start each time, while old occurs.
void replaceAll(std::string& s, std::string_view old, std::string_view neu);

bool contains(std::string_view s, std::string_view sub);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
std::string blanks(long n);
std::string removeChars(std::string s, std::string_view chars);
std::string upper(std::string s);
std::string trim(const std::string& s);
// The decimal value of s, or fallback when s is not a whole number.
long toNumber(const std::string& s, long fallback = 0);

// Bracket lists: items "[name]" run together, membership by substring.
bool inList(std::string_view list, std::string_view item);
void addToList(std::string& list, const std::string& item);

} // namespace translator
