/*
 * Fills a menu from the history's popup items. Each action carries the item's index as its data,
 * and triggering it hands that index to processRequest.
 */
#include "model/forms/history_menu.h"

#include "model/history.h"

namespace HistoryMenu {

void MakePopupList(QMenu &menu, Thistory &history, bool includeFAM)
{
    menu.clear();
    for (const Thistory::PopupItem &item : history.popupItems(includeFAM)) {
        QAction *action = menu.addAction(item.caption);
        action->setData(item.index);
        const int tag = item.index;
        // The menu is the connection's context, so the connection ends with the menu. The history
        // is captured by reference and must outlive it.
        QObject::connect(action, &QAction::triggered, &menu, [&history, tag] { history.processRequest(tag); });
    }
}

} // namespace HistoryMenu

THistoryPopup::THistoryPopup(Thistory &history, bool includeFAM, QWidget *parent) : QMenu(parent)
{
    // The list is rebuilt on every show, so it follows the current history.
    connect(this, &QMenu::aboutToShow, this,
            [this, &history, includeFAM] { HistoryMenu::MakePopupList(*this, history, includeFAM); });
}
