#pragma once
// Tiny HTML wrappers used by the page and report writers. They wrap their argument as it stands:
// text from data must be escaped (HtmlEscape::text) before it is wrapped.
#include <QString>

namespace HtmlFragments {

QString td(const QString &s);
// The spacing inside the tag is part of the output that existing pages and tests compare.
QString tdRight(const QString &s);
QString tdCenter(const QString &s);
QString tr(const QString &s);
QString table(const QString &s);
QString fontColor(const QString &s, const QString &color);
QString maroon(const QString &s);
QString bold(const QString &s);
QString boldMaroon(const QString &s);
QString italic(const QString &s);
// True when `s` ends with "</table>" in any letter case.
bool endsWithTable(const QString &s);
// "[" + s + "]", the header line of a settings section.
QString bracket(const QString &s);

} // namespace HtmlFragments
