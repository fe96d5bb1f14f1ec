#pragma once

#include <QList>
#include <QModelIndex>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QCheckBox;
class QSortFilterProxyModel;
class QStandardItemModel;
namespace CorvaGUIToolkit {
class CTableView;
}  // namespace CorvaGUIToolkit

// "Channel List": the operator ticks the channels to add out of the add
// dialog's channel table. "Add" hands back the ticked rows as indexes of that
// table (not of the filter in between) and refuses while none is ticked.
class CShowChanList : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CShowChanList(QStandardItemModel* model, QWidget* parent);

    QList<QModelIndex> m_listSelIndex;

private slots:
    void OnOkBtnClicked();
    void OnShowOnlineOnly(int iState);

private:
    QSortFilterProxyModel* m_pFilterModel = nullptr;
    QCheckBox* m_pChenckBoxOnlineOnly = nullptr;
    CorvaGUIToolkit::CTableView* m_pChannelTable = nullptr;
};
