#pragma once

#include <memory>
#include <vector>

#include <QModelIndex>
#include <QVariant>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLabel;
class QStandardItemModel;
class Ui_AlramSetDlg;

namespace corvane {
class IAbstractDevice;
}

namespace Dataloom {
class CMarbDeviceEvent;
class CSkyletDeviceEvent;
}  // namespace Dataloom

// Arms and disarms the maker's devices and the cloud devices, one table each:
// a device's check box is the operator's arming switch, applied as soon as it
// changes; the guard-state cell follows the devices' reports, a failed arming
// named there with its reason, which the status line below repeats. The device
// calls run on the global thread pool behind the wait dialog, so the GUI
// thread keeps answering while a device is slow. Run modally from the Tool menu.
class CDeviceSetalarm : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDeviceSetalarm(QWidget* parent);
    ~CDeviceSetalarm() override;

    // Removes the cloud-device tab.
    void SetSkyletHide();

public slots:
    // Applies the check boxes of both tables to the devices, each only with
    // the operator's right on that device.
    void OnClickOk();

private slots:
    void OnMarbDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSkyletDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnMarbDeviceEventInSetAlarm(const Dataloom::CMarbDeviceEvent& event);
    void OnSkyletDeviceEventInSetAlarm(const Dataloom::CSkyletDeviceEvent& event);

private:
    struct Rule;
    struct Table;
    struct Change;

    void InitModel();
    void FillTable(Table& table, const std::vector<corvane::IAbstractDevice*>& devices);
    // The device models' guard reports reach the slots, queued.
    void ConnectDeviceEvents();
    void InitDevAlarmInfo();
    void UpdateUi();
    void SetFrameStyle();

    void ConnectDataChanged(Table& table, bool connected);
    // The devices' keys of the table's rows, in row order.
    static std::vector<QVariant> RowKeys(const Table& table);
    void RefreshTable(Table& table);
    void OnDataChanged(Table& table, const QModelIndex& topLeft);
    // The changes the rows ask for, each on a device the operator may configure.
    void CollectChanges(Table& table, std::vector<Change>& changes);
    void OnDeviceEvent(Table& table, const QVariant& key, int kind, int errorType, int errorCode);
    void UpdateStatusLine();

    std::unique_ptr<Ui_AlramSetDlg> m_pUi;
    // The maker devices' table, then the cloud devices'.
    std::vector<std::unique_ptr<Table>> m_vecTables;
    // The failed armings and disarmings, with their reasons; hidden while none failed.
    QLabel* m_pStatusLine = nullptr;
};
