// Extraction of one FAM record: the family, its first start and end event lines and its child IDs.
#include "gedcom_model/read_gedcom_file.h"

#include "gedcom/gedcom_line.h"
#include "model/gedcom_read_state.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/line_store.h"
#include "model/family_list.h"

namespace GedcomModel {

// A pointer value without its "@" signs and surrounding blanks, held until the links are made.
QString pointerValue(StoreLineView value, GedcomReadState &state)
{
    StoreLineView id;
    if (value.isLatin1()) {
        // Nearly every line: the same steps on the bytes, with no views in between.
        const char *b = value.latin1().data();
        const char *e = b + value.size();
        while (b < e && QChar::isSpace(uchar(*b)))
            ++b;
        while (e > b && QChar::isSpace(uchar(e[-1])))
            --e;
        if (b < e && *b == '@')
            ++b;
        if (b < e && e[-1] == '@')
            --e;
        id = QLatin1StringView(b, e - b);
    } else {
        id = value.trimmed();
        if (!id.isEmpty() && id.front() == u'@')
            id = id.mid(1);
        if (!id.isEmpty() && id.at(id.size() - 1) == u'@')
            id = id.left(id.size() - 1);
    }
    return state.linkIds.hold(id);
}

namespace {

void noteEvent(qint32 &event, int index, Tfamily *family, GedcomReadState &state)
{
    if (event == 0)
        event = index;
    else
        state.repeatedEventFamilies.add(family);
}

// MARR, any other tag of four or more letters beginning "MAR", and ENGA start a family.
bool isStartTag(StoreLineView tag)
{
    return tag == QLatin1String("ENGA") || (tag.size() >= 4 && tag.startsWith(QLatin1String("MAR")));
}

// A census records who lived together; it does not end a family.
bool isEndTag(StoreLineView tag)
{
    return tag == QLatin1String("ANUL") || tag == QLatin1String("DIV") || tag == QLatin1String("DIVF");
}

} // namespace

void ReadFAMrecord(TgedcomReader &reader, const Tgedcom &store, TfamilyList &families, GedcomReadState &state)
{
    // The FAM line is the last one stored.
    auto *family = new Tfamily(reader.line().xref_id.toString(), store.count() - 1);
    families.add(family);
    reader.AdvanceLine();
    while (reader.line().level >= 1) {
        if (reader.line().level != 1) {
            reader.SkipDeeperLines(1);
            continue;
        }
        const StoreLineView tag = reader.line().tag;
        const int here = store.count() - 1;
        if (isStartTag(tag)) {
            noteEvent(family->StartEvent, here, family, state);
            reader.SkipDeeperLines(1);
        } else if (isEndTag(tag)) {
            // "DIV N" says the couple did not divorce: no end of the family.
            if (reader.line().line_value.toString().trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) != 0)
                noteEvent(family->EndEvent, here, family, state);
            reader.SkipDeeperLines(1);
        } else if (tag == QLatin1String("CHIL")) {
            // A pointer to nothing holds an unknown child's place in the birth order; no link.
            if (!GedcomLine::isVoidPointer(reader.line().line_value))
                family->children.add(pointerValue(reader.line().line_value, state));
            reader.AdvanceLine();
        } else if (tag == QLatin1String("HUSB") || tag == QLatin1String("WIFE")) {
            reader.AdvanceLine();
        } else {
            reader.SkipDeeperLines(1);
        }
    }
}

} // namespace GedcomModel
