#pragma once
// The program's version, the comparison of version texts and the window caption.
#include <QString>

namespace ProgramVersion {

// This program's version text, "V" + numbers.
QString current();
// "/64bit" or "/32bit" for the running process.
QString bitness();
// True when version `a` is newer than `b`: `a` must begin with "V"; a `b` that is empty or lacks
// the "V" is older than any; otherwise the dot-separated numbers compare one by one.
bool isNewer(const QString &a, const QString &b);
// "Tellavine  [V.../64bit]" and, when a tableau is current, "   (" + its title + ")".
QString caption(const QString &tableauTitle);

} // namespace ProgramVersion
