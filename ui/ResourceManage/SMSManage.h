#pragma once

// The stream-media-server page of the device tab: the client's servers with
// add (one or a range), modify, remove, their cameras and a search.

#include <map>
#include <vector>

#include <QFrame>
#include <QItemSelection>
#include <QModelIndexList>
#include <QStringList>

#include "ui/ResourceManage/DeviceLoginParam.h"

class QLabel;
class QAbstractButton;
class CTableViewWithStatus;
namespace CorvaGUIToolkit {
class CFilterLineEdit;
class CMutilColumnFilterProxyModel;
}  // namespace CorvaGUIToolkit
namespace corvane {
class CSMSMDeviceMgrModel;
}

class CSMSManage : public QFrame
{
    Q_OBJECT

public:
    // More than this many servers the page does not add.
    static constexpr int kMaxServers = 16;

    explicit CSMSManage(QWidget* parent = nullptr);

    // The addresses of a range, start to end: two dotted IPv4 addresses of
    // one block of 256 whose last part does not decrease. False, none
    // listed, for any other pair.
    static bool RangeAddresses(const QString& start, const QString& end, QStringList& addresses);

    // Hosts call it after a user switch and when the page is brought to the front.
    void UpdateAfterSwitchUser();
    void WaitForAddDeviceFinished();
    void WaitForDeleteDeviceFinished();

signals:
    void SignalAddDevice(LDEVICE_LOGIN_INFO pDeviceLoginInfo);
    void SignalDeleteDevice(LDEVICE_LOGIN_INFO pDeviceLoginInfo);
    // Told by the range worker; shown on the GUI thread.
    void SignalNotice(const QString& text);

public slots:
    void OnBtnAddClicked();
    void OnRemoveBtn();
    void OnModifyBtn();
    void OnConfigBtn();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSlotDataChanged(const QModelIndex& miIndexBegin, const QModelIndex& miIndexEnd);
    void OnSignalRefresh(const QModelIndex& index);

private slots:
    void OnSearchDev(const QString& text);
    void OnRowInserted(const QModelIndex& parent, int iStart, int iEnd);
    void OnRowRemoved(const QModelIndex& parent, int iStart, int iEnd);
    void OnSortTable(int iColumn);
    void OnSignalAddDevice(LDEVICE_LOGIN_INFO pDeviceLoginInfo);
    void OnSignalDeleteDevice(LDEVICE_LOGIN_INFO pDeviceLoginInfo);

private:
    void FitColumns();
    void BuildForm();
    void UpdateTitle();
    void SetCurrentRow(int row);
    bool HasRight(int way) const;
    void ShowNotice(const QString& text);
    // Runs the page's method under the wait dialog.
    void RunWaiting(void (CSMSManage::*work)());
    // "heading" and one line per entry of the failure list, when it has any.
    void ShowFailures(const QString& heading);

    QLabel* m_pLabelTitle = nullptr;
    QAbstractButton* m_pBtnAdd = nullptr;
    QAbstractButton* m_pBtnModify = nullptr;
    QAbstractButton* m_pBtnDel = nullptr;
    QAbstractButton* m_pBtnRemoteCfg = nullptr;
    CorvaGUIToolkit::CFilterLineEdit* m_pLineEditSearch = nullptr;
    CTableViewWithStatus* m_pTableViewNVR = nullptr;
    corvane::CSMSMDeviceMgrModel* m_pModel = nullptr;
    CorvaGUIToolkit::CMutilColumnFilterProxyModel* m_pProxy = nullptr;

    QStringList m_listFailures;
    Corvane::tagDeviceLoginParam m_rangeRecord;
    int m_nServersAtRangeStart = 0;
    std::vector<unsigned int> m_vecDeleteIDs;
    // Their names as listed when Remove was pressed, for the failure list.
    std::map<unsigned int, QString> m_mapDeleteNames;
};
