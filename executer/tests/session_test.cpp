// What a run leaves in the exchange folder, the trace of a simulation, and
// the state record behind it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/text_values.h"
#include "session_support.h"
#include "trace/state_replay.h"
#include "trace/trace_steps.h"

namespace executer::test {
namespace {

// Runs whole algorithms through RunFolder and compares the report, standard output and the files
// of the exchange folder with exact text. The words after the working file choose the mode: "F F
// 2" executes without a trace, "V V" simulates with a full one, and "V F 2" shows two rounds of
// each loop. Line numbers in statuses and traces are those of the algorithm strings, so adding a
// line to one shifts the expected text. The trace also feeds TraceSteps, which walks it step by
// step, and the state record feeds StateReplay, whose rebuilt values must equal what the run
// printed.
const char* const kReadAndDivide = R"(SOIENT N, D DES ENTIERS;
DEBUT
  LIRE(N, D);
  ECRIRE('avant', N);
  ECRIRE(N / D)
FIN)";

TEST(Session, AfterARunTheStatusTheDataAndTheResultsAreWritten) {
    RunFolder folder;
    std::string out;
    const orvane::StatusReport r = folder.run(kReadAndDivide, " 42\n5\n", "F F 2", &out);
    EXPECT_EQ(r.outcome, orvane::Outcome::Success) << r.message;
    // The first line holds the outcome and the line number, 0 when there is no error; the message
    // follows.
    EXPECT_EQ(folder.file(orvane::exchange::kStatusFile), "1 0\nPas d'erreur");
    EXPECT_EQ(folder.file(orvane::exchange::kDataFile), " 42\n5\n") << "the values as they were typed";
    // 42 / 5 is an integer division, hence 8.
    EXPECT_EQ(folder.file(orvane::exchange::kResultsFile), "avant\n42\n8\n");
    EXPECT_EQ(out, "avant\n42\n8\n") << "standard output carries exactly what ECRIRE wrote";
    EXPECT_FALSE(fs::exists(folder.exchange() / "simulation.orw")) << "execution writes no trace";
}

TEST(Session, AFailedRunKeepsWhatHappenedUpToTheFault) {
    RunFolder folder;
    const orvane::StatusReport r = folder.run(kReadAndDivide, "42\n0\n", "V V");
    // Outcome 3 is a fault during the run, and 5 is the line of the division.
    EXPECT_EQ(folder.file(orvane::exchange::kStatusFile), "3 5\nDivision par zéro : 42 / 0");
    EXPECT_EQ(folder.file(orvane::exchange::kDataFile), "42\n0\n");
    EXPECT_EQ(folder.file(orvane::exchange::kResultsFile), "avant\n42\n");
    const std::vector<std::string> trace = splitLines(folder.file(orvane::exchange::kTraceFile));
    // Must stop the test when it fails, since the index size() - 2 below would wrap around on a
    // shorter trace.
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[trace.size() - 2], "  5  *** Division par zéro : 42 / 0");
    EXPECT_EQ(trace.back(), "  5  Arrêt de l'algorithme");
}

TEST(Session, AnErrorFoundBeforeRunningIsOutcomeTwoAndRunsNothing) {
    RunFolder folder;
    std::string out;
    const orvane::StatusReport r =
        folder.run("SOIT N UN ENTIER;\nDEBUT\n  ECRIRE('x');\n  N := 'abc'\nFIN", "", "F F 2", &out);
    EXPECT_EQ(r.outcome, orvane::Outcome::AlgorithmError);
    EXPECT_EQ(r.number, 4);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(folder.file(orvane::exchange::kResultsFile), "");
    EXPECT_EQ(out, "");
}

