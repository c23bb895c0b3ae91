#pragma once
// The page of the "Example report output" window: the focus person's report as the report pages
// write it (without pictures), its endnotes, in a fixed page head that the settings windows' other
// HTML views (conditions, analysis) share.
#include <QString>

class Program;
class Tindividual;

namespace ReportExample {

// The head of the example and of the settings windows' HTML views, up to and with "<body>".
QString pageHead();
// pageHead + the report of `person` + its references + "</BODY></HTML>"; the names list is
// emptied first. An absent person gives the head and tail alone.
QString page(Program &p, const Tindividual *person);

} // namespace ReportExample

struct ReportFormsContext;
// The report settings windows' view of the program.
ReportFormsContext reportFormsContext(Program &p);
