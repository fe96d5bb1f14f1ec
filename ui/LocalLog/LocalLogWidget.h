#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QPointer>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/System/UserConfigObserver.h"

class CDeviceCombinationModel;
class CLogXmlWriteThread;
class QAbstractItemModel;
class QShowEvent;
class Ui_CLocalLogWidgetClass;

namespace CorvaGUIToolkit {
class CChaseDialog;
class CTreeViewItem;
class CTreeViewModel;
}  // namespace CorvaGUIToolkit

namespace corvane {
class IAbstractMarbDevice;
}

namespace Corvane {

class CAlarmHostLogSearchObject;
class CClientLogSearchObject;
class CClientMoreWidget;
class CDeviceLogSearchObject;
class CFerrantSearchObject;
class CMutiPageWidgetEx;
class CServerMoreWidget;

// The log page: the client's own logs (alarm, operation, system) of the
// chosen users, or one device's log, searched between two times behind a
// modal wait, shown in a paged table with a filter bar, backed up to XML or
// CSV, and the alarm pictures of checked client rows exported. The user
// list follows the user configuration, whose notices come on its notify
// thread and are carried over to the GUI thread.
class CLocalLogWidget : public QFrame, public corvane::CUserConfigObserver
{
    Q_OBJECT

public:
    enum PageType
    {
        ClientPage = 0,
        DevicePage = 1,
        MessagePage = 2,
    };

    explicit CLocalLogWidget(QWidget* parent);
    ~CLocalLogWidget() override;

    void UpdateAfterSwitchUser();
    // Notify thread.
    void UpdateUserConfigState(const corvane::CUserConfigObserver::Param& param) override;
    void SwitchToPageType(PageType page);
    void WaitClearClientFilter();
    void WaitClearClientCheckedState();
    void WaitClearDeviceFilter();

protected:
    // The device list follows the devices added or deleted while the page was away.
    void showEvent(QShowEvent* event) override;

signals:
    void SignalUpdateUserConfigState(const corvane::CUserConfigObserver::State& state);
    void SignalStopChase();

public slots:
    void on_pSearchBtn_clicked();
    void on_pBackupBtn_clicked();
    void OnShowHideBtnClicked();
    void OnExportPicBtnClicked();

private slots:
    void OnUpdateUserConfigState(const corvane::CUserConfigObserver::State& state);
    void GetValidUserID(std::vector<unsigned int>& ids);
    void OnSetErrorMsgToView();
    void OnBackUp(const QString& strXmlName);
    void OnWriteOver(int result);
    void OnBackOver(int result);
    void OnDownloadOver(int iFirstErrorCode, int iSecondErrorCode);
    void OnStateChanged(bool bChecked);
    void OnLoadDeviceModel();
    void OnShowAlarmPicture(const std::string& guidStorageServer, std::string strAlarmPictureUrl);
    void OnProcessClientLog(bool bOutofMax);
    void OnProcessServerLog(bool bOutofMax);
    void OnMemoryNotEnough();
    void OnClientClearFilter();
    void OnDeviceClearFilter();
    void OnClientMoreBtnClicked();
    void OnDeviceMoreBtnClicked();
    void OnClientFilterWithKeyWords();
    void OnClientFilterWithKeyWord(const QString& keyword);
    void OnDeviceFilterWithKeyWords();
    void OnClickAction(const QModelIndex& miIndex, CorvaGUIToolkit::CItemDataRole enumType);

private:
    void InitFrame();
    void InitModels();
    void BuildDeviceTree();
    void FillUserModel();
    // The checked users the logged-in user may search; empty after the refusal notice.
    std::vector<unsigned int> SearchedUserIDs();
    void SearchClientLogs(long begin, long end, CorvaGUIToolkit::CChaseDialog& chase);
    void SearchDeviceLogs(long begin, long end, CorvaGUIToolkit::CChaseDialog& chase);
    void RunXmlWriter(CLogXmlWriteThread& writer, const QString& path, QAbstractItemModel* source,
                      CorvaGUIToolkit::CChaseDialog& chase);
    CMutiPageWidgetEx* CurrentTable() const;
    void ShowRowAlarmPicture(uint cameraID, const std::string& url, uint storageServerID, const std::string& guid,
                             int category);
    void ShowNotice(const QString& text);
    static unsigned int GetStartDChanNo(corvane::IAbstractMarbDevice* device, corvane::Device::DeviceCategory category);

    std::unique_ptr<Ui_CLocalLogWidgetClass> m_pUi;
    QPointer<CClientLogSearchObject> m_pClientSearch;
    QPointer<CDeviceLogSearchObject> m_pDeviceSearch;
    QPointer<CAlarmHostLogSearchObject> m_pAlarmHostSearch;
    QPointer<CFerrantSearchObject> m_pFerrantSearch;
    QPointer<CClientMoreWidget> m_pClientMoreWidget;
    QPointer<CServerMoreWidget> m_pServerMoreWidget;
    bool m_bClientMode = true;
    // The rows last handed over; the tables' models own them.
    QList<CorvaGUIToolkit::CTreeViewItem*> m_lstClientRows;
    QList<CorvaGUIToolkit::CTreeViewItem*> m_lstDeviceRows;
    CorvaGUIToolkit::CTreeViewModel* m_pClientModel = nullptr;
    CorvaGUIToolkit::CTreeViewModel* m_pDeviceModel = nullptr;
    CorvaGUIToolkit::CTreeViewModel* m_pUserModel = nullptr;
    // The remote-log device list, below the view's filter.
    QPointer<CDeviceCombinationModel> m_pDeviceTree;
};

}  // namespace Corvane
