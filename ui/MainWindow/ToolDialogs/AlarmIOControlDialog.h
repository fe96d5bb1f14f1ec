#pragma once

#include <deque>
#include <functional>
#include <memory>

#include <QModelIndex>
#include <QPointer>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class CAlarmControlModel;
class QSortFilterProxyModel;
class Ui_AlarmIOControlDialog;

namespace CorvaGUIToolkit {
class CComboBoxModel;
}
namespace Dataloom {
class CIMarbDeviceManagerModel;
}

// "I/O Control": the alarm outputs of the maker's encoding devices, their own
// and those of their IP devices, each with its switch; a click on the switch
// turns the output on or off. A combo box narrows the table to one device.
// The device reads and switches run behind the wait dialog, off the GUI
// thread. The Tool menu keeps one and shows it again at every use.
class CAlarmIOControlDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAlarmIOControlDialog(QWidget* parent);
    ~CAlarmIOControlDialog() override;

    // Shows the dialog without blocking and reloads the table for the chosen filter.
    void Show();
    // Reloads the whole table from the devices; without encoding devices the table stays as it was.
    void Init();
    // Numbers the shown rows from 1.
    void UpdateKeyNum();

private slots:
    void OnClickAction(const QModelIndex& index);
    void OnFilterChanged(int index);
    void OnCloseBtnClicked();
    void OnAboutToUnintPlugin();

private:
    struct DeviceRead;

    void ReadDevices(std::deque<DeviceRead>& reads, const std::function<void()>& onRead);
    void AddRows(const DeviceRead& read);
    void LayOutColumns();

    std::unique_ptr<Ui_AlarmIOControlDialog> m_pUi;
    CAlarmControlModel* m_pModel = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
    CorvaGUIToolkit::CComboBoxModel* m_pComboModel = nullptr;
    QPointer<Dataloom::CIMarbDeviceManagerModel> m_pDeviceModel;
};
