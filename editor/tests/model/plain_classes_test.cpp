// The widget-free parts: tool command lines, error reports, the options file
// and the installation root. No widget and no display here.
#include <QTemporaryDir>

#include "model/colour_names.h"
#include "model/document_io.h"
#include "model/installation_root.h"
#include "model/options_file.h"
#include "model/tool_commands.h"
#include "test_files.h"

using edtest::WriteFile;
using orvane::ErrorReport;
using orvane::ToolCommand;
using orvane::ToolCommands;

// Checks the code that works without widgets by handing it literal arguments or small files and
// comparing the results with literal expectations. A slot with a twin ending in _data runs once
// for each row of that twin, and QFETCH picks columns by name and type, so the two must change
// together. Slots that touch the disk make their own temporary folder, so no state passes between
// slots and their order does not matter. A failed check returns from its slot at once, which is
// why checks that a value exists come before its use.
class PlainClassesTest : public QObject {
    Q_OBJECT
  private slots:
    // Only the arguments that depend on settings are columns. A loop limit of 0 gives V V with no
    // number, while 5 gives V F 5; the indent step is passed as decimal text and the upper flag as
    // OUI or NON.
    void commandLines_data() {
        QTest::addColumn<int>("loopLimit");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QStringList>("simulate");
        QTest::addColumn<QStringList>("indent");
        QTest::newRow("defaults") << 0 << 4 << true << QStringList{"V", "V"}
                                  << QStringList{"4", "OUI"};
        QTest::newRow("limit 5") << 5 << 12 << false << QStringList{"V", "F", "5"}
                                 << QStringList{"12", "NON"};
        QTest::newRow("limit 1") << 1 << 1 << true << QStringList{"V", "F", "1"}
                                 << QStringList{"1", "OUI"};
    }
    void commandLines() {
        QFETCH(int, loopLimit);
        QFETCH(int, step);
        QFETCH(bool, upper);
        QFETCH(QStringList, simulate);
        QFETCH(QStringList, indent);
        // The paths expected below use the default folder spellings, so they hold as long as this
        // root has no folders spelled in another letter case, which the paths would follow.
        const ToolCommands c("/opt/lw");
        const QString work = "/opt/lw/Lw_Tmp/F_A_X";
        // The parentheses around the braced value are needed: the preprocessor would otherwise
        // split the macro's arguments at the commas inside the braces.
        QCOMPARE(c.Execute(), (ToolCommand{"/opt/lw/Lw_executer/executer", {work, "F", "F", "2"}}));
        QCOMPARE(c.Simulate(loopLimit),
                 (ToolCommand{"/opt/lw/Lw_executer/executer", QStringList{work} + simulate}));
        QCOMPARE(c.Indent(step, upper),
                 (ToolCommand{"/opt/lw/Lw_arranger/indenter", QStringList{work} + indent}));
        QCOMPARE(c.Compile(), (ToolCommand{"/opt/lw/lw_Compiler/compiler", {work}}));
        QCOMPARE(c.TranslateToPascal(), (ToolCommand{"/opt/lw/lw_pascal/lw_vers_pascal", {work}}));
        QCOMPARE(c.TranslateToC(), (ToolCommand{"/opt/lw/lw_c/lw_vers_c", {work}}));
    }

