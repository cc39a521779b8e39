// Pascal types and routines of files, filled from the file sections of the
// implementation library: the open-files section once per run, then one
// generation per file type from the section of files with a header ("*** Y ")
// or without one ("*** Q ").
#include "translator.h"

#include <vector>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace translator {

namespace {

// A bracketed list "(a,b,...)" cut at its commas, without its brackets.
std::vector<std::string> cutFields(const std::string& text) {
    const std::string inner = descriptor::unbracketed(text);
    if (inner.empty()) return {};
    return descriptor::typePieces(inner, ',');
}

// Every text from a "%" to the next "%", both included, becomes key.
std::string fillPercents(const std::string& line, const std::string& key) {
    std::string out;
    size_t from = 0;
    for (;;) {
        const size_t open = line.find('%', from);
        const size_t close = open == std::string::npos ? open : line.find('%', open + 1);
        if (close == std::string::npos) return out + line.substr(from);
        out += line.substr(from, open - from) + key;
        from = close + 1;
    }
}

std::string decimal(size_t i) { return std::to_string(i); }

// The generated bodies that replace the library's bodies of the reading and
// writing routines for a file of scalars.
struct ScalarBody {
    const char* word;
    std::vector<const char*> lines;
    int skipped;
};

const std::vector<ScalarBody>& scalarBodies() {
    static const std::vector<ScalarBody> bodies = {
        {"Liredir",
         {"    BEGIN", "      FILESEEK(Fl, (N-1)*Sizeof(Buf), 0);",
          "      FILEREAD(Fl, Buf, Sizeof(Buf));", "    END;"},
         8},
        {"Lireseq", {"    BEGIN", "      FILEREAD(Fl, Buf, Sizeof(Buf));", "    END;"}, 7},
        {"Ecriredir",
         {"    BEGIN", "      FILESEEK(Fl, (N-1)*Sizeof(Buf), 0);",
          "      FILEWRITE(Fl, Buf, Sizeof(Buf));", "    END;"},
         8},
        {"Ecrireseq", {"    BEGIN", "      FILEWRITE(Fl, Buf, Sizeof(Buf));", "    END;"}, 7},
        {"Rajouter",
         {"    BEGIN", "      FILESEEK(Fl, 0, 2); {Fin de fichier}",
          "      FILEWRITE(Fl, Buf, Sizeof(Buf));", "    END;"},
         8},
    };
    return bodies;
}

} // namespace

// What the generation of one file type works from: the keys of the file,
// of its block (the record) and of its header, and their fields.
struct Translator::FileType {
    std::string tf;                 // the file's key (IEIS...)
    std::vector<std::string> bf;    // the block's field keys (one for a scalar or array block)
    std::string bk;                 // the block's key (T + fields for structures)
    std::vector<std::string> hf;    // the header's fields
    std::string hk;                 // the header's key
    std::string ts, tl;             // the typedef lines of a structure block, when new
    bool structures = false;        // the block is a structure
    bool withHeader = false;
    bool scalarBlock = false;       // the block is one scalar (S, C, B or I)

    static bool isArray(const std::string& field) { return startsWith(field, "V"); }
};

void Translator::emitFileType(const std::string& name, const std::string& block,
                              const std::string& header) {
    program_.needSysutils = true;
    if (!program_.openFilesEmitted) emitOpenFilesSection();

    FileType f;
    f.tf = variableKey(name);
    const bool excluded = inList(unit_.excludedNames, name);
    if (inList(program_.emittedTypes, "Y" + f.tf)) {
        if (!excluded) parts_[Part::Var].line(name + " : " + "Thandle;");
        return;
    }
    addToList(program_.emittedTypes, "Y" + f.tf);

    // Block fields and keys.
    f.structures = startsWith(block, "(");
    f.bf = f.structures ? cutFields(block) : std::vector<std::string>{block};
    f.bk = f.structures ? "T" : "";
    for (std::string& field : f.bf) {
        field = descriptor::fieldKey(field);
        f.bk += field;
    }
    if (f.structures && !inList(program_.emittedTypes, f.bk)) {
        f.ts = "Typestr_" + f.bk + " = Typestruct_" + f.tf + ";";
        f.tl = "Type_" + f.bk + " = Typestruct_" + f.tf + "_;    { Utilisation probable } ";
    }
    if (!header.empty()) {
        f.hf = cutFields(header);
        for (const std::string& field : f.hf) f.hk += field;
    }

    for (const std::string& field : f.bf) {
        if (!FileType::isArray(field) || inList(program_.emittedTypes, field)) continue;
        addToList(program_.emittedTypes, field);
        emitArrayType(field, copyFrom(field, 1, static_cast<long>(field.size()) - 1),
                      scalarPascalName(field.back()));
    }

    f.withHeader = !header.empty();
    library_.findSectionContaining(f.withHeader ? "*** Y " : "*** Q ");
    f.scalarBlock = !f.bk.empty() && contains("SCBI", std::string(1, f.bk[0]));

    std::string line;
    while (!startsWith(line = library_.readLine(), "*")) {
        if (line.empty()) {
            writeMachines("");
            continue;
        }
        const char directive = line[0];
        const std::string rest = line.substr(1);
        if (directive == ' ') {
            emitFileBodyLine(f, line);
            continue;
        }
        const bool allowed =
            contains(f.withHeader ? "$0123456789EL" : "$013459EL", std::string(1, directive));
        if (!allowed) library_.bodyLineNotAllowed(line);

        switch (directive) {
        case '$': emitFileTitle(f, rest); break;
        case '0': emitFileFieldLines(f, rest); break;
        case '1': emitFileBlockTypes(f, rest); break;
        case '2': emitFileHeaderTypes(f, rest); break;
        case '3':
        case '4':
            if (directive == '3' || f.withHeader)
                emitFileCountedLines(f, rest, directive == '3' ? f.bf.size() : f.hf.size());
            else
                emitFileRoutineGroup(f, directive, rest);
            break;
        case '5':
        case '6':
        case '7':
        case '8': emitFileRoutineGroup(f, directive, rest); break;
        case '9': emitFileTypedef(f, rest); break;
        case 'E':
        case 'L': emitFileBufferCopies(f, directive); break;
        default: library_.bodyLineNotAllowed(line);
        }
    }

    if (!excluded) parts_[Part::Var].line(name + " : " + " Thandle;");
}

