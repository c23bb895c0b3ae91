// The sample's ancestor site opened page by page in the program's own web engine: every page loads,
// no script writes an error on the console, and every link and picture points at a file (and an
// anchor in it) that exists.
#include "../cli_runner.h"
#include "../test_paths.h"
#include "show_all_world.h"

#include "settings/globals.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <gtest/gtest.h>

namespace {

class ConsoleWatchingPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        if (level == ErrorMessageLevel)
            errors << QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message);
    }
};

QString read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The href, src and background targets of a page that point at files of the site.
QStringList localTargets(const QString &html)
{
    static const QRegularExpression attribute(QStringLiteral("\\b(?:href|src|background)=\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList targets;
    for (auto it = attribute.globalMatch(html); it.hasNext();) {
        const QString t = it.next().captured(1);
        if (t.isEmpty() || t.contains(QStringLiteral("://")) || t.startsWith(QLatin1String("mailto:")) ||
            t.startsWith(QLatin1String("javascript:")))
            continue;
        targets << t;
    }
    return targets;
}

bool hasAnchor(const QString &html, const QString &anchor)
{
    return html.contains(QStringLiteral("name=\"") + anchor + u'"') || html.contains(QStringLiteral("id=\"") + anchor + u'"');
}

// Loads the file into the page and waits (at most 30 s) until it has loaded; false when it did not.
bool loadPage(QWebEnginePage &view, const QString &path)
{
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(&view, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    view.load(QUrl::fromLocalFile(path));
    loop.exec();
    return loaded;
}

// Every page of the site in `folder` loads without a console error, and its links and pictures
// point at files (and anchors) that exist.
void expectEveryPageLoadsAndResolves(const QString &folder)
{
    const QDir site(folder);
    const QStringList pages = site.entryList({QStringLiteral("*.htm")}, QDir::Files);
    ASSERT_GE(pages.size(), 6);

    for (const QString &page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString html = read(site.filePath(page));
        for (const QString &target : localTargets(html)) {
            const qsizetype hash = target.indexOf(u'#');
            const QString file = hash < 0 ? target : target.left(hash);
            const QString anchor = hash < 0 ? QString() : target.mid(hash + 1);
            const QString path = file.isEmpty() ? site.filePath(page) : site.filePath(file);
            EXPECT_TRUE(QFile::exists(path)) << "link to a missing file: " << qPrintable(target);
            if (!anchor.isEmpty() && QFile::exists(path)) {
                EXPECT_TRUE(hasAnchor(read(path), anchor)) << "link to a missing anchor: " << qPrintable(target);
            }
        }

        ConsoleWatchingPage view;
        EXPECT_TRUE(loadPage(view, site.filePath(page))) << "the page did not load";
        EXPECT_TRUE(view.errors.isEmpty()) << qPrintable(view.errors.join(u'\n'));
    }
}

// Writes the sample's sites of `kinds` into `folder` with the sample's project: the ancestors of
// I128, the descendants of the founder I1 (the project's Home label links the ancestor site).
void writeSampleSites(const QString &folder, std::initializer_list<const char *> kinds)
{
    for (const char *kind : kinds) {
        const CliRun run = runCli({QStringLiteral("site"), QLatin1String(kind),
                                   TestPaths::binary(QStringLiteral("samples/harrow-family.ged")), QStringLiteral("--focus"),
                                   QLatin1String(QLatin1String(kind).startsWith(QLatin1String("ancestor")) ? "I128" : "I1"),
                                   QStringLiteral("--project"), TestPaths::binary(QStringLiteral("samples/harrow-family.txt")),
                                   QStringLiteral("--out"), folder});
        ASSERT_EQ(run.status, 0) << kind << ": " << qPrintable(run.err);
        EXPECT_EQ(run.err, QString()) << kind << ": no error and no note on the sample";
    }
}

TEST(SiteBrowser, TheSamplesAncestorSiteLoadsWithoutErrorsAndItsLinksResolve)
{
    QTemporaryDir dir;
    const CliRun run = runCli({QStringLiteral("site"), QStringLiteral("ancestors"),
                               TestPaths::binary(QStringLiteral("samples/harrow-family.ged")), QStringLiteral("--focus"),
                               QStringLiteral("I128"), QStringLiteral("--project"),
                               TestPaths::binary(QStringLiteral("samples/harrow-family.txt")), QStringLiteral("--out"),
                               dir.path()});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_EQ(run.err, QString()) << "no error and no note on the sample";
    expectEveryPageLoadsAndResolves(dir.path());
}

// The descendant site of the sample's founder, written beside the ancestor site (the project's Home
// label links the ancestor site's frames page).
TEST(SiteBrowser, TheSamplesDescendantSiteLoadsWithoutErrorsAndItsLinksResolve)
{
    QTemporaryDir dir;
    writeSampleSites(dir.path(), {"ancestors", "descendants"});
    ASSERT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("KQframesGC.htm"))));
    expectEveryPageLoadsAndResolves(dir.path());
}

