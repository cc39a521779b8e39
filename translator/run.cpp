// A translation run: start-up, the program pass over the main program and
// its modules, the part files, and the assembly of Prog_Pascal.txt.
#include "translator.h"

#include <stdexcept>

#include "errors.h"
#include "exchange_files.h"
#include "install_paths.h"
#include "status_file.h"
#include "text.h"

namespace translator {

namespace fs = std::filesystem;


RunSettings RunSettings::fromArgument(const std::string& argument) {
    std::string text = argument;
    for (char& c : text)
        if (c == '\\') c = '/';
    if (text.empty() || text.back() == '/')
        throw std::invalid_argument("Chemin d'algorithme invalide : « " + argument + " »");
    const std::string full = fs::absolute(fs::path(text)).lexically_normal().generic_string();
    // A folder named without its final "/" is no algorithm either: its parent
    // would be taken for the exchange folder.
    std::error_code ec;
    if (fs::is_directory(full, ec))
        throw std::invalid_argument("Chemin d'algorithme invalide : « " + argument + " »");
    const size_t last = full.rfind('/');
    std::string exchange = full.substr(0, last + 1);
    // The root is the exchange folder without its last folder.
    std::string root = exchange;
    if (!root.empty()) root.pop_back();
    while (!root.empty() && root.back() != '/') root.pop_back();
    if (root.empty())
        throw std::invalid_argument("Chemin d'algorithme invalide : « " + argument +
                                    " » (il faut un dossier d'échange sous la racine)");
    RunSettings settings;
    settings.sourcePath = full;
    settings.exchangeFolder = exchange;
    settings.rootFolder = root;
    return settings;
}

Translator::Translator(RunSettings settings)
    : settings_(std::move(settings)), parts_(settings_.exchangeFolder), scanner_(parts_[Part::Res]) {}

RunOutcome Translator::run() {
    RunOutcome outcome;
    auto writeStatus = [&](orvane::Outcome code, long number, const std::string& message) {
        const fs::path statusFile = parts_.path(orvane::exchange::kStatusFile);
        if (!orvane::writeStatusFile(statusFile, {code, number, message})) {
            // No report at all rather than an earlier run's.
            eraseFile(statusFile);
            outcome.kind = RunOutcome::Kind::IoError;
            outcome.dialogText = "Impossible d'écrire le fichier : " + statusFile.string();
        }
    };
    // A run that cannot read or write its files must not leave an earlier
    // success report behind, nor its half-written files: they go first, so
    // that a full disk has room for the report.
    auto ioFailure = [&](const std::string& text) {
        parts_.discardAll();
        outcome.kind = RunOutcome::Kind::IoError;
        outcome.message = text;
        writeStatus(orvane::Outcome::ToolFailure, 0, text);
        outcome.dialogText = text; // the cause, even when the report failed too
    };
    auto syntaxOutcome = [&](const std::string& message, long line) {
        outcome.kind = RunOutcome::Kind::SyntaxError;
        outcome.message = message;
        outcome.line = line;
        outcome.dialogText =
            "Erreur syntaxique :" + message + "(Ligne " + std::to_string(line) + ")";
        // The memo copy: the main window's memo is empty at this point.
        try {
            OutFile memo;
            memo.open(parts_.path(orvane::exchange::kTranslatorMemo));
            memo.close();
        } catch (const IoFailure&) {
        }
        writeStatus(orvane::Outcome::AlgorithmError, line, message);
    };
    try {
        startRun();
        translateProgram();
        parts_[Part::Res].close();
        outcome.message = orvane::kNoErrorMessage;
        writeStatus(orvane::Outcome::Success, 0, outcome.message);
    } catch (const LexicalFailure& e) {
        outcome.kind = RunOutcome::Kind::LexicalError;
        outcome.message = lexicalMessage(e.number);
        outcome.line = scanner_.lineNumber() - 1;
        outcome.dialogText = "Erreur syntaxique";
        writeStatus(orvane::Outcome::AlgorithmError, outcome.line, outcome.message);
    } catch (const SyntaxFailure& e) {
        syntaxOutcome(syntaxMessage(e.number), e.line);
    } catch (const SemanticFailure& e) {
        syntaxOutcome(e.message, e.line);
    } catch (const TableOverflow& e) {
        outcome.kind = RunOutcome::Kind::TableOverflow;
        outcome.dialogText = e.text;
        outcome.message = e.text;
    } catch (const IoFailure& e) {
        ioFailure(e.text);
    } catch (const std::exception& e) {
        ioFailure(std::string("Erreur interne du traducteur : ") + e.what());
    }
    return outcome;
}

void Translator::startRun() {
    if (!fs::is_regular_file(settings_.sourcePath))
        throw IoFailure{"Algorithme introuvable : " + settings_.sourcePath.string()};
    std::vector<std::string> source = readLines(settings_.sourcePath);
    parts_[Part::Res].open(parts_.path(PartFiles::fileName(Part::Res)));
    scanner_.start(std::move(source));
}

void Translator::openPartFiles() {
    library_.load(settings_.rootFolder);
    parts_.openParts();
    program_ = ProgramState{};
    functions_.clear();
}

void Translator::beginUnit() {
    if (program_.isMainProgram) {
        symbols_.clear();
    } else {
        scanner_.setIndentLevel(2);
        symbols_.dropLocals();
    }
    unit_.usedRoutines.clear();
    unit_.initRequests.clear();
    unit_.resultName.clear();
    unit_.resultVariable.clear();
    unit_.controlVarNeeded = false;
    unit_.boolBufferDeclared = false;
    if (!program_.isMainProgram) scanner_.outLine().clear();
}

void Translator::endUnit() {
    const bool mainProgram = program_.isMainProgram;
    parts_[Part::Res].close();
    // The temporaries of the next unit are numbered from 1 again; the loop
    // variables of the unit's allocations count on from here.
    unit_.tempCounter = 0;
    unit_.loopVarCount = 0;
    assembleDeclarations();
    startNextResFile();
    if (mainProgram) symbols_.keepAsGlobals();
}

// program -> [ declarations ] DEBUT statements FIN [ ";" ] { module } end
// up to the main program's FIN.
void Translator::translateMainProgram() {
    if (scanner_.token() == Tok::Soit) translateDeclarations();
    if (scanner_.indentLevel() > kIndentStep) scanner_.indentLess();
    scanner_.flushLine();
    accept(Tok::Debut, Err::DeclarationError);
    scanner_.indentMore();
    scanner_.flushLine();
    statementList();
    scanner_.indentLess();
    scanner_.flushLine();
    accept(Tok::Fin, Err::FinExpected);
    scanner_.writeLine(scanner_.outLine());
    parts_[Part::Res].close();
}

void Translator::startNextResFile() {
    parts_[Part::Res].open(parts_.path(PartFiles::fileName(Part::Res)));
    parts_[Part::Comment].close();
    const fs::path comments = parts_.path(PartFiles::fileName(Part::Comment));
    if (fs::exists(comments))
        for (const std::string& line : readLines(comments))
            if (!line.empty()) scanner_.writeLine(line);
    scanner_.outLine().clear();
}

// program -> [ declarations ] DEBUT statements FIN [ ";" ] { module } end
void Translator::translateProgram() {
    openPartFiles();
    beginUnit();
    translateMainProgram();
    endUnit();
    if (scanner_.token() == Tok::Semicolon) {
        // The ";" after the main program's FIN has no place in the Pascal
        // program: it is never echoed, even when a comment follows it.
        scanner_.dropText();
        accept(Tok::Semicolon, Err::None);
    }
    while (scanner_.token() == Tok::Action || scanner_.token() == Tok::Fonction) {
        beginUnit();
        translateModule();
        endUnit();
    }
    if (scanner_.token() != Tok::End) syntaxError(Err::ModuleExpected);
    appendPrincipal();
    closePartFiles();
}

void Translator::appendPrincipal() {
    parts_[Part::Principal].close();
    for (const std::string& line : readLines(parts_.path(PartFiles::fileName(Part::Principal))))
        parts_[Part::Pascal].line(line);
}

void Translator::closePartFiles() {
    parts_.closeParts();
    assembleProgram();
    parts_.eraseParts();
}

namespace {

// One line of the banner's frame: the text padded to 43 characters.
std::string bannerLine(const std::string& text) {
    std::string padded = text;
    padded.resize(43, ' ');
    return "  /**" + blanks(13) + padded + "**/";
}

} // namespace

void Translator::assembleProgram() {
    const auto partPath = [this](Part part) { return parts_.path(PartFiles::fileName(part)); };
    const TextLines pascalFile(partPath(Part::Pascal)), machinesFile(partPath(Part::Machines)),
        standardFile(partPath(Part::Standard)), operFile(partPath(Part::Oper)),
        prototypesFile(partPath(Part::Prototypes));
    const std::vector<std::string_view>& pascal = pascalFile.lines();
    const std::vector<std::string_view>& machines = machinesFile.lines();
    const std::vector<std::string_view>& standard = standardFile.lines();
    const std::vector<std::string_view>& oper = operFile.lines();
    const std::vector<std::string_view>& prototypes = prototypesFile.lines();

    // Written beside the final name and renamed at the end, so that an
    // earlier Prog_Pascal.txt is never left half written.
    const fs::path finalPath = parts_.path(orvane::exchange::kPascalProgram);
    const fs::path partialPath = partPath(Part::Program);
    parts_[Part::Program].open(partialPath);
    OutFile& out = parts_[Part::Program];
    out.line("  {**--------------------------------------------------------**/");
    out.line("  /**       C o n v e r s i o n  W vers PASCAL (Standard)    **/");
    out.line(bannerLine("Equipe Orvane II+ pour Linux"));
    out.line(bannerLine("Enseignement de l'algorithmique en W"));
    out.line(bannerLine("(c) 2026 - Tous droits reserves"));
    out.line("  /**--------------------------------------------------------**}");
    out.line("");

    size_t next = 0;
    if (program_.headerComment) {
        while (next < pascal.size()) {
            const std::string_view line = pascal[next++];
            if (contains(line, "$$$")) break;
            out.line(line);
        }
    }
    out.line("  PROGRAM Mon_programme;");
    if (program_.needSysutils) out.line("  Uses Sysutils;");
    if (program_.needTypestring) out.line("  TYPE Typestring = STRING[255];");
    for (const std::string_view line : machines) out.line(line);

    auto section = [&out](const std::vector<std::string_view>& lines, const std::string& title) {
        if (lines.empty()) return;
        out.line("");
        out.line(title);
        out.line("");
        for (const std::string_view line : lines) out.line(line);
    };
    for (; next < pascal.size(); ++next) {
        const std::string_view line = pascal[next];
        if (line == "$$$") continue;
        if (contains(line, "$Fin Var")) {
            section(standard, "  { Fonctions standards }");
            section(oper, "  { Macro opérations }");
            if (!prototypes.empty()) {
                out.line("");
                out.line("  { Prototypes des procédures et/ou fonctions }");
                out.line("");
                for (const std::string_view prototype : prototypes)
                    out.line("  " + std::string(prototype));
            }
            if (prototypes.size() != 1) out.line("");
            continue;
        }
        if (contains(line, "END.")) out.line("     ;READLN;");
        if (contains(line, "$Nil:")) {
            // A NIL argument's temporary takes its parameter's type.
            std::string filled(line);
            for (size_t index = 0; index < program_.nilArguments.size(); ++index)
                replaceAll(filled, nilArgumentPlaceholder(index), nilArgumentType(index));
            out.line(filled);
            continue;
        }
        out.line(line);
    }
    out.close();
    std::error_code ec;
    fs::rename(partialPath, finalPath, ec);
    if (ec) throw IoFailure{"Impossible d'écrire le fichier : " + finalPath.string()};
}

} // namespace translator