// The open-files section, once per run.
void Translator::emitOpenFilesSection() {
    program_.openFilesEmitted = true;
    library_.findSectionContaining("*** Traitement des fichiers ouverts");
    writeMachines("  { Traitement des fichiers ouverts }");
    std::string line;
    while (!startsWith(line = library_.readLine(), "*")) writeMachines(line);
}

// " ": a line copied with every %...% read as the file's key. For a block of
// one scalar, the reading and writing routines get generated bodies in place
// of the library's.
void Translator::emitFileBodyLine(const FileType& f, const std::string& line) {
    std::string out = fillPercents(line, f.tf);
    if (f.scalarBlock && contains(out, "DIV Sizeof")) replaceFirst(out, "_Buf", "");
    writeMachines(out);
    if (!f.scalarBlock) return;
    for (const ScalarBody& generated : scalarBodies()) {
        if (!contains(out, generated.word)) continue;
        for (const char* bodyLine : generated.lines) writeMachines(bodyLine);
        library_.skipFollowingLines(generated.skipped);
    }
}

// "$": the title line of the file's type.
void Translator::emitFileTitle(const FileType& f, const std::string& rest) {
    std::string out = rest;
    if (f.withHeader)
        replaceAll(out, "%Type_fichier%", f.tf);
    else
        replaceFirst(out, "%Type_fichier%", f.tf);
    writeMachines(out);
}

// "0": one line per block field (an array field through its buffer type).
void Translator::emitFileFieldLines(const FileType& f, const std::string& rest) {
    for (size_t i = 1; i <= f.bf.size(); ++i) {
        std::string out = rest;
        replaceFirst(out, "%Type_fichier%", FileType::isArray(f.bf[i - 1]) ? f.tf + "_Buf" : f.tf);
        replaceAll(out, "%I%", decimal(i));
        writeMachines(out);
    }
}

// The lines of a structure block that a block of one scalar or one array
// does without: its record type and the routines on it.
constexpr int kStructureBlockLines = 11;

// "1": the types of the block's fields; a block of one scalar or one array
// has a type of its own, and the lines of the structure record are skipped.
void Translator::emitFileBlockTypes(const FileType& f, const std::string& rest) {
    if (!f.structures) {
        const std::string lead = "    Typestruct_" + f.tf;
        switch (f.bk.empty() ? ' ' : f.bk[0]) {
        case 'S': writeMachines(lead + " = Typestring ;"); break;
        case 'C': writeMachines(lead + " = CHAR ;"); break;
        case 'I': writeMachines(lead + " = INTEGER ;"); break;
        case 'B': writeMachines(lead + " = BOOLEAN ;"); break;
        case 'V':
            writeMachines(lead + " = Typevect_" + f.bk + ";");
            writeMachines(lead + "_Buf = Typetab_" + f.bk + ";");
            break;
        default: break;
        }
        library_.skipFollowingLines(kStructureBlockLines);
        return;
    }
    writeMachines("    { Types des champs du bloc}");
    for (size_t i = 1; i <= f.bf.size(); ++i) {
        const std::string& field = f.bf[i - 1];
        std::string out = rest;
        replaceAll(out, "%Type_fichier%", f.tf);
        replaceAll(out, "%I%", decimal(i));
        replaceFirst(out, "%Type_champI%",
                     FileType::isArray(field) ? "Typevect_" + field
                                              : (field.empty() ? std::string() : scalarPascalName(field[0])));
        writeMachines("  " + out);
        if (contains(out, "Typevect_")) {
            replaceFirst(out, "Typevect_", "Typetab_");
            replaceFirst(out, " =", "_Buf =");
            writeMachines("  " + out);
        }
    }
}

