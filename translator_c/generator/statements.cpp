// Statements: assignment, SI, TANTQUE, POUR, APPEL, LIRE and ECRIRE.
#include "c_text.h"
#include "generator.h"

namespace c_translator {
namespace {

std::string operand(const std::string& text) {
    for (const char c : text)
        if (c == ' ') return "(" + text + ")";
    return text;
}

} // namespace

void CGenerator::block(const w::Block& statements, const w::SourcePos& end) {
    for (size_t i = 0; i < statements.size(); ++i) {
        const w::Stmt& s = *statements[i];
        commentsBefore(s.pos);
        statement(s);
        commentsAfter(s.endLine, i + 1 < statements.size() ? statements[i + 1]->pos : end);
    }
    commentsBefore(end);
}

void CGenerator::statement(const w::Stmt& s) {
    switch (s.kind) {
    case w::StmtKind::Assign: assignment(s.as<w::AssignStmt>()); return;
    case w::StmtKind::If: ifStatement(s.as<w::IfStmt>()); return;
    case w::StmtKind::While: whileStatement(s.as<w::WhileStmt>()); return;
    case w::StmtKind::For: forStatement(s.as<w::ForStmt>()); return;
    case w::StmtKind::Call: callStatement(s.as<w::CallStmt>()); return;
    case w::StmtKind::Read: readStatement(s.as<w::ReadStmt>()); return;
    case w::StmtKind::Write: writeStatement(s.as<w::WriteStmt>()); return;
    case w::StmtKind::Operation: operation(s.as<w::OperationStmt>()); return;
    case w::StmtKind::Creation: creation(s.as<w::CreationStmt>()); return;
    }
}

// An array or a structure that is not DYNAMIQUE is copied; the rest (scalars,
// machines, DYNAMIQUE values) is assigned.
void CGenerator::assignment(const w::AssignStmt& s) {
    const w::Type* t = s.target->symbol ? s.target->symbol->type : s.target->type;
    if (t && t->kind == w::TypeKind::Function) t = t->element;
    const std::string target = variable(*s.target);
    if (t && isStaticComposite(*type(t))) {
        const CExpr value = expression(*s.value);
        line("*" + target + " = *" + (value.atomic ? value.text : "(" + value.text + ")") + ";");
        return;
    }
    line(target + " = " + expressionAs(*s.value, t).text + ";");
}

void CGenerator::ifStatement(const w::IfStmt& s) {
    line("if (" + expression(*s.cond).text + ") {");
    indent();
    block(s.then, s.hasElse ? s.elsePos : s.endPos);
    outdent();
    if (s.hasElse) {
        line("} else {");
        indent();
        block(s.otherwise, s.endPos);
        outdent();
    }
    line("}");
}

void CGenerator::whileStatement(const w::WhileStmt& s) {
    line("while (" + expression(*s.cond).text + ") {");
    indent();
    block(s.body, s.endPos);
    outdent();
    line("}");
}

// POUR I := a, b counts by 1 (or -1) from a to b, both evaluated once: a
// counter of its own runs the loop and I takes each of its values, so that
// I keeps the last one it took, and is left as it was when no round runs.
// With another step, I itself is tested against the limit before each round
// and the step is added after it, both evaluated again each time.
void CGenerator::forStatement(const w::ForStmt& s) {
    const w::Type* integer = program_.types.integer();
    const std::string v = variable(*s.var);
    const std::string start = expressionAs(*s.start, integer).text;
    const std::string limit = expressionAs(*s.limit, integer).text;
    if (s.form == w::ForForm::Up || s.form == w::ForForm::Down) {
        ++loops_;
        const std::string n = std::to_string(loops_);
        const bool up = s.form == w::ForForm::Up;
        const std::string counter = "w_compteur" + n, last = "w_fin" + n;
        line("for (long long " + counter + " = " + start + ", " + last + " = " + limit + "; " + counter +
             (up ? " <= " : " >= ") + last + "; " + counter + (up ? "++" : "--") + ") {");
        indent();
        line(v + " = (int) " + counter + ";");
        block(s.body, s.endPos);
        outdent();
        --loops_;
        line("}");
        return;
    }
    const std::string step = expressionAs(*s.step, integer).text;
    const bool up = s.form == w::ForForm::SteppedUp;
    line("for (" + v + " = " + start + "; " + v + (up ? " <= " : " >= ") + operand(limit) + "; " + v + " = " +
         shared("ENTIERS", "SOMME") + "(" + v + ", " + step + ")) {");
    indent();
    block(s.body, s.endPos);
    outdent();
    line("}");
}

void CGenerator::callStatement(const w::CallStmt& s) {
    line(call(s.module, s.callee, s.args, s.pos.line).text + ";");
}

// LIRE: one value per line; a whole array or structure value by value.
void CGenerator::readStatement(const w::ReadStmt& s) {
    for (const auto& target : s.targets) {
        const w::Type* t = target->type ? target->type : target->symbol->type;
        const std::string name = cStringLiteral(w::sourceText(*target));
        if (t && t->isScalar()) {
            const char* block = t->kind == w::TypeKind::Integer   ? "ENTIER"
                                : t->kind == w::TypeKind::Boolean ? "BOOLEEN"
                                : t->kind == w::TypeKind::Char    ? "CAR"
                                                                  : "CHAINE";
            line(variable(*target) + " = " + shared("LIRE", block) + "(" + name + ");");
            continue;
        }
        if (!t || (t->kind != w::TypeKind::Array && t->kind != w::TypeKind::Struct))
            throw TranslationError(s.pos.line, "LIRE ne sait pas lire " + w::sourceText(*target));
        if (t->element && t->element->isMachine())
            throw TranslationError(s.pos.line, "LIRE ne sait pas lire " + w::sourceText(*target));
        line(routine(t, "LIRE") + "(" + variable(*target) + ", " + name + ");");
    }
}

// ECRIRE: one value per line; a whole array or structure value by value.
void CGenerator::writeStatement(const w::WriteStmt& s) {
    for (const auto& item : s.items) {
        const w::Type* t = item->type;
        if (t && t->isScalar()) {
            const char* block = t->kind == w::TypeKind::Integer   ? "ENTIER"
                                : t->kind == w::TypeKind::Boolean ? "BOOLEEN"
                                : t->kind == w::TypeKind::Char    ? "CAR"
                                                                  : "CHAINE";
            line(shared("ECRIRE", block) + "(" + expressionAs(*item, t).text + ");");
            continue;
        }
        if (!t || (t->kind != w::TypeKind::Array && t->kind != w::TypeKind::Struct) ||
            (t->element && t->element->isMachine()))
            throw TranslationError(s.pos.line, "ECRIRE ne sait pas écrire " + w::sourceText(*item));
        line(routine(t, "ECRIRE") + "(" + expression(*item).text + ", " + text(*item) + ");");
    }
}

} // namespace c_translator
