// W names that mean something in Pascal: which ones are renamed, that the
// renamed form is out of reach of W names, and that a program using every
// renamed word as a variable, a module and a parameter compiles and computes
// the values W gives.
#include <numeric>
#include <set>

#include "keywords.h"
#include "pascal_names.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(RenamedNames, WhichNamesAreRenamed) {
    struct Case {
        const char* name;
        bool renamed;
    };
    const Case cases[] = {
        // Reserved words, directives and predefined names, in any case.
        {"Type", true}, {"BEGIN", true}, {"do", true}, {"Result", true}, {"Length", true},
        {"Public", true}, {"True", true}, {"Writeln", true}, {"Integer", true}, {"Mod_w", true},
        {"Mon_programme", true}, {"Typestring", true}, {"Ouvrir_w", true}, {"Sysutils", true},
        // The Translator's own variables and the creation temporaries.
        {"_izw", true}, {"_", true}, {"_px12", true}, {"T_notes", true}, {"S_s", true},
        {"T1v5i_s", true}, {"T12v10c_tab", true},
        // Names of generated types and routines: a stem, a number, "_", a key.
        {"Pointeur_li", true}, {"Typevect_v10_20i", true}, {"Allouer_li", true},
        {"Maillon_lli", true}, {"Type1_tis", true}, {"Struct2_tis", true}, {"Aff_val_ms", true},
        {"Typestruct_isei_buf", true}, {"Noeud_m3i", true},
        // Everything else keeps its spelling.
        {"Somme", false}, {"Somme2", false}, {"Types", false}, {"Typeur", false},
        {"Type_vehicule", false}, {"Noeud_courant", false}, {"Lire_nombre", false},
        {"Pointeur", false}, {"Pointeur_", false}, {"Tv5", false}, {"T1v5x_s", false}, {"T", false},
        {"Ts_a", false}, {"Resultat", false}, {"Lengths", false}, {"A", false}, {"X1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translator::needsPascalRenaming(c.name), c.renamed) << c.name;
        const std::string pascal = translator::pascalIdentifier(c.name);
        EXPECT_EQ(pascal, c.renamed ? std::string(c.name) + std::string(translator::kRenamedSuffix) : c.name);
        EXPECT_EQ(translator::wSpelling(pascal), c.name);
    }
}

TEST(RenamedNames, TheTableHoldsOnlyWIdentifiersAndTheRenamedFormIsOutOfTheirReach) {
    std::set<std::string_view> seen;
    for (const std::string_view word : translator::renamedWords()) {
        EXPECT_TRUE(seen.insert(word).second) << "deux fois : " << word;
        EXPECT_EQ(translator::LookupKeyword(word), nullptr) << "mot-clé de W : " << word;
        EXPECT_LE(word.size(), 19u) << word;
        for (const char c : word)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') << word;
        // W identifiers have at most 19 characters.
        EXPECT_GE(translator::pascalIdentifier(std::string(word)).size(), 20u) << word;
    }
    // The one shorter form, that of "_", starts with "_": a W name spelled
    // like it is renamed itself.
    EXPECT_TRUE(translator::needsPascalRenaming(translator::pascalIdentifier("_")));
    // The suffix is a word that no type key or generated name holds.
    EXPECT_FALSE(translator::needsPascalRenaming(std::string(translator::kRenamedSuffix).substr(1)));
}

// The library names a generated type or routine by a placeholder (%Maillon%),
// a stem before a placeholder (ALLOUER_%Types%, STRUCT%I%_...). Each such name
// written as a W name must be renamed: a stem added to the library must be
// added to the table too.
TEST(RenamedNames, EveryNameTheLibraryGeneratesIsCovered) {
    const std::vector<std::string> library = translator::readLines(translator::test::sourceLibrary());
    ASSERT_FALSE(library.empty());
    // Placeholders filled with a whole name or a number, not with a key.
    const std::set<std::string> wholeNames = {
        "I", "N", "Types", "Codevecteur", "Type_fichier", "Typevect_sta", "Typevect_dyn",
        "Typestruct", "Type_champI", "Type_enteteI", "Type_element"};
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> generated;
    for (const std::string& line : library) {
        if (translator::startsWith(translator::trim(line), "{$")) continue; // conditional symbols are no names
        // Between two "%": a placeholder; the text before its opening "%"
        // may be the stem of the name it completes.
        size_t open = line.find('%');
        while (open != std::string::npos) {
            const size_t close = line.find('%', open + 1);
            if (close == std::string::npos) break;
            const std::string name = line.substr(open + 1, close - open - 1);
            size_t start = open;
            while (start > 0 && isWordChar(line[start - 1])) --start;
            std::string stem = line.substr(start, open - start);
            if (translator::endsWith(stem, "_")) stem.pop_back();
            if (!name.empty() && !wholeNames.contains(name)) generated.insert(name + "_LI");
            if (!stem.empty() && name == "I" && close + 1 < line.size() && line[close + 1] == '_')
                generated.insert(stem + "1_TIS"); // STRUCT%I%_%Types%
            else if (!stem.empty() && name != "I")
                generated.insert(stem + "_V10I"); // ALLOUER_%Types%, INIT_TAB%%
            open = line.find('%', close + 1);
        }
    }
    EXPECT_GT(generated.size(), 60u);
    for (const std::string& name : generated) {
        std::string w = name;
        for (size_t i = 1; i < w.size(); ++i) w[i] = static_cast<char>(std::tolower(w[i]));
        EXPECT_TRUE(w.size() > 19 || translator::needsPascalRenaming(w)) << name;
    }
}

