// A translation run: start-up, the program pass over the main program and
// its modules, the part files, and the assembly of Prog_Pascal.txt.
#include "translator.h"

#include <stdexcept>

#include "errors.h"
#include "install_paths.h"
#include "status_file.h"
#include "text.h"

namespace translator {

namespace fs = std::filesystem;

namespace {
// The files a run writes in the exchange folder and erases once the program
// is assembled.
constexpr const char* kPartFiles[] = {"Pascal.txt", "Principal.txt", "Prototypes.txt", "Standard.txt",
                                      "Oper.txt",   "Machines.txt",  "Var.txt",        "Comment.txt"};
} // namespace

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
    : Settings(std::move(settings)), ExchangeFolder(Settings.exchangeFolder),
      RootFolder(Settings.rootFolder) {}

fs::path Translator::exchange(const std::string& fileName) const { return ExchangeFolder / fileName; }

RunOutcome Translator::run() {
    RunOutcome outcome;
    auto writeStatus = [&](unsigned status, long number, const std::string& message) {
        if (!orvane::writeStatusFile(exchange("f_erreur.txt"), {status, number, message})) {
            // No report at all rather than an earlier run's.
            eraseFile(exchange("f_erreur.txt"));
            outcome.kind = RunOutcome::Kind::IoError;
            outcome.dialogText =
                "Impossible d'écrire le fichier : " + exchange("f_erreur.txt").string();
        }
    };
    // A run that cannot read or write its files must not leave an earlier
    // success report behind, nor its half-written files: they go first, so
    // that a full disk has room for the report (status 3: the translation
    // failed).
    auto ioFailure = [&](const std::string& text) {
        discardPartFiles();
        outcome.kind = RunOutcome::Kind::IoError;
        outcome.message = text;
        writeStatus(3, 0, text);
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
            memo.open(exchange("fcompil.orw"));
            memo.close();
        } catch (const IoFailure&) {
        }
        writeStatus(2, line, message);
    };
    try {
        startRun();
        translateProgram();
        ResFile.close();
        outcome.message = "Pas d'erreur";
        writeStatus(1, 0, outcome.message);
    } catch (const LexicalFailure& e) {
        outcome.kind = RunOutcome::Kind::LexicalError;
        outcome.message = lexicalMessage(e.number);
        outcome.line = LineNumber - 1;
        outcome.dialogText = "Erreur syntaxique";
        writeStatus(2, outcome.line, outcome.message);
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

void Translator::discardPartFiles() {
    for (OutFile* file : {&ResFile, &PascalFile, &PrincipalFile, &PrototypesFile, &StandardFile,
                          &OperFile, &MachinesFile, &VarFile, &CommentFile, &ProgPascalFile})
        file->discard();
    for (const char* name : kPartFiles) eraseFile(exchange(name));
    eraseFile(exchange("Res.txt"));
    eraseFile(exchange("Prog_Pascal.txt.part"));
}

void Translator::startRun() {
    SourceLine.clear();
    SourceLineLength = 0;
    Column = 0;
    CurChar = ' ';
    LineNumber = 1;
    SourceIndex = 0;
    if (!fs::is_regular_file(Settings.sourcePath))
        throw IoFailure{"Algorithme introuvable : " + Settings.sourcePath.string()};
    SourceLines = readLines(Settings.sourcePath);
    ResFile.open(exchange("Res.txt"));
    TokenText.clear();
    IndentLevel = 2;
    OutLine = "  ";
    IndentStep = 2;
    SavedIndent = IndentLevel;
    scan();
}

void Translator::resetModuleState() {
    UsedRoutines.clear();
    InitRequests.clear();
    ResultName.clear();
    ResultVariable.clear();
    ControlVarNeeded = false;
    BoolBufferDeclared = false;
}

// program -> [ declarations ] DEBUT statements FIN [ ";" ] { module } end
// up to the main program's FIN.
void Translator::translateMainProgram() {
    if (TokenCode == Tok::Soit) translateDeclarations();
    if (IndentLevel > IndentStep) IndentLevel -= IndentStep;
    flushLine();
    accept(Tok::Debut, Err::DeclarationError);
    IndentLevel += IndentStep;
    flushLine();
    statementList();
    IndentLevel -= IndentStep;
    flushLine();
    accept(Tok::Fin, Err::FinExpected);
    writeRes(OutLine);
    ResFile.close();
}

void Translator::startNextResFile() {
    ResFile.open(exchange("Res.txt"));
    CommentFile.close();
    if (fs::exists(exchange("Comment.txt")))
        for (const std::string& line : readLines(exchange("Comment.txt")))
            if (!line.empty()) writeRes(line);
    OutLine.clear();
}

// program -> [ declarations ] DEBUT statements FIN [ ";" ] { module } end
void Translator::translateProgram() {
    openPartFiles();
    SymbolCount = 0;
    FirstLocal = 1;
    resetModuleState();
    translateMainProgram();
    TempCounter = 0;
    LoopVarCount = 0;
    assembleDeclarations();
    startNextResFile();
    FirstLocal = SymbolCount + 1;
    if (TokenCode == Tok::Semicolon) {
        // The ";" after the main program's FIN has no place in the Pascal
        // program: it is never echoed, even when a comment follows it.
        TokenText.clear();
        accept(Tok::Semicolon, Err::None);
    }
    while (TokenCode == Tok::Action || TokenCode == Tok::Fonction) {
        IndentLevel = 2;
        SymbolCount = FirstLocal - 1;
        resetModuleState();
        OutLine.clear();
        translateModule();
        ResFile.close();
        TempCounter = 0;
        LoopVarCount = 0;
        assembleDeclarations();
        startNextResFile();
    }
    if (TokenCode != Tok::End) syntaxError(Err::ModuleExpected);
    appendPrincipal();
    closePartFiles();
}

void Translator::openPartFiles() {
    LibraryPath = orvane::resolveUnderRoot(RootFolder, "lw_pascal/implementations_pascal.txt");
    if (!fs::is_regular_file(LibraryPath))
        throw IoFailure{"Bibliothèque d'implémentation introuvable : " + LibraryPath.string()};
    LibraryLines = readLines(LibraryPath);
    LibraryPos = 0;
    ParameterTypes.clear();
    NilArguments.clear();
    PascalFile.open(exchange("Pascal.txt"));
    PrincipalFile.open(exchange("Principal.txt"));
    PrototypesFile.open(exchange("Prototypes.txt"));
    StandardFile.open(exchange("Standard.txt"));
    OperFile.open(exchange("Oper.txt"));
    MachinesFile.open(exchange("Machines.txt"));
    EmittedTypes.clear();
    EmittedRoutines.clear();
    EmittedInits.clear();
    CommentedTypes.clear();
    IsMainProgram = true;
    FunctionCount = 0;
    OpenFilesEmitted = false;
    NeedTypestring = false;
    NeedSysutils = false;
    HeaderComment = false;
}

void Translator::appendPrincipal() {
    PrincipalFile.close();
    for (const std::string& line : readLines(exchange("Principal.txt"))) PascalFile.line(line);
}

void Translator::closePartFiles() {
    PascalFile.close();
    PrincipalFile.close();
    PrototypesFile.close();
    StandardFile.close();
    OperFile.close();
    MachinesFile.close();
    assembleProgram();
    for (const char* name : kPartFiles) eraseFile(exchange(name));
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
    const TextLines pascalFile(exchange("Pascal.txt")), machinesFile(exchange("Machines.txt")),
        standardFile(exchange("Standard.txt")), operFile(exchange("Oper.txt")),
        prototypesFile(exchange("Prototypes.txt"));
    const std::vector<std::string_view>& pascal = pascalFile.lines();
    const std::vector<std::string_view>& machines = machinesFile.lines();
    const std::vector<std::string_view>& standard = standardFile.lines();
    const std::vector<std::string_view>& oper = operFile.lines();
    const std::vector<std::string_view>& prototypes = prototypesFile.lines();

    // Written beside the final name and renamed at the end, so that an
    // earlier Prog_Pascal.txt is never left half written.
    const fs::path finalPath = exchange("Prog_Pascal.txt");
    const fs::path partialPath = exchange("Prog_Pascal.txt.part");
    ProgPascalFile.open(partialPath);
    OutFile& out = ProgPascalFile;
    out.line("  {**--------------------------------------------------------**/");
    out.line("  /**       C o n v e r s i o n  W vers PASCAL (Standard)    **/");
    out.line(bannerLine("Equipe Orvane II+ pour Linux"));
    out.line(bannerLine("Enseignement de l'algorithmique en W"));
    out.line(bannerLine("(c) 2026 - Tous droits reserves"));
    out.line("  /**--------------------------------------------------------**}");
    out.line("");

    size_t next = 0;
    if (HeaderComment) {
        while (next < pascal.size()) {
            const std::string_view line = pascal[next++];
            if (contains(line, "$$$")) break;
            out.line(line);
        }
    }
    out.line("  PROGRAM Mon_programme;");
    if (NeedSysutils) out.line("  Uses Sysutils;");
    if (NeedTypestring) out.line("  TYPE Typestring = STRING[255];");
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
            for (size_t index = 0; index < NilArguments.size(); ++index)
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
