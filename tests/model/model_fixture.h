/*
 * Builds a test model in three passes. First, load wraps the given records in a header and
 * trailer, writes them to a temporary file and reads that into the store. Then build makes one
 * object per level-0 INDI or FAM line and keeps the record's line index. A second pass resolves
 * each family's husband, wife and children to persons, and a third resolves each person's FAMC and
 * FAMS IDs to families and recomputes parents. Names are built last with the splitter, and tests
 * then reach objects by ID through person and family.
 */
#pragma once
// A small model made from GEDCOM text: the text is read into a line store, then every INDI and FAM
// record becomes a person or family with its links resolved from both sides.
#include "model/family_list.h"
#include "model/individual_list.h"
#include "model/split_name.h"

#include "gedcom/gedcom_file_loader.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/line_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct ModelFixture {
    Tgedcom store;
    TindividualList persons;
    TfamilyList families;

    // `records` holds the lines after the header, "\n"-separated; a trailer is added.
    void load(const QString &records, const QStringList &prepositions = NamePrepositions::standIn())
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.ged"));
        QFile file(path);
        // ASSERT_TRUE returns from load on failure, so a file that cannot be opened leaves the
        // store and both lists empty.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("0 HEAD\n1 CHAR UTF-8\n" + records + "\n0 TRLR\n").toUtf8());
        file.close();
        RecordingGedcomMessages messages;
        // A failed read also returns before build, so no persons or families are made.
        ASSERT_TRUE(GedcomFileLoader::readIntoStore(path, store, messages).ok());
        build(TnameSplitter(prepositions));
    }

    Tindividual *person(const QString &id) const { return persons.Retrieve(id); }
    Tfamily *family(const QString &id) const { return families.Retrieve(id); }

private:
    // The index of the record's first `tag` line, else of its first `other` line; 0 without either.
    int firstOf(int record, QStringView tag, QStringView other) const
    {
        const int at = store.locateTag(record, tag);
        return at > 0 ? at : qMax(0, store.locateTag(record, other));
    }

    void build(const TnameSplitter &splitter)
    {
        for (int i = 1; i < store.count(); ++i) {
            if (store.line(i).startsWith(QLatin1String("0 INDI "))) {
                auto *p = new Tindividual(store.getTagValue(i), i);
                const QString sex = store.getTag(i, u"SEX");
                // Sex is set only when a SEX line exists; any value other than M or F, including
                // an empty one, becomes '?', e.g. "SEX U" gives '?' and "SEX F" gives 'F'.
                if (store.locateTag(i, u"SEX") > 0)
                    p->sex = sex.isEmpty() || (sex != "M" && sex != "F") ? QLatin1Char('?') : sex[0];
                // A missing tag is clamped to 0 by qMax, the index used for "no event".
                p->BirthEvent = qMax(0, store.locateTag(i, u"BIRT"));
                p->BaptiseEvent = firstOf(i, u"BAPM", u"CHR");
                p->DeathEvent = qMax(0, store.locateTag(i, u"DEAT"));
                p->BurialEvent = firstOf(i, u"BURI", u"CREM");
                // The pedigree value is upper-cased and cut to four letters, e.g. "birth" becomes
                // "BIRT".
                for (int at : store.locateAllTags(i, u"FAMC"))
                    p->FAMClist.add(Tchild{store.getTagValue(at), nullptr, store.getTag(at, u"PEDI").toUpper().left(4)});
                for (int at : store.locateAllTags(i, u"FAMS"))
                    p->FAMSlist.add(store.getTagValue(at));
                persons.add(p);
            } else if (store.line(i).startsWith(QLatin1String("0 FAM "))) {
                auto *f = new Tfamily(store.getTagValue(i), i);
                for (int at : store.locateAllTags(i, u"CHIL"))
                    f->children.add(store.getTagValue(at));
                families.add(f);
            }
        }
        for (Tfamily *f : families) {
            f->husbandREF = persons.Retrieve(f->husbandID(store));
            f->wifeREF = persons.Retrieve(f->wifeID(store));
            for (int c = 0; c < f->children.count(); ++c)
                f->children.setObject(c, persons.Retrieve(f->children.at(c)));
        }
        for (Tindividual *p : persons) {
            for (Tchild *link : p->FAMClist)
                link->familyREF = families.Retrieve(link->familyID);
            for (int s = 0; s < p->FAMSlist.count(); ++s)
                p->FAMSlist.setObject(s, families.Retrieve(p->FAMSlist.at(s)));
            // Runs only after every family's partners and children and this person's family links
            // are resolved.
            p->recomputeParents();
        }
        persons.ConstructNames(store, splitter);
    }
};
