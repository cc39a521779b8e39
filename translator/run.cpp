// A translation run: start-up, the program pass over the main program and
// its modules, the part files, and the assembly of Prog_Pascal.txt.
#include "translator.h"

#include <stdexcept>

#include "errors.h"
#include "exchange_files.h"
#include "install_paths.h"
#include "status_file.h"
#include "text.h"

namespace lw {

namespace fs = std::filesystem;

namespace {
// The files a run writes in the exchange folder and erases once the program
// is assembled.
constexpr const char* kPartFiles[] = {
    orvane::exchange::kDeclarationsPart, orvane::exchange::kMainBodyPart,  orvane::exchange::kPrototypesPart,
    orvane::exchange::kStandardPart,     orvane::exchange::kOperationsPart, orvane::exchange::kMachinesPart,
    orvane::exchange::kVariablesPart,    orvane::exchange::kCommentsPart};
const std::string kPartialProgram =
    std::string(orvane::exchange::kPascalProgram) + orvane::exchange::kPartialSuffix;
} // namespace

RunSettings RunSettings::FromArgument(const std::string& argument) {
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

fs::path Translator::Exchange(const std::string& fileName) const { return ExchangeFolder / fileName; }

RunOutcome Translator::Run() {
    RunOutcome outcome;
    auto writeStatus = [&](orvane::Outcome code, long number, const std::string& message) {
        if (!orvane::writeStatusFile(Exchange(orvane::exchange::kStatusFile), {code, number, message})) {
            // No report at all rather than an earlier run's.
            EraseFile(Exchange(orvane::exchange::kStatusFile));
            outcome.kind = RunOutcome::Kind::IoError;
            outcome.dialogText =
                "Impossible d'écrire le fichier : " + Exchange(orvane::exchange::kStatusFile).string();
        }
    };
    // A run that cannot read or write its files must not leave an earlier
    // success report behind, nor its half-written files: they go first, so
    // that a full disk has room for the report.
    auto ioFailure = [&](const std::string& text) {
        DiscardPartFiles();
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
            memo.Open(Exchange(orvane::exchange::kTranslatorMemo));
            memo.Close();
        } catch (const IoFailure&) {
        }
        writeStatus(orvane::Outcome::AlgorithmError, line, message);
    };
    try {
        StartRun();
        TranslateProgram();
        ResFile.Close();
        outcome.message = orvane::kNoErrorMessage;
        writeStatus(orvane::Outcome::Success, 0, outcome.message);
    } catch (const LexicalFailure& e) {
        outcome.kind = RunOutcome::Kind::LexicalError;
        outcome.message = LexicalMessage(e.number);
        outcome.line = LineNumber - 1;
        outcome.dialogText = "Erreur syntaxique";
        writeStatus(orvane::Outcome::AlgorithmError, outcome.line, outcome.message);
    } catch (const SyntaxFailure& e) {
        syntaxOutcome(SyntaxMessage(e.number), e.line);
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

void Translator::DiscardPartFiles() {
    for (OutFile* file : {&ResFile, &PascalFile, &PrincipalFile, &PrototypesFile, &StandardFile,
                          &OperFile, &MachinesFile, &VarFile, &CommentFile, &ProgPascalFile})
        file->Discard();
    for (const char* name : kPartFiles) EraseFile(Exchange(name));
    EraseFile(Exchange(orvane::exchange::kStatementsPart));
    EraseFile(Exchange(kPartialProgram));
}

void Translator::StartRun() {
    SourceLine.clear();
    SourceLineLength = 0;
    Column = 0;
    CurChar = ' ';
    LineNumber = 1;
    SourceIndex = 0;
    if (!fs::is_regular_file(Settings.sourcePath))
        throw IoFailure{"Algorithme introuvable : " + Settings.sourcePath.string()};
    SourceLines = ReadLines(Settings.sourcePath);
    ResFile.Open(Exchange(orvane::exchange::kStatementsPart));
    TokenText.clear();
    IndentLevel = 2;
    OutLine = "  ";
    IndentStep = 2;
    SavedIndent = IndentLevel;
    Scan();
}

void Translator::ResetModuleState() {
    UsedRoutines.clear();
    InitRequests.clear();
    ResultName.clear();
    ResultVariable.clear();
    ControlVarNeeded = false;
    BoolBufferDeclared = false;
}

// program -> [ declarations ] DEBUT statements FIN [ ";" ] { module } end
// up to the main program's FIN.
void Translator::TranslateMainProgram() {
    if (TokenCode == Tok::Soit) TranslateDeclarations();
    if (IndentLevel > IndentStep) IndentLevel -= IndentStep;
    FlushLine();
    Accept(Tok::Debut, Err::DeclarationError);
    IndentLevel += IndentStep;
    FlushLine();
    StatementList();
    IndentLevel -= IndentStep;
    FlushLine();
    Accept(Tok::Fin, Err::FinExpected);
    WriteRes(OutLine);
    ResFile.Close();
}

void Translator::StartNextResFile() {
    ResFile.Open(Exchange(orvane::exchange::kStatementsPart));
    CommentFile.Close();
    if (fs::exists(Exchange(orvane::exchange::kCommentsPart)))
        for (const std::string& line : ReadLines(Exchange(orvane::exchange::kCommentsPart)))
            if (!line.empty()) WriteRes(line);
    OutLine.clear();
}

// program -> [ declarations ] DEBUT statements FIN [ ";" ] { module } end
void Translator::TranslateProgram() {
    OpenPartFiles();
    SymbolCount = 0;
    FirstLocal = 1;
    ResetModuleState();
    TranslateMainProgram();
    TempCounter = 0;
    LoopVarCount = 0;
    AssembleDeclarations();
    StartNextResFile();
    FirstLocal = SymbolCount + 1;
    if (TokenCode == Tok::Semicolon) {
        // The ";" after the main program's FIN has no place in the Pascal
        // program: it is never echoed, even when a comment follows it.
        TokenText.clear();
        Accept(Tok::Semicolon, Err::None);
    }
    while (TokenCode == Tok::Action || TokenCode == Tok::Fonction) {
        IndentLevel = 2;
        SymbolCount = FirstLocal - 1;
        ResetModuleState();
        OutLine.clear();
        TranslateModule();
        ResFile.Close();
        TempCounter = 0;
        LoopVarCount = 0;
        AssembleDeclarations();
        StartNextResFile();
    }
    if (TokenCode != Tok::End) SyntaxError(Err::ModuleExpected);
    AppendPrincipal();
    ClosePartFiles();
}

void Translator::OpenPartFiles() {
    LibraryPath = orvane::resolveUnderRoot(RootFolder, "lw_pascal/implementations_pascal.txt");
    if (!fs::is_regular_file(LibraryPath))
        throw IoFailure{"Bibliothèque d'implémentation introuvable : " + LibraryPath.string()};
    LibraryLines = ReadLines(LibraryPath);
    LibraryPos = 0;
    ParameterTypes.clear();
    NilArguments.clear();
    PascalFile.Open(Exchange(orvane::exchange::kDeclarationsPart));
    PrincipalFile.Open(Exchange(orvane::exchange::kMainBodyPart));
    PrototypesFile.Open(Exchange(orvane::exchange::kPrototypesPart));
    StandardFile.Open(Exchange(orvane::exchange::kStandardPart));
    OperFile.Open(Exchange(orvane::exchange::kOperationsPart));
    MachinesFile.Open(Exchange(orvane::exchange::kMachinesPart));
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

void Translator::AppendPrincipal() {
    PrincipalFile.Close();
    for (const std::string& line : ReadLines(Exchange(orvane::exchange::kMainBodyPart))) PascalFile.Line(line);
}

void Translator::ClosePartFiles() {
    PascalFile.Close();
    PrincipalFile.Close();
    PrototypesFile.Close();
    StandardFile.Close();
    OperFile.Close();
    MachinesFile.Close();
    AssembleProgram();
    for (const char* name : kPartFiles) EraseFile(Exchange(name));
}

namespace {

// One line of the banner's frame: the text padded to 43 characters.
std::string BannerLine(const std::string& text) {
    std::string padded = text;
    padded.resize(43, ' ');
    return "  /**" + Blanks(13) + padded + "**/";
}

} // namespace

void Translator::AssembleProgram() {
    const TextLines pascalFile(Exchange(orvane::exchange::kDeclarationsPart)),
        machinesFile(Exchange(orvane::exchange::kMachinesPart)),
        standardFile(Exchange(orvane::exchange::kStandardPart)),
        operFile(Exchange(orvane::exchange::kOperationsPart)),
        prototypesFile(Exchange(orvane::exchange::kPrototypesPart));
    const std::vector<std::string_view>& pascal = pascalFile.Lines();
    const std::vector<std::string_view>& machines = machinesFile.Lines();
    const std::vector<std::string_view>& standard = standardFile.Lines();
    const std::vector<std::string_view>& oper = operFile.Lines();
    const std::vector<std::string_view>& prototypes = prototypesFile.Lines();

    // Written beside the final name and renamed at the end, so that an
    // earlier Prog_Pascal.txt is never left half written.
    const fs::path finalPath = Exchange(orvane::exchange::kPascalProgram);
    const fs::path partialPath = Exchange(kPartialProgram);
    ProgPascalFile.Open(partialPath);
    OutFile& out = ProgPascalFile;
    out.Line("  {**--------------------------------------------------------**/");
    out.Line("  /**       C o n v e r s i o n  W vers PASCAL (Standard)    **/");
    out.Line(BannerLine("Equipe Orvane II+ pour Linux"));
    out.Line(BannerLine("Enseignement de l'algorithmique en W"));
    out.Line(BannerLine("(c) 2026 - Tous droits reserves"));
    out.Line("  /**--------------------------------------------------------**}");
    out.Line("");

    size_t next = 0;
    if (HeaderComment) {
        while (next < pascal.size()) {
            const std::string_view line = pascal[next++];
            if (Contains(line, "$$$")) break;
            out.Line(line);
        }
    }
    out.Line("  PROGRAM Mon_programme;");
    if (NeedSysutils) out.Line("  Uses Sysutils;");
    if (NeedTypestring) out.Line("  TYPE Typestring = STRING[255];");
    for (const std::string_view line : machines) out.Line(line);

    auto section = [&out](const std::vector<std::string_view>& lines, const std::string& title) {
        if (lines.empty()) return;
        out.Line("");
        out.Line(title);
        out.Line("");
        for (const std::string_view line : lines) out.Line(line);
    };
    for (; next < pascal.size(); ++next) {
        const std::string_view line = pascal[next];
        if (line == "$$$") continue;
        if (Contains(line, "$Fin Var")) {
            section(standard, "  { Fonctions standards }");
            section(oper, "  { Macro opérations }");
            if (!prototypes.empty()) {
                out.Line("");
                out.Line("  { Prototypes des procédures et/ou fonctions }");
                out.Line("");
                for (const std::string_view prototype : prototypes)
                    out.Line("  " + std::string(prototype));
            }
            if (prototypes.size() != 1) out.Line("");
            continue;
        }
        if (Contains(line, "END.")) out.Line("     ;READLN;");
        if (Contains(line, "$Nil:")) {
            // A NIL argument's temporary takes its parameter's type.
            std::string filled(line);
            for (size_t index = 0; index < NilArguments.size(); ++index)
                ReplaceAll(filled, NilArgumentPlaceholder(index), NilArgumentType(index));
            out.Line(filled);
            continue;
        }
        out.Line(line);
    }
    out.Close();
    std::error_code ec;
    fs::rename(partialPath, finalPath, ec);
    if (ec) throw IoFailure{"Impossible d'écrire le fichier : " + finalPath.string()};
}

} // namespace lw
