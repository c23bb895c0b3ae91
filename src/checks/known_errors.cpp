#include "checks/known_errors.h"

#include "foundation/text_file.h"

bool TknownErrors::writeTo(const QString &path) const { return bool(TextFile::writeLines(path, lines)); }
