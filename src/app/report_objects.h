#pragma once
// The lists a report page collects (note and source endnotes) and the picture listings, and the
// report context the program's settings, model and texts give a report.
#include "report/endnote_list.h"
#include "report/photo_list.h"
#include "report/report_context.h"

class Program;
class Tindividual;

struct ReportPageLists {
    TendnoteList notes;
    TendnoteList sources;
    TphotoList photoFiles;
    TphotoList imageFiles;
};

// A context over `p` that collects into `lists` (and into the program's names list). Pictures are
// written below `imagesFolder` when it is not empty.
ReportContext makeReportContext(Program &p, ReportPageLists &lists, const QString &imagesFolder = QString());

// The short report shown when the mouse rests on a person's box in the program's own windows: plain
// text, nobody hidden (the user's own view).
QString screenTooltip(Program &p, const Tindividual &person);
