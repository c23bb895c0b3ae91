#pragma once
// Writes the files of a web site into one output folder and nowhere else. Every file, page or
// picture, is written whole into a temporary file that replaces the old one only when complete, so
// a failed write keeps the old file; the failure is remembered as a message naming the file and
// the other files are still written. Deleting is limited to the output folder too, also where a
// symbolic link inside it points elsewhere.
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
    // The absolute path of a name inside the folder; empty (and an error recorded) when the name,
    // or a symbolic link on its way, would leave it.
    QString pathOf(const QString &name);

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
    QString m_folder;
    const TUI &m_ui;
    QStringList m_written, m_errors;
};
