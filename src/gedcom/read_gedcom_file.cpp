// The whole open of a GEDCOM file: locate, clear, read record by record, sort, link, event data,
// names, checks.
#include "gedcom/read_gedcom_file.h"

#include "app/program.h"
#include "app/version.h"
#include "checks/check_run.h"
#include "kinship/related_partners.h"
#include "gedcom/gedcom_read_state.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/gedcom_reader.h"
#include "model/event_data.h"
#include "model/split_name.h"
#include "settings/project_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <exception>

namespace GedcomModel {

namespace {

// The reader's messages go to the program's message list.
class ProgramGedcomMessages : public GedcomMessages {
public:
    explicit ProgramGedcomMessages(Program &program) : m_program(program) {}
    QString uiText(const QString &key) const override { return m_program.uiText(key); }
    void message(const QString &html) override { m_program.shell().ReportMessage(html, false); }
    void error(const QString &html) override { m_program.shell().ReportMessage(html, true); }

private:
    Program &m_program;
};

void readReferal(TgedcomReader &reader, const Tgedcom &store, TgedcomReferalList &list, Shell &shell,
                 const char *label)
{
    list.add(reader.line().xref_id.toString().toUpper(), store.count() - 1);
    if (list.count() % 250 == 0)
        shell.ShowStatus(QLatin1String(label) + QString::number(list.count()), true);
    reader.SkipDeeperLines(0);
}

void showCountWhenDue(int count, int &next, Shell &shell, void (Shell::*panel)(qsizetype))
{
    if (count < next)
        return;
    (shell.*panel)(count);
    next += 500;
}

// One record, the current level-0 line. Only the tag's first letter chooses the comparison. False
// after the trailer.
bool dispatchRecord(Program &p, TgedcomReader &reader)
{
    GedcomReadState &state = p.gedcomRead;
    const QStringView tag = reader.line().tag;
    const QChar first = tag.isEmpty() ? QChar() : tag.front();
    if (first == u'I' && tag == QLatin1String("INDI")) {
        ReadINDIrecord(reader, p.gedcom, p.persons, state);
        showCountWhenDue(p.persons.count(), state.nextPersonCount, p.shell(), &Shell::SetStatusINDI);
    } else if (first == u'F' && tag == QLatin1String("FAM")) {
        ReadFAMrecord(reader, p.gedcom, p.families, state);
        showCountWhenDue(p.families.count(), state.nextFamilyCount, p.shell(), &Shell::SetStatusFAM);
    } else if (first == u'N' && tag == QLatin1String("NOTE")) {
        readReferal(reader, p.gedcom, p.noteReferals, p.shell(), "NOTE : ");
    } else if (first == u'S' && tag == QLatin1String("SOUR")) {
        readReferal(reader, p.gedcom, p.sourReferals, p.shell(), "SOURCE : ");
    } else if (first == u'S' && tag == QLatin1String("SNOTE")) {
        // GEDCOM 7's shared note is a note record whose text starts on its record line.
        readReferal(reader, p.gedcom, p.noteReferals, p.shell(), "NOTE : ");
    } else if (first == u'T' && tag == QLatin1String("TRLR")) {
        while (!reader.eof()) // what follows the trailer is neither stored nor looked at
            reader.Read_New_line();
        return false;
    } else {
        reader.SkipDeeperLines(0);
    }
    return true;
}

// Reads every line and record; false when the user stopped it.
bool readRecords(Program &p, TgedcomReader &reader)
{
    const Reservation room = reservationFor(p.gedcomRead.fileSize);
    p.gedcom.reserve(int(room.lines));
    p.persons.reserveIndex(room.persons);
    p.families.reserveIndex(room.families);
    reader.storeFirstLine();
    if (reader.line().tag == QLatin1String("HEAD"))
        reader.readHeader();
    // At the end the current line becomes level 0 with an empty tag; until then the current line
    // is a real one, even when it is the file's last.
    while (!(reader.eof() && reader.line().level == 0 && reader.line().tag.isEmpty())) {
        if (p.shell().pollInterrupt())
            return false;
        const int before = reader.lineCounter();
        if (!dispatchRecord(p, reader))
            break;
        if (reader.eof() && reader.lineCounter() == before)
            break; // nothing more could be read
    }
    return true;
}

void noteFileFacts(GedcomReadState &state, const TgedcomReader &reader)
{
    state.characterSet = reader.characterSetName();
    if (state.characterSet.isEmpty())
        state.characterSet = CharSets::nameOf(reader.characterSet());
    state.sourceProgram = reader.sourceProgram();
    state.corruptLines = reader.corruptLines();
}

void computeEventData(Program &p)
{
    const EventContext context{p.gedcom, p.dateInterpretor};
    p.shell().ShowStatus(TUI::Format1(p.uiText(QStringLiteral("BuildLists")), QStringLiteral("DATA-INDI")), true);
    for (Tindividual *person : p.persons) {
        p.shell().stopIfInterrupted();
        person->RecalculateEventData(context);
    }
    p.shell().ShowStatus(TUI::Format1(p.uiText(QStringLiteral("BuildLists")), QStringLiteral("DATA-FAM")), true);
    for (Tfamily *family : p.families) {
        p.shell().stopIfInterrupted();
        family->RecalculateEventData(context, p.famSituations);
    }
}

void status(Program &p, const char *key, const char *what)
{
    p.shell().ShowStatus(TUI::Format1(p.uiText(QLatin1String(key)), QLatin1String(what)), true);
}


// Everything after the lines are read: sorting, linking, event data, names and the checks. Each step
// looks for a stop request; false when one came.
bool completeModel(Program &p)
{
    Shell &shell = p.shell();
    try {
        status(p, "SortingLists", "INDI");
        p.persons.SortIDwise();
        shell.stopIfInterrupted();
        status(p, "SortingLists", "FAM");
        p.families.SortIDwise();
        shell.stopIfInterrupted();
        status(p, "SortingLists", "SOUR");
        p.sourReferals.SortIDwise();
        status(p, "SortingLists", "NOTE");
        p.noteReferals.SortIDwise();
        shell.stopIfInterrupted();

        status(p, "BuildLists", "FAM");
        BuildFamilyConnections(p.gedcom, p.families, p.persons);
        shell.stopIfInterrupted();
        status(p, "BuildLists", "INDI");
        BuildPersonConnections(p.persons, p.families);
        p.gedcom.setRecordLookup(&p.modelLookup);
        shell.ShowStatus(QString());
        p.persons.releaseOrder();
        p.families.releaseOrder();
        shell.stopIfInterrupted();

        computeEventData(p);
        p.persons.ConstructNames(p.gedcom, TnameSplitter(p.globals.prepositions));
        p.persons.ApplyExplicitNameStyles(StringList(p.globals.explicitNameStyles));
        shell.stopIfInterrupted();

        p.famSituations.CheckThisGedcom(p.gedcomRead.sourceProgram);
        p.lastCheckRun = CheckRun::RunAllChecks(p, CheckRun::pageFolder(p));
        if (p.lastCheckRun.interrupted)
            return false;

        status(p, "BuildLists", "ADOP");
        for (Tindividual *person : p.persons)
            person->CompleteLinkageTypes();

        EstablishPartnerRelations(p.persons, p.families);
    } catch (const InterruptedWork &) {
        p.persons.releaseOrder();
        p.families.releaseOrder();
        return false;
    }
    return true;
}

} // namespace

Reservation reservationFor(qint64 size)
{
    if (size <= 99999)
        return {10000, 5000, 1000};
    // Beyond this the store grows as it reads; the figures match a file of about 400 MB.
    constexpr qint64 cap = 400'000'000;
    const qint64 s = qMin(size, cap);
    return {s / 20, s / 400, s / 1000};
}

QString locateGedcom(const QString &path, const QString &workingFolder)
{
    // A path written on another system ("C:\trees\x.ged") is looked for by its file name in the
    // working folder.
    const QString resolved = ProjectPaths::resolve(path, workingFolder);
    return QFileInfo(resolved).isFile() ? resolved : QString();
}

void ClearModel(Program &p)
{
    p.focus.forgetFocus();
    p.gedcom.setRecordLookup(nullptr); // the store answers from its own lines until the next model
    p.persons.clearAll();
    p.persons.releaseOrder();
    p.families.clearAll();
    p.families.releaseOrder();
    p.gedcom.clear();
    p.gedcomRead.repeatedEventPersons.Clear();
    p.gedcomRead.repeatedEventFamilies.Clear();
    p.sourReferals.ClearAll();
    p.noteReferals.ClearAll();
    p.shell().SetStatusINDI(0);
    p.shell().SetStatusFAM(0);
    p.shell().SetStatusTREE(0);
}

bool ReadGedcomFile(Program &p, const QString &requested, const QString &knownErrorsFile)
{
    if (requested.isEmpty())
        return false;
    Shell &shell = p.shell();
    GedcomReadState &state = p.gedcomRead;
    const QString fileName = QFileInfo(requested).fileName();
    shell.ReportMessage(ProgramVersion::current() + QLatin1String("; Gedcom: ") + fileName, false);

    // A path that leads nowhere (a mistyped name) leaves the genealogy that is open as it is, with
    // its loop state and the links its checks dropped.
    const QString path = locateGedcom(requested, p.folders.working);
    if (path.isEmpty()) {
        shell.ReportMessage(TUI::FormatN(p.uiText(QStringLiteral("GedcomUnknown")),
                                         {fileName, QFileInfo(requested).absolutePath()}),
                            true);
        state.readFailed = true;
        return false;
    }
    p.gedcom.loopsDetected = Tgedcom::ldLOOPSunknown;
    state.reset();
    const QFileInfo info(path);
    state.fileSize = info.size();
    const QDateTime modified = info.lastModified();
    state.fileDays = modified.isValid() ? modified.toSecsSinceEpoch() / 86400 : -1;

    shell.setReadingMode(true);
    p.gedcom.filename = path;
    p.globals.gedcom = path;
    shell.SetStatusGedcom(path);
    ClearModel(p);
    p.persons.sortOrder = soGEDCOM;
    p.families.sortOrder = soGEDCOM;
    shell.userInterrupted = false;

    ProgramGedcomMessages messages(p);
    bool complete = true;
    try {
        auto created = TgedcomReader::create(path, p.gedcom, messages);
        if (!created) {
            shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("FileReadError")), path), true);
            state.readFailed = true;
        } else {
            TgedcomReader &reader = *created.value();
            complete = readRecords(p, reader);
            noteFileFacts(state, reader);
        }
    } catch (const std::exception &) {
        shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("FileReadError")), path), true);
        state.readFailed = true;
    }
    if (!p.knownErrors.loadFrom(knownErrorsFile.isEmpty() ? path + QLatin1String(".ERR") : knownErrorsFile))
        p.knownErrors.clear();
    p.gedcom.squeeze();
    p.gedcom.modified = false;
    shell.SetStatusINDI(p.persons.count());
    shell.SetStatusFAM(p.families.count());
    if (complete)
        complete = completeModel(p);
    if (!complete) {
        // A stopped read keeps nothing: the model is emptied, whatever step it was in.
        ClearModel(p);
        p.lastCheckRun = CheckRunResult();
        state.interrupted = true;
        shell.ShowStatus(p.uiText(QStringLiteral("UserInterrupt")), true);
    }

    if (complete)
        shell.ShowStatusBriefly(p.uiText(QStringLiteral("Busy")));
    shell.setReadingMode(false);
    return complete && !state.readFailed;
}

} // namespace GedcomModel
