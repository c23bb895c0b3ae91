// Every writer of the program, pointed by settings or arguments at a folder that holds the user's
// own files (the GEDCOM, its known errors, the project, photographs, files of every kind a writer
// could be steered to), leaves each of them byte for byte as it was, and says what it refused.
#include "../cli_runner.h"
#include "../test_paths.h"
#include "../test_projects.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TestPaths::fileBytes;

// Fails at once with the path when a file cannot be written; a fatal assertion here ends only this
// helper, not the calling test.
void put(const QString &path, const QByteArray &bytes) { ASSERT_TRUE(TestPaths::putFile(path, bytes)) << qPrintable(path); }

using TestPaths::folderSnapshot;

// The user's folder: a GEDCOM (with a finding for the checks and a photograph for I1), its known
// errors, a project naming it, photographs (one in the site's images folder, named as I1's
// thumbnail would be, and kept as the project's photo folder), notes, a drawing and an edited
// style sheet.
struct UserFolder {
    // Each row builds its own folder, so no row sees files left by another, and the temporary
    // folder goes away with the object.
    QTemporaryDir dir;
    QString gedcom, project;

    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // The GEDCOM and project names differ by row, so the paths are set first; the project's
    // settings are then built from the GEDCOM path and the row's output names are added under the
    // pedigree tableau's output section.
    void make(const QString &gedcomName, const QString &projectName, const QByteArray &outputNames)
    {
        gedcom = path(gedcomName);
        project = path(projectName);
        // I4 belongs to F9, a family that is not in the file: this gives the checks a finding.
        put(gedcom, "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME John /Test/\n1 SEX M\n1 BIRT\n2 DATE 1900\n"
                    "1 DEAT\n2 DATE 1980\n1 FAMC @F1@\n1 OBJE\n2 FILE I1-1.jpg\n"
                    "0 @I2@ INDI\n1 NAME Adam /Test/\n1 SEX M\n1 BIRT\n2 DATE 1870\n1 DEAT\n2 DATE 1940\n1 FAMS @F1@\n"
                    "0 @I3@ INDI\n1 NAME Eve /Stone/\n1 SEX F\n1 BIRT\n2 DATE 1875\n1 DEAT\n2 DATE 1950\n1 FAMS @F1@\n"
                    "0 @I4@ INDI\n1 NAME Lost /One/\n1 FAMC @F9@\n"
                    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n0 TRLR\n");
        QByteArray settings = TestProjects::complete(gedcom, QStringLiteral("TpedigreeTableau"));
        settings.replace("makeNameIndex=0", "makeNameIndex=-1");
        settings.replace("\nfocusID=\n", "\nfocusID=I1\n");
        // Points the photo folder at the user's images folder, so any picture the program makes
        // for I1 would land beside the user's photograph.
        settings.replace("reportPhotoDir=", "reportPhotoDir=" + path(QStringLiteral("images")).toUtf8());
        put(project, settings + "\n[output files:TpedigreeTableau]\n" + outputNames + "\n");
        // The known errors are written with a byte order mark and CRLF, in the same form the
        // program writes them.
        put(gedcom + QStringLiteral(".ERR"), "\xEF\xBB\xBFI4#1\r\n"); // as the program writes it
        QDir().mkpath(path(QStringLiteral("KQancestorChart")));
        QDir().mkpath(path(QStringLiteral("images")));
        // A large photograph, so any thumbnail or resized copy written over it would change its
        // bytes.
        QImage photograph(2000, 1500, QImage::Format_RGB32);
        photograph.fill(Qt::darkGreen);
        ASSERT_TRUE(photograph.save(path(QStringLiteral("images/I1-1.jpg"))));
        ASSERT_TRUE(photograph.save(path(QStringLiteral("photo.jpg"))));
        ASSERT_TRUE(QImage(30, 20, QImage::Format_RGB32).save(path(QStringLiteral("drawing.png"))));
        put(path(QStringLiteral("notes.txt")), "my notes");
        put(path(QStringLiteral("KQ.css")), "a.p {color:green}");
        put(path(QStringLiteral("page.js")), "// my script");
        // The program's own run writes below the project's folder: its output folder holds the
        // same files, the project there by a link.
        for (const char *name : {"family.ged", "family.ged.ERR", "notes.txt", "KQ.css", "drawing.png"})
            QFile::copy(path(QLatin1String(name)), path(QStringLiteral("KQancestorChart/") + QLatin1String(name)));
        // Whatever the project is called, proj.txt in the output folder is a link to it, so
        // writing proj.txt there would reach the project.
        QFile::link(project, path(QStringLiteral("KQancestorChart/proj.txt")));
    }
};

// The exit status and the text written to standard error, where refusals are named.
struct Outcome {
    int status;
    QString messages;
};

Outcome cli(const QStringList &args)
{
    const CliRun run = runCli(args);
    return {run.status, run.err};
}

// The program's unattended run on the project.
Outcome unattended(const UserFolder &f)
{
    // The unattended run is the program itself on the project file, with no CLI arguments.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen, so the run needs no display; its data folder lies inside the temporary folder and
    // TELLAVINE_HOME is removed, so the caller's environment does not steer where it writes.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), f.path(QStringLiteral(".data")));
    env.remove(QStringLiteral("TELLAVINE_HOME"));
    process.setProcessEnvironment(env);
    process.start(TestPaths::binary(QStringLiteral("tellavine")), {f.project});
    // After 60 seconds it gives up with status -1; that row does not look at the status, only at
    // the files and messages.
    if (!process.waitForFinished(60000))
        return {-1, QStringLiteral("the unattended run did not end")};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(UserFiles, EveryWriterLeavesTheUsersFilesAsTheyWere)
{
    // Every output setting names one of the user's files; proj.txt reaches the project through the
    // link in the output folder.
    const QByteArray hostileNames = "PframesFile=notes.txt\nPtableauFile=proj.txt\nPreportFile=KQ.css\n"
                                    "PtextFile=family.ged\nPnamesFile=family.ged.ERR\nPoutlineFile=drawing.png\n";
    const struct {
        const char *name;
        const char *gedcom, *project;
        QByteArray outputNames;
        std::function<Outcome(const UserFolder &)> run;
        int status;          // -1: not looked at
        QStringList refused; // each named in the messages
        std::function<void(const UserFolder &)> prepare = {}; // more of the user's files
    } rows[] = {
        {"site files at links to the user's files inside the folder", "family.ged", "proj.txt",
         "PtableauFile=link.html\nPnamesFile=KQnamesY.htm\n",
         [](const UserFolder &f) {
             // The site is written into the user's folder itself, where the prepared links stand
             // at output names.
             return cli({"site", "ancestors", f.gedcom, "--focus", "I1", "--out", f.dir.path(), "--project", f.project});
         },
         1, {"link.html", "KQgendexY.txt", "images/KQthumbnails.txt"},
         [](const UserFolder &f) {
             // Each link points at notes.txt, so writing through any of them would change the
             // notes.
             QFile::link(f.path(QStringLiteral("notes.txt")), f.path(QStringLiteral("link.html")));
             QFile::link(f.path(QStringLiteral("notes.txt")), f.path(QStringLiteral("KQgendexY.txt")));
             QFile::link(f.path(QStringLiteral("notes.txt")), f.path(QStringLiteral("images/KQthumbnails.txt")));
         }},
        {"check pages at the GEDCOM and at a link", "GedcomErrors.htm", "proj.txt", "",
         [](const UserFolder &f) { return cli({"check", f.gedcom, "--out", f.dir.path()}); }, -1,
         {},
         [](const UserFolder &f) {
             // Here the GEDCOM is called GedcomErrors.htm, so a check page of that name would
             // overwrite it; the row checks only that all files stay as they were.
             QFile::link(f.path(QStringLiteral("notes.txt")), f.path(QStringLiteral("GedcomErrorsAbbr.htm")));
         }},
        {"chart --png at the known errors", "family.ged", "proj.txt", "",
         [](const UserFolder &f) {
             // Status 2 rows must also say "would overwrite the input".
             return cli({"chart", "ancestors", f.gedcom, "--focus", "I1", "--png", f.gedcom + QStringLiteral(".ERR")});
         },
         2, {}},
        {"site pages at the user's files", "family.ged", "proj.txt", hostileNames,
         [](const UserFolder &f) {
             return cli({"site", "ancestors", f.gedcom, "--focus", "I1", "--out", f.dir.path(), "--project", f.project});
         },
         1, {"notes.txt", "proj.txt", "KQ.css", "family.ged", "family.ged.ERR", "drawing.png"}},
        {"a GENDEX file named as the project", "family.ged", "KQgendexPC.txt", "",
         [](const UserFolder &f) {
             // The project bears a GENDEX file's name, so writing that index would overwrite the
             // project.
             return cli({"site", "ancestors", f.gedcom, "--focus", "I1", "--out", f.dir.path(), "--project", f.project});
         },
         1, {"KQgendexPC.txt"}},
        {"a page at the GEDCOM that looks like a page", "tree.htm", "proj.txt", "PtableauFile=tree.htm\n",
         [](const UserFolder &f) {
             // Both the GEDCOM and the tree page are called tree.htm.
             return cli({"site", "ancestors", f.gedcom, "--focus", "I1", "--out", f.dir.path(), "--project", f.project});
         },
         1, {"tree.htm"}},
        {"the style sheet and thumbnails beside the user's photograph", "family.ged", "proj.txt", "",
         [](const UserFolder &f) {
             // A run that succeeds must still leave images/I1-1.jpg and KQ.css untouched.
             return cli({"site", "ancestors", f.gedcom, "--focus", "I1", "--out", f.dir.path(), "--project", f.project});
         },
         0, {}},
        {"report pictures beside the user's photograph", "family.ged", "proj.txt", "",
         [](const UserFolder &f) {
             return cli({"report", f.gedcom, "I1", "--html", "--out", f.dir.path(), "--project", f.project});
         },
         0, {}},
        {"the unattended run's pages at the user's files", "family.ged", "proj.txt", hostileNames,
         [](const UserFolder &f) { return unattended(f); },
         -1, {"notes.txt", "proj.txt", "KQ.css", "family.ged", "family.ged.ERR", "drawing.png"}},
        {"chart --png at the GEDCOM", "family.ged", "proj.txt", "",
         [](const UserFolder &f) { return cli({"chart", "ancestors", f.gedcom, "--focus", "I1", "--png", f.gedcom}); },
         2, {}},
        {"nearby --png at the project", "family.ged", "proj.txt", "",
         [](const UserFolder &f) {
             // The target is spelled with "./", so it differs as text from the project path yet
             // names the same file.
             return cli({"nearby", f.gedcom, "I1", "--project", f.project, "--png", f.path(QStringLiteral("./proj.txt"))});
         },
         2, {}},
        {"check pages into the user's folder", "family.ged", "proj.txt", "",
         [](const UserFolder &f) { return cli({"check", f.gedcom, "--out", f.dir.path()}); }, 0, {}},
        {"a repaired project at its GEDCOM", "family.ged", "proj.txt", "",
         [](const UserFolder &f) { return cli({"project", f.project, "--repair", f.gedcom}); }, 2, {}},
    };
    // For each row: make the folder, add the row's extra files, take a snapshot, run, take a
    // second snapshot and compare.
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        UserFolder f;
        f.make(QLatin1String(r.gedcom), QLatin1String(r.project), r.outputNames);
        if (r.prepare)
            r.prepare(f);
        // Taken after the row's extra files are added, so its links count among the user's files.
        const QMap<QString, QByteArray> before = folderSnapshot(f.dir.path());
        const Outcome outcome = r.run(f);
        // A status of -1 means the status is not checked.
        if (r.status >= 0) {
            EXPECT_EQ(outcome.status, r.status) << qPrintable(outcome.messages);
        }
        if (r.status == 2) {
            EXPECT_TRUE(outcome.messages.contains(QLatin1String("would overwrite the input"))) << qPrintable(outcome.messages);
        }
        const QMap<QString, QByteArray> after = folderSnapshot(f.dir.path());
        // Only files present before are checked: new files may appear, but each old one must keep
        // its bytes, and a file that went yields an empty array from value().
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_TRUE(after.value(it.key()) == it.value()) << qPrintable(it.key()) << " changed or went";
        // Each refused name must appear quoted in a "… is not used" message.
        for (const QString &name : r.refused)
            EXPECT_TRUE(outcome.messages.contains(QStringLiteral("\"%1\" is not used").arg(name)))
                << qPrintable(name) << " not named in: " << qPrintable(outcome.messages);
    }
}

} // namespace