TEST(Session, AStoppedRunSaysSoWithTheLineItReached) {
    RunFolder folder;
    std::atomic<bool> stop{false};
    orvane::StatusReport r;
    std::thread run([&] {
        r = folder.run("SOIT I UN ENTIER;\nDEBUT\n  ECRIRE('début');\n  I := 0;\n  TANTQUE VRAI\n    I := I + 1;\n"
                       "    I := I - 1\n  FTQ\nFIN",
                       "", "F F 2", nullptr, &stop);
    });
    // Leaves the run time to write its first line and enter the loop; a stop that came earlier
    // would make the checks on the line and the results fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop.store(true);
    // r is written by the other thread, so it may be read only after this join.
    run.join();
    EXPECT_EQ(r.outcome, orvane::Outcome::RunTimeFault);
    EXPECT_EQ(r.message, "Exécution arrêtée");
    // The stop can be noticed at any line of the loop, 5 to 7, so the status file is compared with
    // the line actually reported.
    EXPECT_GE(r.number, 5);
    EXPECT_LE(r.number, 7);
    EXPECT_EQ(folder.file(orvane::exchange::kResultsFile), "début\n");
    EXPECT_EQ(folder.file(orvane::exchange::kStatusFile), "3 " + std::to_string(r.number) + "\nExécution arrêtée");
}

// A POUR, a TANTQUE and a function call.
const char* const kTraced = R"(SOIENT I, S, N DES ENTIERS;
  Carre UNE FONCTION(ENTIER);
DEBUT
  S := 0;
  POUR I := 1, 2
    S := S + Carre(I)
  FPOUR;
  N := 3;
  TANTQUE N > 1 :
    N := N - 1
  FTQ;
  ECRIRE(S, N)
FIN
FONCTION Carre(X) : ENTIER;
SOIT X UN ENTIER;
DEBUT
  Carre := X * X
FIN)";

TEST(Trace, ASmallAlgorithmGivesTheExpectedLinesAndSteps) {
    RunFolder folder;
    ASSERT_EQ(folder.run(kTraced, "", "V V").outcome, orvane::Outcome::Success);
    const std::string expected = R"(  4  S := 0
  5  POUR I = 1
  6  APPEL Carre(1)
 17  Carre := 1
 18  <<< Fin module Carre = 1
  6  S := 1
  5  POUR I = 2
  6  APPEL Carre(2)
 17  Carre := 4
 18  <<< Fin module Carre = 4
  6  S := 5
  7  +++ Sortie boucle "POUR"
  8  N := 3
  9  TANTQUE N > 1 : VRAI
 10  N := 2
  9  TANTQUE N > 1 : VRAI
 10  N := 1
  9  TANTQUE N > 1 : FAUX
 11  +++ Sortie boucle "TANTQUE"
 12  ECRIRE 5
 12  ECRIRE 1
 13  Fin de l'algorithme
)";
    EXPECT_EQ(folder.file(orvane::exchange::kTraceFile), expected);

    // The simulation window's steps: each shows one line's consecutive trace lines.
    TraceSteps steps(splitLines(expected));
    // Each pair is the algorithm line about to be shown and the trace lines that next() then
    // returns, without their number column.
    const std::vector<std::pair<int, std::vector<std::string>>> walk = {
        {4, {"  S := 0"}},
        {5, {"  POUR I = 1"}},
        {6, {"  APPEL Carre(1)"}},
        {17, {"  Carre := 1"}},
        {18, {"  <<< Fin module Carre = 1"}},
        {6, {"  S := 1"}},
        {5, {"  POUR I = 2"}},
    };
    for (const auto& [line, added] : walk) {
        // Must be asked before next(), which moves on to the following step.
        EXPECT_EQ(steps.stepLine(), line);
        EXPECT_EQ(steps.next(), added);
    }
    // Out of the current module, then out of the loop: the marker lines end each skip.
    EXPECT_EQ(steps.exitModule(),
              (std::vector<std::string>{"  APPEL Carre(2)", "  Carre := 4", "  <<< Fin module Carre = 4"}));
    EXPECT_EQ(steps.stepLine(), 6);
    EXPECT_EQ(steps.exitLoop(), (std::vector<std::string>{"  S := 5", "  +++ Sortie boucle \"POUR\""}));
    EXPECT_EQ(steps.stepLine(), 8) << "the line after the marker is read, not shown";
    EXPECT_EQ(steps.exitLoop(), (std::vector<std::string>{"  N := 3", "  TANTQUE N > 1 : VRAI", "  N := 2",
                                                          "  TANTQUE N > 1 : VRAI", "  N := 1",
                                                          "  TANTQUE N > 1 : FAUX",
                                                          "  +++ Sortie boucle \"TANTQUE\""}));
    // ECRIRE(S, N) traces one line for each value, both numbered 12, so they make a single step.
    EXPECT_EQ(steps.next(), (std::vector<std::string>{"  ECRIRE 5", "  ECRIRE 1"}));
    // Already true while "Fin de l'algorithme" has not been shown.
    EXPECT_TRUE(steps.finished());
    EXPECT_EQ(steps.next(), std::vector<std::string>{}) << "the closing line is the one left unseen";
}

