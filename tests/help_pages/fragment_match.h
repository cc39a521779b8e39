// Finding a fragment of a translation, as a help page shows it, in the whole
// translation: the fragment's lines must follow each other in the program,
// with the same indentation relative to each other (the page may shift the
// whole block); a line holding only "…" stands for any number of lines left
// out.
#pragma once

#include <QString>
#include <QStringList>

namespace help_pages {

// True when fragment is found in program; otherwise why (if given) names
// the first part of the fragment that could not be found.
bool containsFragment(const QString& program, const QString& fragment, QString* why = nullptr);

} // namespace help_pages
