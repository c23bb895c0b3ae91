// The open of a GEDCOM and its checks with only the pieces they are handed: a genealogy, settings,
// a date interpreter, the UI texts and a shell, no program.
#include "foundation/message_list.h"
#include "gedcom_model/gedcom_open_context.h"
#include "gedcom_model/read_gedcom_file.h"
#include "platform/headless_shell.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct NarrowWorld {
    QTemporaryDir dir;     // the GEDCOM file
    QTemporaryDir working; // the working folder, where the error pages go
    Genealogy model;
    Tglobals globals;
    TdateInterpretor dates;
    TknownErrorsList knownErrors;
    CheckRunResult checks;
    TUI ui;
    TmessageList messages;
    HeadlessShell shell;

    NarrowWorld()
    {
        ui.LoadFromFile(QStringLiteral(TELLAVINE_DATA_DIR "/languages/english/UID.EN"));
        shell.attach(&messages, nullptr, nullptr);
    }
    GedcomOpenContext context()
    {
        return GedcomOpenContext{model, globals, dates, knownErrors, checks, ui, shell, working.path() + u'/', 2026};
    }
    QString write(const QByteArray &records)
    {
        const QString path = dir.filePath(QStringLiteral("t.ged"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0 HEAD\n1 CHAR UTF-8\n" + records + "0 TRLR\n");
        return path;
    }
};

} // namespace

TEST(OpenWithoutProgram, ReadsLinksAndChecksIntoTheGenealogyItIsHanded)
{
    NarrowWorld w;
    const QString path = w.write("0 @I1@ INDI\n1 NAME Ann /Test/\n1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1840\n1 FAMS @F1@\n"
                                 "0 @I2@ INDI\n1 NAME Bob /Test/\n1 FAMC @F1@\n"
                                 "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n"
                                 "0 @N1@ NOTE a shared note\n");
    ASSERT_TRUE(GedcomModel::ReadGedcomFile(w.context(), path));

    EXPECT_EQ(w.model.persons.count(), 2);
    EXPECT_EQ(w.model.families.count(), 1);
    EXPECT_EQ(w.model.noteReferals.count(), 1);
    EXPECT_EQ(w.model.persons.Retrieve(QStringLiteral("I2"))->BirthFamily(), w.model.families.Retrieve(QStringLiteral("F1")));
    EXPECT_EQ(w.globals.gedcom, path);
    EXPECT_EQ(w.checks.dubiousDates, 1); // died before birth
    // The error pages go to the working folder it is handed.
    ASSERT_EQ(w.checks.pagesWritten.size(), 2);
    for (const QString &page : w.checks.pagesWritten)
        EXPECT_TRUE(page.startsWith(w.working.path() + u'/')) << page.toStdString();

    GedcomModel::ClearModel(w.model, w.shell);
    EXPECT_EQ(w.model.persons.count(), 0);
    EXPECT_EQ(w.model.gedcom.count(), 0);
}
