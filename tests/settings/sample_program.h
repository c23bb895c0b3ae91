#pragma once
// A program with the shipped UI texts and report languages, the bundled sample project applied and
// its GEDCOM read, for the tests of the settings windows' logic.
#include "app/program.h"
#include "gedcom_model/read_gedcom_file.h"
#include "settings/parameter_files.h"
#include "test_paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

struct SampleProgram {
    QTemporaryDir dir;
    std::unique_ptr<Program> program;
    explicit SampleProgram(bool withGedcom = true)
    {
        ProgramOptions o;
        o.programFolder = TestPaths::binary(QString());
        o.applicationDataFolder = dir.filePath(QStringLiteral("data"));
        o.temporaryFolder = dir.filePath(QStringLiteral("tmp"));
        program = std::make_unique<Program>(o);
        program->ui.LoadFromFile(program->folders.englishUI + QStringLiteral("UID.EN"));
        program->createTableaux();
        EXPECT_TRUE(LoadParameterFile(TestPaths::binary(QStringLiteral("samples/harrow-family.txt")), *program));
        if (withGedcom) {
            EXPECT_TRUE(GedcomModel::ReadGedcomFile(*program, TestPaths::binary(QStringLiteral("samples/harrow-family.ged"))));
        }
    }
    Program &p() { return *program; }
    // The project as a saved parameter file would hold it.
    QStringList projectText()
    {
        TparameterSource source;
        BuildParameterSource(source, *program);
        return source.toLines();
    }
};
