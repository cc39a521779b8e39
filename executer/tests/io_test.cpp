// The command line, the files written line by line, the trace's line format,
// the state record, and the terminal of standard input and output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "console/stream_terminal.h"
#include "io/command_line.h"
#include "io/line_file.h"
#include "runtime/run_error.h"
#include "runtime/machines.h"
#include "trace/state_record.h"
#include "trace/state_replay.h"
#include "trace/tracer.h"
#include "runtime_support.h"

namespace executer {
namespace {

namespace fs = std::filesystem;
using test::faultOf;
using test::TempFolder;

// Reads in binary so that line ends are compared byte for byte. A file that cannot be opened gives
// an empty string, not a failure.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CommandLine, AcceptsTheEditorsFormsAndRefusesTheOthers) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        bool simulate;
        int loops;
        bool console;
    };
    // Flags may come as separate arguments or as one string with spare blanks, in either case of
    // letter. The count matters only for V followed by F: "V F 3" gives 3, while "F F 2" and "V V"
    // give 0. A missing count, a word, 0 and 100 are all refused. The option --console is taken at
    // either end.
    const std::vector<Case> cases = {
        {{"/r/Lw_Tmp/F_A_X", "F", "F", "2"}, true, false, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "F"}, true, false, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "V", "V", " "}, true, true, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "V", "V", ""}, true, true, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "V", "V"}, true, true, 0, false},
        {{"/r/Lw_Tmp/F_A_X", " V  F 3 "}, true, true, 3, false},
        {{"/r/Lw_Tmp/F_A_X", "v", "f", "5"}, true, true, 5, false},
        {{"--console", "/r/Lw_Tmp/F_A_X", "V", "F", "12"}, true, true, 12, true},
        {{"/r/Lw_Tmp/F_A_X", "F", "F", "2", "--console"}, true, false, 0, true},
        {{"--fenetre", "/r/Lw_Tmp/F_A_X", "F", "F", "2"}, true, false, 0, false},
        {{"/r/Lw_Tmp/F_A_X"}, false, false, 0, false},
        {{}, false, false, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "X"}, false, false, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "V", "F"}, false, false, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "V", "F", "0"}, false, false, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "V", "F", "trois"}, false, false, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "V", "F", "100"}, false, false, 0, false},
        {{"/r/Lw_Tmp/F_A_X", "V", "Z"}, false, false, 0, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += "[" + a + "]";
        SCOPED_TRACE(shown);
        const ParsedCommandLine p = parseCommandLine(c.args);
        // This has to be an ASSERT: the checks after the refusal branch dereference p.line, which
        // is empty for a refused command.
        ASSERT_EQ(p.line.has_value(), c.ok) << p.error;
        if (!c.ok) {
            EXPECT_EQ(p.error.rfind("Ligne de commande incorrecte : ", 0), 0u);
            continue;
        }
        EXPECT_EQ(p.line->workFile, "/r/Lw_Tmp/F_A_X");
        EXPECT_EQ(p.line->simulate, c.simulate);
        EXPECT_EQ(p.line->loopLimit, c.loops);
        EXPECT_EQ(p.line->console, c.console);
    }
}

TEST(LineFile, ReplacesTheTargetOnlyAtCommitAndNeverWritesThroughALink) {
    TempFolder dir;
    const fs::path target = dir.path / "resultats.orw";
    // The unnamed stream is destroyed at the end of the statement, so the old content is flushed
    // and closed before the LineFile opens.
    std::ofstream(target) << "ancien\n";
    const fs::path elsewhere = dir.path / "ailleurs.txt";
    std::ofstream(elsewhere) << "à garder\n";
    {
        LineFile f(target);
        ASSERT_TRUE(f.ok()) << f.error();
        f.line("12");
        f.line("é, b");
        EXPECT_EQ(readText(target), "ancien\n") << "readers see the old file until the commit";
        // The commit is explicit here so that its result can be checked; the second half of the
        // test leaves it to the destructor.
        EXPECT_TRUE(f.commit());
    }
    EXPECT_EQ(readText(target), "12\né, b\n");

    fs::remove(target);
    // The target name is now a link to a file that must not change. Opening the target for writing
    // would follow the link and overwrite ailleurs.txt, so the commit has to replace the link
    // itself.
    fs::create_symlink(elsewhere, target);
    {
        LineFile f(target);
        f.line("nouveau");
    } // committed by the destructor
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(readText(target), "nouveau\n");
    EXPECT_EQ(readText(elsewhere), "à garder\n");
    // Two entries are expected, the target and ailleurs.txt; a third would be a leftover of the
    // writing.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path)) ++entries;
    EXPECT_EQ(entries, 2u) << "no temporary file is left behind";
}

