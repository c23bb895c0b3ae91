/*
 * Tests the viewer host that ties a GEDCOM viewer form to the focus manager, history, person and
 * family lists and line store. ViewerWorld reads navigation.ged into the store and creates one
 * object per INDI and FAM record. It links only F1's partners, builds names, gives the store a
 * record lookup over the model, builds the host and attaches the form. The tests then move the
 * focus, follow links, edit a line and detach the form, checking the first line of the shown
 * record and the focus.
 */
#include "model_fixture.h"

#include "model/focus_manager.h"
#include "model/forms/model_viewer_host.h"
#include "model/history.h"
#include "model/model_record_lookup.h"
#include "model/referal_list.h"

#include "gedcom/forms/gedcom_viewer_form.h"

#include "test_paths.h"

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// The viewer over the navigation fixture: I1 (John Smith) and I2 (Mary Brown) are the partners of
// F1, I3 their child.
struct ViewerWorld {
    ModelFixture m;
    TgedcomReferalList notes, sources;
    TfocusManager focus;
    Thistory history{focus};
    std::unique_ptr<ModelRecordLookup> lookup;
    std::unique_ptr<TmodelViewerHost> host;
    std::unique_ptr<TGedcomViewerForm> form;

    ViewerWorld()
    {
        RecordingGedcomMessages messages;
        EXPECT_TRUE(GedcomFileLoader::readIntoStore(TestPaths::fixture("gedcom/navigation.ged"), m.store, messages).ok());
        for (int i = 1; i < m.store.count(); ++i) {
            const QString line = m.store.line(i);
            if (line.startsWith("0 INDI "))
                m.persons.add(new Tindividual(m.store.getTagValue(i), i));
            else if (line.startsWith("0 FAM "))
                m.families.add(new Tfamily(m.store.getTagValue(i), i));
        }
        // No FAMC, FAMS or child links are made, so I3 is not tied to F1 as a child object.
        Tfamily *f1 = m.family("F1");
        f1->husbandREF = m.person("I1");
        f1->wifeREF = m.person("I2");
        m.persons.ConstructNames(m.store, TnameSplitter());
        lookup = std::make_unique<ModelRecordLookup>(m.persons, m.families, notes, sources);
        // The store resolves record IDs through this lookup, so the lookup must be cleared before
        // it is destroyed.
        m.store.setRecordLookup(lookup.get());
        host = std::make_unique<TmodelViewerHost>(focus, history, m.persons, m.families, m.store);
        // The translator returns each key unchanged, so the form's texts stay as their keys.
        form = std::make_unique<TGedcomViewerForm>(m.store, *host, [](const QString &key) { return key; });
        host->attach(form.get());
    }
    // Members are destroyed in reverse order, so lookup goes before m; clearing the store's lookup
    // first keeps the store from holding a pointer to a destroyed object. The host is reset while
    // the form it was attached to still exists.
    ~ViewerWorld()
    {
        host.reset();
        m.store.setRecordLookup(nullptr);
    }
};

} // namespace

TEST(ModelViewerHost, TheViewerFollowsTheFocus)
{
    ViewerWorld w;
    w.focus.changeINDI(w.m.person("I2")); // a change from anywhere shows in the viewer
    // 22 is I2's record line, the same index the lookup reports for I2 below.
    EXPECT_EQ(w.form->startIndex(), 22);
    EXPECT_EQ(w.host->focusPersonId(), "I2");

    w.form->followLink("FAM-F1"); // I2 is the wife: she keeps the focus
    EXPECT_TRUE(w.host->focusOnFamily());
    EXPECT_EQ(w.host->focusFamilyId(), "F1");
    // 30 is F1's record line.
    EXPECT_EQ(w.form->startIndex(), 30);
    w.form->followLink("INDI-I3");
    EXPECT_EQ(w.form->startIndex(), 26);
    EXPECT_EQ(w.focus.focusINDI(), w.m.person("I3"));
    w.form->followLink("INDI-I99"); // unknown: nothing changes
    EXPECT_EQ(w.focus.focusINDI(), w.m.person("I3"));
    w.form->followLink("RECORD-22"); // a record by its first line (an error page's source or note)
    EXPECT_EQ(w.form->startIndex(), 22);

    // Going back lands on F1's page with the focus on F1, not on I3 or the record page shown last.
    w.host->historyBack();
    EXPECT_EQ(w.form->startIndex(), 30);
    EXPECT_EQ(w.focus.focusFAM(), w.m.family("F1"));
}

TEST(ModelViewerHost, AnEditedNameShowsAtOnce)
{
    ViewerWorld w;
    w.host->changeINDI("I1");
    Tindividual *john = w.m.person("I1");
    EXPECT_EQ(john->indexName(), " John");
    Tindividual *edited = nullptr;
    w.host->onPersonEdited = [&](Tindividual *p) { edited = p; };
    w.form->askValue = [](const QString &, const QString &, QString &value) {
        value = "Johann /Schmidt/";
        return true;
    };
    // The line at index 7 belongs to I1's name, as the changed sort name shows.
    w.form->editLine(7);
    EXPECT_EQ(john->name.sortName(), "Schmidt; Johann");
    EXPECT_EQ(john->indexName(), " Johann");
    EXPECT_EQ(edited, john);
    // Undo restores both the line and the parsed name.
    w.form->undoEdit();
    EXPECT_EQ(john->name.sortName(), "Smith; John");
}

TEST(ModelViewerHost, FormsUnregisterWhenDetached)
{
    ViewerWorld w;
    EXPECT_EQ(w.focus.personUserCount(), 1);
    EXPECT_EQ(w.focus.familyUserCount(), 1);
    // Attaching nothing unregisters the form as a person and family user, so the later focus
    // change leaves the form at start index 0.
    w.host->attach(nullptr);
    EXPECT_EQ(w.focus.personUserCount(), 0);
    EXPECT_EQ(w.focus.familyUserCount(), 0);
    w.focus.changeINDI(w.m.person("I2"));
    EXPECT_EQ(w.form->startIndex(), 0);
}

TEST(ModelViewerHost, TheStoreFindsRecordsThroughTheModel)
{
    ViewerWorld w;
    w.notes.add("n1", 35); // referral IDs are kept in capitals
    w.sources.add("S1", 38);
    EXPECT_EQ(w.lookup->personIndex("I2"), 22);
    EXPECT_EQ(w.lookup->familyIndex("F1"), 30);
    // A family ID finds no person: each lookup searches only its own record type.
    EXPECT_EQ(w.lookup->personIndex("F1"), -1);
    EXPECT_EQ(w.lookup->husbandOf("F1"), "I1");
    // An unknown family gives an empty ID rather than an error.
    EXPECT_EQ(w.lookup->wifeOf("F9"), "");
    EXPECT_EQ(w.lookup->fullName("I2"), "Mary Brown");
    EXPECT_TRUE(w.lookup->isRecordId("S1"));
    EXPECT_FALSE(w.lookup->isRecordId("X1"));
    EXPECT_EQ(w.m.person("I1")->NOTE(w.m.store), "Text here\r\nmore"); // the record line's text leads
    EXPECT_EQ(w.m.person("I3")->NOTE(w.m.store), "");
}