    void pathsFollowTheFoldersLetterCase() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("lw_tmp");
        QDir(dir.path()).mkpath("LW_PASCAL");
        // The checks below use only this file's name, whose capitals must come back unchanged from
        // ErrorFile.
        WriteFile(dir.path() + "/lw_tmp/F_ERREUR.TXT", "1 0\nPas d'erreur");
        const ToolCommands c(dir.path());
        QCOMPARE(c.WorkingFile(), dir.path() + "/lw_tmp/F_A_X");
        QCOMPARE(c.ErrorFile(), dir.path() + "/lw_tmp/F_ERREUR.TXT");
        // Only the folder exists, in capitals; the program in it does not, so its name keeps the
        // default spelling.
        QCOMPARE(c.TranslateToPascal().program, dir.path() + "/LW_PASCAL/lw_vers_pascal");
        // A long root is no problem: nothing is cut to a fixed length.
        const QString deep = dir.path() + "/" + QString("d").repeated(300);
        // Nothing exists under this root, so the default spelling Lw_Tmp is expected. The
        // 300-letter name is longer than common file systems allow, so the path can only be
        // composed, not opened.
        QCOMPARE(ToolCommands(deep).Execute().arguments.first(), deep + "/Lw_Tmp/F_A_X");
    }

    void errorReports_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << QByteArray("1 0\nPas d'erreur") << 1 << 0 << "Pas d'erreur";
        // The carriage returns must end up neither in the number 14 nor at the end of the message.
        QTest::newRow("compile, crlf")
            << QByteArray("2 14\r\nFIN attendu\r\n") << 2 << 14 << "FIN attendu";
        QTest::newRow("run, rest of line 1 skipped")
            << QByteArray("3 7 extra\nDivision par zéro") << 3 << 7 << QString("Division par zéro");
        // A first line alone is still a valid report; its message is empty.
        QTest::newRow("no message") << QByteArray("2 3\n") << 2 << 3 << "";
    }
    void errorReports() {
        QFETCH(QByteArray, file);
        QFETCH(int, outcome);
        QFETCH(int, line);
        QFETCH(QString, message);
        QTemporaryDir dir;
        WriteFile(dir.filePath("f_erreur.txt"), file);
        QString problem;
        const std::optional<ErrorReport> report =
            orvane::ReadErrorReport(dir.filePath("f_erreur.txt"), &problem);
        QVERIFY(report.has_value());
        // The outcome column is a plain int, so the enum value is cast before the comparison,
        // which needs the same type on both sides.
        QCOMPARE(static_cast<int>(report->outcome), outcome);
        QCOMPARE(report->line, line);
        QCOMPARE(report->message, message);
    }

    // A missing file and a file whose first line holds no numbers both give no report, but the two
    // messages must differ so that the user can tell the cases apart.
    void unreadableReportsSaySo() {
        QTemporaryDir dir;
        QString problem;
        QVERIFY(!orvane::ReadErrorReport(dir.filePath("f_erreur.txt"), &problem));
        QVERIFY(problem.contains("introuvable"));
        WriteFile(dir.filePath("f_erreur.txt"), "oops\n");
        QVERIFY(!orvane::ReadErrorReport(dir.filePath("f_erreur.txt"), &problem));
        QVERIFY(problem.contains("illisible"));
    }

    // The prefix depends on the tool first. For Run, AlgorithmError gives the compilation prefix
    // and the other values tried, even -1, which has no name here, give the execution prefix; for
    // Syntax the outcome makes no difference. The report's line number, 1, does not appear in the
    // expected text.
    void errorMessages() {
        const struct {
            orvane::ToolKind kind;
            orvane::Outcome outcome;
            const char* text;
        } cases[] = {
            {orvane::ToolKind::Run, orvane::Outcome::AlgorithmError, "Erreur à la compilation : m"},
            {orvane::ToolKind::Run, orvane::Outcome::RunTimeFault, "Erreur à l' éxecution : m"},
            {orvane::ToolKind::Run, static_cast<orvane::Outcome>(-1), "Erreur à l' éxecution : m"},
            {orvane::ToolKind::Syntax, orvane::Outcome::AlgorithmError, "Erreur syntaxique : m"},
            {orvane::ToolKind::Syntax, orvane::Outcome::ToolFailure, "Erreur syntaxique : m"},
        };
        for (const auto& c : cases)
            QCOMPARE(orvane::ToolErrorMessage(c.kind, ErrorReport{c.outcome, 1, "m"}),
                     QString::fromUtf8(c.text));
    }

    // The three lines are background, pen and font size. Rows marked invalid carry zeros for these
    // because the test does not compare them; they are judged by the problem text instead.
    void optionsFileReading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("pen");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("problem");
        QTest::newRow("plain") << QByteArray("16777215\n0\n12\n") << true << 0xFFFFFF << 0 << 12
                               << "";
        // The code is read as a signed 32-bit number: -2147483644 has the bits 0x80000004. Words
        // after a number are skipped.
        QTest::newRow("system colour, rest ignored")
            << QByteArray("-2147483644 gris\r\n255 rouge\r\n9\r\n") << true << int(0x80000004u)
            << 255 << 9 << "";
        // The same colour written without a sign: 2147483652 is 2^31 + 4, again 0x80000004, so
        // both spellings must give the same int. The last line also lacks its line end.
        QTest::newRow("unsigned code")
            << QByteArray("2147483652\n0\n8") << true << int(0x80000004u) << 0 << 8 << "";
        // A line that is not there and a blank line get different messages; compare the row with
        // the blank second line.
        QTest::newRow("two lines")
            << QByteArray("1\n2\n") << false << 0 << 0 << 0 << "ligne 3 : ligne manquante";
        QTest::newRow("word") << QByteArray("blanc\n0\n8\n") << false << 0 << 0 << 0
                              << "ligne 1 : nombre entier attendu";
        QTest::newRow("blank second line")
            << QByteArray("0\n\n8\n") << false << 0 << 0 << 0 << "ligne 2 : nombre entier attendu";
        // 4294967296 is 2^32, one more than the largest unsigned 32-bit value, and must be
        // refused, not wrapped round to 0.
        QTest::newRow("beyond 32 bits") << QByteArray("4294967296\n0\n8\n") << false << 0 << 0 << 0
                                        << "ligne 1 : nombre entier attendu";
        QTest::newRow("font size 0") << QByteArray("0\n0\n0\n") << false << 0 << 0 << 0
                                     << "ligne 3 : taille des caractères hors des limites";
        QTest::newRow("font size 500") << QByteArray("0\n0\n500\n") << false << 0 << 0 << 0
                                       << "ligne 3 : taille des caractères hors des limites";
        QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0
                               << "ligne 1 : ligne manquante";
    }
    void optionsFileReading() {
        QFETCH(QByteArray, file);
        QFETCH(bool, valid);
        QFETCH(int, background);
        QFETCH(int, pen);
        QFETCH(int, size);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        WriteFile(dir.filePath("options.txt"), file);
        QString found;
        const auto options = orvane::OptionsFile::Load(dir.filePath("options.txt"), &found);
        // Comparing the flag first protects the dereference below: a row marked valid that failed
        // to load stops here.
        QCOMPARE(options.has_value(), valid);
        if (valid) {
            QCOMPARE(*options, (orvane::EditorOptions{background, pen, size}));
        } else {
            // The message names the file and the line.
            QVERIFY2(found.startsWith("Fichier d'options " + dir.filePath("options.txt") + ", "),
                     qPrintable(found));
            QVERIFY2(found.contains(problem), qPrintable(found));
        }
        // This check does not use the row's data and repeats with each row: a file that does not
        // exist gives no options and a message with its path.
        QString missing;
        QVERIFY(!orvane::OptionsFile::Load(dir.filePath("absent.txt"), &missing));
        QVERIFY(missing.contains(dir.filePath("absent.txt")));
    }

    void colourNamesAreMatchedExactly() {
        using orvane::BackgroundColours;
        using orvane::FindColour;
        using orvane::PenColours;
        QCOMPARE(FindColour(BackgroundColours(), "Blanc"), std::optional(0xFFFFFF));
        QCOMPARE(FindColour(BackgroundColours(), "blanc"), std::nullopt);
        QCOMPARE(FindColour(BackgroundColours(), "Blanc "), std::nullopt);
        QCOMPARE(FindColour(BackgroundColours(), QString::fromUtf8("Vert foncé")),
                 std::optional(0x008000));
        // The constant is unsigned because it exceeds the largest int, so it is cast to match the
        // optional int that FindColour returns.
        QCOMPARE(FindColour(BackgroundColours(), "Gris clair"), std::optional(int(0x80000004u)));
        // Red sits in the lowest byte, so colour codes run blue, green, red from the high byte
        // down, not in the usual RRGGBB order.
        QCOMPARE(FindColour(BackgroundColours(), "Rouge"), std::optional(0x0000FF));
        // The two lists differ: plain Vert exists only for the pen and Gris clair only for the
        // background, so a name must be looked up in the list it came from.
        QCOMPARE(FindColour(BackgroundColours(), "Vert"), std::nullopt);
        QCOMPARE(FindColour(PenColours(), "Vert"), std::optional(0x008000));
        QCOMPARE(FindColour(PenColours(), "Gris clair"), std::nullopt);
        // The order of the lists matters too: their first entries are fixed here.
        QCOMPARE(QString::fromUtf8(BackgroundColours().front().name), QString("Couleur origine"));
        QCOMPARE(QString::fromUtf8(PenColours().front().name), QString("Noir"));
    }

    void optionsFileRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath("options.txt");
        const orvane::EditorOptions options{int(0x80000004u), 0xFF00FF, 20};
        QVERIFY(orvane::OptionsFile::Save(path, options, nullptr));
        // The raw bytes are compared before loading, so that matching mistakes in Save and Load
        // cannot cancel out. 0x80000004 is written as a signed number and 0xFF00FF as 16711935.
        QCOMPARE(edtest::ReadFile(path), QByteArray("-2147483644\n16711935\n20\n"));
        QCOMPARE(orvane::OptionsFile::Load(path, nullptr), std::optional(options));
        QString problem;
        // The folder none was not created, so saving must fail and give a reason.
        QVERIFY(!orvane::OptionsFile::Save(dir.filePath("none/options.txt"), options, &problem));
        QVERIFY(!problem.isEmpty());
    }

    // Three states of the path file are tried in turn on the same tree: missing, naming a real
    // folder, and naming a folder that does not exist. Each call must look at the disk afresh,
    // since the file changes between calls.
    void installationRoot() {
        QTemporaryDir tree;
        QDir(tree.path()).mkpath("root/Lw_editeur");
        QDir(tree.path()).mkpath("elsewhere/bin");
        const QString editorFolder = tree.path() + "/root/Lw_editeur";
        // Missing: the folder above the program's folder, and a note.
        orvane::InstallationRoot root =
            orvane::FindInstallationRoot(editorFolder, tree.path() + "/elsewhere/bin");
        // The fallback is derived from the second argument: elsewhere/bin gives elsewhere/, with
        // the final separator.
        QCOMPARE(root.path, tree.path() + "/elsewhere/");
        QVERIFY(!root.fromFile);
        QVERIFY(root.note.contains("Chemin.txt"));
        // Any letter case of the file name; the root gets its final separator.
        WriteFile(editorFolder + "/chemin.TXT", (tree.path() + "/root\r\n").toUtf8());
        root = orvane::FindInstallationRoot(editorFolder, tree.path() + "/elsewhere/bin");
        // The file ends its line with CR LF and gives no final separator; the line end must go and
        // the separator be added.
        QCOMPARE(root.path, tree.path() + "/root/");
        QVERIFY(root.fromFile);
        // A file naming no folder is not trusted.
        WriteFile(editorFolder + "/chemin.TXT", "/no/such/folder\n");
        root = orvane::FindInstallationRoot(editorFolder, tree.path() + "/elsewhere/bin");
        QCOMPARE(root.path, tree.path() + "/elsewhere/");
        // The note quotes the refused folder, so the user can see which entry to correct.
        QVERIFY(root.note.contains("/no/such/folder"));
    }

    void documentsAreWrittenWholeOrNotAtAll() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.alg");
        QVERIFY(orvane::SaveText(path, "DEBUT\nFIN", nullptr));
        // The text has no final line end, and saving adds one.
        QCOMPARE(edtest::ReadFile(path), QByteArray("DEBUT\nFIN\n"));
        QVERIFY(orvane::SaveText(path, "", nullptr));
        // Empty text is the exception: the file becomes zero bytes long, with no line end added,
        // and the former contents are gone.
        QCOMPARE(edtest::ReadFile(path), QByteArray());
        QCOMPARE(orvane::LoadText(dir.filePath("missing"), nullptr), std::nullopt);
        // After two saves the folder lists the document alone, so no work file may stay beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.alg"}));
    }
};

// This main creates a QCoreApplication, so the tests need no display. The moc output is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(PlainClassesTest)
#include "plain_classes_test.moc"
