/*
 * Reads a help page as XML in one forward pass and gathers what the tests ask about in a Page. At
 * each start tag noteStart records names and attributes, and opens a text entry for a title, pre
 * or code element. The main loop appends characters to every open entry, and noteEnd closes the
 * innermost one and stores its text. A file that cannot be opened and a page that is not
 * well-formed are both reported through parseError. The word search at the end works on plain
 * strings, apart from the reading.
 */
#include "page_reader.h"

#include <QFile>
#include <QXmlStreamReader>

namespace help_pages {

namespace {

// Entries form a stack, innermost last: a code element inside a pre has its own text while the pre
// keeps gathering too.
struct OpenText {
    QString element;
    QString text;
    int exampleIndex = -1; // index in Page::examples, or -1 for a plain <code>/<pre>
};

bool isExampleClass(const QStringList& classes) {
    return classes.contains("w") || classes.contains("pascal") || classes.contains("c") ||
           classes.contains("resultat") || classes.contains("trace");
}

void noteStart(QXmlStreamReader& xml, Page& page, QVector<OpenText>& open) {
    const QString name = xml.name().toString();
    const QXmlStreamAttributes attributes = xml.attributes();
    const qint64 line = xml.lineNumber();
    page.elementNames << name;
    for (const QXmlStreamAttribute& a : attributes) {
        const QString attr = a.name().toString();
        if (attr == "id") page.ids << a.value().toString();
        if (attr.startsWith("on")) page.eventAttributes << attr;
        // A stylesheet link lands here as well as in stylesheets.
        if (attr == "href" || attr == "src" || attr == "data" || attr == "action")
            page.references.push_back({name, attr, a.value().toString(), line});
    }
    if (name == "html") page.language = attributes.value("lang").toString();
    if (name == "meta") {
        if (attributes.hasAttribute("charset")) page.charset = attributes.value("charset").toString();
        if (attributes.value("name") == QLatin1String("viewport")) page.hasViewport = true;
    }
    if (name == "link" && attributes.value("rel") == QLatin1String("stylesheet"))
        page.stylesheets << attributes.value("href").toString();
    if (name == "title") page.title = QString(); // filled by the characters that follow

    if (name == "pre" || name == "code" || name == "title") {
        OpenText t;
        t.element = name;
        const QStringList classes =
            attributes.value("class").toString().split(' ', Qt::SkipEmptyParts);
        if (name == "pre" && isExampleClass(classes)) {
            PageExample example;
            example.classes = classes;
            for (const QXmlStreamAttribute& a : attributes)
                example.attributes.insert(a.name().toString(), a.value().toString());
            example.line = line;
            page.examples.push_back(example);
            // An index stays valid when a later push_back moves the vector's storage, where a
            // pointer would not.
            t.exampleIndex = int(page.examples.size()) - 1;
        }
        open.push_back(t);
    }
}

void noteEnd(QXmlStreamReader& xml, Page& page, QVector<OpenText>& open) {
    const QString name = xml.name().toString();
    // End tags of other elements stop here: in a pre holding a bold word, the closing b finds pre
    // on top and leaves the entry open.
    if (open.isEmpty() || open.back().element != name) return;
    const OpenText t = open.takeLast();
    if (name == "title") {
        page.title = t.text.simplified();
        return;
    }
    page.codeTexts << t.text;
    if (t.exampleIndex >= 0) page.examples[t.exampleIndex].text = t.text;
}

} // namespace

Page readPage(const QString& path) {
    Page page;
    page.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        page.parseError = "illisible : " + file.errorString();
        return page;
    }
    QXmlStreamReader xml(&file);
    QVector<OpenText> open;
    // atEnd() also becomes true after an error, so a malformed page ends the loop.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            noteStart(xml, page, open);
            break;
        case QXmlStreamReader::EndElement:
            noteEnd(xml, page, open);
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            for (OpenText& t : open) t.text += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        page.parseError = xml.errorString();
        page.errorLine = xml.lineNumber();
    }
    return page;
}

bool containsWord(const QString& text, const QString& word) {
    auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == '_'; };
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(word, from);
        if (at < 0) return false;
        const qsizetype end = at + word.size();
        const bool startOk = at == 0 || !isWordChar(text[at - 1]);
        const bool endOk = end >= text.size() || !isWordChar(text[end]);
        if (startOk && endOk) return true;
        // Resuming one character further, not after the match, skips no overlapping occurrence.
        // Searching SI in "FSI SI" rejects index 1, because F precedes it, then accepts index 4,
        // where the match ends the text.
        from = at + 1;
    }
}

} // namespace help_pages
