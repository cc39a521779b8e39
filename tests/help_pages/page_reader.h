// What the tests need to know about one help page: it is read as XML (the
// pages are written XHTML-style), and the reader keeps its ids, its links,
// its marked examples and the texts of its code elements.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace help_pages {

// An attribute that points somewhere: href of a link or an anchor, src of an
// element.
struct PageReference {
    QString element;   // "a", "link", "img"...
    QString attribute; // "href" or "src"
    QString target;
    qint64 line = 0;
};

// A <pre> whose class marks an example: "w" (W text: "algo", "decl" or
// "instr"), "pascal" or "c" (a fragment of a translation) or "resultat"
// (what an algorithm prints).
struct PageExample {
    QStringList classes;
    QMap<QString, QString> attributes;
    QString text;
    qint64 line = 0;

    bool hasClass(const QString& c) const { return classes.contains(c); }
    QString attribute(const QString& name) const { return attributes.value(name); }
};

struct Page {
    QString path;
    QString parseError;     // empty when the page is well-formed
    qint64 errorLine = 0;
    QString language;       // lang of <html>
    QString title;
    QStringList ids;        // in document order, repeats kept
    QStringList elementNames;
    QStringList eventAttributes; // "onclick"... found on any element
    QVector<PageReference> references;
    QStringList stylesheets;     // href of each <link rel="stylesheet">
    QVector<PageExample> examples;
    QStringList codeTexts;       // text of every <code> and <pre>
    QString charset;             // of <meta charset>
    bool hasViewport = false;
};

Page readPage(const QString& path);

// Whole-word search of an upper-case W word in a text (letters, digits and
// "_" make up words).
bool containsWord(const QString& text, const QString& word);

} // namespace help_pages
