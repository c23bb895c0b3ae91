#pragma once
// What a report reads and writes besides its person: the settings, the line store, the UI texts,
// the family phrases, the language rules, the current year, and the lists a page collects while it
// is written (names for the index, note and source endnotes, messages). Built by the program for
// its pages and by the command line for one report; the report holds references only.
#include <QDateTime>
#include <QString>

class TUI;
class TdateInterpretor;
class Tgedcom;
class TendnoteList;
class TfamSituationList;
class Tglobals;
class TlanguageXlator;
class TmessageList;
class TnameList;
class TphotoList;
class ThumbnailStore;

struct ReportContext {
    Tglobals &globals; // read; writing HTMLstyle sets its doHTMLstyle
    const Tgedcom &store;
    const TUI &ui;
    TfamSituationList &situations;
    const TlanguageXlator &rules;
    int currentYear = 0;
    const TdateInterpretor *dates = nullptr; // writes a child's date in numbers; none: the year
    TnameList *names = nullptr;          // none: names are not collected
    TendnoteList *noteEndnotes = nullptr;   // none: notes are written in the text
    TendnoteList *sourceEndnotes = nullptr; // none: sources are written in the text
    TmessageList *messages = nullptr;    // where note truncations are reported
    int runNumber = 0;
    // Pictures: the photo folder and the site's "images/" folder with their listings, and the
    // GEDCOM file's modification time (a thumbnail older than it is made again).
    TphotoList *photoFiles = nullptr;
    TphotoList *imageFiles = nullptr;
    QString imagesFolder; // ends with "/"; empty: no pictures
    QDateTime gedcomModified;
    // Where thumbnails are made. None: no thumbnail is made, only copies already there are shown.
    ThumbnailStore *thumbnails = nullptr;
};
