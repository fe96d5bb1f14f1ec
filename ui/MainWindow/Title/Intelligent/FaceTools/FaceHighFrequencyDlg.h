#pragma once

// The frequently-appeared-person page: a search tab over the checked cameras
// of one device and a task tab of the devices' comparison tasks, each with a
// paged grid of persons, their details and the recorded clip. Every device
// call goes through the one CHFPDSearchManager. GUI thread; the detail fetch
// runs on the pool behind a wait and owns what it reads and writes.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include "Rewindcore/HFPDRecords.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/LoginParam.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDDownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDTaskProgress.h"

class QFrame;
class QLabel;
class QModelIndex;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

class CDeleteTaskWnd;
class CSmartPicturePlayWnd;

namespace corvane {
class CHFPDSearchManager;
class IAbstractDevice;
class ICamera;
}  // namespace corvane

namespace CorvaGUIToolkit {
class CLabel;
class CLocationViewWidget;
class CDateTimeEdit;
class CPicLabelList;
class CProgress;
class CPushButton;
class CSecondarySortFilterModel;
class CTabWidget;
}  // namespace CorvaGUIToolkit

namespace Corvane {

namespace PageDecoding {
class CPageDecoder;
struct DecodedCell;
}  // namespace PageDecoding

class CAddToFaceLibDlg;
class CBigPictureFrame;
class CCheckBoxHeatMapGroupView;
class CFaceHighFrequencyModel;
class CHFPDConflictTaskWidget;
class CPageController;
class CResizeWidget;

// The widgets of the frequent-person page, named as style sheets and tests find them.
struct Ui_CFaceHighFrequencyDlg
{
    CorvaGUIToolkit::CTabWidget* tabWidget = nullptr;
    // Search tab.
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    CorvaGUIToolkit::CLocationViewWidget* m_pLocationViewWidget = nullptr;
    CCheckBoxHeatMapGroupView* m_pCameraTreeView = nullptr;
    QLabel* label_4 = nullptr;
    CorvaGUIToolkit::CDateTimeEdit* m_pStartDateTime = nullptr;
    QLabel* label_5 = nullptr;
    CorvaGUIToolkit::CDateTimeEdit* m_pEndDateTime = nullptr;
    CorvaGUIToolkit::CPushButton* m_pSearchBtn = nullptr;
    QWidget* widget_2 = nullptr;
    QLabel* label_3 = nullptr;
    CorvaGUIToolkit::CPushButton* m_pPbtExportCurrent = nullptr;
    CorvaGUIToolkit::CPushButton* m_pExportBtnAlarm = nullptr;
    CorvaGUIToolkit::CPicLabelList* m_pPicResultFrame = nullptr;
    QFrame* m_pFramePage = nullptr;
    CPageController* m_pPageController = nullptr;
    QWidget* widget_4 = nullptr;
    CorvaGUIToolkit::CLabel* label_6 = nullptr;
    CBigPictureFrame* m_pHFPDSearchFrameBigPicture = nullptr;
    CorvaGUIToolkit::CLabel* m_pLabelDetail = nullptr;
    CSmartPicturePlayWnd* m_pHFPDSearchFrame_BigPicture = nullptr;
    // Task tab.
    QWidget* widget_5 = nullptr;
    QLabel* label_8 = nullptr;
    CorvaGUIToolkit::CPushButton* m_pPbtAdd = nullptr;
    CorvaGUIToolkit::CPushButton* m_pPbtDel = nullptr;
    CorvaGUIToolkit::CPushButton* m_pPbtDelAll = nullptr;
    CResizeWidget* m_pWidgetTaskList = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QWidget* widget_7 = nullptr;
    QLabel* label_13 = nullptr;
    CorvaGUIToolkit::CPushButton* m_pExportBtnConflict = nullptr;
    CorvaGUIToolkit::CPicLabelList* m_pHumanConflictPicResult = nullptr;
    QFrame* m_pFramePage_2 = nullptr;
    CPageController* m_pPageController_2 = nullptr;
    QWidget* widget_9 = nullptr;
    CorvaGUIToolkit::CLabel* label_7 = nullptr;
    CBigPictureFrame* m_pHFPDConfFrameBigPicture = nullptr;
    CorvaGUIToolkit::CLabel* m_pConfLabelDetail = nullptr;
    CSmartPicturePlayWnd* m_pHFPDConfFrame_BigPicture = nullptr;

    void setupUi(QWidget* page);
};

class CFaceHighFrequencyDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 15;
    // How long a detail fetch may keep its wait.
    static constexpr int kDetailLimitMs = 30000;

    explicit CFaceHighFrequencyDlg(QWidget* parent);
    ~CFaceHighFrequencyDlg() override;

