// The errors window offscreen: links routed to their places, and the tick boxes of a real error
// page kept in step with the known-errors list.
#include "checks/forms/gedcom_errors_form.h"

#include "checks/known_errors.h"
#include "platform/forms/web_view.h"

#include "../check_fixture.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

void allowBrowserAsRoot()
{
    // The browser engine refuses to run as root in its sandbox.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
}

QString uiKey(const QString &key) { return QLatin1Char('[') + key + QLatin1Char(']'); }

// Waits for the next page of `form` to be ready; false after `ms` without one.
bool waitForPage(TGedcomErrorsForm &form, int ms = 20000)
{
    QEventLoop loop;
    bool ok = false;
    const auto c = QObject::connect(&form, &TGedcomErrorsForm::pageLoaded, &loop, [&](bool loaded) {
        ok = loaded;
        loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return ok;
}

QVariant runScript(TGedcomErrorsForm &form, const QString &script)
{
    QEventLoop loop;
    QVariant result;
    form.browser()->page()->runJavaScript(script, [&](const QVariant &v) {
        result = v;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

} // namespace

TEST(GedcomErrorsForm, LinksAreRoutedToTheirPlaces)
{
    allowBrowserAsRoot();
    TknownErrorsList known;
    TGedcomErrorsForm form(known, uiKey);
    QStringList records;
    QList<QUrl> opened;
    form.showRecord = [&](const QString &link) { records << link; };
    form.openWebPage = [&](const QUrl &url) { opened << url; };
    form.pageFolder = [] { return QStringLiteral("/nonexistent/folder/"); };

    using K = ErrorPageLink::Kind;
    EXPECT_EQ(form.followLink(QStringLiteral("INDI-I12")), K::record);
    EXPECT_EQ(form.followLink(QStringLiteral("FAM-F2")), K::record);
    EXPECT_EQ(form.followLink(QStringLiteral("https://example.org/help page")), K::webPage);
    EXPECT_EQ(form.followLink(QStringLiteral("javascript:alert(1)")), K::record) << "the viewer ignores it";
    EXPECT_EQ(records, (QStringList{QStringLiteral("INDI-I12"), QStringLiteral("FAM-F2"),
                                    QStringLiteral("javascript:alert(1)")}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), QStringLiteral("https://example.org/help%20page"));
    EXPECT_FALSE(form.isVisible()) << "nothing so far needed the window";

    // Without a page shown there are no ticks to read: the link is followed at once.
    form.ProcessGedcomErrorsLink(QStringLiteral("INSTRUCTIONS-I1"));
    EXPECT_TRUE(form.shownText().isEmpty()) << "a malformed pair is ignored";
    // Duplicate instructions are made for the two persons the link names and shown as a page.
    form.ProcessGedcomErrorsLink(QStringLiteral("INSTRUCTIONS-I1-I2"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.shownText().contains(QLatin1String(">Error<"))) << "nothing makes the page yet";
    EXPECT_TRUE(waitForPage(form));
    QStringList pairs;
    form.duplicateInstructions = [&](const QString &a, const QString &b) {
        pairs << a + QLatin1Char('/') + b;
        return QStringLiteral("<A HREF=\"BACK\">back</A>");
    };
    EXPECT_EQ(form.followLink(QStringLiteral("INSTRUCTIONS-I1_2D1-I2")), K::instructions);
    EXPECT_EQ(pairs, QStringList{QStringLiteral("I1-1/I2")});
    EXPECT_TRUE(form.shownText().contains(QLatin1String("<A HREF=\"BACK\">back</A>")));
    EXPECT_TRUE(waitForPage(form));

    // A missing page (the last run found nothing) shows a notice instead of a browser error.
    EXPECT_EQ(form.followLink(QStringLiteral("BACK")), K::back);
    EXPECT_TRUE(form.shownFile().isEmpty());
    EXPECT_TRUE(form.shownText().contains(uiKey(QStringLiteral("NoGedcomErrorPages"))));
    EXPECT_TRUE(waitForPage(form));
    form.close();
}

TEST(GedcomErrorsForm, TickBoxesFollowTheKnownErrors)
{
    allowBrowserAsRoot();
    CheckFixture f;
    f.p.globals.checkAI = true;
    QStringList lines;
    for (int i = 1; i <= 3; ++i)
        lines << QStringLiteral("0 @I%1@ INDI\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1840").arg(i);
    f.open(lines.join(QLatin1Char('\n')));
    ASSERT_FALSE(f.p.lastCheckRun.checks.isEmpty());
    const QStringList names = f.p.lastCheckRun.checks[0].tickNames;
    ASSERT_EQ(names.size(), 3);

    TknownErrorsList &known = f.p.knownErrors;
    known.update(names[0], true);
    TGedcomErrorsForm form(known, uiKey);
    form.pageFolder = [&] { return f.dir.path(); };
    form.ShowGedcomErrorsFile(TGedcomErrorsForm::abbreviatedPage());
    ASSERT_TRUE(waitForPage(form));
    EXPECT_EQ(form.shownFile(), TGedcomErrorsForm::abbreviatedPage());

    const QString read = QStringLiteral("Array.from(document.querySelectorAll('input[type=checkbox]'))"
                                        ".filter(function (b) { return b.checked; }).map(function (b) { return b.name; })");
    // The run knew nothing yet, so the page has all three findings: the one known since is ticked.
    EXPECT_EQ(runScript(form, read).toStringList(), QStringList{names[0]});

    // Following the link to the full page reads the ticks first (the second is ticked by the user
    // here), and the full page shows them.
    runScript(form, QStringLiteral("document.getElementsByName('%1')[0].checked = true; 1").arg(names[1]));
    form.ProcessGedcomErrorsLink(QStringLiteral("GedcomErrors.htm"));
    ASSERT_TRUE(waitForPage(form));
    EXPECT_EQ(form.shownFile(), QStringLiteral("GedcomErrors.htm"));
    EXPECT_EQ(runScript(form, read).toStringList(), (QStringList{names[0], names[1]}));

    // The user unticks the first two and ticks the third; closing the window takes the ticks over.
    runScript(form, QStringLiteral("document.getElementsByName('%1')[0].checked = false;"
                                   "document.getElementsByName('%2')[0].checked = false;"
                                   "document.getElementsByName('%3')[0].checked = true; 1")
                        .arg(names[0], names[1], names[2]));
    form.close();
    EXPECT_EQ(known.names(), QStringList{names[2]});

    // A closed page is no longer read: later changes of the list stay.
    known.clear();
    form.takeTicksAndClose();
    EXPECT_TRUE(known.isEmpty());
}
