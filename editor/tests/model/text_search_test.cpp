// The find and replace loops over a document held by a scripted window: what
// is selected, asked and reported, and the text left. The scripted window
// keeps its own copy of the lines and checks every place it is given against
// them, so a wrong column or position shows as a wrong selection.
#include <QQueue>
#include <QTest>

#include "model/text_search.h"

using orvane::LineText;
using orvane::Occurrence;
using orvane::SearchUi;
using orvane::TextSearch;

namespace {

// Each call the search makes leaves one entry in the log, so a test compares the whole
// conversation, order included, with a single list. Within this class the lines change only
// through ReplaceSelection and ReplaceLines, so a missed or doubled edit shows up against the copy
// the search keeps.
class ScriptedUi : public SearchUi {
  public:
    explicit ScriptedUi(QStringList lines, QString answers = {})
        : lines(std::move(lines)), answers(std::move(answers)) {}

    QStringList lines;
    QString answers; // one letter per question: Y, N or C; No when used up
    QStringList log;

    // Takes one letter off the script per question. Once the script is used up, removing from the
    // empty string does nothing and the answer is No, so an unplanned question shows as an extra
    // log entry.
    Answer Ask(const QString& question) override {
        log << "? " + question;
        const QChar a = answers.isEmpty() ? QChar('N') : answers.front();
        answers.remove(0, 1);
        return a == 'Y' ? Answer::Yes : a == 'C' ? Answer::Cancel : Answer::No;
    }
    void Message(const QString& caption, const QString& text, Icon icon) override {
        log << QString("%1 %2: %3").arg(icon == Icon::Exclamation ? "!" : "i", caption, text);
    }
    void Select(const Occurrence& o) override {
        // The end of the occurrence may touch the end of the line but not pass it: in "bb" a caret
        // at column 2 with length 0 is accepted. A refused place leaves the earlier selection as
        // it was.
        if (o.line < 0 || o.line >= lines.size() || o.column + o.length > lines[o.line].size()) {
            log << "outside the document";
            return;
        }
        qsizetype position = 1;
        for (int i = 0; i < o.line; ++i)
            position += lines[i].size() + 2;
        position += o.column;
        const QString where = position == o.position ? QString() : "wrong position ";
        if (o.length == 0)
            log << where + QString("caret %1:%2").arg(o.line + 1).arg(o.column + 1);
        else
            log << where + "[" + lines[o.line].mid(o.column, o.length) + "]";
        selection = o;
    }
    // Works on the place stored by the last accepted Select, so the search has to select an
    // occurrence before it replaces it. The stored selection is not moved or resized afterwards.
    void ReplaceSelection(const QString& text) override {
        lines[selection.line].replace(selection.column, selection.length, text);
        log << "replaced";
    }
    // Swaps whole lines by their index, so every index must exist in this copy. The number logged
    // counts changed lines, not occurrences: "aa" with both letters replaced logs 1.
    void ReplaceLines(const QList<LineText>& changed) override {
        for (const LineText& line : changed)
            lines[line.line] = line.text;
        log << QString("%1 lines changed").arg(changed.size());
    }
    void CaretToStart() override { log << "start"; }

  private:
    Occurrence selection;
};

// These strings are log entries, not bare messages: "? " is what Ask puts in front, "! " or "i "
// and the caption come from Message.
const QString kNext = "? Prochaine occurence ?";
const QString kEnd = "! Recherche: Fin de texte!";
const QString kAsk = "? Remplacer ?";
const QString kNotFound = "! Remplacement: Texte non trouvé!";
// The number must stay the third piece when the entry is split at single blanks, because replace()
// reads it back from there.
QString Count(int n) {
    return QString("i Remplacement: %1  remplacements effectués.").arg(n);
}

} // namespace

