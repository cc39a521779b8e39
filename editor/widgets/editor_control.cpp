#include "editor_control.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>

#include "scroll_width.h"

QString EditorFontFamily(const QStringList& installed, const QString& systemFixed) {
    for (const char* wanted : {"Courier New", "DejaVu Sans Mono"})
        for (const QString& family : installed)
            // A family may carry its foundry: "Courier New [Monotype]".
            if (family.section(" [", 0, 0).compare(wanted, Qt::CaseInsensitive) == 0) return family;
    return systemFixed;
}

QFont EditorFont(int pointSize) {
    static const QString family = EditorFontFamily(
        QFontDatabase::families(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(pointSize > 0 ? pointSize : 10);
    return font;
}

void PrepareEditorControl(QsciScintilla* editor, QObject* window) {
    new ScrollWidthTracker(editor);
    // A small gap between the margins and the text.
    editor->SendScintilla(QsciScintillaBase::SCI_SETMARGINLEFT, 0, 6);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    editor->installEventFilter(window);
    editor->viewport()->installEventFilter(window);
}

void RefreshScrollWidth(QsciScintilla* editor) {
    if (auto* tracker = editor->findChild<ScrollWidthTracker*>()) tracker->Update();
}

QStringList EditorLines(const QsciScintilla* editor) {
    QString text = editor->text();
    text.replace("\r\n", "\n");
    if (text.isEmpty()) return {};
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
}

void SelectLine(QsciScintilla* editor, int n) {
    if (!editor) return;
    if (n >= 1 && n <= editor->lines()) {
        QString line = editor->text(n - 1);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        editor->setSelection(n - 1, 0, n - 1, static_cast<int>(line.size()));
        editor->ensureLineVisible(n - 1);
    }
    editor->setFocus();
}
