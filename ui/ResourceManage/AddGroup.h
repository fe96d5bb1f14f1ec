#pragma once

#include <QString>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QAbstractItemModel;
class QLabel;

namespace CorvaGUIToolkit {
class CCheckBox;
class CLocationViewWidget;
class CTableView;
class CValidateLineEdit;
}  // namespace CorvaGUIToolkit

namespace Corvane {

// Asks for a new group's name, or for the devices to make one group each
// for (add mode), or for a group's new name (rename mode). An empty name
// keeps the dialog open; an unchanged name closes it as rejected.
class CAddGroup : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CAddGroup(QWidget* parent, bool rename);

    // The device list to tick devices in; the caller keeps it.
    void SetTableListModel(QAbstractItemModel* model);
    QString GetName() const;
    // Shows the name and keeps it as the one that counts as unchanged.
    void SetName(const QString& name);
    bool IsCreateGroupByDevice() const;

private slots:
    void OnOKBtnClicked();
    void OnAbouttoClose();
    void OnCheckStateChanged(int iState);

private:
    void BuildForm();
    void ShowDeviceList(bool show);
    bool HasCheckedDevice() const;

    bool m_bRename = false;
    QString m_strName;
    QLabel* m_pLabelName = nullptr;
    CorvaGUIToolkit::CValidateLineEdit* m_pEditName = nullptr;
    CorvaGUIToolkit::CCheckBox* m_pCheckbox = nullptr;
    CorvaGUIToolkit::CLocationViewWidget* m_pLocationViewWidget = nullptr;
    CorvaGUIToolkit::CTableView* m_pTableView = nullptr;
};

}  // namespace Corvane
