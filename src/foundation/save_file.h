#pragma once
// Finishing a file written through QSaveFile. The last bytes wait in the file's buffer until the
// flush, and a full disk or a size limit shows only there; commit() flushes without looking and
// would put the cut-off file in place of the old one. So the flush is checked first.
class QSaveFile;

namespace SaveFile {

// Flushes `file` and, when every byte went out, puts it in place of the old file. On failure the
// temporary file is dropped and the old file stays as it was; false then (the file's
// errorString() says why).
bool commit(QSaveFile &file);

} // namespace SaveFile
