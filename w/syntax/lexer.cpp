/*
 * Turns W source text into tokens, comments and diagnostics, and gives a token its Pascal
 * spelling. The source is cut into raw lines, from which Prepare makes the lines that are really
 * scanned: tabs become blanks, trailing blanks go, and a "$" marks the end. Scanning keeps one
 * current character, while the raw lines serve to copy out the text as typed, so columns must
 * agree between the two. An error is recorded and reading goes on to the closing End token.
 * Diagnostics come in the order they are found, with line lengths first; sortByPlace puts them in
 * source order.
 */
#include "w/syntax/lexer.h"

#include <algorithm>
#include <cstdint>

#include "w/syntax/limits.h"
#include "w/syntax/messages.h"

namespace w {

void sortByPlace(std::vector<Diagnostic>& diagnostics) {
    // Stability keeps several errors at one place in the order they were reported.
    std::stable_sort(diagnostics.begin(), diagnostics.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.pos < b.pos; });
}

// The lines are views into source, which must outlive them. A final newline adds no empty line:
// "a\r\nb\n" gives "a" and "b", and an empty source gives no lines at all.
std::vector<std::string_view> sourceLines(std::string_view source) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < source.size();) {
        size_t end = source.find('\n', start);
        if (end == std::string_view::npos) end = source.size();
        size_t length = end - start;
        // The length test keeps an empty line from looking at the character before its own start.
        // A "\r" elsewhere in a line stays in it.
        if (length > 0 && source[end - 1] == '\r') --length;
        lines.push_back(source.substr(start, length));
        start = end + 1;
    }
    return lines;
}

