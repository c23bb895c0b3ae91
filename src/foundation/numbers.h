#pragma once
// Small numeric helpers and the comma-separated integer lists of the settings texts.
#include <QList>
#include <QString>

#include <optional>

namespace Numbers {

inline int minInt(int a, int b) { return a < b ? a : b; }
inline int maxInt(int a, int b) { return a > b ? a : b; }
// -1, 0 or 1.
inline int compareInt(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
// -1, 0 or 1, comparing character codes (no locale, letter case counts).
int compareText(const QString &a, const QString &b);
inline int signInt(long long a) { return a < 0 ? -1 : (a > 0 ? 1 : 0); }
// 0 also for NaN.
inline int signFloat(double x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }

// The values as decimal numbers separated by ",", without blanks.
QString intListToText(const QList<int> &values);
// n+1 integers from the comma-separated items of `s`; an unreadable item reads as 0, and once no
// comma is left the remaining text is read for every further item (missing items repeat the last).
QList<int> textToIntList(const QString &s, int n);

// Reads a settings integer: decimal, or a 32-bit pattern in hexadecimal after a leading "$";
// blanks around it are allowed. Nothing for empty or unreadable text or a value outside int.
std::optional<int> readInt(const QString &s);
inline int intOrDefault(const QString &s, int defaultValue) { return readInt(s).value_or(defaultValue); }

} // namespace Numbers
