// The creation routines that the statements of a unit call (INIT_TAB,
// INIT_STRUCT, CREER_ARB, CREER_ARM...), filled from their library sections
// when the unit is assembled.
#include "translator.h"

#include <algorithm>
#include <cctype>
#include <functional>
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

// A creation call as the statements request it: name ( a1 , a2 , a3 ).
struct InitCall {
    std::string name, a1, a2, a3;
};

// initcall -> name "(" a1 [ "," a2 [ "," a3 ] ] ")"    blanks dropped; no call without "("
bool parseInitCall(const std::string& call, InitCall& out) {
    const size_t open = call.find('(');
    if (open == std::string::npos) return false;
    out.name = removeChars(call.substr(0, open), " ");
    const size_t comma1 = call.find(',', open);
    const size_t comma2 = comma1 == std::string::npos ? std::string::npos : call.find(',', comma1 + 1);
    out.a1 = comma1 == std::string::npos ? between(call, open + 1, ')')
                                         : removeChars(call.substr(open + 1, comma1 - open - 1), " ");
    out.a2 = comma1 == std::string::npos   ? std::string()
             : comma2 == std::string::npos ? between(call, comma1 + 1, ')')
                                           : removeChars(call.substr(comma1 + 1, comma2 - comma1 - 1), " ");
    out.a3 = comma2 == std::string::npos ? std::string() : between(call, comma2 + 1, ')');
    return true;
}

// What fills one creation routine's section: the keys of its arguments, and
// the dimensions of an array or the order of an m-ary tree.
struct InitRoutine {
    std::string marker;   // the library section
    char kind = ' ';      // the first letter of the first argument's key
    std::string keyA1, elementKey, keyA2, contentA1;
    std::string count;    // the third argument: the number of values
    std::vector<std::string> dims;
    std::string order;
    bool initStruct = false, initTab = false;
};

// The library section of the operation name for a first argument of key k
// and element key e: trees choose between their simple and structure
// sections, arrays and structures have sections of their own.
std::string initSectionMarker(const std::string& name, const std::string& k, const std::string& e) {
    std::string marker = name;
    const size_t underscore = marker.find('_');
    if (underscore != std::string::npos) {
        const size_t second = marker.find('_', underscore + 1);
        if (second != std::string::npos) marker.erase(second);
    }
    switch (k.empty() ? ' ' : k[0]) {
    case 'A':
    case 'M': return marker + (startsWith(e, "T") ? " Structure" : " Simple");
    case 'V': return "INIT_TAB Statique";
    case 'W': return "INIT_TAB Dynamique";
    case 'T': return "*** INIT_STRUCT Statique";
    case 'U': return "*** INIT_STRUCT Dynamique";
    default: return marker;
    }
}

// The dimensions of an array key without its element key (V2_3C, C gives 2
// and 3), or the order of an m-ary tree key (M12I gives 12).
void dimensionsAndOrder(InitRoutine& r) {
    if (r.kind == 'V' || r.kind == 'W') {
        std::string list = r.keyA1.substr(1);
        replaceFirst(list, r.elementKey, "");
        size_t from = 0;
        for (;;) {
            const size_t at = list.find('_', from);
            r.dims.push_back(list.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 1;
        }
    } else if (r.kind == 'M') {
        for (size_t i = 1; i < r.keyA1.size() && std::isdigit(static_cast<unsigned char>(r.keyA1[i])); ++i)
            r.order += r.keyA1[i];
    }
}

// The rest of a line once its directives are done: the types of the
// arguments, and every other %name% as name_ plus the content key.
std::string filledInitLine(std::string text, const InitRoutine& r) {
    replaceFirst(text, "%Typevect_dyn%", "Pointeur_" + r.keyA1);
    replaceFirst(text, "%Typevect_sta%", "Typevect_" + r.keyA1);
    replaceFirst(text, "%Types%", r.contentA1);
    replaceAll(text, "%Typevect%", "Typevect_" + r.keyA2);
    replaceAll(text, "%Typetab%", "Typetab_" + r.keyA2);
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%')) {
        text.erase(at, 1);
        const size_t other = text.find('%', at);
        if (other == std::string::npos) break;
        text.replace(other, 1, "_" + r.contentA1);
    }
    return text;
}