// Every word of the table as a global, a local, a module and a parameter; each
// unit writes the sum of its variables, so a name that reads another variable
// (a function's result, a predefined constant) gives a wrong sum.
TEST(RenamedNames, AProgramNamingEveryWordCompilesAndComputes) {
    ASSERT_TRUE(translator::test::haveFpc());
    std::vector<std::string> words;
    for (const std::string_view w : translator::renamedWords()) {
        std::string name(w);
        for (size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(std::tolower(name[i]));
        words.push_back(name);
    }
    const size_t globalCount = 30;
    ASSERT_GT(words.size(), globalCount + 6);
    const std::vector<std::string> globals(words.begin(), words.begin() + globalCount);
    std::vector<std::vector<std::string>> modules; // name, parameter, locals...
    for (size_t at = globalCount; at < words.size(); at += 34)
        modules.emplace_back(words.begin() + static_cast<long>(at),
                             words.begin() + static_cast<long>(std::min(at + 34, words.size())));
    ASSERT_GE(modules.back().size(), 3u);

    // SOIENT a, b... DES ENTIERS, 20 names a list at most.
    auto declare = [](const std::vector<std::string>& names) {
        std::string text;
        for (size_t i = 0; i < names.size(); i += 20) {
            text += "  ";
            for (size_t k = i; k < std::min(i + 20, names.size()); ++k)
                text += (k > i ? ",\n    " : "") + names[k];
            text += " DES ENTIERS;\n";
        }
        return text;
    };
    // Each variable receives its number; the unit writes their sum.
    auto assignAndSum = [](const std::vector<std::string>& names, long first, std::string& sum) {
        std::string text;
        for (size_t k = 0; k < names.size(); ++k) {
            text += "  " + names[k] + " := " + std::to_string(first + static_cast<long>(k)) + ";\n";
            sum += (k > 0 ? "\n    + " : "") + names[k]; // source lines stop at 255 characters
        }
        return text;
    };

    std::string source = "SOIENT\n" + declare(globals);
    for (const auto& m : modules) source += "  " + m[0] + " UNE FONCTION(ENTIER);\n";
    std::string globalSum;
    source += "DEBUT\n" + assignAndSum(globals, 1, globalSum) + "  ECRIRE(" + globalSum + ")";
    for (const auto& m : modules) source += ";\n  ECRIRE(" + m[0] + "(" + globals[0] + "))";
    source += "\nFIN\n";
    std::string expected = std::to_string(globalCount * (globalCount + 1) / 2) + "\n";
    for (const auto& m : modules) {
        const std::vector<std::string> locals(m.begin() + 2, m.end());
        std::string localSum;
        source += "FONCTION " + m[0] + "(" + m[1] + ") : ENTIER;\nSOIENT " + m[1] +
                  " UN ENTIER;\n" + declare(locals) + "DEBUT\n" + assignAndSum(locals, 1000, localSum) +
                  "  " + m[0] + " := " + m[1] + " + " + globals[1] + " + " + localSum + "\nFIN\n";
        long value = 1 + 2; // the parameter (first global) and the second global
        for (size_t k = 0; k < locals.size(); ++k) value += 1000 + static_cast<long>(k);
        expected += std::to_string(value) + "\n";
    }

    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate(source);
    ASSERT_EQ(outcome.kind, translator::RunOutcome::Kind::Success) << outcome.dialogText << "\n" << source;
    const translator::test::FpcProgram program(ws);
    ASSERT_EQ(program.compile(), 0) << program.log() << "\n" << program.source();
    ASSERT_EQ(program.run("< /dev/null > out.txt"), 0);
    EXPECT_EQ(program.output(), expected) << source;
}

TEST(RenamedNames, MessagesGiveTheWSpelling) {
    translator::test::Workspace ws;
    const translator::RunOutcome outcome = ws.translate("DEBUT\nFIN\nACTION A(Type)\nDEBUT\nFIN\n");
    EXPECT_EQ(outcome.message, "Paramètre non déclaré dans le module : Type");
}

} // namespace
