// What the Editor's other windows may ask of the main window, without
// knowing it: paths and command lines, the algorithm being edited, the text
// font, printing, and the editor's look. The main window (TForm105) implements it; tests may
// give a window a small fake instead.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include "model/options_file.h"
#include "model/tool_commands.h"

class QWidget;

class EditorContext {
  public:
    virtual ~EditorContext() = default;

    // Paths and command lines under the installation root.
    virtual orvane::ToolCommands Commands() const = 0;
    // The algorithm in the main editor, one entry per line.
    virtual QStringList AlgorithmLines() const = 0;
    // The font of the text panes, at the size the student chose.
    virtual QFont TextFont() const = 0;
    // Asks for a printer, then prints lines under a heading with a font and a
    // colour; the print job bears the title. False when nothing was printed.
    virtual bool PrintText(QWidget* parent, const QString& jobTitle, const QFont& font,
                           const QColor& colour, const QString& heading,
                           const QStringList& lines) = 0;
    // The look of the main editor: background, pen colour and font size, as
    // the options file holds them.
    virtual orvane::EditorOptions Look() const = 0;
    // Applies a look to the main editor at once; the options file keeps it.
    virtual void SetLook(const orvane::EditorOptions& look) = 0;
    // Marks the document as modified ("Modifié" in the status bar).
    virtual void MarkModified() = 0;
};
