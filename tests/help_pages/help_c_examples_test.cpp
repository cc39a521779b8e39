// The C page (Lw_expose/Impl_c/index.htm) shows what the C translator
// really writes:
// - every C fragment ("c") is found, as written, in what lw_vers_c writes
//   for the algorithm that data-de names (an example of the page, "#id", or a
//   file such as an example of Lw_exemples);
// - what a "resultat" block shows is what the C program prints (gcc,
//   -std=c11 -Wall -Wextra -Werror), given the input of data-entree.
// The W examples of the page go through the checker and the Pascal
// translation with those of every page (help_examples_test.cpp).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "exchange_files.h"
#include "fragment_match.h"
#include "help_tree.h"
#include "page_reader.h"
#include "status_file.h"

namespace help_pages {
namespace {

const QString kPage = "Impl_c/index.htm";

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool writeText(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// Runs a program to its end; its standard output, or a failure in *why.
bool run(const QString& program, const QStringList& arguments, const QString& folder, const QString& input,
         QString* output, QString* why) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, arguments);
    if (!p.waitForStarted()) {
        *why = program + " ne démarre pas";
        return false;
    }
    p.write(input.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *why = program + " échoue : " + QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    *output = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

// The C program of an algorithm, written by the real lw_vers_c in a private
// installation root.
QString translate(const QTemporaryDir& root, const QString& algorithm, QString* why) {
    const QDir dir(root.path());
    dir.mkpath(orvane::exchange::kFolder);
    dir.mkpath("lw_c");
    QFile::copy(HELP_C_LIBRARY, dir.filePath("lw_c/implementations_c.txt"));
    const QString exchange = QString(orvane::exchange::kFolder) + '/';
    const QString work = dir.filePath(exchange + orvane::exchange::kWorkingFile);
    writeText(work, algorithm);
    QString ignored;
    if (!run(HELP_C_TRANSLATOR, {work}, root.path(), "", &ignored, why)) return {};
    return readText(dir.filePath(exchange + orvane::exchange::kCProgram));
}

QString withoutFinalLineEnds(QString s) {
    while (s.endsWith('\n')) s.chop(1);
    return s;
}

struct CCase {
    PageExample example;
    QVector<PageExample> pageExamples;
};

void PrintTo(const CCase& c, std::ostream* os) { *os << kPage.toStdString() << ":" << c.example.line; }

std::vector<CCase> cExamples() {
    std::vector<CCase> cases;
    const Page page = readPage(exposeRoot() + "/" + kPage);
    for (const PageExample& e : page.examples)
        if (e.hasClass("c") || e.hasClass("resultat")) cases.push_back({e, page.examples});
    return cases;
}

// The algorithm a data-de names: "#id" of a W example of the page, or a file.
QString algorithmNamed(const QString& of, const QVector<PageExample>& examples) {
    const QString id = of.startsWith('#') ? of.mid(1) : QString();
    for (const PageExample& w : examples)
        if (w.hasClass("w") && !id.isEmpty() && w.attribute("id") == id) return w.text;
    if (!id.isEmpty()) return {};
    return readText(QFileInfo(exposeRoot() + "/" + kPage).dir().filePath(of));
}

class CPageExamples : public ::testing::TestWithParam<CCase> {};

TEST_P(CPageExamples, AreWhatTheCTranslatorWritesAndPrints) {
    const CCase& c = GetParam();
    const PageExample& e = c.example;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QString why;
    if (e.hasClass("c")) {
        const QString algorithm = algorithmNamed(e.attribute("data-de"), c.pageExamples);
        ASSERT_FALSE(algorithm.isEmpty()) << "data-de ne mène à aucun algorithme, ligne " << e.line;
        const QString program = translate(root, algorithm, &why);
        ASSERT_FALSE(program.isEmpty()) << why.toStdString();
        EXPECT_TRUE(containsFragment(program, e.text, &why))
            << "fragment C qui n'est pas ce que produit la traduction (ligne " << e.line
            << ") : " << why.toStdString();
        return;
    }
    // A result shown on the C page is what the C program prints.
    const QString program = translate(root, algorithmNamed("#" + e.attribute("data-de"), c.pageExamples), &why);
    ASSERT_FALSE(program.isEmpty()) << why.toStdString();
    const QString source = QDir(root.path()).filePath("prog.c");
    writeText(source, program);
    QString output;
    ASSERT_TRUE(run("gcc", {"-std=c11", "-Wall", "-Wextra", "-Werror", source, "-o", "prog"}, root.path(), "",
                    &output, &why))
        << why.toStdString();
    ASSERT_TRUE(run(QDir(root.path()).filePath("prog"), {}, root.path(), e.attribute("data-entree"), &output, &why))
        << why.toStdString();
    EXPECT_EQ(withoutFinalLineEnds(output).toStdString(), withoutFinalLineEnds(e.text).toStdString())
        << "le résultat montré ligne " << e.line << " n'est pas ce que le programme C écrit";
}

INSTANTIATE_TEST_SUITE_P(CPage, CPageExamples, ::testing::ValuesIn(cExamples()),
                         [](const ::testing::TestParamInfo<CCase>& info) {
                             return testName("L" + QString::number(info.param.example.line));
                         });

} // namespace
} // namespace help_pages
