// The page of the example report window: the fixed page head, the person's report as the report
// pages write it with its endnotes, and the page's end, byte for byte.
#include "app/report_example.h"

#include "model/individual_list.h"

#include "../settings/sample_program.h"

#include <gtest/gtest.h>

TEST(ReportExample, ThePageOfAFixturePersonByteForByte)
{
    SampleProgram sample(false);
    Program &p = sample.p();
    const QString ged = sample.dir.filePath(QStringLiteral("e.ged"));
    ASSERT_TRUE(TestPaths::putFile(ged, "0 HEAD\n1 CHAR UTF-8\n"
                                        "0 @I1@ INDI\n1 NAME Ann /Ash/\n1 SEX F\n1 BIRT\n2 DATE 3 MAR 1850\n2 PLAC Delft\n"
                                        "1 NOTE Kept <the> inn.\n0 TRLR\n"));
    ASSERT_TRUE(GedcomModel::ReadGedcomFile(p, ged));
    p.globals.NOTEasEndnote = true;
    const QString page = ReportExample::page(p, p.persons.Retrieve(QStringLiteral("I1")));
    const QString expected = QStringLiteral(
        "<html>\r\n<head>\r\n<title></title>\r\n<style type=\"text/css\">\r\n"
        "a:link        {color:blue; text-Decoration:none}\r\n"
        "a:visited     {color:blue; text-Decoration:none}\r\n"
        "*             {font-family: verdana; font-size: 10pt}\r\n"
        "</style>\r\n</head>\r\n<body>\r\n"
        "<B>Ann Ash</B><br> She was born on 3 March 1850 in Delft.<sup><a href=\"#NOTE1\" title=\"note:1\">(1)</a></sup>"
        // The endnotes follow the report (they are collected while it is written).
        "<HR><table><tr><td colspan=2><font color=maroon>Notes</font><tr><td valign=top><a name=\"NOTE1\">1&nbsp;&nbsp;</a>"
        "<td>Kept &lt;the&gt; inn. [<a href=\"#I1\">I1</a>]</table>"
        "</BODY></HTML>");
    EXPECT_EQ(page.toStdString(), expected.toStdString());
    // Without a person the page is its head and end.
    EXPECT_EQ(ReportExample::page(p, nullptr), ReportExample::pageHead() + QStringLiteral("</BODY></HTML>"));
}