// The result of a script run on the page shown, as text; empty when it did not finish in time.
QString scriptResult(QWebEnginePage &page, const QString &script)
{
    QString result;
    QEventLoop loop;
    page.runJavaScript(script, [&](const QVariant &value) {
        result = value.toString();
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

// The sample founder's timelines, written beside the ancestor site: the diagonal lines' pictures the
// chart page and the outline name are there too.
TEST(SiteBrowser, TheSamplesTimelinesSiteLoadsWithoutErrorsAndItsLinksAndPicturesResolve)
{
    QTemporaryDir dir;
    writeSampleSites(dir.path(), {"ancestors", "timelines"});
    ASSERT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("KQframesGL.htm"))));
    EXPECT_FALSE(QDir(dir.path()).entryList({QStringLiteral("LBRO*.GIF"), QStringLiteral("LORB*.GIF")}, QDir::Files).isEmpty())
        << "the sample's second marriages step to another row";
    expectEveryPageLoadsAndResolves(dir.path());

    // "Start" scrolls to the proband's row: the bookmark stands where the page places it, not at
    // the top of the page.
    QWebEnginePage view;
    ASSERT_TRUE(loadPage(view, QDir(dir.path()).filePath(QStringLiteral("KQchartGL.htm"))));
    EXPECT_EQ(scriptResult(view, QStringLiteral("(function () {"
                                               "  const a = document.getElementsByName('proband')[0];"
                                               "  if (!a) return 'no bookmark';"
                                               "  const placed = parseInt(a.parentElement.style.top);"
                                               "  const seen = a.getBoundingClientRect().top + window.scrollY;"
                                               "  return placed > 0 && Math.abs(seen - placed) < 40 ? 'placed' : 'at ' + seen + ', not ' + placed;"
                                               "})()"))
                  .toStdString(),
              "placed");
}

// The circles and trees of the sample, written beside the ancestor site: every page loads and
// resolves, the pictures are shown whole, and the circles' hot spots lie on their pictures.
TEST(SiteBrowser, TheSamplesCircleAndTreeSitesLoadWithTheirPictures)
{
    QTemporaryDir dir;
    writeSampleSites(dir.path(), {"ancestors", "ancestorcircle", "descendantcircle", "ancestortree", "descendanttree"});
    expectEveryPageLoadsAndResolves(dir.path());
    for (const char *chart : {"KQchartPR.htm", "KQchartGR.htm", "KQchartPT.htm", "KQchartGT.htm"}) {
        SCOPED_TRACE(chart);
        QWebEnginePage view;
        ASSERT_TRUE(loadPage(view, QDir(dir.path()).filePath(QLatin1String(chart))));
        // Every picture decoded, and every hot spot within the picture its map belongs to.
        EXPECT_EQ(scriptResult(view, QStringLiteral("(function () {"
                                                   "  const img = document.images[0];"
                                                   "  if (!img || !img.complete || img.naturalWidth === 0) return 'no picture';"
                                                   "  for (const a of document.getElementsByTagName('area')) {"
                                                   "    const c = a.coords.split(',').map(Number);"
                                                   "    if (c[0] < 0 || c[1] < 0 || c[2] > img.naturalWidth || c[3] > img.naturalHeight)"
                                                   "      return 'outside: ' + a.coords;"
                                                   "  }"
                                                   "  return 'shown';"
                                                   "})()"))
                      .toStdString(),
                  "shown");
    }
}

