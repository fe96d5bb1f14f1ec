#pragma once

#include <chrono>
#include <memory>

#include <QFrame>
#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QThread>

#include "ui/Stornix/AddDevChannelInfo.h"
#include "ui/Stornix/AddedChannInfo.h"
#include "ui/Stornix/ChannelRows.h"

class CAddChannelThread;
class QGridLayout;
class QHBoxLayout;
class QSortFilterProxyModel;
class QStackedWidget;
class QStandardItemModel;
class QTimer;
struct tagNVX_IPPARACFG_V40;

namespace CorvaGUIToolkit {
class CChaseDialog;
class CFilterLineEdit;
class CPageInfo;
class CPushButton;
class CTableView;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class CChanChangeInfoEvent;
class CChanStatusChangeInfoEvent;
class CChannelThumbnails;
class CSetIPCParaSuccInfoEvent;

// The channel management page of the PC-based recorder edition: the IP
// channels of the local recorder (the first maker device) as a list or as
// thumbnails, with add, modify, remove, the remote configuration of a
// channel's device, a filter by IP, a reload and the legacy import. The page
// keeps its own copy of the recorder's IP-channel record and takes an edited
// copy over only once the recorder accepted it; its rows follow the
// recorder's notices, and a wait the recorder never ends ends after a bound
// with a reload. Loads run on the page's worker thread. GUI thread.
class CCameraImportWidget : public QFrame
{
    Q_OBJECT

public:
    struct Options
    {
        // How long a change waits for the recorder's word before the page reloads.
        std::chrono::milliseconds waitBound{10000};
        // Off: the loads run on the GUI thread's queue, for tests that step them.
        bool loadOnWorkerThread = true;
    };

    explicit CCameraImportWidget(QWidget* parent = nullptr);
    CCameraImportWidget(QWidget* parent, const Options& options);
    ~CCameraImportWidget() override;

    // Reads the recorder's channels again; the rows follow when the read is back.
    void InitFrame();
    void OnUpdate();
    void InsertChannelItem(const QString& name, const QString& ip, int port, int deviceChannel, int channelNo,
                           int row);
    // The current channel's row and slot; both left as they are when there is none.
    void GetCurrentChannel(int& row, unsigned int& slot) const;
    // Writes the chosen channels into the recorder through the add thread and waits;
    // the chosen ones already in the table are asked about.
    void AddChannels(QList<tagAddDevChannelInfo> chosen);
    // The legacy import of the database file chosen.
    void ImportFromFile(const QString& path);
    // The channel number of the first other row with the same IP, port and device channel; 0 when none.
    int IsChannelBeAdded(const tagAddedChannInfo& info, bool skipOwn) const;

    const tagNVX_IPPARACFG_V40* GetConfig() const { return m_pIpParaCfg.get(); }
    bool IsLoading() const { return m_iPendingLoads > 0; }
    const QList<tagAddedChannInfo>& GetAddedChannels() const { return m_listAddedChann; }

private slots:
    void OnAddBtnClicked();
    void OnRemoveBtnClicked();
    void OnModifyBtnClicked();
    void OnDoubleClicked(const QModelIndex& miRow);
    void OnConfigBtnClicked();
    void OnRefresh();
    void OnSelectionChanged(const QItemSelection& itemSelected, const QItemSelection& itemDeselected);
    void OnSearchChannel(const QString& strText);
    // Nothing connects it: the table keeps sorting off.
    void OnSortTable(int iColumn);
    void OnChangeShowMode();
    void OnAddChanEnd(const QList<ADDED_CHANN_INFO>& listDevChannelInfo);
    void OnAddChanOver(const QString& strFailedInfo);
    void OnAddChanFail(const QString& strFailedInfo);
    void OnChanChangeInfoEvent(const Corvane::CChanChangeInfoEvent& chanEvent);
    void OnChanNotOnlineInfoEvent(const Corvane::CChanStatusChangeInfoEvent& onlineEvent);
    void OnSetIPCParaSuccInfoEvent(const Corvane::CSetIPCParaSuccInfoEvent& succEvent);
    void OnSetPageInfo(unsigned int uiTotalPageNum, unsigned int uiCurPage);
    void OnShowPage(unsigned int uPage);
    void ImportCameraFromTessel();
    void OnLoaded(const StornixTable::ChannelLoadPtr& load);
    void OnWaitBoundElapsed();
    void OnLateAddFinished();

private:
    void SetUpForm();
    void SetUpTable();
    void ConnectRecorder();
    void ClearRows();
    void RenumberFrom(int row);
    bool IsThumbnailMode() const;
    int SelectedCount() const;
    int ChannelNoOfRow(int row) const;
    int RowOfChannel(int channelNo) const;
    void UpdateRefreshAndImport();
    bool ConfigAllowed() const;
    CorvaGUIToolkit::CChaseDialog* ChaseDialog();
    // Runs the wait; true when it ended accepted.
    bool RunWait();
    void EndWait();
    // The change is over: the wait ends and what did not fit is told.
    void EndChange();
    // Writes a modified copy of the record; false when nothing was written.
    bool WriteModified(const tagNVX_IPPARACFG_V40& edited, int slot);
    // The channel numbers chosen for removal, in table order.
    QList<int> ChosenForRemoval() const;
    void Notify(const QString& text, QWidget* parent) const;
    void NotifyAndRecord(const QString& text) const;
    QList<StornixTable::ChannelRow> Rows() const;

    // The form, as the designer names it.
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CorvaGUIToolkit::CPushButton* m_pAddBtn = nullptr;
    CorvaGUIToolkit::CPushButton* m_pModifyBtn = nullptr;
    CorvaGUIToolkit::CPushButton* m_pRemoveBtn = nullptr;
    CorvaGUIToolkit::CPushButton* m_pConfigBtn = nullptr;
    CorvaGUIToolkit::CPushButton* btnImportFromTessel = nullptr;
    CorvaGUIToolkit::CPushButton* m_pRefreshBtn = nullptr;
    CorvaGUIToolkit::CPushButton* m_pShowModeBtn = nullptr;
    CorvaGUIToolkit::CFilterLineEdit* m_pSearchEdit = nullptr;
    QStackedWidget* m_pStackWidget = nullptr;
    CorvaGUIToolkit::CTableView* m_pTreeView = nullptr;
    QFrame* m_pFramePicList = nullptr;
    CorvaGUIToolkit::CPageInfo* m_pPageInfo = nullptr;

    std::unique_ptr<QStandardItemModel> m_pChannelModel;
    QSortFilterProxyModel* m_pFilterModel = nullptr;
    std::unique_ptr<tagNVX_IPPARACFG_V40> m_pIpParaCfg;
    int m_iUserID = -1;
    CorvaGUIToolkit::CChaseDialog* m_pChaseDlg = nullptr;
    QList<tagAddedChannInfo> m_listAddedChann;
    int m_iAddType = -1;
    bool m_bModify = false;
    int m_iModifyRow = -1;
    CChannelThumbnails* m_pThumbnails = nullptr;
    bool m_bRefreshing = false;
    // While the legacy import waits its own way, the recorder's word does not end it.
    bool m_bImporting = false;
    QString m_strFailedInfo;

    QTimer* m_pWaitBoundTimer = nullptr;
    QThread m_loadThread;
    CChannelLoadWorker* m_pLoadWorker = nullptr;
    int m_iPendingLoads = 0;
    // An add whose write outlasted its wait; the page takes no change till it
    // ends, and goes only once it has.
    std::unique_ptr<CAddChannelThread> m_pLateAdd;
};

}  // namespace Corvane
