// Extraction of one INDI record: the person, its key event lines, its child links (with their
// linkage types from PEDI and ADOP), its FAMS entries, REFN, RIN and sex.
#include "gedcom_model/read_gedcom_file.h"

#include "gedcom/gedcom_line.h"
#include "model/gedcom_read_state.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/line_store.h"
#include "model/individual_list.h"

namespace GedcomModel {

QString pointerValue(StoreLineView value, GedcomReadState &state); // read_fam_record.cpp

namespace {

// The first line of an event kind is the one used; each further one is noted for the checks.
void noteEvent(qint32 &event, int index, Tindividual *person, GedcomReadState &state)
{
    if (event == 0)
        event = index;
    else
        state.repeatedEventPersons.add(person);
}

QString linkageFromPedigree(StoreLineView value)
{
    const QString v = value.trimmed().toString().toLower();
    if (v == QLatin1String("birth"))
        return QStringLiteral("BIRT");
    if (v == QLatin1String("adopted"))
        return QStringLiteral("ADOP");
    if (v == QLatin1String("foster"))
        return QStringLiteral("FOST");
    if (v == QLatin1String("sealing"))
        return QStringLiteral("SEAL");
    return QString();
}

Tchild *linkTo(const Tindividual &person, const QString &familyID)
{
    for (Tchild *link : person.FAMClist)
        if (link->familyID == familyID)
            return link;
    return nullptr;
}

// FAMC with its PEDI. A FAMC repeating the first link adds no link: it keeps the first one, whose
// type it may only make more specific (a plain repetition never turns a link into an adoption). A
// repetition of any later link is appended, and the checks report and remove it (BIRTdouble).
void readChildLink(TgedcomReader &reader, Tindividual &person, GedcomReadState &state)
{
    Tchild link{pointerValue(reader.line().line_value, state), nullptr, QStringLiteral("BIRT")};
    reader.AdvanceLine();
    while (reader.line().level >= 2) {
        if (reader.line().level == 2 && reader.line().tag == QLatin1String("PEDI")) {
            link.linkageType = linkageFromPedigree(reader.line().line_value);
            reader.AdvanceLine();
        } else {
            reader.SkipDeeperLines(2);
        }
    }
    if (Tchild *existing = person.FAMClist.isEmpty() ? nullptr : person.FAMClist.getItem(0);
        existing && existing->familyID == link.familyID) {
        if (existing->linkageType == QLatin1String("BIRT") && link.linkageType != QLatin1String("BIRT"))
            existing->linkageType = link.linkageType;
        return;
    }
    person.FAMClist.add(std::move(link));
}

// SkipDeeperLines always moves on at least one line, so it is called only on a line to be skipped.

// ADOP event: its first FAMC names the adoptive family; that link (made first when missing) becomes
// an adoption.
void readAdoption(TgedcomReader &reader, Tindividual &person, GedcomReadState &state)
{
    reader.AdvanceLine();
    while (reader.line().level >= 2) {
        if (reader.line().level == 2 && reader.line().tag == QLatin1String("FAMC")) {
            if (GedcomLine::isVoidPointer(reader.line().line_value))
                break; // adopted into a family that is not in the file
            const QString familyID = pointerValue(reader.line().line_value, state);
            Tchild *link = linkTo(person, familyID);
            if (!link) {
                const Tchild *added = person.FAMClist.getItem(person.FAMClist.add(Tchild{familyID, nullptr, QString()}));
                person.FAMClist.sortStable([added](const Tchild *a, const Tchild *b) { return a == added && b != added; });
                link = person.FAMClist.getItem(0);
            }
            link->linkageType = QStringLiteral("ADOP");
            break;
        }
        reader.SkipDeeperLines(2);
    }
    if (reader.line().level > 1) // the rest of the event
        reader.SkipDeeperLines(1);
}

QChar sexOf(StoreLineView value)
{
    const StoreLineView v = value.trimmed();
    if (v.isEmpty())
        return QLatin1Char('?');
    const QChar c = QChar(v.front()).toUpper();
    return c == QLatin1Char('M') || c == QLatin1Char('F') ? c : QLatin1Char('?');
}

} // namespace

void ReadINDIrecord(TgedcomReader &reader, const Tgedcom &store, TindividualList &persons, GedcomReadState &state)
{
    auto *person = new Tindividual(reader.line().xref_id.toString(), store.count() - 1);
    persons.add(person);
    reader.AdvanceLine();
    while (reader.line().level >= 1) {
        if (reader.line().level != 1) {
            reader.SkipDeeperLines(1);
            continue;
        }
        const StoreLineView tag = reader.line().tag;
        const int here = store.count() - 1;
        if (tag == QLatin1String("BIRT")) {
            noteEvent(person->BirthEvent, here, person, state);
            reader.SkipDeeperLines(1);
        } else if (tag == QLatin1String("BAPM") || tag == QLatin1String("CHR")) {
            noteEvent(person->BaptiseEvent, here, person, state);
            reader.SkipDeeperLines(1);
        } else if (tag == QLatin1String("DEAT")) {
            noteEvent(person->DeathEvent, here, person, state);
            reader.SkipDeeperLines(1);
        } else if (tag == QLatin1String("BURI") || tag == QLatin1String("CREM")) {
            noteEvent(person->BurialEvent, here, person, state);
            reader.SkipDeeperLines(1);
        } else if (tag == QLatin1String("FAMC")) {
            // GEDCOM 7's pointer to nothing ("a family we know of but do not have") makes no link.
            if (GedcomLine::isVoidPointer(reader.line().line_value))
                reader.SkipDeeperLines(1);
            else
                readChildLink(reader, *person, state);
        } else if (tag == QLatin1String("FAMS")) {
            if (!GedcomLine::isVoidPointer(reader.line().line_value))
                person->FAMSlist.add(pointerValue(reader.line().line_value, state));
            reader.AdvanceLine();
            if (reader.line().level > 1)
                reader.SkipDeeperLines(1);
        } else if (tag == QLatin1String("ADOP")) {
            readAdoption(reader, *person, state);
        } else if (tag == QLatin1String("REFN")) {
            person->setREFN(reader.line().line_value.toString());
            reader.AdvanceLine();
        } else if (tag == QLatin1String("RIN")) {
            person->setRIN(reader.line().line_value.toString());
            reader.AdvanceLine();
        } else if (tag == QLatin1String("SEX")) {
            person->sex = sexOf(reader.line().line_value);
            reader.AdvanceLine();
        } else {
            reader.SkipDeeperLines(1);
        }
    }
}

} // namespace GedcomModel