// "Start" on the chart scrolls the chart frame to the proband; the frameset with the text beside
// the chart stays.
TEST(SiteBrowser, StartOnTheSamplesChartKeepsTheFramesetAndScrollsTheChartFrame)
{
    QTemporaryDir dir;
    const CliRun run = runCli({QStringLiteral("site"), QStringLiteral("ancestors"),
                               TestPaths::binary(QStringLiteral("samples/harrow-family.ged")), QStringLiteral("--focus"),
                               QStringLiteral("I128"), QStringLiteral("--project"),
                               TestPaths::binary(QStringLiteral("samples/harrow-family.txt")), QStringLiteral("--out"),
                               dir.path()});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    QWebEnginePage view;
    ASSERT_TRUE(loadPage(view, QDir(dir.path()).filePath(QStringLiteral("KQframesPC.htm"))));
    // The page in the frame and the frameset around it, from the outer page.
    const QString where = QStringLiteral(
        "(function () {"
        "  const frame = document.querySelector('frame[name=top]');"
        "  let chart = 'no chart frame';"
        "  try { chart = frame.contentWindow.location.href.split('/').pop(); } catch (e) { chart = 'unreadable'; }"
        "  return location.href.split('/').pop() + ' ' + document.getElementsByTagName('frameset').length + ' ' + chart;"
        "})()");
    ASSERT_EQ(scriptResult(view, where).toStdString(), "KQframesPC.htm 1 KQchartPC.htm");
    EXPECT_EQ(scriptResult(view, QStringLiteral("(function () {"
                                               "  const chart = document.querySelector('frame[name=top]').contentDocument;"
                                               "  for (const a of chart.links)"
                                               "    if (a.textContent == 'Start') { a.click(); return 'clicked'; }"
                                               "  return 'no Start link';"
                                               "})()"))
                  .toStdString(),
              "clicked");
    QTest::qWait(1500); // a page replacing the frameset would be loaded by now
    EXPECT_EQ(scriptResult(view, where).toStdString(), "KQframesPC.htm 1 KQchartPC.htm#proband");
}

// A proband with a picture: the text page shows its thumbnail, which the browser finds.
TEST(SiteBrowser, ASiteWithAPictureLoadsItsThumbnail)
{
    QTemporaryDir dir;
    const QString photos = dir.filePath(QStringLiteral("photos"));
    ASSERT_TRUE(QDir().mkpath(photos));
    ASSERT_TRUE(QImage(300, 100, QImage::Format_RGB32).save(photos + QStringLiteral("/portrait.jpg")));
    QFile ged(dir.filePath(QStringLiteral("pics.ged"))), project(dir.filePath(QStringLiteral("pics.txt")));
    ASSERT_TRUE(ged.open(QIODevice::WriteOnly) && project.open(QIODevice::WriteOnly));
    ged.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1870\n"
              "1 OBJE\n2 FILE portrait.jpg\n2 TITL Ann in 1850\n1 FAMC @F1@\n"
              "0 @I2@ INDI\n1 NAME Tom /Lee/\n1 SEX M\n1 BIRT\n2 DATE 1770\n1 DEAT\n2 DATE 1840\n1 FAMS @F1@\n"
              "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n");
    project.write(("[report layout/P]\r\nmakeNameIndex=-1\r\nreportPhotoDir=" + photos + "\r\n").toUtf8());
    ged.close();
    project.close();
    const QString out = dir.filePath(QStringLiteral("site"));
    const CliRun run = runCli({QStringLiteral("site"), QStringLiteral("ancestors"), ged.fileName(), QStringLiteral("--focus"),
                               QStringLiteral("I1"), QStringLiteral("--project"), project.fileName(),
                               QStringLiteral("--out"), out});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_TRUE(run.out.split(u'\n').contains(out + QStringLiteral("/images/I1-1.jpg"))) << "listed: " << qPrintable(run.out);
    EXPECT_TRUE(read(out + QStringLiteral("/KQtextPC.htm")).contains(QStringLiteral("src=\"images/I1-1.jpg\"")));
    EXPECT_EQ(QImage(out + QStringLiteral("/images/I1-1.jpg")).size(), QSize(240, 80));
    expectEveryPageLoadsAndResolves(out);
}