    const Ui_CFaceHighFrequencyDlg& Form() const { return m_ui; }
    const std::string& SearchTaskID() const { return m_strSearchTaskID; }
    const Rewindcore::SearchHFPDSearchTaskParam& SearchParameters() const { return m_searchParam; }
    // Every person's encoded picture of the tab's shown page, in grid order.
    const std::vector<QByteArray>& PictureBytes(int tab) const { return tab == 0 ? m_vecSearchBytes : m_vecTaskBytes; }
    const std::vector<Rewindcore::SearchTaskHFPDDeatilData>& DetailRecords() const { return m_vecDetails; }
    CHFPDDownloadThread& DownloadThread() { return m_downloadThread; }
    // What the page's waits on the pool do between two looks at a search
    // task's progress, and at the end of a detail fetch so that its wait can
    // be read; tests give their own clock.
    void SetWaitPause(std::function<void(int)> pause) { m_waitPause = std::move(pause); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnBtnSearch();
    void OnSearchFileComplete();
    void OnChangePage(uint page);
    void OnPictrueClicked(uint uLsh);
    void GetClickedPicData(std::vector<corvane::ICamera*> m_vsCollisionCamera);
    void OnDownloadBtnClicked();
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnGetDetailClicked();
    void OnAddFDLibClicked();
    void OnSignalDoubleClicked();
    void OnAddHFPDTask();
    void OnDeleteHFPDTask();
    void OnClearHFPDTask();
    void OnWidgetResize();
    void OnClickedTask();
    void OnCurrentTabChanged(int index);
    void OnCancelGetDetailed();
    void OnCancelDownloadPicture();
    void OnDownLoadFinished();
    void OnDeleteTask();
    const corvane::IAbstractDevice* GetSelectTaskData(std::string& strTaskId);
    void InitCollisionUI();
    void AddDeviceHFPDTask(std::string strTaskID, std::string guidMarbDevice,
                           corvane::Device::DeviceCategory enumType);

private:
    struct DetailFetch;
    struct DetailFetches;
    // The widgets and state of one tab's result view (0 search, 1 task).
    struct ResultView
    {
        CorvaGUIToolkit::CPicLabelList* grid;
        CPageController* pager;
        CBigPictureFrame* picture;
        CSmartPicturePlayWnd* clip;
        CorvaGUIToolkit::CLabel* detail;
        std::vector<Rewindcore::SearchTaskHFPDData>* results;
        QList<QPixmap>* pictures;
        QList<uint>* labels;
        QMap<uint, Rewindcore::SearchTaskHFPDData>* labelMap;
        std::vector<QByteArray>* bytes;
        unsigned int* total;
        int* currentPage;
        bool* newSearch;
        uint* selected;
        PageDecoding::CPageDecoder* decoder;
    };
    ResultView View(int tab);

    void InitUI();
    void InitCameraTree();
    void ConnectSignals();
    void ShowNotice(const QString& text);
    bool CheckSearchCameras(std::vector<corvane::ICamera*>& cameras);
    void DeleteSearchTask();
    void DeleteDeviceSearchTask(const std::string& taskID, const std::string& deviceGUID);
    // False when the task failed, or the operator left its wait.
    bool WaitForSearchTask(const std::string& taskID, const corvane::ICamera* camera);
    std::function<void(int)> WaitPause() const;
    // Task rows (35.109's part of them): progress on a tab switch, rows of a removed device.
    void RefreshOpenTaskProgress();
    void RemoveDeviceTaskRows(const std::string& deviceGUID);
    void UpdateTaskButtons();
    // The task list.
    void AddTaskRow(const std::string& taskID, const corvane::IAbstractDevice* device, const std::string& deviceGUID,
                    corvane::Device::DeviceCategory category);
    bool ConfirmTask(const QString& title, const QString& text);
    void SelectTaskRow(CHFPDConflictTaskWidget* row);
    void MakeCurrentTask(const CHFPDConflictTaskWidget& row);
    void ShowTaskResults(CHFPDConflictTaskWidget& row, int status, int progress);
    bool DeleteDeviceTask(const CHFPDConflictTaskWidget& row);
    void RemoveTaskRow(CHFPDConflictTaskWidget* row);
    void OnTaskProgressAnswer(int index, const CHFPDTaskProgress::Answer& answer);
    // Result grids.
    void SearchPictures(int page);
    void ChangePictureSize();
    void EnableExports(int tab, bool enabled);
    void LinkPager(int tab, bool linked);
    void ClearDetails(int tab);
    void ClearResults(int tab);
    void ResetResultView(int tab);
    corvane::LoginParam PictureLogin(int tab) const;
    void FetchPictures(int tab);
    void ShowPictures(int tab, const std::vector<PageDecoding::DecodedCell>& cells,
                      const std::vector<QByteArray>& bytes);
    void AddKeptPictures(int tab);
    // False when a cell cannot be captioned.
    bool CaptionLabels(int tab);
    // The first line of a person's caption: how often the person was seen.
    QString CountLine(const Rewindcore::SearchTaskHFPDData& record) const;
    // Details and exports.
    // Runs the detail fetch of the person of label behind the wait; false
    // when the operator cancelled it or it overran its limit.
    bool FetchDetails(uint label, bool withPicture);
    void WaitForDetailFetches();
    corvane::ICamera* DetailCamera(const std::vector<corvane::ICamera*>& cameras);
    QString DetailText(const Rewindcore::SearchTaskHFPDDeatilData& record, const corvane::ICamera& camera) const;
    void ExportCurrentPage();
    void ExportRange();

    Ui_CFaceHighFrequencyDlg m_ui;
    CFaceHighFrequencyModel* m_pCameraModel = nullptr;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pCameraProxy = nullptr;
    corvane::CHFPDSearchManager* m_pManager = nullptr;
    QVector<corvane::CameraStruct> m_vecCheckedCameras;
    std::vector<corvane::ICamera*> m_vecSearchedCameras;
    corvane::ICamera* m_pSearchedCamera = nullptr;
    bool m_bSearchNewSearch = false;
    bool m_bTaskNewSearch = false;
    int m_iSearchPageCount = 1;
    int m_iSearchCurrentPage = 1;
    int m_iTaskCurrentPage = 1;
    std::vector<Rewindcore::SearchTaskHFPDData> m_vecSearchResults;
    std::vector<Rewindcore::SearchTaskHFPDData> m_vecTaskResults;
    QList<QPixmap> m_listSearchPictures;
    QList<QPixmap> m_listTaskPictures;
    QList<uint> m_listSearchLabels;
    QList<uint> m_listTaskLabels;
    QMap<uint, Rewindcore::SearchTaskHFPDData> m_mapSearchLabels;
    QMap<uint, Rewindcore::SearchTaskHFPDData> m_mapTaskLabels;
    std::vector<Rewindcore::SearchTaskHFPDDeatilData> m_vecDetails;
    QString m_strExportPath;
    std::string m_strSearchTaskID;
    std::string m_strCurrentTaskID;
    CorvaGUIToolkit::CProgress* m_pExportProgress = nullptr;
    CHFPDDownloadThread m_downloadThread;
    unsigned int m_uSearchTotal = 0;
    unsigned int m_uTaskTotal = 0;
    bool m_bSearchBigMax = false;
    bool m_bSearchClipMax = false;
    bool m_bConfBigMax = false;
    bool m_bConfClipMax = false;
    int m_iCurrentTab = 0;
    std::vector<CHFPDConflictTaskWidget*> m_vecTaskRows;
    QVBoxLayout* m_pTaskLayout = nullptr;
    QSpacerItem* m_pTaskSpacer = nullptr;
    int m_iRowHeight = 0;
    int m_iRowWidth = 0;
    int m_iSelectedTaskIndex = -1;
    Rewindcore::SearchHFPDSearchTaskParam m_searchParam;
    uint m_uSearchSelected = 0;
    uint m_uTaskSelected = 0;
    // The label whose person a picture click fetches.
    uint m_uClickedLabel = 0;
    CAddToFaceLibDlg* m_pAddToFaceLibDlg = nullptr;
    std::vector<QByteArray> m_vecSearchBytes;
    std::vector<QByteArray> m_vecTaskBytes;
    bool m_bDetailsCancelled = false;
    bool m_bDetailsFailed = false;
    CHFPDConflictTaskWidget* m_pSelectedTaskRow = nullptr;
    CDeleteTaskWnd* m_pConfirmDlg = nullptr;
    const corvane::IAbstractDevice* m_pTaskDevice = nullptr;
    std::string m_strTaskDeviceGUID;
    corvane::Device::DeviceCategory m_enumTaskDeviceCategory = corvane::Device::UnknownCategory;
    unsigned int m_uDetailErrorCode = 0;
    std::function<void(int)> m_waitPause;
    std::string m_strSearchTaskDeviceGUID;
    std::unique_ptr<PageDecoding::CPageDecoder> m_pSearchDecoder;
    std::unique_ptr<PageDecoding::CPageDecoder> m_pTaskDecoder;
    std::shared_ptr<DetailFetch> m_pDetailFetch;
    std::shared_ptr<DetailFetches> m_pDetailFetches;
    CHFPDTaskProgress* m_pTaskProgress = nullptr;
    // The rows of the last progress refresh, by the index of their answer.
    std::vector<QPointer<CHFPDConflictTaskWidget>> m_vecAskedTaskRows;
    // The camera copy of a task-tab clip, held while the player shows it.
    std::shared_ptr<corvane::ICamera> m_pTaskClipCamera;
};

}  // namespace Corvane