// The class is declared in a .cpp file, so its moc output has to be included at the end of this
// same file.
class TextSearchTest : public QObject {
    Q_OBJECT
  private slots:
    void find_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("log");
        const QStringList algorithm = {"SI X > 0 :", "  ECRIRE('ainsi')", "Si FSI"};
        // Four occurrences and four yeses: the first line, the end of "ainsi", then "Si" and the
        // tail of "FSI". The fifth search finds nothing, which brings the end message before the
        // caret goes to the start.
        QTest::newRow("SI and Si found by si, yes to the end")
            << algorithm << "si"
            << "YYYY" << QStringList{"[SI]", kNext,  "[si]", kNext, "[Si]",
                                     kNext,  "[SI]", kNext,  kEnd,  "start"};
        // Stopping by an answer skips the end message, but the caret still goes back to the start.
        QTest::newRow("no stops") << algorithm << "si"
                                  << "N" << QStringList{"[SI]", kNext, "start"};
        QTest::newRow("cancel stops") << algorithm << "si"
                                      << "C" << QStringList{"[SI]", kNext, "start"};
        QTest::newRow("absent") << algorithm << "TANTQUE"
                                << "" << QStringList{kEnd, "start"};
        QTest::newRow("empty pattern: only the caret moves") << algorithm << ""
                                                             << "" << QStringList{"start"};
        // "BC" would match if the lines were joined without a separator. Each line is searched by
        // itself.
        QTest::newRow("one line, then the next") << QStringList{"ab", "cd"} << "BC"
                                                 << "" << QStringList{kEnd, "start"};
        QTest::newRow("a line end is never found") << QStringList{"ab", "cd"} << "b\r\nc"
                                                   << "" << QStringList{kEnd, "start"};
        QTest::newRow("accented letters in any case")
            << QStringList{"Élève : CHAÎNE;", "ÉCRIRE(élève, 'cœur', 'CŒUR')"} << "élève"
            << "YY" << QStringList{"[Élève]", kNext, "[élève]", kNext, kEnd, "start"};
        QTest::newRow("oe ligature")
            << QStringList{"Élève : CHAÎNE;", "ÉCRIRE(élève, 'cœur', 'CŒUR')"} << "Œ"
            << "YY" << QStringList{"[œ]", kNext, "[Œ]", kNext, kEnd, "start"};
        // "ß" is "SS" in upper case: "ss" finds it whole, "s" never half of it.
        QTest::newRow("sharp s found whole")
            << QStringList{"Straße SS"} << "ss"
            << "YY" << QStringList{"[ß]", kNext, "[SS]", kNext, kEnd, "start"};
        // Upper-casing turns "Straße SS" into "STRASSE SS", with five S. Three are selected,
        // because the two that come from "ß" would each cover half a character.
        QTest::newRow("never half a sharp s")
            << QStringList{"Straße SS"} << "s"
            << "YYY" << QStringList{"[S]", kNext, "[S]", kNext, "[S]", kNext, kEnd, "start"};
        // The ligature "ﬁ" is one character that becomes "FI", so three pattern letters select two
        // characters. The second place is 1 + (4 + 2) + 2 = 9, counted in the original text;
        // counting the upper-case line of six would give 11. The single yes is then used up, so
        // the search stops without the end message.
        QTest::newRow("after a character that grows, on later lines too")
            << QStringList{"ß ﬁn", "x FIN"} << "fin"
            << "Y" << QStringList{"[ﬁn]", kNext, "[FIN]", kNext, "start"};
        // The emoji takes two QChars, so "é" stands at column 3 and position 4, and the one on the
        // next line at position 7.
        QTest::newRow("outside the basic plane")
            << QStringList{"😀 é", "é"} << "É"
            << "YY" << QStringList{"[é]", kNext, "[é]", kNext, kEnd, "start"};
    }
    void find() {
        QFETCH(QStringList, lines);
        QFETCH(QString, pattern);
        QFETCH(QString, answers);
        QFETCH(QStringList, log);
        ScriptedUi ui(lines, answers);
        TextSearch search(lines, QLocale(QLocale::French));
        search.Find(pattern, ui);
        QCOMPARE(ui.log, log);
        // Finding must leave the text untouched.
        QCOMPARE(ui.lines, lines);
    }

    void replace_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("log");
        // With all set there are no questions: the changed lines go over together, then the caret
        // is set after the last replacement. That order matters, since a caret beyond the old line
        // end would be logged as outside the document if the lines had not been changed yet.
        QTest::newRow("aa, a by b, all") << QStringList{"aa"} << "a"
                                         << "b" << true << "" << QStringList{"bb"}
                                         << QStringList{"1 lines changed", "caret 1:3", Count(2)};
        // Answering No moves on to the next occurrence, unlike in a find, where it stops. The
        // not-found message comes when the search runs out, even though three occurrences were
        // shown.
        QTest::newRow("no throughout")
            << QStringList{"a a", "a"} << "a"
            << "b" << false << "NNN" << QStringList{"a a", "a"}
            << QStringList{"[a]", kAsk, "[a]", kAsk, "[a]", kAsk, kNotFound, Count(0)};
        // The first replacement makes the line one character longer, so the second "x" must be
        // selected at column 3 instead of 2.
        QTest::newRow("yes, no, yes on one line")
            << QStringList{"x x x"} << "X"
            << "yy" << false << "YNY" << QStringList{"yy x yy"}
            << QStringList{"[x]", kAsk, "replaced", "[x]",     kAsk,
                           "[x]", kAsk, "replaced", kNotFound, Count(2)};
        // Cancel keeps the replacement already made and still reports the count.
        QTest::newRow("cancel ends without the not-found message")
            << QStringList{"x x x"} << "x"
            << "yy" << false << "YC" << QStringList{"yy x x"}
            << QStringList{"[x]", kAsk, "replaced", "[x]", kAsk, Count(1)};
        QTest::newRow("the replacement is not searched again")
            << QStringList{"aaa"} << "a"
            << "aa" << true << "" << QStringList{"aaaaaa"}
            << QStringList{"1 lines changed", "caret 1:7", Count(3)};
        // The text shrinks here: after the first replacement the second word moves from column 8
        // to 3, and the third ends up at position 1 + (5 + 2) = 8.
        QTest::newRow("shorter replacement, interactive")
            << QStringList{"TANTQUE TANTQUE", "TANTQUE"} << "tantque"
            << "TQ" << false << "YYY" << QStringList{"TQ TQ", "TQ"}
            << QStringList{"[TANTQUE]", kAsk, "replaced", "[TANTQUE]", kAsk,    "replaced",
                           "[TANTQUE]", kAsk, "replaced", kNotFound,   Count(3)};
        // Three replacements fall on two of the four lines. In the third line the last "Note"
        // covers columns 10 to 13, so the caret is at column 14, logged as 15.
        QTest::newRow("accented French algorithm, all")
            << QStringList{"SOIENT Élève UN ENTIER;", "DEBUT", "  élève := ÉLÈVE + 1", "FIN"}
            << "élève"
            << "Note" << true << ""
            << QStringList{"SOIENT Note UN ENTIER;", "DEBUT", "  Note := Note + 1", "FIN"}
            << QStringList{"2 lines changed", "caret 3:15", Count(3)};
        QTest::newRow("oe by e, interactive")
            << QStringList{"CŒUR cœur"} << "œ"
            << "é" << false << "YY" << QStringList{"CéUR céur"}
            << QStringList{"[Œ]", kAsk, "replaced", "[œ]", kAsk, "replaced", kNotFound, Count(2)};
        // "Straße " takes seven characters as written but eight in upper case. The caret at 1:15
        // shows that columns are counted as written: 7 + 3 + 1 + 3 = 14, plus one.
        QTest::newRow("after a sharp s on the same line, all")
            << QStringList{"Straße Öl öl"} << "öl"
            << "eau" << true << "" << QStringList{"Straße eau eau"}
            << QStringList{"1 lines changed", "caret 1:15", Count(2)};
        QTest::newRow("after a sharp s on the same line, interactive")
            << QStringList{"Straße Öl öl"} << "öl"
            << "eau" << false << "YY" << QStringList{"Straße eau eau"}
            << QStringList{"[Öl]", kAsk, "replaced", "[öl]", kAsk, "replaced", kNotFound, Count(2)};
        // An empty replacement does not delete the occurrences. Nothing is logged, not even a
        // count of zero.
        QTest::newRow("empty replacement does nothing")
            << QStringList{"a"} << "a"
            << "" << true << "" << QStringList{"a"} << QStringList{};
        QTest::newRow("empty pattern does nothing")
            << QStringList{"a"} << ""
            << "b" << false << "" << QStringList{"a"} << QStringList{};
        // The line break becomes a blank, so the number of lines stays the same and the indexes
        // given to ReplaceLines remain valid.
        QTest::newRow("a line end in the replacement stays on the line")
            << QStringList{"a", "a"} << "a"
            << "b\nc" << true << "" << QStringList{"b c", "b c"}
            << QStringList{"2 lines changed", "caret 2:4", Count(2)};
        QTest::newRow("nothing to replace, all: only the count")
            << QStringList{"DEBUT FIN"} << "x"
            << "y" << true << "" << QStringList{"DEBUT FIN"} << QStringList{Count(0)};
    }
    void replace() {
        QFETCH(QStringList, lines);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(bool, all);
        QFETCH(QString, answers);
        QFETCH(QStringList, after);
        QFETCH(QStringList, log);
        ScriptedUi ui(lines, answers);
        TextSearch search(lines, QLocale(QLocale::French));
        const int count = search.Replace(pattern, replacement, all, ui);
        QCOMPARE(ui.log, log);
        QCOMPARE(ui.lines, after);
        // The search's own idea of the document agrees with the window's.
        QCOMPARE(search.Lines(), after);
        // The expected count is read from the last log entry, which ties the returned number to
        // the one reported. An empty log means the call did nothing and must return 0.
        QCOMPARE(count, int(log.isEmpty() ? 0 : log.last().split(' ')[2].toInt()));
    }

    // Positions count each line end as two characters; after a step the
    // search goes on with the character after the occurrence (after its
    // replacement when it was replaced), and back to 0 at the end.
    void positionsAndState() {
        TextSearch search(QStringList{"ab", "cabc"}, QLocale(QLocale::French));
        QCOMPARE(search.SearchPosition(), 0);
        std::optional<Occurrence> o = search.Next("AB");
        QVERIFY(o);
        // The values are position, length, line and column. The extra parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(*o, (Occurrence{1, 2, 0, 0}));
        QCOMPARE(search.SearchPosition(), 2);
        QVERIFY(search.FoundFlag());
        o = search.Next("ab");
        QVERIFY(o);
        QCOMPARE(*o, (Occurrence{6, 2, 1, 1}));
        // The match covers positions 6 and 7, so seven characters lie behind the search.
        QCOMPARE(search.SearchPosition(), 7);
        // Three characters take the place of two, so the search position becomes 6 + 3 - 1 = 8,
        // behind the new text.
        search.ReplaceLast("xyz");
        QCOMPARE(search.SearchPosition(), 8);
        o = search.Next("c");
        QVERIFY(o);
        QCOMPARE(*o, (Occurrence{9, 1, 1, 4}));
        QVERIFY(!search.Next("c"));
        QVERIFY(!search.FoundFlag());
        QVERIFY(search.EndReached());
        QCOMPARE(search.SearchPosition(), 0);
        // From the start again, over the text as it now is.
        o = search.Next("XYZC");
        QVERIFY(o);
        QCOMPARE(*o, (Occurrence{6, 4, 1, 1}));
        QCOMPARE(search.Lines(), (QStringList{"ab", "cxyzc"}));
    }

    // Upper case follows the locale: in Turkish, i is the capital İ, not I.
    void letterCaseFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("found");
        QTest::newRow("French") << QLocale(QLocale::French) << 1;
        // In Turkish both words become "KİŞİ". In French the first becomes "KIŞI", which differs
        // from the second, so only one is found.
        QTest::newRow("Turkish") << QLocale(QLocale::Turkish) << 2;
    }
    void letterCaseFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(int, found);
        TextSearch search(QString("kişi KİŞİ"), locale);
        int n = 0;
        // The first empty result has to end the loop, because a failed search goes back to
        // position 0 and another call would find the same words again.
        while (search.Next("kişi"))
            ++n;
        QCOMPARE(n, found);
    }
};

QTEST_GUILESS_MAIN(TextSearchTest)
#include "text_search_test.moc"