TEST(LineFile, StopsAtItsSizeLimitWithALastLineSayingSo) {
    TempFolder dir;
    {
        // Each "ligne k" takes 8 bytes with its line end. Two lines make 16 bytes, and a third
        // would make 24, over the limit of 20, so it and the later ones are dropped. The closing
        // notice is written beyond the limit and is not counted by lines().
        LineFile f(dir.path / "simulation.orw", 20);
        for (int k = 0; k < 100; ++k) f.line("ligne " + std::to_string(k));
        EXPECT_TRUE(f.truncated());
        EXPECT_EQ(f.lines(), 2u);
    }
    EXPECT_EQ(readText(dir.path / "simulation.orw"),
              "ligne 0\nligne 1\n… (la suite n'est pas gardée : le fichier est trop long)\n");
    // The parent folder does not exist. The constructor reports this through ok() and error() and
    // does not throw, so callers have to ask.
    LineFile missing(dir.path / "absent" / "x.orw");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("impossible d'écrire"), std::string::npos);
}

TEST(TraceLines, NumbersArePaddedToThreeCharactersAndReadBack) {
    struct Case {
        int line;
        const char* text;
        const char* formatted;
    };
    // The number is right-aligned on three characters and the text follows at once, its own two
    // leading spaces included. From 1000 on the number simply takes more room, so parse() cannot
    // cut at a fixed column: "1000  ECRIRE 12" must give back 1000, not 100.
    const std::vector<Case> cases = {
        {5, "  N := 5", "  5  N := 5"},
        {42, "  POUR I = 3", " 42  POUR I = 3"},
        {999, "  ECRIRE 12", "999  ECRIRE 12"},
        {1000, "  ECRIRE 12", "1000  ECRIRE 12"},
        {123456, "  SI N > 1 : VRAI", "123456  SI N > 1 : VRAI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tracer::format(c.line, c.text), c.formatted);
        const Tracer::Parsed p = Tracer::parse(c.formatted);
        EXPECT_EQ(p.number, c.line) << c.formatted;
        EXPECT_EQ(p.text, c.text) << c.formatted;
    }
    // Without a number in front, parse() gives 0 and still drops the first three characters, so
    // "abcdef" leaves "def".
    const Tracer::Parsed none = Tracer::parse("abcdef");
    EXPECT_EQ(none.number, 0);
    EXPECT_EQ(none.text, "def");
}

TEST(TraceLines, ARunawaySimulationStopsAtTheLimitAndHiddenRoundsWriteNothing) {
    TempFolder dir;
    LineFile out(dir.path / "simulation.orw");
    // The limit of 3 counts written lines only. "a", "b" and "c" use it up, the ten hidden lines
    // cost nothing, and "d" is the fourth, which throws.
    Tracer t(out, nullptr, 3);
    t.line(1, "  a");
    t.hide();
    for (int k = 0; k < 10; ++k) t.line(2, "  cachée");
    t.show();
    t.line(3, "  b");
    t.line(4, "  c");
    try {
        t.line(5, "  d");
        ADD_FAILURE() << "no limit";
    } catch (const RunError& e) {
        EXPECT_NE(std::string(e.what()).find("plus de 3 lignes de trace"), std::string::npos);
    }
    // The tracer's lines are still pending in the LineFile, which lives until the end of the test,
    // so the commit must come before the file is read.
    out.commit();
    EXPECT_EQ(readText(dir.path / "simulation.orw"), "  1  a\n  3  b\n  4  c\n");
}

TEST(StateRecord, ChangesAreKeyedToTheirTraceLineAndHiddenOnesCoalesce) {
    TempFolder dir;
    {
        LineFile out(dir.path / "etat.jsonl");
        StateRecorder r(out);
        // Changes gather in the recorder until flush(n), which writes them with n as their step.
        // The empty module name goes with frame 0, the main algorithm.
        r.frameOpened(0, "", {"N", "S"}, {});
        r.variableSet(0, 0, Value::fromInt(1));
        r.flush(1);
        // These 4999 assignments fall between two flushes, so only the last one, 5000, is written
        // for step 2. This keeps the record small when a loop runs hidden.
        for (int k = 2; k <= 5000; ++k) r.variableSet(0, 0, Value::fromInt(k));
        r.variableSet(0, 1, Value::fromString("l'\"été\"\n\xff"));
        r.flush(2);
        // One alias pair per name: {0, 0} ties K to slot 0 of frame 0, and {-1, -1} means the name
        // has its own storage, written as null.
        r.frameOpened(1, "Fact", {"K", "Fact"}, {{0, 0}, {-1, -1}});
        r.frameClosed(1);
        r.flush(3);
    }
    EXPECT_EQ(readText(dir.path / "etat.jsonl"),
              "{\"t\":1,\"op\":\"frame\",\"frame\":0,\"module\":\"\",\"names\":[\"N\",\"S\"]}\n"
              "{\"t\":1,\"op\":\"var\",\"frame\":0,\"slot\":0,\"v\":1}\n"
              "{\"t\":2,\"op\":\"var\",\"frame\":0,\"slot\":0,\"v\":5000}\n"
              "{\"t\":2,\"op\":\"var\",\"frame\":0,\"slot\":1,\"v\":\"l'\\\"été\\\"\\u000a\\u00ff\"}\n"
              "{\"t\":3,\"op\":\"frame\",\"frame\":1,\"module\":\"Fact\",\"names\":[\"K\",\"Fact\"],"
              "\"alias\":[[0,0],null]}\n"
              "{\"t\":3,\"op\":\"end\",\"frame\":1}\n");
}

TEST(StateRecord, ReplayingTheChangesRebuildsEachStep) {
    TempFolder dir;
    TypeTable types;
    Type listType;
    listType.kind = TypeKind::List;
    listType.element = types.scalar(TypeKind::Int);
    const Type* list = types.add(listType);
    {
        LineFile out(dir.path / "etat.jsonl");
        StateRecorder r(out);
        Heap heap;
        // From here on the heap reports its own changes to the recorder; variables and frames are
        // still reported by hand.
        heap.setObserver(&r);
        r.frameOpened(0, "", {"L"}, {});
        Value l = allocateCell(heap, *list);
        setCellValue(heap, *l.asObject(), slot::Value, Value::fromInt(4));
        r.variableSet(0, 0, l);
        r.flush(1);
        Value second = allocateCell(heap, *list);
        setCellValue(heap, *second.asObject(), slot::Value, Value::fromInt(9));
        // Step 2 leaves the list L -> 4 -> 9, with P of the new frame sharing L.
        heap.set(*l.asObject(), slot::Next, second);
        r.frameOpened(1, "Vider", {"P"}, {{0, 0}});
        r.flush(2);
        // Step 3 frees the second cell, cuts the link to it and closes the frame, which gives the
        // replay one change of each kind to show.
        heap.free(*second.asObject());
        heap.set(*l.asObject(), slot::Next, Value::nil());
        r.frameClosed(1);
        r.flush(3);
        heap.setObserver(nullptr);
    }
    std::string error;
    std::optional<StateReplay> replay = StateReplay::parse(readText(dir.path / "etat.jsonl"), &error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->lastStep(), 3u);

    replay->replayTo(2);
    const ReplayValue* l = replay->valueOf(0, 0);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->kind, ReplayValue::Kind::Ref);
    const ReplayObject& head = replay->objects().at(l->number);
    EXPECT_EQ(head.kind, "list");
    EXPECT_EQ(head.type, "LISTE DE ENTIER");
    EXPECT_EQ(head.slots[0].number, 4);
    ASSERT_EQ(head.slots[1].kind, ReplayValue::Kind::Ref);
    EXPECT_EQ(replay->objects().at(head.slots[1].number).slots[0].number, 9);
    // Pointers are compared, not contents: the lookup must follow the alias to the very same
    // ReplayValue.
    EXPECT_EQ(replay->valueOf(1, 0), l) << "a shared parameter shows its caller's variable";

    const std::int64_t headNumber = l->number; // the state is rebuilt: pointers into it go
    replay->replayTo(3);
    EXPECT_EQ(replay->objects().at(headNumber).slots[1].kind, ReplayValue::Kind::Nil);
    // Objects are numbered from 1 in order of allocation, so 2 is the second cell. A freed object
    // stays in the table with its mark, and a closed frame stays likewise.
    EXPECT_TRUE(replay->objects().at(2).freed);
    EXPECT_FALSE(replay->frames().at(1).open);

    replay->replayTo(1);
    EXPECT_EQ(replay->objects().count(2), 0u) << "stepping back forgets what came later";

    EXPECT_FALSE(StateReplay::parse("{\"t\":1}\n", &error));
    EXPECT_EQ(error, "ligne 1 : « t » ou « op » manque");
    // Steps must not go backwards: 2 followed by 1 is refused even though each line is well
    // formed.
    EXPECT_FALSE(StateReplay::parse("{\"t\":2,\"op\":\"end\",\"frame\":1}\n{\"t\":1,\"op\":\"end\",\"frame\":1}", &error));
}

