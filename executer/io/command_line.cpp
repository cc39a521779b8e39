/*
 * Turns the program's arguments into either a filled CommandLine or a French error text, never
 * both. Flags are taken out wherever they stand, the first other non-blank argument becomes the
 * working file, and the rest is cut into upper-case words. The mode is then decided from these
 * words alone, and each refusal goes through one helper that appends the usage text.
 */
#include "command_line.h"

#include <sstream>

namespace executer {

const char* const kUsage =
    "Usage : executer [--console] FICHIER F F 2 (exécution), FICHIER V V (simulation de toutes "
    "les boucles) ou FICHIER V F n (simulation, n tours de boucle au plus)";

namespace {

// Only a to z change, so the bytes of an accented UTF-8 letter pass through untouched.
std::string upperCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

ParsedCommandLine malformed(const std::string& why) {
    ParsedCommandLine p;
    p.error = "Ligne de commande incorrecte : " + why + ". " + kUsage;
    return p;
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::vector<std::string> words;
    bool haveFile = false;
    for (const std::string& argument : arguments) {
        if (argument == "--console") {
            line.console = true;
            continue;
        }
        if (argument == "--fenetre") {
            line.window = true;
            continue;
        }
        if (!haveFile) {
            // The working file's path is one argument: blanks in it are its own.
            if (argument.find_first_not_of(' ') == std::string::npos) continue;
            line.workFile = argument;
            haveFile = true;
            continue;
        }
        // "V F 5" in one argument gives the same three words as V, F and 5 apart; a blank argument
        // gives none.
        std::istringstream in(argument);
        for (std::string word; in >> word;) words.push_back(upperCase(word));
    }
    if (!haveFile) return malformed("le fichier de l'algorithme manque");
    if (words.empty()) return malformed("le mode (F ou V) manque");
    if (words[0] == "F") {
        if (words.size() > 3) return malformed("trop de mots après le mode F");
        ParsedCommandLine p;
        p.line = line;
        return p;
    }
    if (words[0] != "V") return malformed("mode inconnu « " + words[0] + " » (F ou V attendu)");
    line.simulate = true;
    // V alone counts as V V: loopLimit keeps its 0, which means all rounds.
    if (words.size() == 1 || words[1] == "V") {
        if (words.size() > 2) return malformed("rien n'est attendu après V V");
    } else if (words[1] == "F") {
        if (words.size() != 3) return malformed("le nombre de tours manque après V F");
        const std::string& n = words[2];
        // The digit and length tests come before std::stoi, which would throw on a word such as
        // "x". "07" gives 7, while "0" fails the last test.
        if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(n) < 1)
            return malformed("nombre de tours incorrect « " + n + " » (de 1 à 99)");
        line.loopLimit = std::stoi(n);
    } else {
        return malformed("« " + words[1] + " » après V (V ou F attendu)");
    }
    ParsedCommandLine p;
    p.line = line;
    return p;
}

} // namespace executer
