// Which layout settings and files apply to each chart class, one constant table per class (the
// fields not named keep their defaults: relevant, and no creation options but the names index).
#include "charts/ancestor_tree.h"
#include "charts/descendant_tree.h"
#include "charts/genealogy_circle.h"
#include "charts/genealogy_tableau.h"
#include "charts/genealogy_timelines.h"
#include "charts/pedigree_circle.h"
#include "charts/pedigree_tableau.h"
#include "charts/show_all_tableau.h"

const TtableauRelevance &TpedigreeTableau::relevance() const
{
    // The object is static, so the returned reference stays valid for the whole run. Designated
    // initializers must name fields in their declaration order in TtableauRelevance, so a
    // reordered or added entry has to keep that order or the table does not compile.
    static constexpr TtableauRelevance flags{
        .MaleLinesRelevant = false, .NameTreeRelevant = false, .TracePersonRelevant = false};
    return flags;
}

const TtableauRelevance &TpedigreeCircle::relevance() const
{
    // Segments of a circle: no box size above the ring width, no font of their own, no link colour.
    static constexpr TtableauRelevance flags{.VertSpaceRelevant = false,
                                             .BoxesRelevant = false,
                                             .FontRelevant = false,
                                             .LinkColorRelevant = false,
                                             .MaleLinesRelevant = false,
                                             .NameTreeRelevant = false,
                                             .TracePersonRelevant = false,
                                             .StartLabelRelevant = false};
    return flags;
}

// Of all the tables, only this one and the descendant tree's set fTreeColorOption. Unlike the
// descendant tree, it also turns off male lines, name tree, trace person and horizontal spacing.
const TtableauRelevance &TancestorTree::relevance() const
{
    static constexpr TtableauRelevance flags{.HorSpaceRelevant = false,
                                             .VertSpaceRelevant = false,
                                             .MaleLinesRelevant = false,
                                             .NameTreeRelevant = false,
                                             .TracePersonRelevant = false,
                                             .StartLabelRelevant = false,
                                             .fTreeColorOption = true};
    return flags;
}

const TtableauRelevance &TgenealogyTableau::relevance() const
{
    // The empty initializer keeps every default, so the genealogy tableau offers all settings and
    // files. Its creation options are the defaults: none except the names index.
    static constexpr TtableauRelevance flags{};
    return flags;
}

// This matches the pedigree circle's table, except that male lines, name tree and trace person
// stay relevant here.
const TtableauRelevance &TgenealogyCircle::relevance() const
{
    static constexpr TtableauRelevance flags{.VertSpaceRelevant = false,
                                             .BoxesRelevant = false,
                                             .FontRelevant = false,
                                             .LinkColorRelevant = false,
                                             .StartLabelRelevant = false};
    return flags;
}

const TtableauRelevance &TdescendantTree::relevance() const
{
    // The descendant tree turns off only the two spacings and the start label, and turns on the
    // tree colour option.
    static constexpr TtableauRelevance flags{
        .HorSpaceRelevant = false, .VertSpaceRelevant = false, .StartLabelRelevant = false, .fTreeColorOption = true};
    return flags;
}

const TtableauRelevance &TgenealogyTimelines::relevance() const
{
    // Bars instead of boxes: the height box sets the partner rows, the vertical box the child rows.
    static constexpr TtableauRelevance flags{.SexBoxRelevant = false,
                                             .HorSpaceRelevant = false,
                                             .BoxWidthRelevant = false,
                                             .fMarriageBoxOption = true,
                                             .rowSpacings = true};
    return flags;
}

const TtableauRelevance &TshowAllTableau::relevance() const
{
    // A fixed layout and one page: the layout windows offer none of the chart settings.
    static constexpr TtableauRelevance flags{.FramesFileRelevant = false,
                                             .TableauFileRelevant = true,
                                             .ReportFileRelevant = false,
                                             .TextFileRelevant = false,
                                             .OutlineFileRelevant = false,
                                             .NamesFileRelevant = false,
                                             .ChartNamesRelevant = false,
                                             .TitleRelevant = false,
                                             .SexBoxRelevant = false,
                                             .HorSpaceRelevant = false,
                                             .VertSpaceRelevant = false,
                                             .BoxWidthRelevant = false,
                                             .BoxesRelevant = false,
                                             .FontRelevant = false,
                                             .LinkColorRelevant = false,
                                             .MaleLinesRelevant = false,
                                             .NameTreeRelevant = false,
                                             .TracePersonRelevant = false,
                                             .ProbandStyleRelevant = false,
                                             .HTMLbindingRelevant = false,
                                             .StartLabelRelevant = false,
                                             .MarginsRelevant = false,
                                             .HyperlinksRelevant = false,
                                             .GenerationsRelevant = false,
                                             .fNameIndexOption = false};
    return flags;
}
