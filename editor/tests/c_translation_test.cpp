// "Vers C" end to end, with the real checker and the real lw_vers_c run by
// the real program runner, on every example bundled with the Editor: the
// translated-program window shows the C program, saving it gives a ".C"
// file, and that file, compiled by gcc, prints what the example prints.
#include <QDir>
#include <QDirIterator>
#include <QProcess>

#include "editor_test_support.h"
#include "services/process_tool_runner.h"
#include "widgets/editor_control.h"
#include "widgets/panels.h"
#include "windows/Unitpascal.h"

using edtest::ReadFile;
using edtest::WriteFile;

class CTranslationTest : public QObject {
    Q_OBJECT
  private slots:
    void everyExampleBecomesARunningCProgram_data() {
        QTest::addColumn<QString>("example");
        QDirIterator it(QString(LW_SOURCE_DIR) + "/tree/Lw_exemples", {"*.Alg"}, QDir::Files);
        QStringList examples;
        while (it.hasNext()) examples << it.next();
        examples.sort();
        QVERIFY(!examples.isEmpty());
        for (const QString& e : examples) QTest::newRow(qPrintable(QFileInfo(e).baseName())) << e;
    }

    void everyExampleBecomesARunningCProgram() {
        QFETCH(QString, example);
        const QString built = LW_BUILT_TREE;
        edtest::Root root;
        QDir(root.Path()).mkpath("lw_Compiler");
        QDir(root.Path()).mkpath("lw_c");
        QVERIFY(QFile::link(built + "/lw_Compiler/compiler", root.Path("lw_Compiler/compiler")));
        QVERIFY(QFile::link(built + "/lw_c/lw_vers_c", root.Path("lw_c/lw_vers_c")));
        QVERIFY(QFile::copy(QString(LW_SOURCE_DIR) + "/tree/lw_c/implementations_c.txt",
                            root.Path("lw_c/implementations_c.txt")));
        // The checker of this build may still read the Pascal library.
        QVERIFY(QFile::copy(QString(LW_SOURCE_DIR) + "/tree/lw_pascal/implementations_pascal.txt",
                            root.Path("lw_pascal/implementations_pascal.txt")));
        edtest::FakeDialogs dialogs;
        orvane::ProcessToolRunner runner(nullptr, 60000);
        TForm105 form(dialogs, runner, root.Installation());
        form.SetText(QString::fromUtf8(ReadFile(example)));

        form.BitBtn2Click();
        QVERIFY2(dialogs.modals.size() == 1, qPrintable(dialogs.messages.join('\n')));
        TForm4* w = form.Form4;
        QCOMPARE(w->windowTitle(), QString("Traduction vers C"));
        QCOMPARE(w->Panel1->Caption(), QString("Traduction  W  --->  C"));
        QCOMPARE(w->Panel2->Caption(), QString("Sanstitre.C"));
        const QString shown = EditorLines(w->SynEdit1).join('\n') + "\n";
        QCOMPARE(shown.toUtf8(), ReadFile(root.Path("Lw_Tmp/Prog_c.txt")));
        QVERIFY(shown.contains("int main(void)"));

        // Saving names the file with its extension.
        w->FormActivate();
        dialogs.fileNames << root.Path("programme");
        w->SpeedButton3Click();
        const QString saved = root.Path("programme.C");
        QCOMPARE(w->TranslationFileName, saved);
        QCOMPARE(ReadFile(saved), shown.toUtf8());

        // The saved file is a C program that prints what the example prints.
        QProcess gcc;
        gcc.setWorkingDirectory(root.Path());
        gcc.start("gcc", {"-std=c11", "-Wall", "-Wextra", "-Werror", "-x", "c", saved, "-o", "programme"});
        QVERIFY(gcc.waitForFinished(60000));
        QVERIFY2(gcc.exitCode() == 0, gcc.readAllStandardError().constData());
        const QString stem = QString(LW_SOURCE_DIR) + "/tests/corpus/examples/" + QFileInfo(example).baseName();
        QProcess run;
        run.setWorkingDirectory(root.Path());
        run.start(root.Path("programme"), {});
        run.write(ReadFile(stem + ".in"));
        run.closeWriteChannel();
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(run.readAllStandardOutput(), ReadFile(stem + ".out"));
    }
};

QTEST_MAIN(CTranslationTest)
#include "c_translation_test.moc"