// "2": the types of the header's fields.
void Translator::emitFileHeaderTypes(const FileType& f, const std::string& rest) {
    writeMachines("");
    writeMachines("    { Types des champs de l'en-tête}");
    for (size_t j = 1; j <= f.hf.size(); ++j) {
        std::string out = rest;
        replaceAll(out, "%Type_fichier%", f.tf);
        replaceAll(out, "%Types%", f.hk);
        replaceAll(out, "%I%", decimal(j));
        const std::string& field = f.hf[j - 1];
        replaceAll(out, "%Type_enteteI%", field.empty() ? std::string() : scalarPascalName(field[0]));
        writeMachines("  " + out);
    }
}

// "3" (one line per block field) and "4" with a header (one per header field).
void Translator::emitFileCountedLines(const FileType& f, const std::string& rest, size_t count) {
    for (size_t i = 1; i <= count; ++i) {
        std::string out = rest;
        replaceFirst(out, "%Type_fichier%", f.tf);
        replaceAll(out, "%I%", decimal(i));
        writeMachines(out);
    }
}

// "4" to "8": a routine group. The directive line holds the routine's header;
// a skipped line, the body and two skipped lines follow it. Written once per
// header field ("5" and "6" with a header) or once per block field of a
// structure block whose routines are not written yet.
void Translator::emitFileRoutineGroup(const FileType& f, char directive, const std::string& head) {
    library_.readFollowingLine();
    const std::string body = library_.readFollowingLine();
    library_.skipFollowingLines(2);

    if (f.withHeader && (directive == '5' || directive == '6')) {
        for (size_t j = 1; j <= f.hf.size(); ++j) {
            std::string h = head, b = body;
            replaceAll(h, "%I%", decimal(j));
            replaceAll(h, "%Type_fichier%", f.tf);
            replaceAll(b, "%I%", decimal(j));
            replaceAll(b, "%Type_fichier%", f.tf);
            writeFileRoutine(h, b);
        }
        return;
    }
    if (!f.structures || inList(program_.emittedTypes, f.bk)) return;
    // Without a header, "5" to "8" write the structure's routines and mark it
    // written; with one, "8" does, and "7" writes the buffer's routines.
    const bool records = f.withHeader ? directive == '8' : directive != '4';
    if (records) {
        addToList(program_.emittedTypes, f.bk);
        if (!f.withHeader) writeMachines("  { Manipulation de la structure }");
    }
    if (f.withHeader && directive == '7') writeMachines("  { Manipulation de la structure (Buffer) }");
    for (size_t i = 1; i <= f.bf.size(); ++i) {
        std::string h = head, b = body;
        replaceAll(h, "%I%", decimal(i));
        replaceAll(h, "%Type_fichier%", f.tf);
        replaceAll(h, "%Types%", f.bk);
        replaceAll(b, "%I%", decimal(i));
        replaceAll(b, "%Types%", f.bk);
        writeFileRoutine(h, b);
    }
}

void Translator::writeFileRoutine(const std::string& head, const std::string& body) {
    writeMachines(head);
    writeMachines("    BEGIN");
    writeMachines(body);
    writeMachines("    END;");
    writeMachines("");
}

// "9": the typedef lines of a structure block whose type is new.
void Translator::emitFileTypedef(const FileType& f, const std::string& rest) {
    if (f.ts.empty()) return;
    std::string out = rest;
    replaceFirst(out, "LIGNE_TYPEDEF", f.ts);
    writeMachines(out);
    writeMachines("    " + f.tl);
    writeMachines("");
}

// "E" (writing: the variable Buf into the record Buffer) and "L" (reading:
// the record into the variable), field by field, an array field element by
// element.
void Translator::emitFileBufferCopies(const FileType& f, char directive) {
    const bool writing = directive == 'E';
    if (startsWith(f.bk, "V")) {
        writeMachines(writing ? "      Buffer := Buf^;" : "      Buf^ := Buffer;");
        return;
    }
    for (size_t i = 1; i <= f.bf.size(); ++i) {
        const std::string& field = f.bf[i - 1];
        const std::string c = "Champ" + decimal(i);
        if (FileType::isArray(field)) {
            const std::string n = copyFrom(field, 2, static_cast<long>(field.size()) - 2);
            writeMachines("      FOR I:=1 TO " + n + " DO ");
            writeMachines(writing ? "        Buffer." + c + "[I]:= Buf^." + c + "^[I];"
                                  : "        Buf^." + c + "^[I]:= Buffer." + c + "[I];");
        } else {
            writeMachines(writing ? "      Buffer." + c + ":= Buf^." + c + ";"
                                  : "      Buf^." + c + ":= Buffer." + c + ";");
        }
    }
}

} // namespace translator
