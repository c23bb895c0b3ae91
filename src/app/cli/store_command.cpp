// `tellavine-cli store FILE [--project P] [--json]`: reads a GEDCOM file into the line store and
// prints every stored line, or with --json a summary of what was read. The reader's messages go to
// stderr. With `--out NEW [--charset utf-8]` it writes the store back into NEW instead.
#include "app/cli/cli.h"
#include "app/cli/option_reader.h"
#include "app/cli/report_settings.h"
#include "app/cli/scratch_program.h"

#include "gedcom/gedcom_file_loader.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/gedcom_write_back.h"
#include "gedcom/line_store.h"

#include "foundation/ui_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

namespace Cli {

namespace {

// The English UI texts from the shipped UID.EN next to the tool, and messages printed as plain text.
class StderrMessages : public GedcomMessages {
public:
    explicit StderrMessages(QTextStream &err) : m_err(err)
    {
        m_texts.LoadFromFile(QCoreApplication::applicationDirPath() + QLatin1String("/languages/english/UID.EN"));
    }
    QString uiText(const QString &key) const override
    {
        const QString text = m_texts.getValue(key);
        return text.isEmpty() ? key + QLatin1String(" %1 %2 %3") : text;
    }
    // What the reader tells about a sound file (its character set, its source program) is in the
    // --json summary; stderr carries only what went wrong, so a clean run prints nothing there.
    void message(const QString &) override {}
    void error(const QString &html) override { m_err << plain(html) << '\n'; }

private:
    static QString plain(QString html)
    {
        html.replace(QLatin1String("&nbsp;<br>"), QLatin1String("\n  "));
        html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        html.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        html.replace(QLatin1String("&lt;"), QLatin1String("<"));
        html.replace(QLatin1String("&gt;"), QLatin1String(">"));
        html.replace(QLatin1String("&quot;"), QLatin1String("\""));
        html.replace(QLatin1String("&amp;"), QLatin1String("&"));
        return html;
    }

    QTextStream &m_err;
    TUI m_texts;
};

int runStore(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("store"), args, project, err))
        return exitUsage;
    FileArguments parsed;
    QString outPath, charset;
    OptionReader options(QStringLiteral("store"));
    options.value("--out", outPath).value("--charset", charset).flag("--json", parsed.json);
    QStringList values;
    if (!options.read(args, 1, values, err))
        return exitUsage;
    if (values.isEmpty()) {
        options.usageError(QStringLiteral("the GEDCOM file is missing"), err);
        return exitUsage;
    }
    parsed.path = values.first();
    if (!charset.isEmpty() && charset.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0) {
        options.complainAbout(QStringLiteral("--charset"), charset, QStringLiteral("utf-8"), err);
        return exitUsage;
    }
    if (!charset.isEmpty() && outPath.isEmpty()) {
        options.usageError(QStringLiteral("--charset goes with --out"), err);
        return exitUsage;
    }
    if (!outPath.isEmpty() && parsed.json) {
        options.usageError(QStringLiteral("--json and --out do not go together"), err);
        return exitUsage;
    }
    // The file read is never written over: a script that wants that renames NEW afterwards.
    if (!outPath.isEmpty() && !outputSparesInputs(QStringLiteral("store"), outPath, {parsed.path, project}, err))
        return exitUsage;
    const QString &path = parsed.path;
    const bool json = parsed.json;
    // No setting of a project changes how lines are stored; a project is still read, so that one
    // that cannot be read is refused here as by every other command.
    if (QString error; !applyProject(*ScratchProgram(), project, error, err)) {
        err << "tellavine-cli store: " << error << '\n';
        return exitBadInput;
    }
    StderrMessages messages(err);
    Tgedcom store;
    const Result<GedcomLoadSummary> read = GedcomFileLoader::readIntoStore(path, store, messages);
    if (!read) {
        err << "tellavine-cli store: " << read.error() << '\n';
        return exitBadInput;
    }
    if (!outPath.isEmpty()) {
        GedcomWriteBack::Options writeOptions;
        writeOptions.utf8 = !charset.isEmpty();
        const GedcomWriteBack::Outcome written = GedcomWriteBack::write(store, outPath, writeOptions, messages);
        if (!written.status.ok()) {
            err << "tellavine-cli store: " << written.status.error() << '\n';
            return exitBadInput;
        }
        return exitOk;
    }
    if (json) {
        const GedcomLoadSummary &s = read.value();
        const QJsonObject o{{QStringLiteral("characterSet"), s.characterSet},
                            {QStringLiteral("characterSetName"), s.characterSetName},
                            {QStringLiteral("sourceProgram"), store.sourceProgram()},
                            {QStringLiteral("lines"), store.count()},
                            {QStringLiteral("corruptLines"), s.corruptLines}};
        out << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
        return exitOk;
    }
    const int n = store.count();
    for (int i = 0; i < n; ++i)
        out << store.line(i) << '\n';
    return exitOk;
}

} // namespace

Command storeCommand()
{
    return {QStringLiteral("store"), QStringLiteral("read a GEDCOM file into the line store; print or save it"),
            QStringLiteral("Usage: tellavine-cli store FILE [--project P] [--json]\n"
                           "       tellavine-cli store FILE --out NEW [--charset utf-8] [--project P]\n"
                           "\n"
                           "Reads the GEDCOM file FILE into the line store and prints every stored line,\n"
                           "index 0 first, one per line (UTF-8). What the reader reports as wrong (corrupt\n"
                           "lines, a missing file) goes to stderr.\n"
                           "\n"
                           "With --out the store is written back into NEW instead: FILE byte for byte, in\n"
                           "its character set and with its line ends (or in UTF-8 with --charset utf-8,\n"
                           "the header's CHAR saying so). NEW is replaced only once it is written whole;\n"
                           "NEW naming FILE or the project is refused (exit 2), a NEW that cannot be\n"
                           "written is named on stderr (exit 1).\n"
                           "\n"
                           "Options:\n"
                           "  --out NEW    write the store back into the GEDCOM file NEW\n"
                           "  --charset utf-8  with --out: write NEW in UTF-8\n"
                           "  --json       print {\"characterSet\", \"characterSetName\", \"sourceProgram\",\n"
                           "               \"lines\", \"corruptLines\"}\n"
                           "  --project P  read the parameter file P; none of its settings changes how\n"
                           "               lines are stored, but a file that cannot be read is refused"),
            runStore};
}

} // namespace Cli
