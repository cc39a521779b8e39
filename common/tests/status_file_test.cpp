// The status file as the Editor reads it: the exact bytes each outcome
// writes, what reading takes and what it refuses, and the exchange names the
// Editor and the installed tools share.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "atomic_file.h"
#include "exchange_files.h"
#include "install_paths.h"
#include "status_file.h"
#include "test_folder.h"

namespace {

using orvane::Outcome;
using orvane::StatusReport;
using orvane::test::readAll;
using orvane::test::TempFolder;

// Each row is checked in both directions: the bytes on disk must match exactly, then reading them
// must give back the same report.
TEST(StatusFile, EachOutcomeWritesItsCodeAndReadsBackTheSame) {
    struct Case {
        StatusReport report;
        std::string bytes;
    };
    // The last row has an empty message and a negative number: the line end after the numbers is
    // still written, giving "2 -1\n". The two rows with code 3 use different enumerators of the
    // same value, so only their number and message tell them apart.
    const Case cases[] = {
        {orvane::successReport(), "1 0\nPas d'erreur"},
        {{Outcome::AlgorithmError, 4, "** ';' attendu"}, "2 4\n** ';' attendu"},
        {{Outcome::RunTimeFault, 12, "Division par zéro : 7 / 0"}, "3 12\nDivision par zéro : 7 / 0"},
        {{Outcome::ToolFailure, 0, "Algorithme introuvable"}, "3 0\nAlgorithme introuvable"},
        {{Outcome::AlgorithmError, -1, ""}, "2 -1\n"},
    };
    TempFolder t;
    // All rows share one path, so from the second row on each write also replaces an earlier file.
    const std::filesystem::path file = t.dir / orvane::exchange::kStatusFile;
    for (const Case& c : cases) {
        ASSERT_TRUE(orvane::writeStatusFile(file, c.report));
        EXPECT_EQ(readAll(file), c.bytes);
        const std::optional<StatusReport> read = orvane::readStatusFile(file);
        // Stops the test here when reading fails, because the lines below dereference the
        // optional.
        ASSERT_TRUE(read) << c.bytes;
        EXPECT_EQ(read->outcome, c.report.outcome) << c.bytes;
        EXPECT_EQ(read->number, c.report.number) << c.bytes;
        EXPECT_EQ(read->message, c.report.message) << c.bytes;
    }
}

TEST(StatusFile, ReadingTakesWhatToolsOfOtherSystemsWriteAndRefusesTheRest) {
    struct Case {
        std::string bytes;
        // When this is false the three fields after it are fillers that are not compared.
        bool readable;
        unsigned code;
        long number;
        std::string message;
    };
    const Case cases[] = {
        {"1 0\r\nPas d'erreur\r\n", true, 1, 0, "Pas d'erreur"},
        {"3 5 reste\nfaute\nautre ligne", true, 3, 5, "faute"},
        {"7 2\ncode inconnu", true, 7, 2, "code inconnu"}, // kept: the Editor shows it as a run error
        {"2 9", true, 2, 9, ""},
        {"", false, 0, 0, ""},
        {"1\nPas d'erreur", false, 0, 0, ""},
        {"un zéro\nPas d'erreur", false, 0, 0, ""},
    };
    TempFolder t;
    const std::filesystem::path file = t.dir / orvane::exchange::kStatusFile;
    // Checked before the loop, while the folder is still empty.
    EXPECT_FALSE(orvane::readStatusFile(file)) << "absent";
    for (const Case& c : cases) {
        // The raw bytes go through writeFileAtomically, since writeStatusFile could not produce
        // malformed or foreign line ends in the first line.
        ASSERT_TRUE(orvane::writeFileAtomically(file, c.bytes));
        const std::optional<StatusReport> read = orvane::readStatusFile(file);
        ASSERT_EQ(read.has_value(), c.readable) << c.bytes;
        // A refused row has nothing more to compare; the assertion above has already confirmed
        // that the refusal was expected.
        if (!read) continue;
        EXPECT_EQ(static_cast<unsigned>(read->outcome), c.code) << c.bytes;
        EXPECT_EQ(read->number, c.number) << c.bytes;
        EXPECT_EQ(read->message, c.message) << c.bytes;
    }
}

TEST(StatusFile, OutcomesPrintTheirCodeAndMeaning) {
    const auto printed = [](Outcome outcome) {
        std::ostringstream out;
        out << outcome;
        return out.str();
    };
    EXPECT_EQ(printed(Outcome::Success), "1 (succès)");
    EXPECT_EQ(printed(Outcome::AlgorithmError), "2 (erreur dans l'algorithme)");
    // The text names both meanings because the value 3 alone cannot tell a tool failure from a
    // run-time fault.
    EXPECT_EQ(printed(Outcome::ToolFailure), "3 (échec de l'outil ou faute à l'exécution)");
    // 9 matches no case of the switch, so the operator falls through to its last return.
    EXPECT_EQ(printed(static_cast<Outcome>(9)), "9 (code inconnu)");
}

// The spellings the Editor and every installed tool rely on: a change breaks
// the installations already made, so each is written out again here.
TEST(ExchangeFiles, NamesAreTheAgreedSpellingsAndAreFoundWhateverTheirCase) {
    namespace exchange = orvane::exchange;
    // The right-hand column is typed out as literals on purpose: comparing a constant with itself
    // would pass after any change of spelling.
    const std::pair<const char*, const char*> agreed[] = {
        {exchange::kFolder, "Lw_Tmp"},
        {exchange::kWorkingFile, "F_A_X"},
        {exchange::kStatusFile, "f_erreur.txt"},
        {exchange::kPascalProgram, "Prog_Pascal.txt"},
        {exchange::kCProgram, "Prog_c.txt"},
        {exchange::kDataFile, "donnees.orw"},
        {exchange::kResultsFile, "resultats.orw"},
        {exchange::kTraceFile, "simulation.orw"},
        {exchange::kTraceStateFile, "simulation_etat.jsonl"},
        {exchange::kShownTraceFile, "Sim.Orw"},
        {exchange::kLastFileRecord, "Dernier_fichier.txt"},
        {exchange::kStatementsPart, "Res.txt"},
        {exchange::kTranslatorMemo, "fcompil.orw"},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ would compare the two pointers.
    for (const auto& [name, spelling] : agreed) EXPECT_STREQ(name, spelling);

    // A file that does not exist yet is created under its one spelling,
    // however a caller writes it.
    TempFolder t;
    // kAllFiles leaves out the folder, whose spelling is covered by the "lw_tmp/" prefix below.
    for (const char* name : exchange::kAllFiles) {
        std::string shouted = name;
        // "Sim.Orw" becomes "SIM.ORW", and canonicalName must turn it back into "Sim.Orw".
        for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(orvane::canonicalName(shouted), name);
        // The test folder is empty, so neither component matches an entry and both take their
        // canonical spelling: "lw_tmp/SIM.ORW" gives "Lw_Tmp/Sim.Orw".
        EXPECT_EQ(orvane::resolveUnderRoot(t.dir, "lw_tmp/" + shouted),
                  t.dir / exchange::kFolder / name);
    }
}

} // namespace
