#pragma once
// What reading a GEDCOM file leaves besides the model: the persons and families with a repeated
// key event, the child links the checks dropped, the file's size and date, the character set and
// source program of its header, and the counters of the status panels while reading.
#include "model/family_list.h"
#include "model/individual_list.h"
#include "model/link_id_scratch.h"

#include <QString>
#include <QtGlobal>

#include <vector>

struct TdroppedLink {
    Tindividual *parent = nullptr;
    Tindividual *child = nullptr;
};

struct GedcomReadState {
    // A person or family appears once for every repeated event line (not owned).
    TindividualList repeatedEventPersons{false};
    TfamilyList repeatedEventFamilies{false};
    std::vector<TdroppedLink> droppedLinks;
    qint64 fileSize = 0;  // bytes; 0 when unknown
    qint64 fileDays = -1; // modification date in whole days since the epoch; -1 when unknown
    QString characterSet; // as declared in the header, else the set's own name
    QString sourceProgram = QStringLiteral("?");
    int corruptLines = 0;
    bool interrupted = false; // the last read was stopped by the user
    bool readFailed = false;  // the last read ended with an error
    int nextPersonCount = 500;
    int nextFamilyCount = 500;
    // The IDs of the links read, until the links are made (see LinkIdScratch). Released once both
    // sides are linked and by GedcomModel::ClearModel, never by reset(): the persons and families of
    // the last read may still hold strings over it.
    LinkIdScratch linkIds;

    void reset()
    {
        repeatedEventPersons.Clear();
        repeatedEventFamilies.Clear();
        droppedLinks.clear();
        fileSize = 0;
        fileDays = -1;
        characterSet.clear();
        sourceProgram = QStringLiteral("?");
        corruptLines = 0;
        interrupted = false;
        readFailed = false;
        nextPersonCount = 500;
        nextFamilyCount = 500;
    }
};
