#pragma once
// How a chart's pages link to a person: the web identifier of the person's entry, the link from a
// box or name to the person's text, and the bookmark on the same page, by hyperlink style (some
// styles point into sites that other genealogy programs made, where the texts live).
#include "site/site_files.h"

#include "tableau/tableau_area.h"

#include <QString>

enum ThyperlinkStyle { hsDefault, hsLegacy, hsGeneWeb, hsProGen, hsAncestrologie, hsHAZAdata, hsNoLinks };

namespace PersonLinks {

// The name of the person's anchor on the text page.
QString webID(int style, const QString &id);
// The href of a person's text, or empty for hsNoLinks.
QString personLink(int style, const TsiteFiles &files, TframeSetup setup, const QString &id);
// "#" + web identifier; empty for the styles whose texts live elsewhere.
QString bookmark(int style, const QString &id);
// A name linked to the person's box on the chart page (target "top"); the plain name for hsNoLinks
// or without a chart page. `name` is escaped HTML.
QString chartLink(int style, const TsiteFiles &files, const QString &id, const QString &name, const QString &cls);
// Whether person texts live on another site (the text page is not written).
inline bool textsElsewhere(int style) { return style == hsLegacy || style == hsGeneWeb || style == hsHAZAdata; }

} // namespace PersonLinks
