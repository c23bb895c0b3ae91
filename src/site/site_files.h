#pragma once
// The files of a chart's web site: six page names and the output folder below the working folder,
// as a project stores them ("[output files:<Class>]"), and the rule that every name stays inside
// the output folder.
#include <QString>

class TparameterSource;
class TUI;

struct TsiteFiles {
    // Names relative to the output folder; an empty name means the page is not written. A text
    // name holding "#" is a URL template for person links on another site, never a file.
    QString frames, chart, report, text, names, outline;
    QString outputFolder; // relative to the working folder, ends with "/"

    // "KQframes<suffix>.htm" ... and the folder.
    static TsiteFiles defaults(const QString &suffix, const QString &folder);

    // Reads "[output files:<className>]" (keys PframesFile ... PoutlineFile); an empty or missing
    // value keeps the current name.
    void load(const TparameterSource &source, const QString &className);
    // Writes the section: header, the six lines, an empty line.
    void save(TparameterSource &destination, const QString &className) const;

    // The text name is a URL template ("#" in it): person links point to another site.
    bool externalLinks() const { return text.contains(u'#'); }

    // The names as links from the page `page` (one of these names): relative to its folder.
    TsiteFiles seenFrom(const QString &page) const;
};

namespace SitePaths {

// Why a name from settings is not taken as a name inside the output folder.
enum class Refusal { none, absolute, parentFolder, linkLeads, foreignKind, protectedFile, notPage, symbolicLink };

// A file or folder name from settings made safe: "\" read as "/", and refused (empty result,
// `refusal` says why) when absolute, with a drive letter, or with a ".." part.
QString relativeName(const QString &name, Refusal &refusal);
// Whether `name` is of a kind a site writes: a page (.htm, .html), a style sheet (.css), a script
// (.js), a picture (.jpg, .jpeg, .png, .gif), a GENDEX file ("KQgendex*.txt") or the thumbnails'
// record; compared ignoring case.
bool siteFileKind(const QString &name);
// Whether `name` is a page name (.htm, .html, ignoring case).
bool pageName(const QString &name);
// The link from the page `page` to the file `target`, both names inside the output folder.
QString linkFrom(const QString &page, const QString &target);
// The message for a refused name, in the language of `ui`.
QString refusalMessage(const TUI &ui, const QString &name, Refusal refusal);

// The output folder for a report language: the folder as stored when the preferred language is the
// current one (compared ignoring case), else the folder with "." and the first three letters of the
// language in capitals ("XXX" when one is not a letter) appended, so each language has its own site.
// Without a preferred language the folder is used as stored.
QString languageFolder(const QString &folder, const QString &preferred, const QString &dialect);

} // namespace SitePaths
