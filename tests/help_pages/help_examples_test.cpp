// The examples of the help pages go through the real programs, as a
// student's algorithm does:
// - every W example ("w": a whole algorithm "algo", a declaration section
//   "decl", or statements "instr" whose declarations are in data-soit) passes
//   the checker, translates, and its Pascal compiles with fpc -Mobjfpc;
// - what a "resultat" block shows is what that program prints, given the
//   input of data-entree;
// - a faulty example ("w erreur") is refused by the checker, with the message
//   of its data-message when it has one;
// - what a "trace" block shows is the trace that executer writes when it
//   simulates that algorithm, given the input of data-entree;
// - every Pascal fragment ("pascal") is found, as written, in the translation
//   of the algorithm that data-de names (an example of the page, "#id", or a
//   file such as an example of Lw_exemples).
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "fragment_match.h"
#include "help_tree.h"
#include "page_reader.h"
#include "w_toolchain.h"

namespace help_pages {
namespace {

struct ExampleCase {
    QString page; // relative to Lw_expose
    PageExample example;
    QVector<PageExample> pageExamples;
};

void PrintTo(const ExampleCase& c, std::ostream* os) {
    *os << c.page.toStdString() << ":" << c.example.line;
}

std::vector<ExampleCase> allExamples() {
    std::vector<ExampleCase> cases;
    for (const QString& rel : allPages()) {
        const Page page = readPage(exposeRoot() + "/" + rel);
        for (const PageExample& e : page.examples)
            if (e.hasClass("w") || e.hasClass("pascal")) cases.push_back({rel, e, page.examples});
    }
    return cases;
}

// The whole algorithm that a W example stands for.
QString algorithmOf(const PageExample& e) {
    if (e.hasClass("decl")) return e.text + "\nDEBUT\nFIN\n";
    if (e.hasClass("instr")) {
        const QString soit = e.attribute("data-soit");
        return (soit.isEmpty() ? QString() : "SOIENT\n  " + soit + "\n") + "DEBUT\n" + e.text + "\nFIN\n";
    }
    return e.text;
}

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString withoutFinalLineEnds(QString s) {
    while (s.endsWith('\n')) s.chop(1);
    return s;
}

class PageExamples : public ::testing::TestWithParam<ExampleCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(WToolchain::haveFpc()) << "fpc (Free Pascal) est introuvable : `make test` l'installe";
        ASSERT_TRUE(tools_.ready()) << tools_.error().toStdString();
    }

    WToolchain tools_{ToolPaths{HELP_CHECKER, HELP_TRANSLATOR, HELP_PASCAL_LIBRARY, HELP_INTERPRETER}};
};

std::string explain(const ToolReport& r) {
    if (!r.failure.isEmpty()) return r.failure.toStdString();
    return "code " + std::to_string(static_cast<unsigned>(r.outcome)) + ", ligne " +
           std::to_string(r.line) + " : " + r.message.toStdString();
}

TEST_P(PageExamples, GoThroughTheRealPrograms) {
    const ExampleCase& c = GetParam();
    const PageExample& e = c.example;

    if (e.hasClass("pascal")) {
        const QString of = e.attribute("data-de");
        QString algorithm;
        if (of.startsWith('#')) {
            for (const PageExample& w : c.pageExamples)
                if (w.hasClass("w") && w.attribute("id") == of.mid(1)) algorithm = algorithmOf(w);
        } else if (!of.isEmpty()) {
            algorithm = readText(QFileInfo(exposeRoot() + "/" + c.page).dir().filePath(of));
        }
        ASSERT_FALSE(algorithm.isEmpty()) << "data-de=\"" << of.toStdString() << "\" ne mène à aucun algorithme";
        const Translation t = tools_.translate(algorithm);
        ASSERT_EQ(t.report.outcome, orvane::Outcome::Success) << explain(t.report);
        QString why;
        EXPECT_TRUE(containsFragment(t.pascal, e.text, &why))
            << "fragment Pascal qui n'est pas ce que produit la traduction de " << of.toStdString()
            << " : " << why.toStdString();
        return;
    }

    const QString algorithm = algorithmOf(e);
    const ToolReport checked = tools_.check(algorithm);
    if (e.hasClass("erreur")) {
        EXPECT_TRUE(checked.ran && checked.outcome == orvane::Outcome::AlgorithmError)
            << "exemple d'erreur accepté par le vérificateur : " << explain(checked) << "\n"
            << algorithm.toStdString();
        const QString message = e.attribute("data-message");
        if (!message.isEmpty()) {
            EXPECT_EQ(checked.message.trimmed().toStdString(), message.toStdString())
                << "le message cité n'est pas celui du vérificateur";
        }
        return;
    }
    ASSERT_EQ(checked.outcome, orvane::Outcome::Success)
        << "refusé par le vérificateur : " << explain(checked) << "\n" << algorithm.toStdString();

    const Translation t = tools_.translate(algorithm);
    ASSERT_EQ(t.report.outcome, orvane::Outcome::Success) << "traduction refusée : " << explain(t.report);
    const PascalBuild build = tools_.compile(t.pascal);
    ASSERT_TRUE(build.ok) << "fpc refuse la traduction :\n"
                          << build.log.toStdString() << "\n--- Prog_Pascal.txt :\n"
                          << t.pascal.toStdString();

    const QString id = e.attribute("id");
    if (id.isEmpty()) return;
    for (const PageExample& shown : c.pageExamples) {
        if (!shown.hasClass("trace") || shown.attribute("data-de") != id) continue;
        const Simulation s = tools_.simulate(algorithm, shown.attribute("data-entree"));
        ASSERT_EQ(s.report.outcome, orvane::Outcome::Success) << "simulation : " << explain(s.report);
        EXPECT_EQ(withoutFinalLineEnds(s.trace).toStdString(), withoutFinalLineEnds(shown.text).toStdString())
            << "la trace montrée ligne " << shown.line << " n'est pas celle qu'écrit executer";
    }
    for (const PageExample& shown : c.pageExamples) {
        if (!shown.hasClass("resultat") || shown.attribute("data-de") != id) continue;
        const ProgramRun run = tools_.run(build, shown.attribute("data-entree"));
        ASSERT_TRUE(run.ok) << run.errors.toStdString();
        EXPECT_EQ(withoutFinalLineEnds(run.output).toStdString(),
                  withoutFinalLineEnds(shown.text).toStdString())
            << "le résultat montré ligne " << shown.line << " n'est pas ce que le programme écrit";
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageExamples);

INSTANTIATE_TEST_SUITE_P(Examples, PageExamples, ::testing::ValuesIn(allExamples()),
                         [](const ::testing::TestParamInfo<ExampleCase>& info) {
                             const QString id = info.param.example.attribute("id");
                             return testName(QFileInfo(info.param.page).path() + "_L" +
                                             QString::number(info.param.example.line) +
                                             (id.isEmpty() ? QString() : "_" + id));
                         });

} // namespace
} // namespace help_pages
