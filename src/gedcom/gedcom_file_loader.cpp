#include "gedcom/gedcom_file_loader.h"

#include "gedcom/gedcom_messages.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/line_store.h"

namespace GedcomFileLoader {

Result<GedcomLoadSummary> readIntoStore(const QString &path, Tgedcom &store, GedcomMessages &messages)
{
    store.clear();
    store.filename = path;
    store.modified = false;
    auto created = TgedcomReader::create(path, store, messages);
    if (!created)
        return Result<GedcomLoadSummary>::failure(created.error());
    TgedcomReader &reader = *created.value();
    // Room for the lines up front, judged from the file size as the model loop does (a line in
    // 16 bytes: the index is not copied to twice its size near the end).
    const qint64 size = reader.fileSize();
    store.reserve(size > 99999 ? int(qMin<qint64>(size / 16, 1 << 30)) : 10000);

    try {
        reader.storeFirstLine();
        if (reader.line().tag == QLatin1String("HEAD"))
            reader.readHeader();
        while (!reader.eof()) {
            if (reader.line().level == 0 && reader.line().tag == QLatin1String("TRLR"))
                break; // what follows the trailer is not part of the file's data
            reader.SkipDeeperLines(0);
        }
    } catch (const LineStoreFull &) {
        // The first part of a file is no answer for the whole: the store is left empty.
        store.clear();
        return Result<GedcomLoadSummary>::failure(messages.tooLargeText(path, store.textLimit()));
    }
    store.squeeze();

    GedcomLoadSummary summary;
    summary.characterSet = reader.characterSet();
    summary.characterSetName = reader.characterSetName();
    if (summary.characterSetName.isEmpty())
        summary.characterSetName = CharSets::nameOf(summary.characterSet);
    summary.sourceProgram = reader.sourceProgram();
    summary.corruptLines = reader.corruptLines();
    return summary;
}

} // namespace GedcomFileLoader
