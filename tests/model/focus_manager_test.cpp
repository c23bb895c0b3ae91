#include "recording_notices.h"

#include "model/family_list.h"
#include "model/focus_manager.h"
#include "model/forms/history_menu.h"
#include "model/history.h"
#include "model/individual_list.h"

#include "gedcom/qstring_printer.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Persons P0..P19 and families F0 (P0 + P1) and F1 (wife P2 only), with a focus manager and history.
struct FocusWorld {
    TindividualList persons;
    TfamilyList families;
    TfocusManager focus;
    Thistory history{focus};
    QStringList calls;
    qint64 now = 1000;

    FocusWorld()
    {
        for (int i = 0; i < 20; ++i) {
            auto *p = new Tindividual(QStringLiteral("P%1").arg(i));
            p->name.surname = p->ID; // sorts as its ID
            persons.add(p);
        }
        auto *f0 = new Tfamily(QStringLiteral("F0"));
        f0->husbandREF = p(0);
        f0->wifeREF = p(1);
        families.add(f0);
        auto *f1 = new Tfamily(QStringLiteral("F1"));
        f1->wifeREF = p(2);
        families.add(f1);
        focus.setClock([this] { return now; });
        focus.watch(persons, families);
        history.watch(persons, families);
    }
    Tindividual *p(int i) const { return persons.at(i); }
    Tfamily *f(int i) const { return families.at(i); }
    TuserProc log(const char *name)
    {
        return [this, name] { calls << QString::fromUtf8(name); };
    }
    QStringList captions() const
    {
        QStringList out;
        for (int i = 0; i < history.count(); ++i)
            out << history.caption(i);
        return out;
    }
};

} // namespace

TEST(FocusManager, NotificationOrderAndExceptions)
{
    FocusWorld w;
    int a, b, c;
    w.focus.registerUserI(&a, w.log("a"));
    w.focus.registerUserI(&b, w.log("b"));
    w.focus.registerUserF(&b, w.log("b-fam"));
    w.focus.registerUserF(&c, w.log("c-fam"));

    w.focus.changeINDI(w.p(5), &a);
    EXPECT_EQ(w.calls, QStringList{"b"});
    EXPECT_EQ(w.focus.focusINDI(), w.p(5));

    // An unrelated focus person: the husband becomes the focus first, person users before family users.
    w.calls.clear();
    w.focus.changeFAM(w.f(0), &c);
    EXPECT_EQ(w.calls, (QStringList{"a", "b", "b-fam"}));
    EXPECT_EQ(w.focus.focusINDI(), w.p(0));
    EXPECT_EQ(w.focus.focusFAM(), w.f(0));
    EXPECT_EQ(w.focus.currentFocus(), ftFAM);
    EXPECT_EQ(w.captions(), (QStringList{"FAM F0", "P0", "P5"}));

    // The wife already has the focus: only the family users hear of it.
    w.focus.changeINDI(w.p(1));
    w.calls.clear();
    w.focus.changeFAM(w.f(0));
    EXPECT_EQ(w.calls, (QStringList{"b-fam", "c-fam"}));
    EXPECT_EQ(w.focus.focusINDI(), w.p(1));

    // A family with only a wife makes her the focus person.
    w.focus.changeFAM(w.f(1));
    EXPECT_EQ(w.focus.focusINDI(), w.p(2));

    // An empty person is told to everybody and not remembered.
    const int before = w.history.count();
    w.calls.clear();
    w.focus.changeINDI(nullptr);
    EXPECT_EQ(w.calls, (QStringList{"a", "b"}));
    EXPECT_EQ(w.focus.focusINDI(), nullptr);
    EXPECT_EQ(w.history.count(), before);
}

TEST(FocusManager, RegistrationRules)
{
    RecordingNotices notices;
    FocusWorld w;
    w.focus.notices = &notices;
    int a, b;
    w.focus.registerUserI(&a, w.log("a"), "TMainForm");
    w.focus.registerUserI(&a, w.log("a again"), "TMainForm");
    w.focus.registerUserF(&a, w.log("fa"));
    w.focus.registerUserF(&a, w.log("fa"));
    w.focus.registerUser(&b, w.log("b1"));
    w.focus.registerUser(&b, w.log("b2"));
    EXPECT_EQ(w.focus.personUserCount(), 1);
    EXPECT_EQ(w.focus.familyUserCount(), 2);
    EXPECT_EQ(w.focus.userCount(), 2);
    EXPECT_EQ(notices.debug, QStringList{"register TMainForm"});

    w.focus.unregisterUser(&b); // the last registration goes
    w.focus.notifyAll();
    EXPECT_EQ(w.calls, QStringList{"b1"});
    w.focus.unregisterUserF(&a);
    EXPECT_EQ(w.focus.familyUserCount(), 1);
    w.focus.unregisterUserI(&b); // not registered: nothing
    EXPECT_EQ(w.focus.personUserCount(), 1);
}

