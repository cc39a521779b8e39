// The help pages as files: each is well-formed, French, self-contained (no
// script, nothing loaded from outside, one shared stylesheet), every link and
// anchor leads somewhere, the pages that the Editor opens exist under the
// exact names it uses, and the W reference names every keyword of W.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include "help_tree.h"
#include "page_reader.h"
#include "w/syntax/keywords.h"

namespace help_pages {
namespace {

// The pages that the Editor's windows open, under the installation root.
const QStringList kEntryPages = {
    "Lw_expose/W/Index.htm",            // main window: "&Langage W", F1
    "Lw_expose/Doc_generale/index.htm", // main window: "&Générale"; environment window: "&Aide"
    "Lw_expose/Impl_pascal/index.htm",  // translated-program window, Pascal
    "Lw_expose/Impl_c/index.htm",       // translated-program window, C
    "Lw_expose/Orvane/index.htm",       // environment window: "&Exposé sur le logiciel."
};

struct Target {
    QString file;     // absolute path, empty for the page itself
    QString fragment; // after "#"
    QString problem;  // set when the reference cannot be followed
};

// Where a reference of the page at pagePath leads.
Target resolve(const QString& pagePath, const QString& reference) {
    Target t;
    const qsizetype hash = reference.indexOf('#');
    const QString path = hash < 0 ? reference : reference.left(hash);
    t.fragment = hash < 0 ? QString() : reference.mid(hash + 1);
    const qsizetype colon = path.indexOf(':');
    if (path.startsWith("//") || (colon >= 0 && (path.indexOf('/') < 0 || colon < path.indexOf('/')))) {
        t.problem = "ressource extérieure";
        return t;
    }
    if (path.isEmpty()) {
        t.file = pagePath;
        return t;
    }
    t.file = QDir::cleanPath(QFileInfo(pagePath).dir().filePath(path));
    if (!t.file.startsWith(treeRoot() + "/"))
        t.problem = "hors de l'arborescence d'installation";
    else if (!QFileInfo(t.file).isFile())
        t.problem = "fichier absent (la casse des lettres compte)";
    return t;
}

bool isPage(const QString& file) { return file.endsWith(".htm") || file.endsWith(".html"); }

const Page& cachedPage(const QString& file) {
    static QMap<QString, Page> pages;
    if (!pages.contains(file)) pages.insert(file, readPage(file));
    return pages[file];
}

class EachPage : public ::testing::TestWithParam<QString> {
protected:
    QString file() const { return exposeRoot() + "/" + GetParam(); }
};

TEST_P(EachPage, IsWellFormedFrenchAndSelfContained) {
    const Page& page = cachedPage(file());
    ASSERT_TRUE(page.parseError.isEmpty())
        << GetParam().toStdString() << ":" << page.errorLine << " : " << page.parseError.toStdString();
    EXPECT_EQ(page.language, "fr");
    EXPECT_EQ(page.charset.toLower(), "utf-8");
    EXPECT_TRUE(page.hasViewport) << "sans <meta name=\"viewport\">, illisible sur un téléphone";
    EXPECT_FALSE(page.title.isEmpty());
    for (const char* banned : {"script", "iframe", "object", "embed", "base", "form"})
        EXPECT_FALSE(page.elementNames.contains(banned)) << "élément <" << banned << ">";
    EXPECT_TRUE(page.eventAttributes.isEmpty()) << page.eventAttributes.join(", ").toStdString();

    ASSERT_EQ(page.stylesheets.size(), 1) << "une seule feuille de style, partagée";
    const Target css = resolve(file(), page.stylesheets.front());
    EXPECT_EQ(css.file, exposeRoot() + "/style.css");

    QSet<QString> seen;
    for (const QString& id : page.ids) {
        EXPECT_FALSE(seen.contains(id)) << "id répété : " << id.toStdString();
        seen.insert(id);
    }
}

TEST_P(EachPage, EveryLinkAndAnchorLeadsSomewhere) {
    const Page& page = cachedPage(file());
    ASSERT_TRUE(page.parseError.isEmpty());
    for (const PageReference& ref : page.references) {
        SCOPED_TRACE(GetParam().toStdString() + ":" + std::to_string(ref.line) + " " +
                     ref.attribute.toStdString() + "=\"" + ref.target.toStdString() + "\"");
        const Target t = resolve(file(), ref.target);
        ASSERT_TRUE(t.problem.isEmpty()) << t.problem.toStdString();
        if (t.fragment.isEmpty()) continue;
        ASSERT_TRUE(isPage(t.file)) << "ancre vers un fichier qui n'est pas une page";
        EXPECT_TRUE(cachedPage(t.file).ids.contains(t.fragment))
            << "ancre absente de " << QDir(treeRoot()).relativeFilePath(t.file).toStdString();
    }
}

TEST_P(EachPage, LeadsToEveryEntryPage) {
    // A student who lands on any page can reach every other help page.
    QSet<QString> reached{file()};
    QStringList todo{file()};
    while (!todo.isEmpty()) {
        const QString current = todo.takeFirst();
        for (const PageReference& ref : cachedPage(current).references) {
            const Target t = resolve(current, ref.target);
            if (!t.problem.isEmpty() || !isPage(t.file) || reached.contains(t.file)) continue;
            reached.insert(t.file);
            todo << t.file;
        }
    }
    for (const QString& entry : kEntryPages)
        EXPECT_TRUE(reached.contains(treeRoot() + "/" + entry)) << entry.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, EachPage, ::testing::ValuesIn(allPages()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return testName(info.param);
                         });

TEST(HelpTree, HoldsThePagesTheEditorOpensUnderTheirExactNames) {
    for (const QString& entry : kEntryPages)
        EXPECT_TRUE(QFileInfo(treeRoot() + "/" + entry).isFile()) << entry.toStdString();
}

TEST(HelpTree, StylesheetLoadsNothingFromOutside) {
    QFile css(exposeRoot() + "/style.css");
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(css.readAll());
    EXPECT_FALSE(text.contains("@import"));
    EXPECT_FALSE(text.contains("url("));
}

TEST(HelpTree, ResultsBelongToAnAlgorithmOfTheirPage) {
    // A "resultat" block shows what an example of the same page prints, a
    // "trace" block what its simulation writes.
    for (const QString& rel : allPages()) {
        const Page& page = cachedPage(exposeRoot() + "/" + rel);
        for (const PageExample& e : page.examples) {
            if (!e.hasClass("resultat") && !e.hasClass("trace")) continue;
            SCOPED_TRACE(rel.toStdString() + ":" + std::to_string(e.line));
            const QString of = e.attribute("data-de");
            const bool found = std::any_of(page.examples.begin(), page.examples.end(),
                                           [&](const PageExample& w) {
                                               return w.hasClass("w") && w.attribute("id") == of;
                                           });
            EXPECT_TRUE(found) << "data-de=\"" << of.toStdString() << "\" ne nomme aucun exemple W";
        }
    }
}

TEST(WReference, NamesEveryKeywordOfW) {
    const Page& page = cachedPage(exposeRoot() + "/W/Index.htm");
    ASSERT_TRUE(page.parseError.isEmpty());
    const QString code = page.codeTexts.join('\n');
    for (const w::Keyword& k : w::kKeywords) {
        const QString word = QString::fromLatin1(k.word.data(), qsizetype(k.word.size()));
        EXPECT_TRUE(containsWord(code, word)) << "mot-clé absent de la référence : " << word.toStdString();
    }
}

} // namespace
} // namespace help_pages
