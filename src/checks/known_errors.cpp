#include "checks/known_errors.h"

#include "foundation/text_file.h"

bool TknownErrors::writeTo(const QString &path) const { return bool(TextFile::writeLines(path, lines)); }

bool TknownErrors::loadFrom(const QString &path)
{
    const Result<QStringList> read = TextFile::readLines(path);
    lines = read ? read.value() : QStringList();
    return bool(read);
}