// The sample's data sharing page around I128: the view shows his family, a search lists the
// persons of a name, a click on a result and a click on a box each make that person the one
// shown; no script writes an error on the console.
TEST(SiteBrowser, TheSamplesDataSharingPageSearchesAndFollowsClicks)
{
    QTemporaryDir dir;
    const CliRun run = runCli({QStringLiteral("site"), QStringLiteral("showall"),
                               TestPaths::binary(QStringLiteral("samples/harrow-family.ged")), QStringLiteral("--focus"),
                               QStringLiteral("I128"), QStringLiteral("--project"),
                               TestPaths::binary(QStringLiteral("samples/harrow-family.txt")), QStringLiteral("--out"),
                               dir.path()});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_EQ(run.err, QString());
    ConsoleWatchingPage view;
    ASSERT_TRUE(loadPage(view, QDir(dir.path()).filePath(QStringLiteral("KQshowAll.htm"))));
    const QString shown = QStringLiteral("document.querySelector('#kqFacts b').textContent");
    EXPECT_EQ(scriptResult(view, shown).toStdString(), "Edwin Ashdown");
    // The places come back whole from their dictionary words.
    EXPECT_TRUE(scriptResult(view, QStringLiteral("document.querySelector('#kqFacts').innerText"))
                    .contains(QStringLiteral("* : 4.10.1938, Kestlow, Eastwold, Albrenia")));
    EXPECT_EQ(scriptResult(view, QStringLiteral("(function () {"
                                               "  document.getElementById('kqQuery').value = 'brackenridge clara';"
                                               "  document.getElementById('kqFind').click();"
                                               "  const hits = document.querySelectorAll('.kqhit');"
                                               "  if (hits.length == 0) return 'nothing found';"
                                               "  hits[0].click();"
                                               "  return hits.length + ' ' + hits[0].textContent.split(' (')[0];"
                                               "})()"))
                  .toStdString(),
              "1 Brackenridge, Clara");
    EXPECT_EQ(scriptResult(view, shown).toStdString(), "Clara Brackenridge");
    // Her son's box (the clicked box's person becomes the one shown, his father beside him).
    EXPECT_EQ(scriptResult(view, QStringLiteral("(function () {"
                                               "  for (const box of document.querySelectorAll('#kqView div[onclick]'))"
                                               "    if (box.textContent == 'EdwinAshdown') { box.click(); return 'clicked'; }"
                                               "  return 'no box of Edwin';"
                                               "})()"))
                  .toStdString(),
              "clicked");
    EXPECT_EQ(scriptResult(view, shown).toStdString(), "Edwin Ashdown");
    EXPECT_TRUE(view.errors.isEmpty()) << qPrintable(view.errors.join(u'\n'));
}

// A place written shortened (its start taken from the place before it) is shown whole.
TEST(SiteBrowser, TheDataSharingPageShowsShortenedPlacesWhole)
{
    ShowAllWorld w;
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Jean /Morel/\n1 SEX M\n1 BIRT\n2 DATE 1850\n"
                          "2 PLAC Saint-Martin-du-Bois, Calvados\n1 DEAT\n2 DATE 1900\n2 PLAC Saint-Martin-du-Bois, Orne\n"));
    w.build("I1");
    ASSERT_EQ(w.write().errors, QStringList());
    EXPECT_EQ(w.dataLines(QStringLiteral("var places"), QStringLiteral("var places")),
              QStringList{QStringLiteral("var places = new Array(\"\",\"Saint-Martin-du-Bois, Calvados\",\"#FOrne\")")});
    ConsoleWatchingPage view;
    ASSERT_TRUE(loadPage(view, QDir(w.out.path()).filePath(QStringLiteral("KQshowAll.htm"))));
    EXPECT_EQ(scriptResult(view, QStringLiteral("document.querySelector('#kqFacts').innerText")).toStdString(),
              "Jean Morel\n* : 1850, Saint-Martin-du-Bois, Calvados\n+ : 1900, Saint-Martin-du-Bois, Orne");
    EXPECT_TRUE(view.errors.isEmpty()) << qPrintable(view.errors.join(u'\n'));
}