const char* const kTenRounds = R"(SOIENT I, S DES ENTIERS;
DEBUT
  S := 0;
  POUR I := 1, 10
    S := S + I
  FPOUR;
  ECRIRE(S, I)
FIN)";

TEST(Trace, ALimitOfTwoRoundsShowsTwoAndCountsTheOthers) {
    RunFolder all, limited;
    std::string allOut, limitedOut;
    ASSERT_EQ(all.run(kTenRounds, "", "V V", &allOut).outcome, orvane::Outcome::Success);
    ASSERT_EQ(limited.run(kTenRounds, "", "V F 2", &limitedOut).outcome, orvane::Outcome::Success);
    EXPECT_EQ(limitedOut, "55\n10\n");
    EXPECT_EQ(limitedOut, allOut);
    EXPECT_EQ(limited.file(orvane::exchange::kResultsFile), all.file(orvane::exchange::kResultsFile));
    // Two rounds are shown in full, then one line counts the remaining 10 - 2 = 8. The sum jumps
    // from 3 to 55 because the hidden rounds still ran.
    EXPECT_EQ(limited.file(orvane::exchange::kTraceFile), R"(  3  S := 0
  4  POUR I = 1
  5  S := 1
  4  POUR I = 2
  5  S := 3
  4  POUR : 8 tours non montrés
  6  +++ Sortie boucle "POUR"
  7  ECRIRE 55
  7  ECRIRE 10
  8  Fin de l'algorithme
)");
    const std::string full = all.file(orvane::exchange::kTraceFile);
    // The unlimited trace must hold the tenth round, which the limited one leaves out.
    EXPECT_NE(full.find("  4  POUR I = 10\n  5  S := 55\n  6  +++ Sortie boucle \"POUR\""), std::string::npos);
}

TEST(Trace, ARunawaySimulationStopsAtTheLineLimit) {
    RunFolder folder;
    const orvane::StatusReport r =
        folder.run("SOIT I UN ENTIER;\nDEBUT\n  I := 0;\n  TANTQUE I < 10\n    I := I + 1;\n    I := I - 1\n  FTQ\nFIN",
                   "", "V V");
    EXPECT_EQ(r.outcome, orvane::Outcome::RunTimeFault);
    EXPECT_EQ(r.message.rfind("Simulation arrêtée : plus de 100000 lignes de trace", 0), 0u) << r.message;
    EXPECT_EQ(splitLines(folder.file(orvane::exchange::kTraceFile)).size(), 100002u) << "the limit, an error line, a closing line";
}

// The algorithm writes its final values: the state record, replayed to its
// last step, holds exactly those.
const char* const kMachines = R"(SOIENT N UN ENTIER; S UNE CHAINE; B UN BOOLEEN;
  T UN VECTEUR(3) DE ENTIERS; R UNE STRUCTURE (ENTIER, CHAINE);
  L UNE LISTE DE ENTIERS; P UNE PILE DE ENTIERS; X UN ENTIER;
  Remplir UNE ACTION;
DEBUT
  APPEL Remplir(T, N);
  S := 'fin';
  B := N > 2;
  INIT_STRUCT(R, [7, 'sept']);
  CREER_LISTE(L, [4, 5, 6]);
  AFF_VAL(SUIVANT(L), 50);
  CREERPILE(P);
  POUR X := 1, 5
    EMPILER(P, X * X)
  FPOUR;
  DEPILER(P, X);
  ECRIRE(N, S, B, T, R, X, VALEUR(SUIVANT(L)))
