#pragma once
// The last persons and families that had the focus, newest first (at most 18), for the history
// popup and the "previous" command. Entry 0 is the current focus.
#include <QList>
#include <QString>

#include <vector>

class Tfamily;
class TfamilyList;
class TfocusManager;
class Tindividual;
class TindividualList;

class Thistory {
public:
    static constexpr int kMaxEntries = 18;

    struct PopupItem {
        QString caption;
        int index; // the entry to retrieve
    };

    // Registers itself with `focus`, which remembers every new focus here.
    explicit Thistory(TfocusManager &focus);
    ~Thistory();
    Thistory(const Thistory &) = delete;
    Thistory &operator=(const Thistory &) = delete;

    int count() const { return int(m_entries.size()); }
    QString caption(int index) const;
    Tindividual *person(int index) const;  // nullptr when out of range or a family
    Tfamily *family(int index) const;      // nullptr when out of range or a person

    // Moves the object's entry (or a new one) to the front; the oldest goes beyond 18 entries.
    void remember(const QString &caption, Tindividual *person);
    void remember(const QString &caption, Tfamily *family);
    // Gives the focus to the entry's person or family; nothing when out of range.
    void retrieve(int index);
    // The entries after the current focus, families only when `includeFAM`.
    QList<PopupItem> popupItems(bool includeFAM) const;
    // A popup item was chosen.
    void processRequest(int tag) { retrieve(tag); }
    // Drops the current focus and gives the focus back to the previous entry.
    void stepBack();
    void forget();

    // Drops entries whose objects the lists free; empties itself when they empty themselves. The
    // lists must outlive the history (or call unwatch first).
    void watch(TindividualList &persons, TfamilyList &families);
    void unwatch();

private:
    struct Entry {
        QString caption;
        Tindividual *person = nullptr;
        Tfamily *family = nullptr;
    };
    void rememberEntry(Entry entry);
    void dropObject(const void *object);

    TfocusManager &m_focus;
    std::vector<Entry> m_entries;
    TindividualList *m_watchedPersons = nullptr;
    TfamilyList *m_watchedFamilies = nullptr;
};
