// Highlighting and folding of W algorithms for the editor control: keywords
// (the Translator's own keyword table), comments { } and /* */, strings and
// numbers; DEBUT/FIN, SI/FSI, TANTQUE/FTQ and POUR/FPOUR blocks fold.
#pragma once

#include <Qsci/qscilexercustom.h>

class LexerW : public QsciLexerCustom {
    Q_OBJECT
public:
    enum Style { Default = 0, Keyword = 1, BraceComment = 2, StarComment = 3, String = 4,
                 Number = 5 };

    explicit LexerW(QObject* parent = nullptr);

    const char* language() const override { return "W"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

    // The editor's look: background, text colour and font; the other styles
    // take colours readable on that background.
    void ApplyLook(const QColor& paper, const QColor& pen, const QFont& font);

    // True for one of the W keywords, in any letter case.
    static bool IsKeyword(const QByteArray& word);
    // +1 for a word that opens a foldable block, -1 for one that closes it.
    static int FoldDelta(const QByteArray& upperWord);
};
