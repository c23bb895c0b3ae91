#pragma once
// Sound-alike comparison of surnames, for the duplicate and similarity tests.
#include <QString>

namespace SoundAlike {

// The sound code of a name: its letters reduced to sound classes, repeats removed. Letter case
// does not matter (the text is lower-cased first); only the first 100 characters count.
QString phoneticCode(const QString &s);
// True when the texts are equal apart from letter case, or their sound codes are equal.
bool soundsAlike(const QString &a, const QString &b);

} // namespace SoundAlike
