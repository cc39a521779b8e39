/*
 * Writes numbered trace lines and reads them back, and tells the state recorder under which line
 * to file its waiting changes. count_ numbers the lines written, and flush() receives it after the
 * increment, so a line's changes carry its own number.
 */
#include "tracer.h"

#include "io/line_file.h"
#include "runtime/run_error.h"
#include "state_record.h"

namespace executer {

std::string Tracer::format(int sourceLine, std::string_view text) {
    std::string number = std::to_string(sourceLine);
    // Pads to three columns: 7 becomes two spaces and 7, while 1234 keeps its four digits.
    if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
    number += text;
    return number;
}

Tracer::Parsed Tracer::parse(std::string_view traceLine) {
    Parsed p;
    std::size_t i = 0;
    while (i < traceLine.size() && traceLine[i] == ' ') ++i;
    const std::size_t digits = i;
    while (i < traceLine.size() && traceLine[i] >= '0' && traceLine[i] <= '9' && i - digits < 9) ++i;
    if (i == digits) {
        // No number: line 0, the text from the fourth character.
        p.text = std::string(traceLine.size() > 3 ? traceLine.substr(3) : std::string_view());
        return p;
    }
    // At most nine digits were taken, so stoi cannot overflow a 32-bit int.
    p.number = std::stoi(std::string(traceLine.substr(digits, i - digits)));
    p.text = std::string(traceLine.substr(i));
    return p;
}

void Tracer::line(int sourceLine, std::string_view text) {
    // Returns before the flush, so changes made while hidden wait for the next written line.
    if (hidden_ > 0) return;
    if (count_ >= limit_)
        throw RunError("Simulation arrêtée : plus de " + std::to_string(limit_) +
                       " lignes de trace. L'algorithme tourne peut-être sans fin ; sinon, "
                       "limitez les tours de boucle dans les options de simulation");
    out_.line(format(sourceLine, text));
    ++count_;
    if (recorder_) recorder_->flush(count_);
}

void Tracer::closing(int sourceLine, std::string_view text) {
    // The closing line is written even while lines are hidden or the limit is reached.
    hidden_ = 0;
    out_.line(format(sourceLine, text));
    ++count_;
    if (recorder_) recorder_->flush(count_);
}

void Tracer::finish() {
    // Changes left after the last line go under it, or under 1 if none was written, as numbering
    // starts there.
    if (recorder_) recorder_->flush(count_ == 0 ? 1 : count_);
}

} // namespace executer
