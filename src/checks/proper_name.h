#pragma once
// Whether a person's name is a real name, or a placeholder for an unnamed or still-born child
// ("NN", "N.N.", "?", "[...]", "Stillborn", words for "unknown" and "lifeless").
#include <QString>

namespace ProperName {

// `sortName` is the person's sort name ("surname, prefixes; given names").
bool isProper(const QString &sortName);

} // namespace ProperName
