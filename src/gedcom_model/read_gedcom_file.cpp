// The whole open of a GEDCOM file: locate, clear, read record by record, sort, link, event data,
// names, checks.
#include "gedcom_model/read_gedcom_file.h"

#include "checks/check_run.h"
#include "foundation/html_escape.h"
#include "foundation/version.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom_model/background_person_events.h"
#include "gedcom_model/gedcom_open_context.h"
#include "kinship/related_partners.h"
#include "model/event_data.h"
#include "model/event_text_pool.h"
#include "model/gedcom_read_state.h"
#include "model/split_name.h"
#include "report/fam_situation_list.h"
#include "settings/project_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <exception>
#include <memory>

namespace GedcomModel {

namespace {

// The reader's messages go to the shell's message list.
class ShellGedcomMessages : public GedcomMessages {
public:
    explicit ShellGedcomMessages(const GedcomOpenContext &context) : m_context(context) {}
    QString uiText(const QString &key) const override { return m_context.uiText(key); }
    void message(const QString &html) override { m_context.shell.ReportMessage(html, false); }
    void error(const QString &html) override { m_context.shell.ReportMessage(html, true); }

private:
    const GedcomOpenContext &m_context;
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
bool dispatchRecord(const GedcomOpenContext &p, TgedcomReader &reader)
{
    GedcomReadState &state = p.model.gedcomRead;
    const StoreLineView tag = reader.line().tag;
    const char16_t first = tag.isEmpty() ? u'\0' : tag.front();
    if (first == u'I' && tag == QLatin1String("INDI")) {
        ReadINDIrecord(reader, p.model.gedcom, p.model.persons, state);
        showCountWhenDue(p.model.persons.count(), state.nextPersonCount, p.shell, &Shell::SetStatusINDI);
    } else if (first == u'F' && tag == QLatin1String("FAM")) {
        ReadFAMrecord(reader, p.model.gedcom, p.model.families, state);
        showCountWhenDue(p.model.families.count(), state.nextFamilyCount, p.shell, &Shell::SetStatusFAM);
    } else if (first == u'N' && tag == QLatin1String("NOTE")) {
        readReferal(reader, p.model.gedcom, p.model.noteReferals, p.shell, "NOTE : ");
    } else if (first == u'S' && tag == QLatin1String("SOUR")) {
        readReferal(reader, p.model.gedcom, p.model.sourReferals, p.shell, "SOURCE : ");
    } else if (first == u'S' && tag == QLatin1String("SNOTE")) {
        // GEDCOM 7's shared note is a note record whose text starts on its record line.
        readReferal(reader, p.model.gedcom, p.model.noteReferals, p.shell, "NOTE : ");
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
bool readRecords(const GedcomOpenContext &p, TgedcomReader &reader)
{
    const Reservation room = reservationFor(p.model.gedcomRead.fileSize);
    p.model.gedcom.reserve(int(room.lines));
    p.model.persons.reserveIndex(room.persons);
    p.model.families.reserveIndex(room.families);
    reader.storeFirstLine();
    if (reader.line().tag == QLatin1String("HEAD"))
        reader.readHeader();
    // At the end the current line becomes level 0 with an empty tag; until then the current line
    // is a real one, even when it is the file's last.
    while (!(reader.eof() && reader.line().level == 0 && reader.line().tag.isEmpty())) {
        if (p.shell.pollInterrupt())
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

// The families' event data, once the persons' is filled: a family's derived years read its
// partners' records.
void computeFamilyEventData(const GedcomOpenContext &p, EventTextPool &texts)
{
    const EventContext context{p.model.gedcom, p.dateInterpretor, {}, &texts};
    p.shell.ShowStatus(TUI::Format1(p.uiText(QStringLiteral("BuildLists")), QStringLiteral("DATA-FAM")), true);
    const FamConventions &conventions = p.famSituations ? static_cast<const FamConventions &>(*p.famSituations)
                                                        : FamConventions::standIn();
    for (Tfamily *family : p.model.families) {
        p.shell.stopIfInterrupted();
        family->RecalculateEventData(context, conventions);
    }
}

void status(const GedcomOpenContext &p, const char *key, const char *what)
{
    p.shell.ShowStatus(TUI::Format1(p.uiText(QLatin1String(key)), QLatin1String(what)), true);
}


// Everything after the lines are read: sorting, linking, event data, names and the checks. Each step
// looks for a stop request; false when one came. The persons' event data is filled on a second
// thread while sorting, linking and names go on here. Those steps let no window messages run (see
// BackgroundPersonEvents): they show no status of their own, since showing one lets the window
// process its messages, and they look only for a stop asked for before.
bool completeModel(const GedcomOpenContext &p)
{
    Shell &shell = p.shell;
    try {
        status(p, "BuildLists", "DATA-INDI");
        // Dropped after the event data is filled; the records keep sharing what it handed out.
        auto texts = std::make_unique<EventTextPool>();
        BackgroundPersonEvents personEvents(p.model.persons,
                                            EventContext{p.model.gedcom, p.dateInterpretor, {}, texts.get()});
        p.model.persons.SortIDwise();
        shell.stopIfStopAsked();
        p.model.families.SortIDwise();
        shell.stopIfStopAsked();
        p.model.sourReferals.SortIDwise();
        p.model.noteReferals.SortIDwise();
        shell.stopIfStopAsked();

        BuildFamilyConnections(p.model.gedcom, p.model.families, p.model.persons);
        shell.stopIfStopAsked();
        BuildPersonConnections(p.model.persons, p.model.families);
        p.model.gedcomRead.linkIds.release(); // the links hold texts of their own now
        p.model.gedcom.setRecordLookup(&p.model.modelLookup); // not read by the event data
        p.model.persons.releaseOrder();
        p.model.families.releaseOrder();
        shell.stopIfStopAsked();

        p.model.persons.ConstructNames(p.model.gedcom, TnameSplitter(p.globals.prepositions));
        p.model.persons.ApplyExplicitNameStyles(StringList(p.globals.explicitNameStyles));
        personEvents.finish([&shell] { shell.stopIfStopAsked(); });
        shell.stopIfInterrupted();
        computeFamilyEventData(p, *texts);
        texts.reset();
        shell.stopIfInterrupted();

        if (p.famSituations)
            p.famSituations->CheckThisGedcom(p.model.gedcomRead.sourceProgram);
        const CheckContext checks = p.checkContext();
        p.lastCheckRun = CheckRun::RunAllChecks(checks, CheckRun::pageFolder(checks));
        if (p.lastCheckRun.interrupted)
            return false;

        status(p, "BuildLists", "ADOP");
        for (Tindividual *person : p.model.persons)
            person->CompleteLinkageTypes();

        EstablishPartnerRelations(p.model.persons, p.model.families);
    } catch (const InterruptedWork &) {
        p.model.persons.releaseOrder();
        p.model.families.releaseOrder();
        return false;
    }
    return true;
}

} // namespace

Reservation reservationFor(qint64 size)
{
    if (size <= 99999)
        return {10000, 5000, 1000};
    // Beyond this the store grows as it reads; the figures match a file of about 400 MB. A line takes
    // about 20 bytes of a usual file: room for one in 16 bytes spares the store's index a copy to
    // twice its size near the end, and the room never written costs no memory.
    constexpr qint64 cap = 400'000'000;
    const qint64 s = qMin(size, cap);
    return {s / 16, s / 400, s / 1000};
}

QString locateGedcom(const QString &path, const QString &workingFolder)
{
    // A path written on another system ("C:\trees\x.ged") is looked for by its file name in the
    // working folder.
    const QString resolved = ProjectPaths::resolve(path, workingFolder);
    return QFileInfo(resolved).isFile() ? resolved : QString();
}

void ClearModel(Genealogy &model, Shell &shell)
{
    model.focus.forgetFocus();
    model.gedcom.setRecordLookup(nullptr); // the store answers from its own lines until the next model
    model.persons.clearAll();
    model.persons.releaseOrder();
    model.families.clearAll();
    model.families.releaseOrder();
    model.gedcomRead.linkIds.release(); // no person or family holds a link into it any more
    model.gedcom.clear();
    model.gedcomRead.repeatedEventPersons.Clear();
    model.gedcomRead.repeatedEventFamilies.Clear();
    model.sourReferals.ClearAll();
    model.noteReferals.ClearAll();
    shell.SetStatusINDI(0);
    shell.SetStatusFAM(0);
    shell.SetStatusTREE(0);
}

void OpenProjectGedcom(const GedcomOpenContext &p)
{
    const QString gedcom = p.globals.gedcom;
    const QString requested = gedcom.isEmpty() ? QString() : ProjectPaths::resolve(gedcom, p.workingFolder);
    const bool modelOpen = !p.model.gedcom.filename.isEmpty() && (p.model.persons.count() > 0 || p.model.families.count() > 0);
    const bool keepOpenFile = !requested.isEmpty() && modelOpen && locateGedcom(requested, p.workingFolder).isEmpty();
    if (keepOpenFile) {
        // The setting names the open file again, so a later save keeps model and file together.
        ReadGedcomFile(p, requested); // reports the file as unknown and changes nothing
        p.globals.gedcom = p.model.gedcom.filename;
    } else {
        // Nothing of the previous file (its focus person above all) can reach a later save.
        ClearModel(p.model, p.shell);
        if (!requested.isEmpty())
            ReadGedcomFile(p, requested);
    }
}

bool ReadGedcomFile(const GedcomOpenContext &p, const QString &requested, const QString &knownErrorsFile)
{
    if (requested.isEmpty())
        return false;
    Shell &shell = p.shell;
    GedcomReadState &state = p.model.gedcomRead;
    const QString fileName = QFileInfo(requested).fileName();
    shell.ReportMessage(ProgramVersion::current() + QLatin1String("; Gedcom: ") + HtmlEscape::name(fileName), false);

    // A path that leads nowhere (a mistyped name) leaves the genealogy that is open as it is, with
    // its loop state and the links its checks dropped.
    const QString path = locateGedcom(requested, p.workingFolder);
    if (path.isEmpty()) {
        shell.ReportMessage(TUI::FormatN(p.uiText(QStringLiteral("GedcomUnknown")),
                                         {HtmlEscape::name(fileName), HtmlEscape::name(QFileInfo(requested).absolutePath())}),
                            true);
        state.readFailed = true;
        return false;
    }
    p.model.gedcom.loopsDetected = Tgedcom::ldLOOPSunknown;
    state.reset();
    const QFileInfo info(path);
    state.fileSize = info.size();
    const QDateTime modified = info.lastModified();
    state.fileDays = modified.isValid() ? modified.toSecsSinceEpoch() / 86400 : -1;

    shell.setReadingMode(true);
    p.model.gedcom.filename = path;
    p.globals.gedcom = path;
    shell.SetStatusGedcom(path);
    ClearModel(p.model, p.shell);
    p.model.persons.sortOrder = soGEDCOM;
    p.model.families.sortOrder = soGEDCOM;
    shell.userInterrupted = false;

    ShellGedcomMessages messages(p);
    bool complete = true;
    bool refused = false;
    try {
        auto created = TgedcomReader::create(path, p.model.gedcom, messages);
        if (!created) {
            shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("FileReadError")), HtmlEscape::name(path)), true);
            state.readFailed = true;
        } else {
            TgedcomReader &reader = *created.value();
            complete = readRecords(p, reader);
            noteFileFacts(state, reader);
        }
    } catch (const LineStoreFull &) {
        // Nothing of a file too large for the store is kept: a model of its first part would pass
        // for the whole.
        shell.ReportMessage(messages.tooLargeText(path, p.model.gedcom.textLimit()), true);
        state.readFailed = true;
        refused = true;
        ClearModel(p.model, p.shell);
        p.lastCheckRun = CheckRunResult();
    } catch (const std::exception &) {
        shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("FileReadError")), HtmlEscape::name(path)), true);
        state.readFailed = true;
    }
    if (!p.knownErrors.loadFrom(knownErrorsFile.isEmpty() ? path + QLatin1String(".ERR") : knownErrorsFile))
        p.knownErrors.clear();
    p.model.gedcom.squeeze();
    p.model.gedcom.modified = false;
    shell.SetStatusINDI(p.model.persons.count());
    shell.SetStatusFAM(p.model.families.count());
    if (complete && !refused)
        complete = completeModel(p);
    if (!complete) {
        // A stopped read keeps nothing: the model is emptied, whatever step it was in.
        ClearModel(p.model, p.shell);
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
