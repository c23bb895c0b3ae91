#pragma once
// Runs a command of the command-line tool in this process and keeps what it printed.
#include "app/cli/cli.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct CliRun {
    int status;
    QString out;
    QString err;
    QStringList lines() const { return out.split(QLatin1Char('\n')); }
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

inline CliRun runCli(const QStringList &args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = Cli::run(args, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}