FIN
ACTION Remplir(V, K)
SOIENT V UN VECTEUR(3) DE ENTIERS; K, I DES ENTIERS;
DEBUT
  K := 0;
  POUR I := 1, 3
    AFF_ELEMENT(V[I], I * 10);
    K := K + 1
  FPOUR
FIN)";

// Gives a replayed value as ECRIRE prints it, one scalar to a line, going through the slots of an
// array or structure in order. Every reference is followed, so a list or stack cell must not be
// passed whole: its link would be printed too. Callers pass the cell's value slot instead.
std::string written(const StateReplay& r, const ReplayValue& v) {
    switch (v.kind) {
    case ReplayValue::Kind::Int: return std::to_string(v.number) + "\n";
    case ReplayValue::Kind::Bool: return v.truth ? "TRUE\n" : "FALSE\n";
    case ReplayValue::Kind::Char:
    case ReplayValue::Kind::Str: return v.text + "\n";
    case ReplayValue::Kind::Ref: {
        std::string out;
        for (const ReplayValue& part : r.objects().at(v.number).slots) out += written(r, part);
        return out;
    }
    default: return "?\n";
    }
}

TEST(StateRecord, ReplayedToTheEndItRebuildsTheValuesTheRunWrote) {
    // The second run shows one round of each loop; the state record must still lead to the same
    // final values.
    for (const char* words : {"V V", "V F 1"}) {
        SCOPED_TRACE(words);
        RunFolder folder;
        std::string out;
        ASSERT_EQ(folder.run(kMachines, "", words, &out).outcome, orvane::Outcome::Success);
        std::string error;
        std::optional<StateReplay> replay =
            StateReplay::parse(folder.file(orvane::exchange::kTraceStateFile), &error);
        ASSERT_TRUE(replay) << error;
        // Frames, objects and values are those of the step reached, so this comes before any of
        // the reads below.
        replay->replayTo(replay->lastStep());
        const ReplayFrame& main = replay->frames().at(0);
        std::string rebuilt;
        // Same order as in the algorithm's ECRIRE, since the rebuilt text is compared whole. The
        // list element comes last and is added separately.
        for (const char* name : {"N", "S", "B", "T", "R", "X"}) {
            const auto at = std::find(main.names.begin(), main.names.end(), name) - main.names.begin();
            // find returns the end for a missing name, which makes the position equal to the size;
            // stopping here keeps it from being used as a slot.
            ASSERT_LT(static_cast<std::size_t>(at), main.names.size()) << name;
            rebuilt += written(*replay, *replay->valueOf(0, static_cast<int>(at)));
        }
        // VALEUR(SUIVANT(L)), followed through the cells.
        const auto slotOf = [&](const char* name) {
            return static_cast<int>(std::find(main.names.begin(), main.names.end(), name) - main.names.begin());
        };
        const ReplayObject& first = replay->objects().at(replay->valueOf(0, slotOf("L"))->number);
        // In a cell, slot 0 is the value and slot 1 the link: from L's first cell, the link leads
        // to the second, whose value AFF_VAL changed from 5 to 50.
        rebuilt += written(*replay, replay->objects().at(first.slots[1].number).slots[0]);
        EXPECT_EQ(rebuilt, out);
        // N and T were filled inside Remplir through its parameters, 3 and 10, 20, 30, so the
        // replay must carry those changes back to the main frame. X is 25, the last square pushed
        // and the one popped.
        EXPECT_EQ(out, "3\nfin\nTRUE\n10\n20\n30\n7\nsept\n25\n50\n");
        // What is left in the stack: 16, 9, 4, 1 from its top.
        std::string stack;
        // The header has no step because the body moves cell along the links; the loop ends at the
        // bottom cell's link, which is not a reference.
        for (const ReplayValue* cell = replay->valueOf(0, slotOf("P")); cell->kind == ReplayValue::Kind::Ref;) {
            const ReplayObject& o = replay->objects().at(cell->number);
            stack += written(*replay, o.slots[0]);
            cell = &o.slots[1];
        }
        EXPECT_EQ(stack, "16\n9\n4\n1\n");
    }
}

} // namespace
} // namespace executer::test
