// The creation routines that the statements of a unit call (INIT_TAB,
// INIT_STRUCT, CREER_ARB, CREER_ARM...), filled from their library sections
// when the unit is assembled.
#include "translator.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace translator {

namespace {

// The text between the first occurrence of open and the next close, blanks removed.
std::string between(const std::string& s, size_t from, char close) {
    const size_t end = s.find(close, from);
    return removeChars(s.substr(from, end == std::string::npos ? std::string::npos : end - from),
                       " ");
}

std::string otherIndices(int n, const std::string& last) {
    std::string text;
    for (int i = 2; i <= n; ++i) text += ", I" + std::to_string(i);
    return text + last;
}

} // namespace

void Translator::emitInitRoutines() {
    while (!unit_.initRequests.empty()) {
        // The first item: "[" call "]".
        const size_t end = unit_.initRequests.find(']');
        std::string call = unit_.initRequests.substr(0, end);
        if (startsWith(call, "[")) call.erase(0, 1);
        unit_.initRequests.erase(0, end == std::string::npos ? std::string::npos : end + 1);
        emitInitRoutine(call);
    }
}

// One creation routine, name ( a1 , a2 , a3 ), from its library section,
// once per run.
void Translator::emitInitRoutine(const std::string& call) {

    // name ( a1 , a2 , a3 )
    const size_t open = call.find('(');
    if (open == std::string::npos) return;
    const std::string name = removeChars(call.substr(0, open), " ");
    const size_t comma1 = call.find(',', open);
    const size_t comma2 = comma1 == std::string::npos ? std::string::npos : call.find(',', comma1 + 1);
    const std::string a1 = comma1 == std::string::npos
                               ? between(call, open + 1, ')')
                               : removeChars(call.substr(open + 1, comma1 - open - 1), " ");
    const std::string a2 = comma1 == std::string::npos ? std::string()
                           : comma2 == std::string::npos
                               ? between(call, comma1 + 1, ')')
                               : removeChars(call.substr(comma1 + 1, comma2 - comma1 - 1), " ");
    const std::string a3 = comma2 == std::string::npos ? std::string() : between(call, comma2 + 1, ')');

    if (name.empty() || inList(program_.emittedInits, name)) return;
    addToList(program_.emittedInits, name);

    std::string k = variableKey(a1);
    std::string e = elementKey(a1);
    const std::string d1 = symbols_.descriptorOf(a1);
    if (startsWith(d1, "*")) {
        // A file buffer holds one element of its file: the routine works on
        // that element's type, not on the file's.
        const std::string element = bufferElementDescriptor(d1);
        k = descriptor::typeKey(element);
        e = startsWith(element, "(") ? k : descriptor::typeKey(descriptor::elementOrSelf(element));
    }

    // The library section of the operation.
    std::string marker = name;
    const size_t underscore = marker.find('_');
    if (underscore != std::string::npos) {
        const size_t second = marker.find('_', underscore + 1);
        if (second != std::string::npos) marker.erase(second);
    }
    const char kind = k.empty() ? ' ' : k[0];
    if (kind == 'A' || kind == 'M')
        marker += startsWith(e, "T") ? " Structure" : " Simple";
    else if (kind == 'V')
        marker = "INIT_TAB Statique";
    else if (kind == 'W')
        marker = "INIT_TAB Dynamique";
    else if (kind == 'T')
        marker = "*** INIT_STRUCT Statique";
    else if (kind == 'U')
        marker = "*** INIT_STRUCT Dynamique";
    const bool initStruct = contains(marker, "INIT_STRUCT");
    const bool initTab = contains(marker, "INIT_TAB");

    // The dimensions of an array, the order of an m-ary tree.
    std::vector<std::string> dims;
    std::string order;
    if (kind == 'V' || kind == 'W') {
        std::string list = k.substr(1);
        replaceFirst(list, e, "");
        size_t from = 0;
        for (;;) {
            const size_t at = list.find('_', from);
            dims.push_back(list.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 1;
        }
    } else if (kind == 'M') {
        for (size_t i = 1; i < k.size() && std::isdigit(static_cast<unsigned char>(k[i])); ++i)
            order += k[i];
    }
    const int n = static_cast<int>(dims.size());
    const std::string keyA1 = k;
    const std::string keyA2 = variableKey(a2);
    const std::string contentA1 = contentKey(a1);

    auto write = [this](const std::string& text) {
        if (contains(text, "Typestring")) program_.needTypestring = true;
        parts_[Part::Oper].line(text);
    };

    library_.findSectionContaining(marker);
    std::string text;
    text = library_.readLine();
    int step = 1;
    for (;;) {
        if (step == 1) {
            if (text.empty()) {
                write("");
                text = library_.readLine();
                continue;
            }
            if (text[0] == '*') break;
            if (kind == 'M') replaceFirst(text, "%%", order);
            replaceAll(text, "%Pointeur%", "Pointeur_" + keyA1);
            replaceAll(text, "%Typestruct%", "Type_" + keyA2);
            replaceAll(text, "%Type_element%", e);
        }
        if (step <= 5 && initStruct && startsWith(text, "1")) {
            const std::string rest = text.substr(1);
            const long count = std::min(toNumber(a3, 0), 10000L);
            for (long i = 1; i <= count; ++i) {
                std::string copy = rest;
                replaceAll(copy, "%I%", std::to_string(i));
                write(copy);
            }
            text = library_.readFollowingLine();
            step = 6;
            continue;
        }
        if (step <= 6 && initTab && startsWith(text, "1")) {
            text.erase(0, 1);
            replaceAll(text, "AUTRES1", otherIndices(n, ""));
            write(text);
            text = library_.readFollowingLine();
            step = 7;
            continue;
        }
        if (step <= 7 && initTab && startsWith(text, "2")) {
            const std::string rest = text.substr(1);
            for (int i = 1; i <= n; ++i) {
                std::string copy = rest;
                replaceAll(copy, "%I%", "I" + std::to_string(i));
                replaceAll(copy, "%N%", dims[static_cast<size_t>(i - 1)]);
                write(copy);
            }
            text = library_.readFollowingLine();
            step = 8;
            continue;
        }
        if (step <= 8 && initTab && startsWith(text, "3")) {
            text.erase(0, 1);
            replaceAll(text, "AUTRES2", otherIndices(n, "]"));
            write(text);
            text = library_.readFollowingLine();
            step = 9;
            continue;
        }
        replaceFirst(text, "%Typevect_dyn%", "Pointeur_" + keyA1);
        replaceFirst(text, "%Typevect_sta%", "Typevect_" + keyA1);
        replaceFirst(text, "%Types%", contentA1);
        replaceAll(text, "%Typevect%", "Typevect_" + keyA2);
        replaceAll(text, "%Typetab%", "Typetab_" + keyA2);
        for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%')) {
            text.erase(at, 1);
            const size_t other = text.find('%', at);
            if (other == std::string::npos) break;
            text.replace(other, 1, "_" + contentA1);
        }
        write(text);
        text = library_.readLine();
        step = 1;
    }
}

} // namespace translator
