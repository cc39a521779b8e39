// Where the help pages live and how the tests name them.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <QStringList>
#include <ostream>

// Test names and failure messages show a page path as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace help_pages {

// tree/ of the sources: the installation tree as the build copies it.
inline QString treeRoot() { return QStringLiteral(HELP_TREE_DIR); }
inline QString exposeRoot() { return treeRoot() + "/Lw_expose"; }

// Every page under Lw_expose, as paths relative to Lw_expose, sorted.
inline QStringList allPages() {
    QStringList pages;
    QDirIterator it(exposeRoot(), {"*.htm", "*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pages << QDir(exposeRoot()).relativeFilePath(it.next());
    pages.sort();
    return pages;
}

// A test name made of letters, digits and "_".
inline std::string testName(QString text) {
    for (QChar& c : text)
        if (!(c.isLetterOrNumber() && c.unicode() < 128)) c = '_';
    return text.toStdString();
}

} // namespace help_pages