// Quotes, line breaks and mark-up in labels, settings and names neither break the script nor
// enter the page as mark-up.
TEST(SiteBrowser, TheDataSharingPageKeepsQuotesLineBreaksAndMarkupAsText)
{
    ShowAllWorld w;
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Ann <i>Bold /O'Hara/\n1 SEX F\n1 OCCU <b>cook</b>\n"
                          "1 BIRT\n2 DATE 1850\n2 PLAC <script>x</script> d'Arc\n1 DEAT\n2 DATE 1900\n"));
    w.f.p.globals.searchText = QStringLiteral("Chercher d'une personne");
    w.f.p.globals.searchExample = QStringLiteral("par ex. \"O'Hara\" </script>");
    w.build("I1");
    w.chart->newFormatTxt(10, 10, tpLeft, QStringLiteral("L'arbre\r\nde </script> famille"), RtextAttrib());
    ASSERT_EQ(w.write().errors, QStringList());
    ConsoleWatchingPage view;
    ASSERT_TRUE(loadPage(view, QDir(w.out.path()).filePath(QStringLiteral("KQshowAll.htm"))));
    EXPECT_TRUE(view.errors.isEmpty()) << qPrintable(view.errors.join(u'\n'));
    EXPECT_EQ(scriptResult(view, QStringLiteral("document.querySelector('#kqFacts').innerText")).toStdString(),
              "Ann <i>Bold O'Hara\n<b>cook</b>\n* : 1850, <script>x</script> d-Arc\n+ : 1900");
    EXPECT_EQ(scriptResult(view, QStringLiteral("(document.querySelectorAll('#kqView i, #kqView script').length +"
                                               "document.querySelectorAll('#kqFacts b').length - 1) + ' ' +"
                                               "document.getElementById('kqFind').textContent + ' ' +"
                                               "document.getElementById('kqQuery').placeholder"))
                  .toStdString(),
              "0 Chercher d'une personne par ex. \"O'Hara\" </script>");
    EXPECT_TRUE(scriptResult(view, QStringLiteral("generalLabels")).contains(QStringLiteral("L'arbre")));
}

} // namespace

// The intermarriage, pedigree-loss and relationship sites of the sample's child of first cousins
// (I165), with the kinship pages switched on: every page loads and resolves, each chart's picture
// of lines decodes, and each kinship page states its relation.
TEST(SiteBrowser, TheSamplesBloodRelationshipSitesLoadWithTheirKinshipPages)
{
    QTemporaryDir dir;
    QFile sample(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray text = sample.readAll();
    for (const char *chart : {"TintermarriageTableau", "TpedigreelossTableau", "TrelationshipTableau"})
        text += QByteArray("\n[tableau layout:") + chart + "]\nKinshipTable=-1\n";
    const QString project = dir.filePath(QStringLiteral("project.txt"));
    QFile copy(project);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(text);
    copy.close();
    const QString site = dir.filePath(QStringLiteral("site"));
    // The ancestor site first: the project's Home label links it.
    const QStringList sites[] = {{"ancestors"}, {"intermarriage"}, {"pedigreeloss"}, {"relationship", "--targets", "I165,I166,I128"}};
    for (const QStringList &kind : sites) {
        const CliRun run = runCli(QStringList{QStringLiteral("site"), kind[0],
                                              TestPaths::binary(QStringLiteral("samples/harrow-family.ged")),
                                              QStringLiteral("--focus"), QStringLiteral("I165"), QStringLiteral("--project"),
                                              project, QStringLiteral("--out"), site}
                                  + kind.mid(1));
        ASSERT_EQ(run.status, 0) << qPrintable(kind[0] + ": " + run.err);
    }
    expectEveryPageLoadsAndResolves(site);
    const struct {
        const char *chart, *text, *statement;
    } pages[] = {{"KQchartMC.htm", "KQtextMC.htm", "Related parents of Imogen Harrow = 12.50%"},
                 {"KQchartLC.htm", "KQtextLC.htm", "Pedigree loss of Imogen Harrow = 25.00%"},
                 {"KQchartRC.htm", "KQtextRC.htm", "Coefficients of relationship"}};
    for (const auto &p : pages) {
        SCOPED_TRACE(p.chart);
        QWebEnginePage view;
        ASSERT_TRUE(loadPage(view, QDir(site).filePath(QLatin1String(p.chart))));
        EXPECT_EQ(scriptResult(view, QStringLiteral("(function () {"
                                                   "  const img = document.images[0];"
                                                   "  return img && img.complete && img.naturalWidth > 0 ? 'shown' : 'no picture';"
                                                   "})()"))
                      .toStdString(),
                  "shown");
        ASSERT_TRUE(loadPage(view, QDir(site).filePath(QLatin1String(p.text))));
        EXPECT_TRUE(scriptResult(view, QStringLiteral("document.body.innerText")).contains(QLatin1String(p.statement)));
    }
}
