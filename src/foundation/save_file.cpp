#include "foundation/save_file.h"

#include <QSaveFile>

namespace SaveFile {

bool commit(QSaveFile &file)
{
    if (!file.isOpen())
        return false;
    if (!file.flush()) {
        // Nothing is put in place; the temporary file goes when `file` is destroyed.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace SaveFile
