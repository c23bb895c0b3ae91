#include "app/report_example.h"

#include "app/program.h"
#include "app/report_objects.h"
#include "report/forms/report_forms_context.h"
#include "report/report.h"

QString ReportExample::pageHead()
{
    return QStringLiteral("<html>\r\n<head>\r\n<title></title>\r\n<style type=\"text/css\">\r\n"
                          "a:link        {color:blue; text-Decoration:none}\r\n"
                          "a:visited     {color:blue; text-Decoration:none}\r\n"
                          "*             {font-family: verdana; font-size: 10pt}\r\n"
                          "</style>\r\n</head>\r\n<body>\r\n");
}

QString ReportExample::page(Program &p, const Tindividual *person)
{
    QString text;
    if (person) {
        p.names.Clear();
        ReportPageLists lists;
        Treport report(makeReportContext(p, lists));
        // The example is an HTML page whatever the last text written was (a tooltip is plain).
        const bool html = p.globals.doHTMLstyle;
        report.setHTMLstyle(true);
        // The endnotes are collected while the report is written: References comes after it.
        text = report.showINDIgeneral(person, false);
        text += report.References();
        p.globals.doHTMLstyle = html;
    }
    return pageHead() + text + QStringLiteral("</BODY></HTML>");
}

ReportFormsContext reportFormsContext(Program &p)
{
    return ReportFormsContext{p.globals, p.famSituations, p.persons, p.families, p.gedcom, p.ui};
}
