#pragma once
// What a link clicked in the GEDCOM errors window leads to. The pages hold relative links (person
// and family records, the other error page, duplicate instructions, "BACK") and the odd web
// address; the window only carries out what this decides.
#include <QString>
#include <QUrl>

#include <functional>

struct ErrorPageLink {
    enum Kind {
        webPage,      // `url`: an http or https address, opened by the system
        errorsPage,   // `target`: "GedcomErrors.htm", possibly with "#" + anchor
        instructions, // `first`, `second`: the two persons of a possible duplicate
        back,         // the abbreviated page again
        record,       // `target`: "INDI-" or "FAM-" + identifier, for the GEDCOM viewer
        ignored,      // nothing to do (an empty link, a web link of another scheme)
    };
    Kind kind = ignored;
    QString target;
    QString first, second;
    QUrl url;
};

namespace ErrorPageLinks {

// Decides where `link` (as written in the page) leads. A link starting with "http" has its blanks
// turned into "%20" and is accepted only as a complete http or https address. A duplicate-
// instructions link as `instructionsLink` writes it has one "-" between its two identifiers; a link
// with more (a page written before identifiers were encoded) is split at the first "-" that leaves
// two identifiers for which `isPerson` holds.
ErrorPageLink classify(const QString &link, const std::function<bool(const QString &)> &isPerson = {});

// The duplicate-instructions link between two persons, not yet escaped for HTML: "INSTRUCTIONS-" +
// id1 + "-" + id2, where each identifier has "-", "_" and the characters an address would change
// ("%", "#", "?") written as "_" + two hexadecimal digits, so that the link splits one way only.
QString instructionsLink(const QString &first, const QString &second);

// The link as written in the page, given the address the browser resolved it to: for a file in
// `pageFolder` (or the folder's own address, as the stand-in pages use) the name after the folder
// with any "#" anchor; any other address as it stands.
QString linkOf(const QUrl &url, const QString &pageFolder);

} // namespace ErrorPageLinks
