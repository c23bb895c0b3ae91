#pragma once
// How the GEDCOM reader talks to the user: UI texts by key (filled with TUI::FormatN), plain messages
// and error messages. The
// program's shell implements it (message list, status line); tests and the command-line tool record
// or print. The reader never touches a window.
#include <QString>
#include <QStringList>

class GedcomMessages {
public:
    virtual ~GedcomMessages() = default;
    virtual QString uiText(const QString &key) const = 0; // empty when the key is unknown
    virtual void message(const QString &html) = 0;
    virtual void error(const QString &html) = 0;

    // The refusal of a file whose text goes beyond the line store's limit of `limitBytes`.
    QString tooLargeText(const QString &path, qint64 limitBytes) const;
};

// Keeps every message; for tests and for callers that show them later.
class RecordingGedcomMessages : public GedcomMessages {
public:
    QString uiText(const QString &key) const override;
    void message(const QString &html) override { messages << html; }
    void error(const QString &html) override { errors << html; }

    QStringList messages;
    QStringList errors;
};
