// Replace-all on a long algorithm: the search alone, then the whole command
// in the main window (dialog filled, editor changed, count shown). Prints
// the times; replace_all.sh adds the peak memory. Not a test.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>
#include <ctime>

#include "editor_test_support.h"
#include "model/text_search.h"
#include "windows/Unit_remplacer.h"

namespace {

// Answers nothing and keeps nothing: only the search's own work is timed.
class SilentUi : public orvane::SearchUi {
  public:
    Answer Ask(const QString&) override { return Answer::Yes; }
    void Message(const QString&, const QString&, Icon) override {}
    void Select(const orvane::Occurrence&) override {}
    void ReplaceSelection(const QString&) override {}
    void ReplaceLines(const QList<orvane::LineText>& lines) override { changed = lines.size(); }
    void CaretToStart() override {}
    qsizetype changed = 0;
};

QStringList Algorithm(int lines) {
    QStringList text;
    text.reserve(lines);
    for (int i = 0; i < lines; ++i)
        text << QString("  ECRIRE('Élève n° %1 :', Élève[%1] + Note); { œuvre %1 }").arg(i);
    return text;
}

// Wall-clock time and the process's processor time, in milliseconds: on a
// busy machine the first grows with the load, the second does not.
class Stopwatch {
  public:
    Stopwatch() { Restart(); }
    void Restart() {
        wall_.start();
        cpu_ = std::clock();
    }
    QString Read() const {
        return QString("%1 ms (processeur %2 ms)")
            .arg(wall_.nsecsElapsed() / 1e6, 0, 'f', 0)
            .arg(double(std::clock() - cpu_) * 1000 / CLOCKS_PER_SEC, 0, 'f', 0);
    }

  private:
    QElapsedTimer wall_;
    std::clock_t cpu_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QString(argv[1]).toInt() : 100000;
    const QStringList text = Algorithm(lines);
    std::printf("%d lignes, %lld caractères\n", lines,
                static_cast<long long>(text.join("\r\n").size()));

    // The search alone: 2 replacements a line, and a pattern never found.
    {
        const QString document = text.join('\n');
        Stopwatch t;
        orvane::TextSearch search(document, QLocale(QLocale::French));
        const QString load = t.Read();
        SilentUi ui;
        t.Restart();
        const int count = search.Replace("élève", "Etudiant", true, ui);
        std::printf("recherche seule : préparation %s ; %d remplacements sur %lld lignes en %s\n",
                    qPrintable(load), count, static_cast<long long>(ui.changed),
                    qPrintable(t.Read()));
        orvane::TextSearch absent(document, QLocale(QLocale::French));
        t.Restart();
        absent.Find("TANTQUE", ui);
        std::printf("recherche seule : texte absent parcouru en %s\n", qPrintable(t.Read()));
    }

    // The whole command in the main window.
    edtest::Editor e;
    e.form.resize(1000, 700);
    e.form.show();
    QApplication::processEvents();
    e.form.SetText(text.join('\n'));
    QApplication::processEvents();
    e.dialogs.onModal = [](QDialog& dialog) {
        auto& replace = dynamic_cast<TForm_remplacer&>(dialog);
        replace.Edit_recherche->setText("élève");
        replace.Edit_Remplacer->setText("Etudiant");
        replace.CheckBox1->setChecked(true);
    };
    Stopwatch t;
    e.form.Remplacer1Click();
    const QString command = t.Read();
    t.Restart();
    QApplication::processEvents(); // the repaint that follows
    std::printf("fenêtre principale : « Remplacer toutes » en %s, puis affichage en %s\n  (%s)\n",
                qPrintable(command), qPrintable(t.Read()), qPrintable(e.dialogs.messages.value(0)));
    t.Restart();
    e.form.Annuler1Click();
    QApplication::processEvents();
    std::printf("fenêtre principale : annulation en %s\n", qPrintable(t.Read()));
    const bool right = e.form.Lines().value(lines - 1).contains("Élève[");
    std::printf("texte d'origine rendu par l'annulation : %s\n", right ? "oui" : "NON");
    return right ? 0 : 1;
}
