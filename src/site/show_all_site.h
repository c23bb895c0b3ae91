#pragma once
// The data sharing site of the all-persons tableau: the page "KQshowAll.htm" and its data file
// "KQshowAll.js". The data file holds the persons and families around the proband in compact
// arrays (names with their letters rotated, five-character date codes, places and common words
// kept once in dictionaries), followed by the viewer script shipped with the program, so that a
// web browser can browse the family without the program.
//
// Persons are taken in rounds through families from the proband, at most `personCap` of them; the
// privacy rules decide per person what is written (level 3 everything, 2 the name and birth year,
// 1 the name only, 0 the person is left out). Every text goes into the script escaped for a
// JavaScript string literal.
#include "site/pedigree_site.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct RdateRecord;
class Tfamily;
class TfamilyList;
class Tindividual;
class TindividualList;
class TtableauArea;

namespace ShowAllSite {

constexpr int personCap = 10000;

// The page and data file names inside the output folder "KQshareData/".
TsiteFiles defaultFiles();

// "m", "d", "c" and two digits: the characters with codes month + 97, day + 60, century + 97 and
// the year within the century; empty for a year not above 0 and for a year whose century would
// not be a letter (2600 and later). A range is "first-second"; "BEF" puts "<" in front, "AFT" ">",
// any other qualifier "?". Empty for a date not read correctly.
QString dateCode(const RdateRecord &date);
// The code of a year alone (day and month unknown).
QString yearCode(int year);

// The words of at least five ASCII letters that occur more than once over `texts`, at most 90 of
// them (those that save most), sorted by character code.
struct CommonWords {
    QStringList words;

    static CommonWords of(const QStringList &texts);
    // `text` with every letter run that is one of the words written "^" and its code (the
    // character 35 + its position, one more from 92 on, so no backslash is ever written).
    QString replaced(const QString &text) const;
    // The words as array items: quoted, with an empty entry at position 57 (the code skipped).
    QStringList items() const;
};

// The letters A-Z and a-z of `name` moved (position mod 26) + 1 places forward in their alphabet;
// a double quote written "-", a backslash "?", a blank kept only before a character that is neither
// a blank nor "/" (and not at the end).
QString rotatedName(const QString &name, int position);

// The place list entries for the sorted, cleaned places (the empty first entry included): a place
// that shares more than 7 leading characters with the one before it is written "#", the character
// 48 + k and the rest after the k shared characters (k at most 43), but never more than 16 in a
// row; a place that begins with "#" is written "#0" and the place.
QStringList shortenedPlaces(const QStringList &places);

// The selection of the data file.
struct Selection {
    std::vector<const Tindividual *> persons; // in the order of the arrays
    std::vector<const Tfamily *> families;
    QHash<const Tindividual *, int> personIndex, level;
    QHash<const Tfamily *, int> familyIndex;
    bool capped = false; // the person cap stopped the rounds
};

// Selects the persons and families around `proband`: in rounds through families, at most
// `generations` - 1 rounds (0: no limit), at most `personCap` persons, persons of level 0 left out;
// then orders them (persons by their place among the children of the families, families along the
// chains of the persons' marriages). The model's lists are not reordered.
Selection select(const Tindividual &proband, const TindividualList &persons, const TfamilyList &families,
                 const Privacy::Rules &privacy, int generations, int cap = personCap);

// The data file's lines up to the viewer script: every array and the label, colour and search
// texts. `labels` is the labels' HTML, `bodyAttributes` those of the page's body.
QStringList dataLines(const Selection &selection, const ReportContext &context, const QString &labels,
                      const QString &bodyAttributes, const QString &maleColor, const QString &femaleColor);

// The viewer script's lines as the data file takes them: each line without the comment from its
// first "//" outside a string literal, trimmed; empty lines left out.
QStringList scriptLines(const QString &script);

struct Input {
    TtableauArea &tableau; // its focus person is the proband; its generation limit, labels, colours
    const TindividualList &persons;
    const TfamilyList &families;
    QString viewerScript; // the path of "KQshowAllCode.js"
    int cap = personCap;  // the most persons the data file holds
};

// Writes "KQshowAll.js" and "KQshowAll.htm" into the request's folder (its chart name and output
// files' folder as given). A file that cannot be written is reported ("FileWriteError") and the
// page then says it failed; a proband the privacy rules leave out gives a page that says there is
// nothing to share. The person cap, when reached, is a notice.
TsiteResult write(const Input &input, const ReportContext &context, const TsiteRequest &request);

} // namespace ShowAllSite