// The body of the section, line by line. A line starting with "1" is
// repeated for each field (INIT_STRUCT) or lists the other indices
// (INIT_TAB); "2" makes one loop per dimension; "3" closes the innermost
// one. Each directive is used once, in that order; the line after it is
// taken as it comes.
void fillInitSection(ImplementationLibrary& library, const InitRoutine& r,
                     const std::function<void(const std::string&)>& write) {
    const int n = static_cast<int>(r.dims.size());
    std::string text = library.readLine();
    int step = 1;
    for (;;) {
        if (step == 1) {
            if (text.empty()) {
                write("");
                text = library.readLine();
                continue;
            }
            if (text[0] == '*') break;
            if (r.kind == 'M') replaceFirst(text, "%%", r.order);
            replaceAll(text, "%Pointeur%", "Pointeur_" + r.keyA1);
            replaceAll(text, "%Typestruct%", "Type_" + r.keyA2);
            replaceAll(text, "%Type_element%", r.elementKey);
        }
        if (step <= 5 && r.initStruct && startsWith(text, "1")) {
            const std::string rest = text.substr(1);
            const long count = std::min(toNumber(r.count, 0), 10000L);
            for (long i = 1; i <= count; ++i) {
                std::string copy = rest;
                replaceAll(copy, "%I%", std::to_string(i));
                write(copy);
            }
            text = library.readFollowingLine();
            step = 6;
            continue;
        }
        if (step <= 6 && r.initTab && startsWith(text, "1")) {
            text.erase(0, 1);
            replaceAll(text, "AUTRES1", otherIndices(n, ""));
            write(text);
            text = library.readFollowingLine();
            step = 7;
            continue;
        }
        if (step <= 7 && r.initTab && startsWith(text, "2")) {
            const std::string rest = text.substr(1);
            for (int i = 1; i <= n; ++i) {
                std::string copy = rest;
                replaceAll(copy, "%I%", "I" + std::to_string(i));
                replaceAll(copy, "%N%", r.dims[static_cast<size_t>(i - 1)]);
                write(copy);
            }
            text = library.readFollowingLine();
            step = 8;
            continue;
        }
        if (step <= 8 && r.initTab && startsWith(text, "3")) {
            text.erase(0, 1);
            replaceAll(text, "AUTRES2", otherIndices(n, "]"));
            write(text);
            text = library.readFollowingLine();
            step = 9;
            continue;
        }
        write(filledInitLine(text, r));
        text = library.readLine();
        step = 1;
    }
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
void Translator::emitInitRoutine(const std::string& text) {
    InitCall call;
    if (!parseInitCall(text, call)) return;
    if (call.name.empty() || inList(program_.emittedInits, call.name)) return;
    addToList(program_.emittedInits, call.name);

    InitRoutine r;
    r.keyA1 = variableKey(call.a1);
    r.elementKey = elementKey(call.a1);
    const std::string d1 = symbols_.descriptorOf(call.a1);
    if (startsWith(d1, "*")) {
        // A file buffer holds one element of its file: the routine works on
        // that element's type, not on the file's.
        const std::string element = bufferElementDescriptor(d1);
        r.keyA1 = descriptor::typeKey(element);
        r.elementKey = startsWith(element, "(") ? r.keyA1
                                                : descriptor::typeKey(descriptor::elementOrSelf(element));
    }
    r.marker = initSectionMarker(call.name, r.keyA1, r.elementKey);
    r.kind = r.keyA1.empty() ? ' ' : r.keyA1[0];
    r.initStruct = contains(r.marker, "INIT_STRUCT");
    r.initTab = contains(r.marker, "INIT_TAB");
    dimensionsAndOrder(r);
    r.keyA2 = variableKey(call.a2);
    r.contentA1 = contentKey(call.a1);
    r.count = call.a3;

    library_.findSectionContaining(r.marker);
    fillInitSection(library_, r, [this](const std::string& line) {
        if (contains(line, "Typestring")) program_.needTypestring = true;
        parts_[Part::Oper].line(line);
    });
}

} // namespace translator
