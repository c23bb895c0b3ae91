// The merge instructions in the GEDCOM errors window of the program: the error page's suggestion
// opens them, and a click on a person there moves the program's focus to that person.
#include "checks/forms/gedcom_errors_form.h"
#include "platform/forms/web_view.h"

#include "main_window_world.h"

#include <QTest>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace MainWindowTesting;

TEST(DuplicateInstructionsWindow, TheSuggestionOpensTheStepsAndTheirPersonLinksMoveTheFocus)
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    MainWindowWorld w;
    // Jan Smit with his wife and children, and Jan Smit again with his parents on their own.
    writeFile(w.root() + QStringLiteral("trees/family.ged"),
              "0 HEAD\r\n1 SOUR Genealogy Keeper\r\n1 CHAR UTF-8\r\n"
              "0 @I1@ INDI\r\n1 NAME Jan /Smit/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 1 MAY 1800\r\n1 DEAT\r\n2 DATE 3 JUN 1870\r\n1 FAMS @F1@\r\n"
              "0 @I2@ INDI\r\n1 NAME Anna /Kok/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
              "0 @I3@ INDI\r\n1 NAME Piet /Smit/\r\n1 SEX M\r\n1 FAMC @F1@\r\n"
              "0 @I4@ INDI\r\n1 NAME Geertje /Smit/\r\n1 SEX F\r\n1 FAMC @F1@\r\n"
              "0 @I11@ INDI\r\n1 NAME Jan /Smit/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 1 MAY 1800\r\n1 DEAT\r\n2 DATE 3 JUN 1870\r\n1 FAMC @F11@\r\n"
              "0 @I12@ INDI\r\n1 NAME Klaas /Smit/\r\n1 SEX M\r\n1 FAMS @F11@\r\n"
              "0 @I13@ INDI\r\n1 NAME Trijn /Bos/\r\n1 SEX F\r\n1 FAMS @F11@\r\n"
              "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n"
              "0 @F11@ FAM\r\n1 HUSB @I12@\r\n1 WIFE @I13@\r\n1 CHIL @I11@\r\n0 TRLR\r\n");
    w.form->StartUp({}, false);
    Program &p = *w.program;
    TGedcomErrorsForm *errors = w.form->gedcomErrorsForm();
    w.form->showGedcomErrors();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors->pageReady(); }, 30000));
    ASSERT_EQ(errors->shownFile(), TGedcomErrorsForm::abbreviatedPage());

    // The suggestion on the error page, clicked as the user clicks it.
    const auto click = [&](const QString &href) {
        errors->browser()->page()->runJavaScript(
            QStringLiteral("document.querySelector('a[href=\"%1\"]').click()").arg(href));
    };
    click(QStringLiteral("INSTRUCTIONS-I11-I1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors->shownText().isEmpty() && errors->pageReady(); }, 30000));
    const QString page = errors->shownText();
    EXPECT_TRUE(page.contains(QLatin1String("(gedcom ID = <A HREF=\"INDI-I11\">I11</A>)")));
    EXPECT_TRUE(page.contains(QLatin1String("Genealogy Keeper"))) << "the program that keeps the file";
    EXPECT_TRUE(page.contains(QLatin1String("<A HREF=\"INDI-I12\">I12</A>")));
    EXPECT_TRUE(page.contains(QLatin1String("<A HREF=\"INDI-I13\">I13</A>")));

    // The father the instructions name: a click on his ID makes him the focus.
    ASSERT_NE(p.focus.focusINDI(), p.persons.Retrieve(QStringLiteral("I12")));
    click(QStringLiteral("INDI-I12"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.focus.focusINDI() == p.persons.Retrieve(QStringLiteral("I12")); }, 30000));
    EXPECT_EQ(errors->shownText(), page) << "the instructions stay in the window";

    // "BACK" shows the error summary again.
    click(QStringLiteral("BACK"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return errors->shownFile() == TGedcomErrorsForm::abbreviatedPage(); }, 30000));
    errors->close();
}
