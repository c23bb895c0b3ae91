#pragma once
// Which of the layout settings and output files apply to a kind of chart, and the options it is
// made with. Every chart class returns one constant table of these (TtableauArea::relevance), so
// the layout and file-name windows enable their controls from one place instead of asking the
// chart about each setting.

struct TtableauRelevance {
    // The six files of the chart's site.
    bool FramesFileRelevant = true, TableauFileRelevant = true, ReportFileRelevant = true, TextFileRelevant = true,
         OutlineFileRelevant = true, NamesFileRelevant = true, ChartNamesRelevant = true;
    // Layout settings.
    bool TitleRelevant = true, SexBoxRelevant = true, HorSpaceRelevant = true, VertSpaceRelevant = true,
         BoxWidthRelevant = true, BoxesRelevant = true, FontRelevant = true, LinkColorRelevant = true,
         MaleLinesRelevant = true, NameTreeRelevant = true, TracePersonRelevant = true, ProbandStyleRelevant = true,
         HTMLbindingRelevant = true, StartLabelRelevant = true, MarginsRelevant = true, HyperlinksRelevant = true,
         GenerationsRelevant = true;
    // Options set at creation: the kinship table switch, the marriage colour, the tree colours (leaves
    // and stem) and the names index.
    bool fKinshipTableOption = false, fMarriageBoxOption = false, fTreeColorOption = false, fNameIndexOption = true;
    // The box height and vertical spacing boxes edit the partner and child spacings (the timelines,
    // whose rows have no box height).
    bool rowSpacings = false;
};
