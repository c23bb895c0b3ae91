#pragma once
// Reads the arguments of a command: options with a value ("--out DIR"), switches ("--json") and
// plain values in their order, with a usage message that names what is wrong: an unknown option,
// an option without its value, or one plain value too many.
#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

namespace Cli {

class OptionReader {
public:
    explicit OptionReader(QString command) : m_command(std::move(command)) {}

    // "--name VALUE" sets `target`; a missing or empty value is a usage error.
    OptionReader &value(const char *name, QString &target);
    // "--name" sets `target` to true.
    OptionReader &flag(const char *name, bool &target);

    // Reads `args`, putting plain values into `values` (at most `maxValues` of them). False, with
    // the message on `err`, on a usage error.
    bool read(const QStringList &args, qsizetype maxValues, QStringList &values, QTextStream &err) const;
    // The usage message for a value the command itself finds wrong, saying what the option takes
    // ("--generations takes a whole number from 0 to 999, not \"x\"").
    void complainAbout(const QString &option, const QString &value, const QString &expected, QTextStream &err) const;
    // "tellavine-cli COMMAND: PROBLEM; see tellavine-cli COMMAND --help" on `err`.
    void usageError(const QString &problem, QTextStream &err) const;

private:
    struct Option {
        QString name;
        QString *value = nullptr;
        bool *flag = nullptr;
    };
    QString m_command;
    QList<Option> m_options;
};

// True when `out`, the file a command is to write, is none of its `inputs` (empty ones are passed
// over). A name of an input however spelled (a symbolic link, "./x", relative or absolute) is a
// usage error: false, with a one-line message "... would overwrite the input ..." on `err`.
bool outputSparesInputs(const QString &command, const QString &out, const QStringList &inputs, QTextStream &err);

} // namespace Cli
