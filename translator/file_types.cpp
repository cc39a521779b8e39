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

std::string text(size_t i) { return std::to_string(i); }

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

void Translator::emitFileType(const std::string& name, const std::string& block,
                              const std::string& header) {
    program_.needSysutils = true;
    if (!program_.openFilesEmitted) {
        program_.openFilesEmitted = true;
        library_.findSectionContaining("*** Traitement des fichiers ouverts");
        writeMachines("  { Traitement des fichiers ouverts }");
        std::string line;
        while (!startsWith(line = library_.readLine(), "*")) writeMachines(line);
    }

    const std::string tf = variableKey(name);
    const bool excluded = inList(unit_.excludedNames, name);
    if (inList(program_.emittedTypes, "Y" + tf)) {
        if (!excluded) parts_[Part::Var].line(name + " : " + "Thandle;");
        return;
    }
    addToList(program_.emittedTypes, "Y" + tf);

    // Block fields and keys.
    const bool structures = startsWith(block, "(");
    std::vector<std::string> bf =
        structures ? cutFields(block) : std::vector<std::string>{block};
    std::string bk = structures ? "T" : "";
    for (std::string& field : bf) {
        field = descriptor::fieldKey(field);
        bk += field;
    }
    std::string ts, tl;
    if (structures && !inList(program_.emittedTypes, bk)) {
        ts = "Typestr_" + bk + " = Typestruct_" + tf + ";";
        tl = "Type_" + bk + " = Typestruct_" + tf + "_;    { Utilisation probable } ";
    }
    std::vector<std::string> hf;
    std::string hk;
    if (!header.empty()) {
        hf = cutFields(header);
        for (const std::string& field : hf) hk += field;
    }
    auto isArray = [](const std::string& field) { return startsWith(field, "V"); };
    auto scalarName = [this](const std::string& field) {
        return field.empty() ? std::string() : scalarPascalName(field[0]);
    };

    for (const std::string& field : bf) {
        if (!isArray(field) || inList(program_.emittedTypes, field)) continue;
        addToList(program_.emittedTypes, field);
        emitArrayType(field, copyFrom(field, 1, static_cast<long>(field.size()) - 1),
                      scalarPascalName(field.back()));
    }

    const bool withHeader = !header.empty();
    library_.findSectionContaining(withHeader ? "*** Y " : "*** Q ");
    const bool scalarBlock = !bk.empty() && contains("SCBI", std::string(1, bk[0]));

    // A routine group: the directive line holds the header template, then a
    // skipped line, the body template and two skipped lines.
    auto readGroup = [this](std::string& body) {
        library_.readFollowingLine();
        body = library_.readFollowingLine();
        library_.readFollowingLine();
        library_.readFollowingLine();
    };
    auto writeRoutine = [this](const std::string& head, const std::string& body) {
        writeMachines(head);
        writeMachines("    BEGIN");
        writeMachines(body);
        writeMachines("    END;");
        writeMachines("");
    };
    auto structureGroup = [&](const std::string& head, const std::string& body, bool records,
                              const char* commentBefore, const char* commentAfterRecord) {
        if (!structures || inList(program_.emittedTypes, bk)) return;
        if (records) {
            addToList(program_.emittedTypes, bk);
            if (commentAfterRecord) writeMachines(commentAfterRecord);
        }
        if (commentBefore) writeMachines(commentBefore);
        for (size_t i = 1; i <= bf.size(); ++i) {
            std::string h = head, b = body;
            replaceAll(h, "%I%", text(i));
            replaceAll(h, "%Type_fichier%", tf);
            replaceAll(h, "%Types%", bk);
            replaceAll(b, "%I%", text(i));
            replaceAll(b, "%Types%", bk);
            writeRoutine(h, b);
        }
    };

    std::string line;
    while (!startsWith(line = library_.readLine(), "*")) {
        if (line.empty()) {
            writeMachines("");
            continue;
        }
        const char directive = line[0];
        const std::string rest = line.substr(1);
        if (directive == ' ') {
            std::string out = fillPercents(line, tf);
            if (scalarBlock && contains(out, "DIV Sizeof")) replaceFirst(out, "_Buf", "");
            writeMachines(out);
            if (!scalarBlock) continue;
            for (const ScalarBody& generated : scalarBodies()) {
                if (!contains(out, generated.word)) continue;
                for (const char* bodyLine : generated.lines) writeMachines(bodyLine);
                for (int s = 0; s < generated.skipped; ++s) library_.readFollowingLine();
            }
            continue;
        }
        const bool allowed =
            contains(withHeader ? "$0123456789EL" : "$013459EL", std::string(1, directive));
        if (!allowed) library_.bodyLineNotAllowed(line);

        switch (directive) {
        case '$': {
            std::string out = rest;
            if (withHeader)
                replaceAll(out, "%Type_fichier%", tf);
            else
                replaceFirst(out, "%Type_fichier%", tf);
            writeMachines(out);
            break;
        }
        case '0':
            for (size_t i = 1; i <= bf.size(); ++i) {
                std::string out = rest;
                replaceFirst(out, "%Type_fichier%", isArray(bf[i - 1]) ? tf + "_Buf" : tf);
                replaceAll(out, "%I%", text(i));
                writeMachines(out);
            }
            break;
        case '1':
            if (!structures) {
                const std::string lead = "    Typestruct_" + tf;
                switch (bk.empty() ? ' ' : bk[0]) {
                case 'S': writeMachines(lead + " = Typestring ;"); break;
                case 'C': writeMachines(lead + " = CHAR ;"); break;
                case 'I': writeMachines(lead + " = INTEGER ;"); break;
                case 'B': writeMachines(lead + " = BOOLEAN ;"); break;
                case 'V':
                    writeMachines(lead + " = Typevect_" + bk + ";");
                    writeMachines(lead + "_Buf = Typetab_" + bk + ";");
                    break;
                default: break;
                }
                for (int s = 0; s < 11; ++s) library_.readFollowingLine();
                break;
            }
            writeMachines("    { Types des champs du bloc}");
            for (size_t i = 1; i <= bf.size(); ++i) {
                const std::string& field = bf[i - 1];
                std::string out = rest;
                replaceAll(out, "%Type_fichier%", tf);
                replaceAll(out, "%I%", text(i));
                replaceFirst(out, "%Type_champI%",
                             isArray(field) ? "Typevect_" + field : scalarName(field));
                writeMachines("  " + out);
                if (contains(out, "Typevect_")) {
                    replaceFirst(out, "Typevect_", "Typetab_");
                    replaceFirst(out, " =", "_Buf =");
                    writeMachines("  " + out);
                }
            }
            break;
        case '2':
            writeMachines("");
            writeMachines("    { Types des champs de l'en-tête}");
            for (size_t j = 1; j <= hf.size(); ++j) {
                std::string out = rest;
                replaceAll(out, "%Type_fichier%", tf);
                replaceAll(out, "%Types%", hk);
                replaceAll(out, "%I%", text(j));
                replaceAll(out, "%Type_enteteI%", scalarName(hf[j - 1]));
                writeMachines("  " + out);
            }
            break;
        case '3':
        case '4':
            if (directive == '3' || withHeader) {
                const size_t count = directive == '3' ? bf.size() : hf.size();
                for (size_t i = 1; i <= count; ++i) {
                    std::string out = rest;
                    replaceFirst(out, "%Type_fichier%", tf);
                    replaceAll(out, "%I%", text(i));
                    writeMachines(out);
                }
                break;
            }
            {
                std::string body;
                readGroup(body);
                structureGroup(rest, body, false, nullptr, nullptr);
            }
            break;
        case '5':
        case '6':
        case '7':
        case '8': {
            std::string body;
            readGroup(body);
            if (!withHeader) {
                structureGroup(rest, body, true, nullptr, "  { Manipulation de la structure }");
            } else if (directive == '5' || directive == '6') {
                for (size_t j = 1; j <= hf.size(); ++j) {
                    std::string h = rest, b = body;
                    replaceAll(h, "%I%", text(j));
                    replaceAll(h, "%Type_fichier%", tf);
                    replaceAll(b, "%I%", text(j));
                    replaceAll(b, "%Type_fichier%", tf);
                    writeRoutine(h, b);
                }
            } else if (directive == '7') {
                structureGroup(rest, body, false, "  { Manipulation de la structure (Buffer) }",
                               nullptr);
            } else {
                structureGroup(rest, body, true, nullptr, nullptr);
            }
            break;
        }
        case '9':
            if (!ts.empty()) {
                std::string out = rest;
                replaceFirst(out, "LIGNE_TYPEDEF", ts);
                writeMachines(out);
                writeMachines("    " + tl);
                writeMachines("");
            }
            break;
        case 'E':
        case 'L':
            if (startsWith(bk, "V")) {
                writeMachines(directive == 'E' ? "      Buffer := Buf^;" : "      Buf^ := Buffer;");
                break;
            }
            for (size_t i = 1; i <= bf.size(); ++i) {
                const std::string& field = bf[i - 1];
                const std::string c = "Champ" + text(i);
                if (isArray(field)) {
                    const std::string n = copyFrom(field, 2, static_cast<long>(field.size()) - 2);
                    writeMachines("      FOR I:=1 TO " + n + " DO ");
                    writeMachines(directive == 'E'
                                      ? "        Buffer." + c + "[I]:= Buf^." + c + "^[I];"
                                      : "        Buf^." + c + "^[I]:= Buffer." + c + "[I];");
                } else {
                    writeMachines(directive == 'E' ? "      Buffer." + c + ":= Buf^." + c + ";"
                                                   : "      Buf^." + c + ":= Buffer." + c + ";");
                }
            }
            break;
        default:
            library_.bodyLineNotAllowed(line);
        }
    }

    if (!excluded) parts_[Part::Var].line(name + " : " + " Thandle;");
}

} // namespace translator
