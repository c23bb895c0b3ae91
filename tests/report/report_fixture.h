/*
 * Builds a report environment for tests from a fixture file in a fixed order. open() loads the
 * shipped report settings, then the test family phrases, then reads the fixture, then overwrites
 * the globals with test wording. It ends by making a ReportContext with the year fixed at 2024
 * and, when the images folder is set, a thumbnail writer. report() creates its Treport lazily from
 * that context, so open() must run first. A subclass that wants thumbnails sets images before
 * calling open().
 */
#pragma once
// A small family read into a fresh program, with a dialect of test phrases (not the shipped
// English) and a fixed current year, for the report tests.
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"
#include "app/report_objects.h"
#include "report/report.h"
#include "site/site_output.h"
#include "site/site_thumbnails.h"
#include "test_paths.h"

#include <gtest/gtest.h>

class ReportFixture : public ::testing::Test {
protected:
    void open(const char *fixture)
    {
        Program &p = session.program();
        QString error, warnings;
        QTextStream err(&warnings);
        // The shipped report language first, then the test wording (family phrases included).
        ASSERT_TRUE(Cli::applyReportSettings(p, QString(), error, err)) << error.toStdString();
        // Loaded after the shipped settings, so every family is worded with the test phrases
        // below.
        p.famSituations.loadFromList(testFamilyPhrases(), false, QString());
        ASSERT_TRUE(session.open(TestPaths::fixture(QString::fromLatin1(fixture)), error)) << error.toStdString();
        Tglobals &g = p.globals;
        // The part before the slash is the male form and the part after it the female form; "{he
        // }" is kept only where the phrase opens a sentence.
        g.BIRTphrase = QStringLiteral("{he }was born @/{she }was born @");
        g.BAPTphrase = QStringLiteral("{he }was baptised @/{she }was baptised @");
        g.DEATphrase = QStringLiteral("{he }died @/{she }died @");
        g.BURIphrase = QStringLiteral("{he }was buried @/{she }was buried @");
        // The "<and $>" part is dropped when there is no second parent: a father alone gives
        // "daughter of Tom Green".
        g.CHILDOFphrase = QStringLiteral("son of $ <and $>/daughter of $ <and $>");
        g.ADOPphrase = QStringLiteral("adopted/adopted");
        g.LEGIphrase = QStringLiteral("legitimated/legitimated");
        g.OCCUmaleWrapper = g.OCCUfemaleWrapper = QStringLiteral("%");
        g.continuation = QStringLiteral("& %");
        g.partnerDetailsWrapper.clear(); // after a comma
        // @D is the date and @P the place; the repeat forms give "on 3 April 1880 there" after an
        // event in the same place.
        g.datePlaceStyle = QStringLiteral("on @D in @P");
        g.dateNoPlaceStyle = QStringLiteral("in @D");
        g.NoDatePlaceStyle = QStringLiteral("in @P");
        g.repeatDatePlace = QStringLiteral("on @D there");
        g.repeatNoDatePlace = QStringLiteral("there");
        g.fullDateFormat = QStringLiteral("DD MMM YYYY");
        g.yearOnlyFormat = QStringLiteral("YYYY");
        g.BLANKdateFormat = QStringLiteral("@");
        g.supprCountries.clear();
        g.NOTEphrase = QStringLiteral("[note: %]");
        g.SOURCEphrase = QStringLiteral("[source: %]");
        g.SOURCEtags = QStringList{QStringLiteral("TITL=")};
        g.NOTEsection = QStringLiteral("Notes");
        g.SOURCEsection = QStringLiteral("Sources");
        g.NOTEonNewLine = false;
        g.NOTEasEndnote = g.SOURCEasEndnote = false;
        g.notesTreatment = 0;
        // Only these items are shown by default; tests OR in notes, children, partner details and
        // the like as they need them.
        g.includeItems = ReportItems::lifeEvents | ReportItems::parents | ReportItems::relations;
        g.birthBaptCombi = g.deathBuriCombi = 0;
        g.OneEventPerLine = false;
        g.nameFormat = 0;
        g.boldPrincipals = g.boldPartners = g.showID = g.Paragraphstyle = false;
        g.suppressRules = 1;
        g.revealRules = 7;
        g.PERSONphrase = QStringLiteral("a private man/a private woman");
        g.CHILDphrase = QStringLiteral("a son/a daughter");
        g.NOSEXphrase = QStringLiteral("a child");
        g.doHTMLstyle = false;
        // The year is fixed so that a verdict on who may be alive does not change from one run to
        // the next.
        context = std::make_unique<ReportContext>(makeReportContext(p, lists, images));
        context->currentYear = 2024;
        // Left empty by the plain report tests, so no thumbnail writer is made and the context's
        // thumbnails stay unset.
        if (!images.isEmpty()) {
            // The thumbnails are written as a site writes them.
            imageFiles = std::make_unique<TsiteOutput>(images, p.ui);
            thumbnails = std::make_unique<SiteThumbnails>(*imageFiles, QString(), QStringLiteral("test"),
                                                          QSet<QString>(), p.ui);
            context->thumbnails = thumbnails.get();
        }
    }
    // Every family wed: words unlike the shipped English, so a test sees the phrase came from here.
    static QStringList testFamilyPhrases()
    {
        // Both conditions use the WED phrases, so a family is worded "wed" whether or not it has a
        // marriage record. In "wed # $", # becomes the relation number such as "(1)" and $ the
        // partner's name.
        return {"CONVENTION = WED",
                "FOCUS.M={he }wed # $ @MARR.SUMM",
                "FOCUS.F={she }wed # $ @MARR.SUMM",
                "CONCURRENT.M={he }was also wed to $",
                "CONCURRENT.F={she }was also wed to $",
                "PAST.M={he }had before wed $",
                "PAST.F={she }had before wed $",
                "PAST.NTRLEND.M={he }was left a widower by $",
                "PAST.NTRLEND.F={she }was left a widow by $",
                "FUTURE.M={he }then wed $",
                "FUTURE.F={she }then wed $",
                "CHILDREN=Offspring:",
                " ",
                "FAMcondition=Wedding",
                "conditions",
                "MARR=PRESENT",
                "FORMAL",
                "PHRASES=WED",
                "",
                "FAMcondition=Any other",
                "INFORMAL",
                "PHRASES=WED",
                ""};
    }
    Tglobals &g() { return session.program().globals; }
    Tindividual *person(const char *id) { return session.program().persons.Retrieve(QString::fromLatin1(id)); }
    // Created on the first call and reused for the rest of the test; it needs the context made by
    // open().
    Treport &report()
    {
        if (!m_report)
            m_report = std::make_unique<Treport>(*context);
        return *m_report;
    }

    Cli::ModelSession session;
    ReportPageLists lists;
    QString images;
    std::unique_ptr<TsiteOutput> imageFiles;
    std::unique_ptr<SiteThumbnails> thumbnails;
    // Declared after the thumbnails it points to, so it is destroyed before them.
    std::unique_ptr<ReportContext> context;

private:
    // Declared last, so the report is destroyed before the context it was built from.
    std::unique_ptr<Treport> m_report;
};
