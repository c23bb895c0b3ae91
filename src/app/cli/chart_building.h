#pragma once
// Building a chart for a command: the GEDCOM file read with the project's settings, the chart of a
// person built and laid out as the tree workspace shows it (chart_command.cpp).
#include <QString>
#include <QStringList>

class QTextStream;
class TtableauArea;

namespace Cli {

class ModelSession;

struct ChartRequest {
    QString command; // the command's name, for the messages
    QString kind, file, focus, project;
    int generations = -1; // -1: as the settings say
    bool published = false; // drawn as the web pages show it (the privacy rules hide names)
    QStringList targets;    // the relationship chart's persons, in their order
};

// The chart kinds the command line builds, and whether `kind` is one.
bool isChartKind(const QString &kind);
QString chartKindNames();
// The chart of `request`, built in `session`'s program; nullptr after a message on `err` when the
// file cannot be read, holds loops or not the person, or the chart cannot be built.
TtableauArea *buildChart(ModelSession &session, const ChartRequest &request, QTextStream &err);

} // namespace Cli
