#pragma once
// The history popup: one item per earlier focus (newest first, the current focus left out); a click
// gives the focus back to that person or family.
#include <QMenu>

class Thistory;

namespace HistoryMenu {
// Empties `menu` and fills it from `history`; families only when `includeFAM`.
void MakePopupList(QMenu &menu, Thistory &history, bool includeFAM);
} // namespace HistoryMenu

// A menu that refills itself from the history each time it is about to show.
class THistoryPopup : public QMenu {
    Q_OBJECT
public:
    THistoryPopup(Thistory &history, bool includeFAM, QWidget *parent = nullptr);
};
