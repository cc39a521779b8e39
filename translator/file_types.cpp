// Pascal types and routines of files, filled from the file sections of the
// implementation library: the open-files section once per run, then one
// generation per file type from the section of files with a header ("*** Y ")
// or without one ("*** Q ").
#include "translator.h"

#include <vector>

#include "descriptors.h"
#include "errors.h"
#include "text.h"

namespace lw {

namespace {

// A bracketed list "(a,b,...)" cut at its commas, without its brackets.
std::vector<std::string> CutFields(const std::string& text) {
    const std::string inner = descriptor::Unbracketed(text);
    if (inner.empty()) return {};
    return Translator::CutTypeText(inner, ',');
}

// Every text from a "%" to the next "%", both included, becomes key.
std::string FillPercents(const std::string& line, const std::string& key) {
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

std::string Text(size_t i) { return std::to_string(i); }

// The generated bodies that replace the library's bodies of the reading and
// writing routines for a file of scalars.
struct ScalarBody {
    const char* word;
    std::vector<const char*> lines;
    int skipped;
};

const std::vector<ScalarBody>& ScalarBodies() {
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

void Translator::EmitFileType(const std::string& name, const std::string& block,
                              const std::string& header) {
    NeedSysutils = true;
    if (!OpenFilesEmitted) {
        OpenFilesEmitted = true;
        FindSectionContaining("*** Traitement des fichiers ouverts");
        WriteMachines("  { Traitement des fichiers ouverts }");
        std::string line;
        while (!StartsWith(line = ReadLibraryLine(), "*")) WriteMachines(line);
    }

    const std::string tf = VariableKey(name);
    const bool excluded = InList(ExcludedNames, name);
    if (InList(EmittedTypes, "Y" + tf)) {
        if (!excluded) VarFile.Line(name + " : " + "Thandle;");
        return;
    }
    AddToList(EmittedTypes, "Y" + tf);

    // Block fields and keys.
    const bool structures = StartsWith(block, "(");
    std::vector<std::string> bf =
        structures ? CutFields(block) : std::vector<std::string>{block};
    std::string bk = structures ? "T" : "";
    for (std::string& field : bf) {
        if (StartsWith(field, "V") || StartsWith(field, "T")) {
            field[0] = 'V';
            ReplaceFirst(field, "+", "");
            ReplaceFirst(field, "(", "");
            ReplaceFirst(field, ")", "");
        }
        bk += field;
    }
    std::string ts, tl;
    if (structures && !InList(EmittedTypes, bk)) {
        ts = "Typestr_" + bk + " = Typestruct_" + tf + ";";
        tl = "Type_" + bk + " = Typestruct_" + tf + "_;    { Utilisation probable } ";
    }
    std::vector<std::string> hf;
    std::string hk;
    if (!header.empty()) {
        hf = CutFields(header);
        for (const std::string& field : hf) hk += field;
    }
    auto isArray = [](const std::string& field) { return StartsWith(field, "V"); };
    auto scalarName = [this](const std::string& field) {
        return field.empty() ? std::string() : ScalarPascalName(field[0]);
    };

    for (const std::string& field : bf) {
        if (!isArray(field) || InList(EmittedTypes, field)) continue;
        AddToList(EmittedTypes, field);
        EmitArrayType(field, Copy(field, 1, static_cast<long>(field.size()) - 1),
                      ScalarPascalName(field.back()));
    }

    const bool withHeader = !header.empty();
    FindSectionContaining(withHeader ? "*** Y " : "*** Q ");
    const bool scalarBlock = !bk.empty() && Contains("SCBI", std::string(1, bk[0]));

    // A routine group: the directive line holds the header template, then a
    // skipped line, the body template and two skipped lines.
    auto readGroup = [this](std::string& body) {
        ReadFollowingLine();
        body = ReadFollowingLine();
        ReadFollowingLine();
        ReadFollowingLine();
    };
    auto writeRoutine = [this](const std::string& head, const std::string& body) {
        WriteMachines(head);
        WriteMachines("    BEGIN");
        WriteMachines(body);
        WriteMachines("    END;");
        WriteMachines("");
    };
    auto structureGroup = [&](const std::string& head, const std::string& body, bool records,
                              const char* commentBefore, const char* commentAfterRecord) {
        if (!structures || InList(EmittedTypes, bk)) return;
        if (records) {
            AddToList(EmittedTypes, bk);
            if (commentAfterRecord) WriteMachines(commentAfterRecord);
        }
        if (commentBefore) WriteMachines(commentBefore);
        for (size_t i = 1; i <= bf.size(); ++i) {
            std::string h = head, b = body;
            ReplaceAll(h, "%I%", Text(i));
            ReplaceAll(h, "%Type_fichier%", tf);
            ReplaceAll(h, "%Types%", bk);
            ReplaceAll(b, "%I%", Text(i));
            ReplaceAll(b, "%Types%", bk);
            writeRoutine(h, b);
        }
    };

    std::string line;
    while (!StartsWith(line = ReadLibraryLine(), "*")) {
        if (line.empty()) {
            WriteMachines("");
            continue;
        }
        const char directive = line[0];
        const std::string rest = line.substr(1);
        if (directive == ' ') {
            std::string out = FillPercents(line, tf);
            if (scalarBlock && Contains(out, "DIV Sizeof")) ReplaceFirst(out, "_Buf", "");
            WriteMachines(out);
            if (!scalarBlock) continue;
            for (const ScalarBody& generated : ScalarBodies()) {
                if (!Contains(out, generated.word)) continue;
                for (const char* bodyLine : generated.lines) WriteMachines(bodyLine);
                for (int s = 0; s < generated.skipped; ++s) ReadFollowingLine();
            }
            continue;
        }
        const bool allowed =
            Contains(withHeader ? "$0123456789EL" : "$013459EL", std::string(1, directive));
        if (!allowed) BodyLineNotAllowed(line);

        switch (directive) {
        case '$': {
            std::string out = rest;
            if (withHeader)
                ReplaceAll(out, "%Type_fichier%", tf);
            else
                ReplaceFirst(out, "%Type_fichier%", tf);
            WriteMachines(out);
            break;
        }
        case '0':
            for (size_t i = 1; i <= bf.size(); ++i) {
                std::string out = rest;
                ReplaceFirst(out, "%Type_fichier%", isArray(bf[i - 1]) ? tf + "_Buf" : tf);
                ReplaceAll(out, "%I%", Text(i));
                WriteMachines(out);
            }
            break;
        case '1':
            if (!structures) {
                const std::string lead = "    Typestruct_" + tf;
                switch (bk.empty() ? ' ' : bk[0]) {
                case 'S': WriteMachines(lead + " = Typestring ;"); break;
                case 'C': WriteMachines(lead + " = CHAR ;"); break;
                case 'I': WriteMachines(lead + " = INTEGER ;"); break;
                case 'B': WriteMachines(lead + " = BOOLEAN ;"); break;
                case 'V':
                    WriteMachines(lead + " = Typevect_" + bk + ";");
                    WriteMachines(lead + "_Buf = Typetab_" + bk + ";");
                    break;
                default: break;
                }
                for (int s = 0; s < 11; ++s) ReadFollowingLine();
                break;
            }
            WriteMachines("    { Types des champs du bloc}");
            for (size_t i = 1; i <= bf.size(); ++i) {
                const std::string& field = bf[i - 1];
                std::string out = rest;
                ReplaceAll(out, "%Type_fichier%", tf);
                ReplaceAll(out, "%I%", Text(i));
                ReplaceFirst(out, "%Type_champI%",
                             isArray(field) ? "Typevect_" + field : scalarName(field));
                WriteMachines("  " + out);
                if (Contains(out, "Typevect_")) {
                    ReplaceFirst(out, "Typevect_", "Typetab_");
                    ReplaceFirst(out, " =", "_Buf =");
                    WriteMachines("  " + out);
                }
            }
            break;
        case '2':
            WriteMachines("");
            WriteMachines("    { Types des champs de l'en-tête}");
            for (size_t j = 1; j <= hf.size(); ++j) {
                std::string out = rest;
                ReplaceAll(out, "%Type_fichier%", tf);
                ReplaceAll(out, "%Types%", hk);
                ReplaceAll(out, "%I%", Text(j));
                ReplaceAll(out, "%Type_enteteI%", scalarName(hf[j - 1]));
                WriteMachines("  " + out);
            }
            break;
        case '3':
        case '4':
            if (directive == '3' || withHeader) {
                const size_t count = directive == '3' ? bf.size() : hf.size();
                for (size_t i = 1; i <= count; ++i) {
                    std::string out = rest;
                    ReplaceFirst(out, "%Type_fichier%", tf);
                    ReplaceAll(out, "%I%", Text(i));
                    WriteMachines(out);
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
                    ReplaceAll(h, "%I%", Text(j));
                    ReplaceAll(h, "%Type_fichier%", tf);
                    ReplaceAll(b, "%I%", Text(j));
                    ReplaceAll(b, "%Type_fichier%", tf);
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
                ReplaceFirst(out, "LIGNE_TYPEDEF", ts);
                WriteMachines(out);
                WriteMachines("    " + tl);
                WriteMachines("");
            }
            break;
        case 'E':
        case 'L':
            if (StartsWith(bk, "V")) {
                WriteMachines(directive == 'E' ? "      Buffer := Buf^;" : "      Buf^ := Buffer;");
                break;
            }
            for (size_t i = 1; i <= bf.size(); ++i) {
                const std::string& field = bf[i - 1];
                const std::string c = "Champ" + Text(i);
                if (isArray(field)) {
                    const std::string n = Copy(field, 2, static_cast<long>(field.size()) - 2);
                    WriteMachines("      FOR I:=1 TO " + n + " DO ");
                    WriteMachines(directive == 'E'
                                      ? "        Buffer." + c + "[I]:= Buf^." + c + "^[I];"
                                      : "        Buf^." + c + "^[I]:= Buffer." + c + "[I];");
                } else {
                    WriteMachines(directive == 'E' ? "      Buffer." + c + ":= Buf^." + c + ";"
                                                   : "      Buf^." + c + ":= Buffer." + c + ";");
                }
            }
            break;
        default:
            BodyLineNotAllowed(line);
        }
    }

    if (!excluded) VarFile.Line(name + " : " + " Thandle;");
}

} // namespace lw