// A pipe as standard input: what the test writes, the terminal reads.
struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fds), 0); }
    ~Pipe() {
        if (fds[0] >= 0) ::close(fds[0]);
        closeWriter();
    }
    // Nothing may be reading yet when a test writes, so texts have to stay small enough for the
    // pipe's buffer; a longer one would block the test.
    void write(const std::string& s) { ASSERT_EQ(::write(fds[1], s.data(), s.size()), static_cast<ssize_t>(s.size())); }
    void closeWriter() {
        if (fds[1] >= 0) ::close(fds[1]);
        // The -1 marks the end as closed, so the destructor does not close it a second time after
        // a test has ended the input itself.
        fds[1] = -1;
    }
};

TEST(StreamTerminal, ReadsOneLinePerValueAndEndsTheRunOnAValueThatDoesNotFit) {
    Pipe in;
    std::atomic<bool> stop{false};
    char* captured = nullptr;
    std::size_t size = 0;
    std::FILE* out = ::open_memstream(&captured, &size);
    {
        StreamTerminal t(in.fds[0], out, &stop);
        // The empty first line is skipped, and the blanks and the carriage return around 42 do not
        // spoil the number.
        in.write("\n  42 \r\nBonjour le monde\ndouze\n");
        ReadReply r = t.read({"N", TypeKind::Int});
        EXPECT_EQ(r.value.asInt(), 42);
        EXPECT_EQ(r.typed, "  42 ") << "the line as typed, without its end";
        r = t.read({"S", TypeKind::Str});
        EXPECT_EQ(r.value.asStr().view(), "Bonjour le monde");
        EXPECT_EQ(faultOf([&] { t.read({"T[2]", TypeKind::Int}); }),
                  "Valeur « douze » lue pour T[2] : un nombre entier est attendu");
        in.write("x");
        in.closeWriter();
        EXPECT_EQ(t.read({"C", TypeKind::Char}).value.asChar(), 'x') << "a last line without its end";
        EXPECT_EQ(faultOf([&] { t.read({"B", TypeKind::Bool}); }),
                  "Plus de données : LIRE attend une valeur pour B, mais l'entrée est finie");
        t.write("12");
        t.write("TRUE");
        t.flush();
    }
    // The buffer and its size are only settled once the memory stream is flushed or closed, so
    // this comes before `captured` is read. The buffer then belongs to the test, which frees it.
    std::fclose(out);
    EXPECT_EQ(std::string(captured, size), "12\nTRUE\n") << "nothing but the lines";
    std::free(captured);
}

TEST(StreamTerminal, AStopReachesARunWaitingForInput) {
    Pipe in;
    std::atomic<bool> stop{false};
    // The pipe's writing end stays open and silent: the read gets neither data nor an end of
    // input, and only the flag can end it.
    StreamTerminal t(in.fds[0], stdout, &stop);
    std::string fault;
    std::thread reader([&] { fault = faultOf([&] { t.read({"N", TypeKind::Int}); }); });
    // The pause gives the reader time to be really waiting when the flag is raised. `fault` is
    // read after join(), so the two threads never touch it together.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    stop.store(true);
    reader.join();
    EXPECT_EQ(fault, "Exécution arrêtée");
}

} // namespace
} // namespace executer
