#pragma once
// The frame every page of a chart's web site shares: the head with its UTF-8 charset, the body with
// its background, the link and table styles, anchors, and the generation numbers in Roman numerals.
// Texts handed in as `title` or anchor texts must already be escaped for HTML; tooltips are escaped
// here because they go into an attribute.
#include "foundation/colors.h"

#include <QString>

namespace HtmlPage {

enum class Kind { normal, frameset };

struct Head {
    Kind kind = Kind::normal;
    QString title; // escaped HTML text
    QString style; // the text of the <style> element; none when empty
    QString date;  // the "date" meta element
    QString extra; // further head lines
    QString styleSheet = QStringLiteral("KQ.css"); // the link to the site's style sheet; none when empty
};

// "<!DOCTYPE ..." up to and including "</head>", CR LF line ends, charset utf-8.
QString head(const Head &h);

struct Background {
    Colors::Color color = Colors::rgb(255, 255, 255);
    QString picture; // a file name relative to the page; none when empty
    bool watermark = false;
};

// The background as body attributes (" bgcolor=..." or " background=..."), with a blank in front.
QString bodyAttributes(const Background &background);
// "<body ...>" content "</body>" with the background as attributes.
QString body(const Background &background, const QString &content);

// The three link rules (link, visited, active); black when `hideColor`.
QString linkStyles(bool hideColor);
// The table and span rules of text pages in the report font.
// A font name from the settings as it may stand in a style: letters, digits, blanks, "-" and "_"
// only, so that it can neither end its value or rule nor the style itself.
QString cssFontName(const QString &fontName);
QString tableStyles(const QString &fontName, int fontSize);

// Whether an address may be written as a link: http, https and mailto addresses and relative ones
// ("page.htm", "#proband", "../folder/", "//host/page"). Any other scheme (javascript:, data:,
// vbscript:, file:, a drive letter) is refused as a browser would read it: letter case, blanks and
// control characters in front, and tabs or line breaks inside do not hide it. An "&" before the
// scheme's ":" is refused too, since the browser decodes an entity there before reading the scheme.
bool linkAllowed(QStringView link);

struct Anchor {
    QString cls, name, href, target, title; // name and href are put in as given; title is escaped
    QString text;                           // escaped HTML
};
// "<a ...>text</a>"; the plain text without href and name; nothing without text and name. An href
// that linkAllowed refuses is left out.
QString anchor(const Anchor &a);

// Upper-case Roman numerals for 1 to 199; Arabic numerals for anything else.
QString roman(int number);

} // namespace HtmlPage