namespace {

// The character at a place, shown in a message: a printable character as it
// is, a control character by its code. A byte sequence that is not UTF-8 is
// read as Windows-1252, the other encoding of students' files.
struct ShownCharacter {
    std::string text;  // UTF-8
    size_t bytes = 1;  // length of the character in the source
    bool letter = false;
};

// Standard UTF-8 encoding, by size of the code: 0xE9 (é) takes two bytes, 0xC0 | 3 = 0xC3 and 0x80
// | 0x29 = 0xA9.
std::string Utf8(uint32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Windows-1252 bytes 0x80 to 0x9F (0 where the code page defines none).
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool IsLatinLetter(uint32_t code) {
    // The two codes left out are the multiplication and division signs, which lie among the
    // accented letters.
    return (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7);
}

ShownCharacter Show(std::string_view line, size_t at) {
    ShownCharacter shown;
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte < 0x80) {
        if (byte < 0x20 || byte == 0x7F)
            shown.text = "caractère de contrôle, code " + std::to_string(byte);
        else
            shown.text = std::string(1, static_cast<char>(byte));
        return shown;
    }
    // UTF-8: a lead byte and its continuation bytes.
    size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
    // Bytes 0x80 to 0xC1 and those above 0xF4 cannot begin a UTF-8 character. The length test
    // keeps a sequence cut off by the end of the line from being read past it.
    if (length > 0 && byte <= 0xF4 && at + length <= line.size()) {
        // The mask keeps the lead byte's share of the code. For 0xC3 0xA9 that is 3, and the loop
        // makes (3 << 6) | 0x29 = 0xE9.
        uint32_t code = byte & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        bool valid = true;
        for (size_t k = 1; k < length && valid; ++k) {
            const auto next = static_cast<unsigned char>(line[at + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (valid) {
            shown.text = std::string(line.substr(at, length));
            shown.bytes = length;
            shown.letter = IsLatinLetter(code);
            return shown;
        }
    }
    // Not UTF-8, so this byte alone is the character and bytes stays 1. From 0xA0 up, Windows-1252
    // codes equal the Unicode ones; below, the table translates.
    const uint32_t code = byte < 0xA0 ? kCp1252High[byte - 0x80] : byte;
    if (code == 0) {
        shown.text = "caractère de code " + std::to_string(byte);
        return shown;
    }
    shown.text = Utf8(code);
    shown.letter = IsLatinLetter(code) || code == 0x0152 || code == 0x0153 || code == 0x0160 ||
                   code == 0x0161 || code == 0x0178 || code == 0x017D || code == 0x017E;
    return shown;
}

// Scans one source, once: the constructor prepares the lines and Run moves the result out. Between
// steps ch_ is the character at line_ and column_ of prepared_. No prepared line is empty, since
// each gets at least a blank, so column 0 can be read without a test.
class Lexer {
public:
    explicit Lexer(std::string_view source) : raw_(sourceLines(source)) { Prepare(); }

    LexResult Run(size_t sourceSize) {
        // about one token for every four characters of a typical algorithm
        result_.tokens.reserve(sourceSize / 4 + 16);
        line_ = 0;
        column_ = 0;
        ch_ = prepared_.empty() ? '$' : prepared_[0][0];
        // The End token is stored too, so the list has at least one token and readers can stop on
        // it.
        for (;;) {
            Token token = Next();
            const bool end = token.code == Tok::End;
            result_.tokens.push_back(std::move(token));
            if (end) break;
        }
        return std::move(result_);
    }

private:
    // ---- lines ---------------------------------------------------------------
    void Prepare() {
        // An empty source still gets one line, to carry the end mark.
        const size_t count = std::max<size_t>(raw_.size(), 1);
        for (size_t i = 0; i < count; ++i) {
            const std::string_view raw = i < raw_.size() ? raw_[i] : std::string_view();
            std::string line(raw.substr(0, std::min(raw.size(), kSourceLineLimit)));
            // One blank for one tab, so that columns still match the raw line.
            std::replace(line.begin(), line.end(), '\t', ' ');
            while (!line.empty() && line.back() == ' ') line.pop_back();
            CheckLength(raw, static_cast<int>(i) + 1);
            const bool last = i + 1 == count;
            // The added blank separates lines, since NextChar runs from one straight into the
            // next: without it "SI" followed by a line "X" would read as the word SIX.
            line += last ? " $" : " ";
            if (line.size() > kSourceLineLimit) line.resize(kSourceLineLimit);
            prepared_.push_back(std::move(line));
        }
        // A last line cut at the limit lost its end mark: it comes on the line
        // after, as the Translator reads past the end of the source.
        if (prepared_.back().back() != '$') prepared_.emplace_back(" $");
        // The place of the end mark is kept because a "$" may also be typed in the source;
        // AtEndMark tells the two apart by position.
        markLine_ = prepared_.size() - 1;
        markColumn_ = prepared_.back().size() - 1;
    }

    // A line the Translator would cut (or join to the next one) is refused.
    void CheckLength(std::string_view raw, int number) {
        size_t length = raw.size();
        while (length > 0 && (raw[length - 1] == ' ' || raw[length - 1] == '\t')) --length;
        // A line of exactly the limit is refused as well: the blank added after it would be cut,
        // and its last word could join the next line.
        if (length < kSourceLineLimit) return;
        Report(DiagKind::Lexical, {number, 1},
               formatMessage(Msg::LineTooLong, {std::to_string(length)}));
    }

    SourcePos Here() const { return {static_cast<int>(line_) + 1, static_cast<int>(column_) + 1}; }

    // Reads the prepared lines as one stream. At the end mark it stays where it is, so a loop
    // looking for a closing sign must test for the mark itself or it would not finish.
    void NextChar() {
        ++column_;
        if (column_ < prepared_[line_].size()) {
            ch_ = prepared_[line_][column_];
            return;
        }
        if (line_ + 1 >= prepared_.size()) { // never past the end mark
            column_ = prepared_[line_].size() - 1;
            ch_ = '$';
            return;
        }
        ++line_;
        column_ = 0;
        ch_ = prepared_[line_][0];
    }

    bool AtEndMark() const { return line_ == markLine_ && column_ == markColumn_; }

    // The source text from one place to another (both included), lines joined
    // with "\n"; tabs kept.
    std::string Slice(SourcePos from, SourcePos to) const {
        std::string out;
        for (int l = from.line; l <= to.line; ++l) {
            const size_t index = static_cast<size_t>(l - 1);
            const std::string_view raw = index < raw_.size() ? raw_[index] : std::string_view();
            const size_t begin = l == from.line ? static_cast<size_t>(from.column - 1) : 0;
            // Columns count from 1 and the last one is included, so it serves unchanged as the end
            // index: columns 4 to 5 of "SI AB" are indices 3 up to 5, "AB". It is then held to the
            // raw size, because a prepared line can have a blank the raw one lacks.
            size_t end = l == to.line ? static_cast<size_t>(to.column) : raw.size();
            end = std::min(end, raw.size());
            if (begin < end) out += raw.substr(begin, end - begin);
            if (l != to.line) out += '\n';
        }
        return out;
    }

    void Report(DiagKind kind, SourcePos pos, std::string message) {
        result_.diagnostics.push_back({kind, pos, std::move(message)});
    }

    // An invalid character at the current place: reported and skipped.
    ShownCharacter SkipInvalid() {
        // Taken before moving on, while the place is still that of the character.
        const ShownCharacter shown = Show(prepared_[line_], column_);
        Report(DiagKind::Lexical, Here(),
               formatMessage(shown.letter ? Msg::AccentedLetter : Msg::InvalidCharacter,
                             {shown.text}));
        // Skips all bytes of the character, so that a two-byte é gives one message and not two.
        for (size_t k = 0; k < shown.bytes; ++k) NextChar();
        return shown;
    }

    // ---- tokens ----------------------------------------------------------------
    Token Next() {
        // Goes round again after a comment or an invalid character, which make no token.
        for (;;) {
            while (ch_ == ' ') NextChar();
            const SourcePos start = Here();
            Token token;
            token.pos = start;
            bool made = true;
            switch (CharClass(ch_)) {
            case kDigitClass: Number(token); break;
            case kLetterClass: Word(token); break;
            case kSymbolClass: {
                const SymbolToken symbol = OneCharSymbol(ch_);
                token.code = symbol.code;
                // The value is the sign as typed; pascalText translates it later.
                token.value = std::string(1, ch_);
                NextChar();
                break;
            }
            case kSlashOrBraceClass:
                if (ch_ == '{') {
                    BraceComment();
                    made = false;
                    break;
                }
                // The "/" must be passed to see what follows, so start keeps its place for a
                // comment that begins there.
                NextChar();
                if (ch_ == '*') {
                    SlashComment(start);
                    made = false;
                    break;
                }
                token.code = Tok::MulOp;
                token.value = "/";
                break;
            case kLessClass:
                token.value = "<";
                NextChar();
                // Only an adjacent sign joins: "< =" makes two tokens, and so does a "<" at a
                // line's end with "=" below it, thanks to the blank between them.
                if (ch_ == '=' || ch_ == '>') {
                    token.value += ch_;
                    NextChar();
                }
                token.code = Tok::Comparison;
                break;
            case kGreaterClass:
                token.value = ">";
                NextChar();
                if (ch_ == '=') {
                    token.value += ch_;
                    NextChar();
                }
                token.code = Tok::Comparison;
                break;
            case kColonClass:
                NextChar();
                if (ch_ == '=') {
                    NextChar();
                    token.code = Tok::Assign;
                    token.value = ":=";
                } else {
                    token.code = Tok::Colon;
                    token.value = ":";
                }
                break;
            case kQuoteClass: StringConstant(token); break;
            case kCaretClass:
                NextChar();
                if (ch_ == '=') {
                    NextChar();
                    token.code = Tok::Comparison;
                    token.value = "^=";
                } else {
                    token.code = Tok::Not;
                    token.value = "^";
                }
                break;
            default:
                if (ch_ == '$') {
                    // A typed "$" ends the tokens just as the mark does, but then the rest of the
                    // source must be blank.
                    if (!AtEndMark()) CheckTextAfterDollar();
                    token.code = Tok::End;
                    token.end = start;
                    return token;
                }
                SkipInvalid();
                made = false;
                break;
            }
            if (!made) continue;
            // The current character is already one past the token, hence the step back.
            token.end = LastRead(start);
            token.text = Slice(token.pos, token.end);
            // Blanks have not been skipped yet: FIN$ sets this, FIN $ does not.
            token.dollarNext = ch_ == '$';
            return token;
        }
    }

    // The place of the last character read (the one before the current one).
    SourcePos LastRead(SourcePos start) const {
        // column_ counts from 0, so as a column from 1 it names the character before the current
        // one.
        if (column_ > 0) return {static_cast<int>(line_) + 1, static_cast<int>(column_)};
        if (line_ == 0) return start;
        // The current character opens a line, so the last one read closed the line before, whose
        // number from 1 is line_.
        return {static_cast<int>(line_), static_cast<int>(prepared_[line_ - 1].size())};
    }

    void Number(Token& token) {
        std::string digits;
        int count = 0;
        while (CharClass(ch_) == kDigitClass) {
            // Digits beyond the limit are read but dropped, so a long number gives one message and
            // one token. Leading zeros count towards the limit.
            if (++count <= kMaxNumberDigits) digits += ch_;
            NextChar();
        }
        if (count > kMaxNumberDigits)
            Report(DiagKind::Lexical, token.pos,
                   formatMessage(Msg::NumberTooLong,
                                 {Slice(token.pos, LastRead(token.pos))}));
        // Drops leading zeros but keeps one digit: 007 gives 7 and 000 gives 0.
        size_t first = 0;
        while (digits.size() - first > 1 && digits[first] == '0') ++first;
        token.code = Tok::Number;
        token.value = digits.substr(first);
    }

    void Word(Token& token) {
        std::string upper;
        for (;;) {
            const int c = CharClass(ch_);
            if (c == kDigitClass || c == kLetterClass) {
                upper += ch_ >= 'a' && ch_ <= 'z' ? static_cast<char>(ch_ - 'a' + 'A') : ch_;
                NextChar();
                continue;
            }
            // An accented letter inside a word: reported, and the word goes on
            // without it so that one mistake gives one message.
            if (static_cast<unsigned char>(ch_) >= 0x80 &&
                Show(prepared_[line_], column_).letter) {
                // numéro is collected as NUMRO and becomes the identifier Numro. An accented
                // letter that begins a word does not come here: Next reports it and the word
                // starts after it.
                SkipInvalid();
                continue;
            }
            break;
        }
        if (upper.size() > static_cast<size_t>(kMaxIdentifierLength))
            Report(DiagKind::Lexical, token.pos,
                   formatMessage(Msg::IdentifierTooLong, {Slice(token.pos, LastRead(token.pos))}));
        // The search uses the upper-case form, so debut and Debut are both the keyword DEBUT. An
        // identifier that is too long keeps its full value here.
        if (const Keyword* keyword = LookupKeyword(upper)) {
            token.code = keyword->code;
            token.keyword = keyword;
            token.value = std::string(keyword->word);
        } else {
            token.code = Tok::Identifier;
            token.value = NormaliseIdentifier(upper);
        }
    }

    // A "$" inside a string or a comment: the end of the algorithm (the string
    // or comment is never closed), or a "$" typed there, which W forbids.
    // Returns true at the end of the algorithm.
    bool DollarInside(Msg typed) {
        // On true the caller must stop, as NextChar cannot pass the mark. On false the "$" is
        // treated as ordinary content and reading goes on.
        if (AtEndMark()) return true;
        Report(DiagKind::Lexical, Here(), formatMessage(typed));
        return false;
    }

    void StringConstant(Token& token) {
        int count = 0;
        for (;;) {
            // Steps over the opening quote the first time, then over the character just stored.
            NextChar();
            if (ch_ == '$' && DollarInside(Msg::DollarInString)) {
                Report(DiagKind::Lexical, token.pos, formatMessage(Msg::UnclosedString));
                break;
            }
            char c = ch_;
            // A quote ends the string unless another follows at once, and the pair then stands for
            // one quote: 'L''A' gives L'A, counted as 3 characters. After a closing quote the
            // current character is already the next one.
            if (c == '\'') {
                NextChar();
                if (ch_ == '$') {
                    // The Translator reads on past the closing quote: a "$" right
                    // after it is an error there.
                    if (!AtEndMark())
                        Report(DiagKind::Lexical, Here(),
                               formatMessage(Msg::InvalidCharacter, {"$"}));
                    break;
                }
                if (ch_ != '\'') break;
            }
            // Counting goes on past the limit so that the string is read to its end and reported
            // once.
            if (++count <= kMaxStringLength) token.value += c;
        }
        if (count > kMaxStringLength)
            Report(DiagKind::Lexical, token.pos, formatMessage(Msg::StringTooLong));
        // Set even for an unclosed or overlong string, so the token list still has a string there.
        token.code = Tok::String;
    }

    void BraceComment() {
        Comment comment;
        comment.begin = Here();
        NextChar();
        for (;;) {
            if (ch_ == '$' && DollarInside(Msg::DollarInComment)) {
                comment.closed = false;
                Report(DiagKind::Lexical, comment.begin, formatMessage(Msg::UnclosedBraceComment));
                break;
            }
            if (ch_ == '}') {
                NextChar();
                break;
            }
            NextChar();
        }
        FinishComment(comment);
    }

    // Called with the "*" of "/*" as current character.
    void SlashComment(SourcePos begin) {
        Comment comment;
        comment.begin = begin;
        comment.braces = false;
        NextChar();
        for (;;) {
            if (ch_ == '$' && DollarInside(Msg::DollarInComment)) {
                comment.closed = false;
                Report(DiagKind::Lexical, comment.begin, formatMessage(Msg::UnclosedSlashComment));
                break;
            }
            if (ch_ == '*') {
                NextChar();
                if (ch_ == '/') {
                    NextChar();
                    break;
                }
                continue;
            }
            NextChar();
        }
        FinishComment(comment);
    }

    void FinishComment(Comment& comment) {
        comment.end = LastRead(comment.begin);
        if (!comment.closed && AtEndMark() && column_ > 0) {
            // the comment runs up to the blank before the end mark
            comment.end = {static_cast<int>(line_) + 1, static_cast<int>(column_)};
        }
        // Copied from the raw lines, so tabs and trailing blanks inside the comment are kept.
        comment.text = Slice(comment.begin, comment.end);
        result_.comments.push_back(std::move(comment));
    }

    // A "$" typed outside strings and comments ends the algorithm there; what
    // follows would be ignored, so any text after it is an error.
    void CheckTextAfterDollar() {
        const SourcePos at = Here();
        // Searches the raw lines up to the end of the source. A comment counts as text too, and
        // one message at the "$" covers all that follows.
        for (size_t l = line_; l < raw_.size(); ++l) {
            const std::string_view raw = raw_[l];
            const size_t from = l == line_ ? column_ + 1 : 0;
            for (size_t i = from; i < raw.size(); ++i)
                if (raw[i] != ' ' && raw[i] != '\t') {
                    Report(DiagKind::Lexical, at, formatMessage(Msg::TextAfterDollar));
                    return;
                }
        }
    }

    // Views into the caller's source, which must stay alive while the Lexer works.
    std::vector<std::string_view> raw_;
    std::vector<std::string> prepared_;
    size_t markLine_ = 0, markColumn_ = 0;
    // Both count from 0, unlike the places reported by Here.
    size_t line_ = 0, column_ = 0;
    char ch_ = ' ';
    LexResult result_;
};

} // namespace

LexResult lex(std::string_view source) { return Lexer(source).Run(source.size()); }

std::string pascalText(const Token& token) {
    switch (token.code) {
    case Tok::End: return {};
    case Tok::Identifier:
        // Identifiers that differ only beyond the limit come out with the same Pascal name.
        return token.value.size() > static_cast<size_t>(kMaxIdentifierLength)
                   ? token.value.substr(0, static_cast<size_t>(kMaxIdentifierLength))
                   : token.value;
    case Tok::Number: return token.value;
    case Tok::String: {
        std::string out = "'";
        // Doubles each quote again, undoing what StringConstant did: L'A becomes 'L''A'.
        for (const char c : token.value) {
            out += c;
            if (c == '\'') out += '\'';
        }
        return out + "'";
    }
    default: break;
    }
    // Must precede the tests on the value, since a keyword's value is its W spelling: ET has to
    // give AND. Words without a Pascal form give an empty text.
    if (token.keyword) return std::string(token.keyword->pascal);
    const std::string& v = token.value;
    // These three are spelled out because "/" and "^" are not class 3 and "^=" has two characters,
    // so OneCharSymbol does not cover them.
    if (v == "/") return "DIV";
    if (v == "^") return "NOT";
    if (v == "^=") return "<>";
    if (v.size() == 1 && CharClass(v[0]) == kSymbolClass) return std::string(OneCharSymbol(v[0]).pascal);
    // What is left, such as "<=", ":=" and ":", is written the same way in Pascal.
    return v;
}

} // namespace w