TEST(FocusManager, HandlersMayChangeTheRegistrations)
{
    FocusWorld w;
    int a, b, c;
    w.focus.registerUserI(&a, [&] {
        w.calls << "a";
        w.focus.unregisterUserI(&b);
        w.focus.registerUserI(&c, w.log("c"));
    });
    w.focus.registerUserI(&b, w.log("b"));
    w.focus.changeINDI(w.p(0));
    EXPECT_EQ(w.calls, QStringList{"a"}); // b left, c came too late for this pass
    w.calls.clear();
    w.focus.changeINDI(w.p(1));
    EXPECT_EQ(w.calls, (QStringList{"a", "c"}));
}

TEST(FocusManager, UpdateMergesRequestsAndDetachesIdleWork)
{
    FocusWorld w;
    int a, b;
    QStringList idle;
    w.focus.setIdleHooks([&] { idle << "detach"; }, [&] { idle << "restore"; });
    w.focus.registerUserI(&a, w.log("person"));
    w.focus.registerUserF(&b, w.log("family"));

    w.focus.update();
    w.now += 99;
    w.focus.update();
    EXPECT_EQ(w.calls, QStringList{"person"});
    w.now += 1;
    w.focus.update();
    EXPECT_EQ(w.calls, (QStringList{"person", "person"}));

    // Nested passes (the person change inside a family change) detach once.
    idle.clear();
    w.focus.changeFAM(w.f(0));
    EXPECT_EQ(idle, (QStringList{"detach", "restore"}));
    w.calls.clear();
    w.now += 500;
    w.focus.update();
    EXPECT_EQ(w.calls, QStringList{"family"});
    EXPECT_EQ(w.focus.focusINDI(), w.p(0)); // the focus itself is unchanged
}

TEST(History, RememberRetrieveAndStepBack)
{
    FocusWorld w;
    w.history.remember("P3", w.p(3));
    w.history.remember("P4", w.p(4));
    w.history.remember("P3 again", w.p(3));
    EXPECT_EQ(w.captions(), (QStringList{"P3 again", "P4"}));

    for (int i = 0; i < 19; ++i)
        w.focus.changeINDI(w.p(i));
    EXPECT_EQ(w.history.count(), Thistory::kMaxEntries);
    EXPECT_EQ(w.history.person(0), w.p(18));
    EXPECT_EQ(w.history.person(17), w.p(1));

    w.history.forget();
    for (int i : {0, 1, 2}) // A, B, C
        w.focus.changeINDI(w.p(i));
    w.history.stepBack();
    EXPECT_EQ(w.focus.focusINDI(), w.p(1));
    EXPECT_EQ(w.captions(), (QStringList{"P1", "P0"}));
    w.history.stepBack();
    EXPECT_EQ(w.focus.focusINDI(), w.p(0));
    EXPECT_EQ(w.captions(), QStringList{"P0"});
    w.history.stepBack();
    EXPECT_EQ(w.history.count(), 0);
    w.history.stepBack(); // empty: nothing

    w.focus.changeFAM(w.f(0)); // P0 (already the focus) stays, the family is remembered
    w.focus.changeINDI(w.p(7));
    EXPECT_EQ(w.captions(), (QStringList{"P7", "FAM F0"}));
    w.history.retrieve(1); // the family's husband becomes the focus person on the way
    EXPECT_EQ(w.focus.focusFAM(), w.f(0));
    EXPECT_EQ(w.captions(), (QStringList{"FAM F0", "P0", "P7"}));
    w.history.retrieve(9); // out of range: nothing
    EXPECT_EQ(w.focus.focusFAM(), w.f(0));
}

TEST(History, PopupLeavesOutTheCurrentFocusAndOptionallyFamilies)
{
    FocusWorld w;
    w.focus.changeINDI(w.p(4));
    w.focus.changeFAM(w.f(0)); // remembers P0 and the family
    w.focus.changeINDI(w.p(6));
    EXPECT_EQ(w.captions(), (QStringList{"P6", "FAM F0", "P0", "P4"}));

    QMenu menu;
    HistoryMenu::MakePopupList(menu, w.history, false);
    QStringList texts;
    for (QAction *action : menu.actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"P0", "P4"}));
    menu.actions().at(1)->trigger();
    EXPECT_EQ(w.focus.focusINDI(), w.p(4));

    HistoryMenu::MakePopupList(menu, w.history, true);
    EXPECT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions().at(0)->text(), "P6");
}

TEST(History, FocusAndHistoryForgetFreedPersonsAndFamilies)
{
    FocusWorld w;
    w.focus.changeINDI(w.p(3));
    w.focus.changeFAM(w.f(0));
    w.families.removeAt(0);
    EXPECT_EQ(w.focus.focusFAM(), nullptr);
    EXPECT_EQ(w.focus.currentFocus(), ftINDI);
    EXPECT_EQ(w.captions(), (QStringList{"P0", "P3"}));

    w.persons.clearAll(); // a new file is about to be read
    EXPECT_EQ(w.focus.focusINDI(), nullptr);
    EXPECT_EQ(w.history.count(), 0);
    w.history.stepBack();
    EXPECT_EQ(w.focus.focusINDI(), nullptr);
}
