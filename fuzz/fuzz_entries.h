#pragma once
// What the fuzz targets feed their input through, shared with the test suite, which replays every
// saved crash input and seed through the same functions without a fuzzer. Each call builds a fresh
// program with private folders, so an input behaves the same however often and in whatever order it
// is run.
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FuzzEntries {

// Opens the bytes as a GEDCOM file, as the program does: the line store, the model, every check and
// both error pages (written into a private folder), then saves the store back as GEDCOM there.
void openGedcom(const std::uint8_t *data, std::size_t size);

// Reads the bytes as a parameter file, applies it as a project, lists the missing groups, repairs
// them from the dialect defaults and saves the project into a private folder.
void openParameterText(const std::uint8_t *data, std::size_t size);

} // namespace FuzzEntries
