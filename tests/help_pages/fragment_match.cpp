/*
 * Searches a program for a fragment chunk by chunk. Both texts are cut into lines, the fragment is
 * divided at its gap lines, and each chunk takes the first place where it fits after the end of
 * the one before. Chunks must therefore appear in order and without overlap, and one that fits
 * nowhere fails the search.
 */
#include "fragment_match.h"

namespace help_pages {

namespace {

QStringList linesOf(const QString& text) {
    QStringList lines = text.split('\n');
    // Lines of nothing but whitespace become empty, which the isEmpty() tests in chunksOf() and
    // matchesAt() rely on.
    for (QString& l : lines) {
        while (!l.isEmpty() && l.back().isSpace()) l.chop(1);
    }
    return lines;
}

qsizetype indentOf(const QString& line) {
    qsizetype n = 0;
    while (n < line.size() && line[n] == ' ') ++n;
    return n;
}

bool isGap(const QString& line) {
    const QString t = line.trimmed();
    return t == QStringLiteral("…") || t == QStringLiteral("...");
}

// The chunks of the fragment between its gap lines, without the blank lines
// at the start and the end of each chunk.
QVector<QStringList> chunksOf(const QStringList& fragment) {
    QVector<QStringList> chunks(1);
    for (const QString& line : fragment) {
        if (isGap(line))
            chunks.push_back({});
        else
            chunks.back() << line;
    }
    for (QStringList& c : chunks) {
        while (!c.isEmpty() && c.front().isEmpty()) c.removeFirst();
        while (!c.isEmpty() && c.back().isEmpty()) c.removeLast();
    }
    // Two gaps in a row, or one at either end, leave empty chunks with nothing to search for.
    chunks.removeIf([](const QStringList& c) { return c.isEmpty(); });
    return chunks;
}

bool matchesAt(const QStringList& program, qsizetype at, const QStringList& chunk) {
    if (at + chunk.size() > program.size()) return false;
    bool shiftKnown = false;
    qsizetype shift = 0;
    for (qsizetype i = 0; i < chunk.size(); ++i) {
        const QString& want = chunk[i];
        const QString& have = program[at + i];
        if (want.isEmpty() || have.isEmpty()) {
            if (want.isEmpty() != have.isEmpty()) return false;
            continue;
        }
        if (want.mid(indentOf(want)) != have.mid(indentOf(have))) return false;
        // If want is indented by 2 and have by 6, shift is 4, and later lines that are not blank
        // must give 4 too.
        const qsizetype s = indentOf(have) - indentOf(want);
        if (shiftKnown && s != shift) return false;
        shift = s;
        shiftKnown = true;
    }
    return true;
}

} // namespace

bool containsFragment(const QString& program, const QString& fragment, QString* why) {
    const QStringList lines = linesOf(program);
    const QVector<QStringList> chunks = chunksOf(linesOf(fragment));
    if (chunks.isEmpty()) {
        if (why) *why = "fragment vide";
        return false;
    }
    qsizetype from = 0;
    for (const QStringList& chunk : chunks) {
        qsizetype found = -1;
        for (qsizetype at = from; at < lines.size() && found < 0; ++at)
            if (matchesAt(lines, at, chunk)) found = at;
        if (found < 0) {
            if (why) *why = "introuvable à partir de la ligne " + QString::number(from + 1) + " :\n" + chunk.join('\n');
            return false;
        }
        // A chunk of 2 lines found at index 3 makes the next search start at 5.
        from = found + chunk.size();
    }
    return true;
}

} // namespace help_pages
