#pragma once
// Writes the files of a web site into one output folder and nowhere else. Every file, page or
// picture, is written whole into a temporary file that replaces the old one only when complete, so
// a failed write keeps the old file; the failure is remembered as a message naming the file and
// the other files are still written. Deleting is limited to the output folder too, also where a
// symbolic link inside it points elsewhere.
// Only files of the kinds a site is made of are written or deleted (pages, style sheets, scripts,
// pictures, the GENDEX file and the thumbnails' record), and never a protected file (the open
// GEDCOM, the project, the known-errors file): page names come from parameter files, which travel
// between users, so a name that would hit anything else is refused with a message naming it.
#include "site/site_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TUI;

class TsiteOutput {
public:
    // `folder`: the absolute output folder; made (with its parents) on the first write. `ui` gives
    // the messages.
    TsiteOutput(QString folder, const TUI &ui);

    const QString &folder() const { return m_folder; }
    // Files that are never written or deleted, whatever name leads to them (absolute paths).
    void protect(const QStringList &paths);
    // The absolute path of a file name inside the folder; empty (and an error recorded) when the
    // name, or a symbolic link on its way, would leave it, when it is not of a kind a site writes,
    // when it leads to a protected file, or when a symbolic link stands under the name itself.
    QString pathOf(const QString &name);
    // The same for a folder inside the folder (no kind to check).
    QString folderPathOf(const QString &name);

    // Records that `name` is not used, for `refusal`.
    void refuse(const QString &name, SitePaths::Refusal refusal);
    // Records that the file `name` could not be written because its content could not be made
    // ("FileWriteError" with the file's path, as a failed write).
    void writeFailed(const QString &name);
    // Records a failure worded elsewhere (a picture that could not be made, say).
    void fail(const QString &message) { m_errors << message; }

    // Writes `text` as UTF-8 with CR LF line ends and a final line break. False on failure.
    bool write(const QString &name, const QString &text);
    // Writes `bytes` as they are (a picture). False on failure.
    bool writeBytes(const QString &name, const QByteArray &bytes);
    // Writes only when the file does not exist yet (files the user may edit by hand).
    bool writeOnce(const QString &name, const QString &text);
    // Deletes the file when it exists (a folder of that name is left alone).
    void remove(const QString &name);

    // The names written, in order, relative to the folder.
    const QStringList &written() const { return m_written; }
    // One line per failure: "FileWriteError" with the file name, or a refused name.
    const QStringList &errors() const { return m_errors; }
private:
    QString resolve(const QString &name, bool file);
    bool isProtected(const QString &path) const;

    QString m_folder;
    const TUI &m_ui;
    QStringList m_protected; // canonical or cleaned absolute paths
    QStringList m_written, m_errors;
};
