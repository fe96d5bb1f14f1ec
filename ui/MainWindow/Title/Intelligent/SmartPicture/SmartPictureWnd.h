#pragma once

// The one window behind the four picture-search pages (face, human body,
// vehicle, behaviour analysis): camera tree and conditions on the left, the
// result pages in the middle, the opened picture and its clip on the right.
// The members are shared by the window's .cpp files, each of which builds one
// concern: the frame and its lifetime here, the condition controls in
// SmartPictureWndConditions.cpp, searching, results and details in files of
// their own, each of which adds its slots and a Connect...() of its own,
// called at the end of the constructor once everything it connects exists.
// GUI thread only; the search thread's signals arrive queued.

#include <QByteArray>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Featrix/CaptureAbility.h"
#include "Featrix/PictureSearchCapability.h"
#include "Featrix/PictureSearchDescriptions.h"
#include "Featrix/TargetAnalysis.h"
#include "Rewindcore/FaceLibImageInfo.h"
#include "Rewindcore/PictureRecords.h"
#include "Rewindcore/PictureSearchParams.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/SearchWaitBound.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceConstrastMoreInfo.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureType.h"

class QModelIndex;
class QResizeEvent;
class QShowEvent;
class QTimer;

namespace Ui {
class CSmartPictureWnd;
}

namespace corvane {
class ICamera;
struct LoginParam;
class CSmartImageSearchController;
}  // namespace corvane

namespace CorvaGUIToolkit {
class CProgress;
class CSecondarySortFilterModel;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class CSearchFaceContrastDlg;

namespace SmartPictureRequests {
struct ConditionValues;
struct FetchRange;
struct ResultWindow;
}  // namespace SmartPictureRequests
class CSmartSearchCameraModel;

class CSmartPictureWnd : public QFrame
{
    Q_OBJECT

public:
    // Bytes of the device SDK's analysis of an uploaded picture.
    static constexpr std::size_t kUploadResultSize = 652;

    CSmartPictureWnd(SmartPictureType type, QWidget* parent);
    ~CSmartPictureWnd() override;

    // The type-independent set-up of the condition controls; once, before
    // InitControlsWithType.
    void InitControls();
    // The search mode and the controls the page kind shows; a value outside
    // the four kinds repeats the set-up of the current search mode.
    void InitControlsWithType(SmartPictureType type);
    // Outside a Chinese client the attribute texts and their controls go.
    void HidePropertyByLanguage();

signals:
    void SignalStopChase();
    void SignalChangePage(int iPageNumber);

private slots:
    // The human page's three exclusive ways of searching.
    void OnCheckBoxByFaceClicked();
    void OnCheckBoxHumanModeClicked();
    void OnCheckBoxHumanFalseClicked();

protected:
    // The multi-camera search thread, for the code that runs searches.
    CSearchThread& GetSearchThread() { return m_searchThread; }

    // ---- Picture details (SmartPictureWndDetails.cpp) ----
private slots:
    // Opens a result picture in the detail area, the way the page and the
    // search that found it ask for.
    void OnPictrueClicked(unsigned int uLsh);

private:
    void ConnectPictureDetails();
    void OpenPlainPicture(unsigned int id, bool bWithRect);
    void OpenHumanPicture(unsigned int id);
    void OpenFacePicture(unsigned int id);
    // The attribute line under the details picture, held at the height its
    // text takes at the label's width.
    void SetAttributeLine(const QString& text);
    // Scaled to the frame; the unscaled picture is kept for rescaling.
    void ShowDetailsPicture(const QPixmap& picture);
    // The details tests set the page up as a search leaves it.
    friend class SmartPictureWndDetailsTestAccess;
    // ---- end of picture details ----

    // ---- Face-comparison results (SmartPictureWndDetails.cpp) ----
public:
    // The device's capture time as the local time of this machine, "yyyy-MM-dd
    // hh:mm:ss"; a time without zone is the device's local time and stays.
    static QString UtctimeToLocaltime(std::string time);

private slots:
    // The details dialog of the pair opened last.
    void OnMoreBtnClicked();

private:
    void OpenFaceComparison(unsigned int id);
    void OpenInMatchDialog(const Rewindcore::FCImageInfo& record);
    void OpenComparisonPair(unsigned int id, const Rewindcore::FCImageInfo& record);
    void KeepComparisonPictures(const QByteArray& capture, const QByteArray& library);
    void FillComparisonMoreInfo(const Rewindcore::FCImageInfo& record);
    // Nothing of an earlier pair stays behind "More".
    void ForgetComparisonPair();
    // ---- end of face-comparison results ----

private:
    // Steps of the constructor, in the order it runs them.
    void ConnectConditions();
    void InitPager();
    void InitCameraTree(SmartPictureType type);
    void InitSearchTimes();
    // The visible set of controls of one search mode.
    void ShowControlsOfMode(int searchMode);
    void ReleasePictureBuffers();
    // Drops whatever the search thread still reports and lets it go: it is
    // deleted now when idle, else once its run has ended.
    void StopSearchThread();

    std::unique_ptr<Ui::CSmartPictureWnd> ui;
    int m_iSearchMode = 0;
    int m_iResultKind = 0;
    CSmartSearchCameraModel* m_pCameraModel = nullptr;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pCameraProxyModel = nullptr;
    corvane::CSmartImageSearchController* m_pSearchController = nullptr;
    QList<unsigned int> m_listSelectPicIds;
    QList<unsigned int> m_listResultPicIds;
    QMap<unsigned int, Rewindcore::FaceImageInfo> m_mapUploadTargets;
    Rewindcore::FCSubImageInfo m_subImageInfo;
    QMap<unsigned int, Rewindcore::PlainPictureInfo> m_mapPictureRecords;
    QMap<unsigned int, Rewindcore::FCSubImageTarget> m_mapSubImages;
    QMap<unsigned int, Featrix::HumanRecognitionTarget> m_mapQvixTargets;
    QMap<unsigned int, Rewindcore::HumanImageInfo> m_mapHumanRecords;
    QMap<unsigned int, Rewindcore::FCImageInfo> m_mapFaceRecords;
    QImage m_imgSelected;
    corvane::ICamera* m_pCurrentCamera = nullptr;
    unsigned int m_uShownPictureId = 0;
    int m_iCurrentPage = 0;
    int m_iTotalPages = 0;
    bool m_bNewSearch = false;
    unsigned char* m_pPictureBuffer = nullptr;
    unsigned int m_uPictureBufferLen = 0;
    QList<QPixmap> m_listPagePixmaps;
    QStringList m_listPicTips;
    std::vector<Rewindcore::PlainPictureInfo> m_vecPageRecords;
    QPixmap m_pixBigPicture;
    QPixmap m_pixSecondPicture;
    bool m_bPlayWndMax = false;
    bool m_bBigPictureMax = false;
    QString m_strSavePath;
    // Written by the export's pool task, read after it has ended; the cancel
    // comes from the GUI thread while it runs.
    std::atomic<bool> m_bDownloadOk{false};
    std::atomic<bool> m_bDownloadCancelled{false};
    // The cancel ended the run before its last picture; the files it wrote.
    std::atomic<bool> m_bDownloadStopped{false};
    std::atomic<int> m_nSavedPictures{0};
    bool m_bSelectMode = false;
    Featrix::FDLibCapAbility m_fdLibCapAbility{std::string()};
    Featrix::JpegCaptureAbility m_jpegCaptureAbility{std::string()};
    QString m_strPicturePath;
    int m_lUploadHandle = -1;
    std::array<unsigned char, kUploadResultSize> m_picAnalysisResult{};
    int m_iSelectedIndex = -1;
    bool m_bShowChosenPicture = false;
    QTimer* m_pImportTimer = nullptr;
    std::vector<Rewindcore::FaceImageInfo> m_vecUploadTargets;
    bool m_bHumanEventTypes = false;
    // The face search variants m_iFaceSearchType holds.
    static constexpr int kFaceByPicture = 0;
    static constexpr int kFaceAllCaptures = 1;
    static constexpr int kFaceComparison = 2;
    static constexpr int kFaceByName = 3;
    static constexpr int kFaceStranger = 4;
    static constexpr int kFaceFeatures = 5;
    int m_iFaceSearchType = kFaceByPicture;
    Featrix::FaceDataLibraryCap m_faceDataLibraryCap{std::string()};
    CSearchFaceContrastDlg* m_pFaceContrastDlg = nullptr;
    Featrix::FCRecognitionSearchDescriptionXML m_fcSearchDescription{std::string()};
    Rewindcore::SearchFaceImageParam m_faceImageParam;
    Rewindcore::SearchFaceImageByFeatureParam m_faceFeatureParam;
    Featrix::HumanRecognitionSearchDescriptionXML m_humanSearchDescription{std::string()};
    Rewindcore::SearchVehicleImageParam m_vehicleImageParam;
    Rewindcore::SearchBehaviorImageParam m_behaviorImageParam;
    bool m_bMultiCameraSearch = true;
    // On the heap: a device search under way when the page closes cannot be
    // called off, so the thread ends on its own and deletes itself then.
    CSearchThread& m_searchThread{*new CSearchThread()};
    // Read by the wait after a page change on a pool thread.
    std::atomic<bool> m_bSearchFailed{false};
    std::atomic<bool> m_bDiscardSearch{false};
    std::atomic<bool> m_bSearchIdle{true};
    int m_iSearchPageNo = 1;
    int m_iFillTarget = 0;
    QList<QPixmap> m_listResultPixmaps;
    std::vector<Rewindcore::HumanImageInfo> m_vecHumanFirst;
    std::vector<Rewindcore::HumanImageInfo> m_vecHumanShown;
    std::vector<Rewindcore::HumanImageInfo> m_vecHumanNext;
    std::vector<Rewindcore::FCImageInfo> m_vecFaceFirst;
    std::vector<Rewindcore::FCImageInfo> m_vecFaceShown;
    std::vector<Rewindcore::FCImageInfo> m_vecFaceNext;
    unsigned int m_uResultTotal = 0;
    SmartPictureType m_iPageType;
    QVector<corvane::CameraStruct> m_vecCheckedCameras;
    std::vector<corvane::ICamera*> m_vecSearchCameras;
    Featrix::FaceDataSearchCond m_faceDataSearchCond{std::string()};
    QList<QPixmap> m_listFaceLibPixmaps;
    CorvaGUIToolkit::CProgress* m_pProgress = nullptr;
    bool m_bQvixFaceSearch = false;
    int m_iFaceLibIndex = -1;
    std::vector<Rewindcore::FaceLibImageInfo> m_vecFaceLibRecords;
    FaceConstrastMoreInfo m_faceContrastMoreInfo;
    unsigned char* m_pFaceCompareBuffer = nullptr;
    unsigned char* m_pFaceLibBuffer = nullptr;
    std::atomic<bool> m_bDiskFull{false};
    std::atomic<bool> m_bNoWritePermission{false};
    bool m_bHumanMultiChannel = false;
    Featrix::IntelliCap m_intelliCap{std::string()};
    bool m_bCaptureDevice = false;
    Featrix::CaptureSearchCapbility m_captureSearchCap{std::string()};
    Featrix::CaptureSearchDescription m_captureSearchDescription{std::string()};

    // ---- Search dispatch and result pages: SmartPictureWndSearch.cpp and
    // SmartPictureWndResults.cpp ----
public:
    static constexpr int kDefaultPageWaitPollMs = 500;
    static constexpr std::chrono::milliseconds kDefaultPageWaitLimit{std::chrono::seconds(60)};

    // How often the wait after a page change looks at the search thread, and
    // how long it waits for it at most.
    void SetPageWaitPoll(int milliseconds);
    void SetPageWaitLimit(std::chrono::milliseconds limit);

    // Searches result page `page` (from 1) from the request records filled
    // by the last press of Search.
    void SearchPictures(int page);
    // Reads what the first checked camera's device offers the searches.
    void GetDeviceAbility();

private slots:
    void OnSearchBtnClicked();
    void OnReturnBtnClicked();
    void OnSearchFileStart();
    void OnChangeSearchType(int index);
    void OnSearchFinished();
    void OnSearchErrorType(int type);
    void OnCancelSearch();
    void OnSearchFileComplete();
    void ShowSearchResult();
    void OnChangePage(unsigned int iPageNo);

private:
    enum class PageWait
    {
        Ready,
        Failed,
        TimedOut,
        Cancelled,
    };

    void ConnectSearch();
    void ShowSearchNotice(const QString& text);
    corvane::ICamera* FindCheckedCamera(const corvane::CameraStruct& record) const;
    void ShowCheckedCameras(const QVector<corvane::CameraStruct>& checked);
    // Each gives the notice of a refused search, or an empty text. The
    // camera check keeps the cameras to search (SearchCameraChoice).
    QString CheckSearchCameras();
    QString CheckSearchTimes() const;
    QString CheckSearchKind();
    int ChosenFaceSearchType() const;
    void PrepareFaceSearch();
    void StartNewSearch();
    void ClearShownResults();
    SmartPictureRequests::ConditionValues ReadConditionValues() const;
    void FillSearchRequests();
    void FillFaceRequests(const SmartPictureRequests::ConditionValues& values);
    void ChooseFaceLibraryPerson();
    void SearchFacePage(const SmartPictureRequests::ResultWindow& window);
    int UploadedPictureId() const;
    bool UploadSearchOffered() const;
    void ResetCapabilities();
    void StoreThreadResults();

    // Cell pictures; any thread. A picture that does not decode is null.
    static QImage DownloadCellImage(const corvane::LoginParam& login, const std::string& url);
    // Download the cell's picture at once; the job decodes and cuts it.
    // The jobs scale their cells for a picture size of cell.
    static PageDecoding::CellJob FaceCellJob(const corvane::LoginParam& login, const Rewindcore::FCImageInfo& face,
                                             bool byJson, const QSize& cell);
    static PageDecoding::CellJob HumanCellJob(const corvane::LoginParam& login, const Rewindcore::HumanImageInfo& human,
                                              const QSize& cell);
    corvane::LoginParam CurrentDeviceLogin() const;
    QSize ResultCellSize() const;
    void SetUpPager();
    void CloseResultPage();
    void SetResultButtons();
    // scaled: the pictures as the cells show them, where made beforehand.
    QList<unsigned int> PutResultCells(const QList<QPixmap>& pictures, const QList<QPixmap>& scaled);
    void ShowResultCells();
    enum class PlainCell
    {
        Face,
        Vehicle,
        Whole,
    };
    // Pool thread.
    static PageDecoding::DecodedCell PlainCellImage(const Rewindcore::PlainPictureInfo& picture, PlainCell kind,
                                                    const QSize& cell);
    // True when the page closes at once: a face page that found nothing.
    // Otherwise the cells are decoded on the pool, then shown and the page
    // closed; vehicle and behaviour pages that found nothing stop there.
    template <class Record>
    bool ShowPlainPage(const std::vector<Record>& records, PlainCell cell);
    template <class Record>
    void ShowPlainCells(const std::vector<Record>& records, const PageDecoding::DecodedPage& cells);
    // The page's records are taken at once; its cells are downloaded and
    // decoded on the page decoder, then shown, the neighbours fetched and
    // the page closed.
    void ShowMultiCameraPage(const SmartPictureRequests::FetchRange& range);
    template <class Record>
    using ShowCells = void (CSmartPictureWnd::*)(const std::vector<Record>&, const QList<QPixmap>&,
                                                 const QList<QPixmap>&);
    template <class Record>
    void DecodeMultiCameraPage(const SmartPictureRequests::FetchRange& range, std::vector<Record> records,
                               std::function<PageDecoding::CellJob(const Record&)> cellJob, ShowCells<Record> show);
    std::vector<Rewindcore::FCImageInfo> FetchFaces(unsigned int first, unsigned int last) const;
    void FetchNeighbourPages(const SmartPictureRequests::FetchRange& range);
    QString FaceCellTip(const Rewindcore::FCImageInfo& face) const;
    void ShowFaceCells(const std::vector<Rewindcore::FCImageInfo>& faces, const QList<QPixmap>& pictures,
                       const QList<QPixmap>& scaled);
    void ShowHumanCells(const std::vector<Rewindcore::HumanImageInfo>& humans, const QList<QPixmap>& pictures,
                        const QList<QPixmap>& scaled);
    void ClearDetailArea();
    bool NeighbourCached(bool back);
    // False when the page is searched anew instead.
    bool MoveOnePage(int page, bool back);
    void RestartPageSearch(int page);
    void StartNeighbourFetch(int neighbourPage);
    // The wait behind the "Searching..." dialog; false, with the page on
    // show kept, when it did not end ready.
    bool RunPageWait();
    // Pool thread.
    PageWait WaitForSearch(const corvane::LoginParam& login, const QSize& cell);
    void RotateCaches(bool forward);
    void DownloadResult(const corvane::LoginParam& login, const QSize& cell);

    // Guards the six neighbour caches, m_listResultImages and m_listResultScaled.
    std::mutex m_cacheMutex;
    // The cells of the page after a page change, made by DownloadResult.
    QList<QImage> m_listResultImages;
    QList<QImage> m_listResultScaled;
    // The cache the running search thread fills: 1 previous page, 2 next.
    int m_iRunningFillTarget = 0;
    CSearchWaitBound m_pageWaitBound{"SmartPictureWnd", "picture page wait"};
    // The page waits' dialog, built once.
    CorvaGUIToolkit::CKeptChaseWait m_pageWait;
    std::atomic<bool> m_bPageWaitCancelled{false};
    std::atomic<int> m_iPageWaitPollMs{kDefaultPageWaitPollMs};
    std::chrono::milliseconds m_pageWaitLimit{kDefaultPageWaitLimit};

protected:
    // The plain records of the page on show, in cell order.
    const std::vector<Rewindcore::PlainPictureInfo>& GetPageRecords() const { return m_vecPageRecords; }
    // ---- end of search dispatch and result pages ----

    // ---- Camera choice and result selection: SmartPictureWndCameras.cpp and
    // SmartPictureWndSelection.cpp ----
public slots:
    // Reads the abilities of the first checked camera's device, nothing more.
    void OnCameraTreeClicked(const QModelIndex& index);

public:
    // Empties the result area and sets some conditions back to their start.
    void ReInitControls();
    // The picture with top rows above and bottom rows below it in dark grey.
    static QImage GetImageWithBackground(const QImage& image, int top, int bottom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnCameraTreeIndexSelected(const QModelIndex& index);
    void OnCameraTreeIndexChanged(const QModelIndex& index);
    void OnSignalPicCheckStateChanged();
    void OnSelectAllBtnClicked();
    void OnSignalDoubleClicked();
    void OnCameraRemoved(unsigned int cameraID);

private:
    void ConnectCameraChoice();
    void ConnectResultSelection();
    void HidePictureConditions();
    void AdaptFaceAttributes();
    void AdaptToDeviceType();
    void AdaptHumanOptions();
    void ChangePictureSize();
    void ShowBigPictureEnlarged();
    bool IsSearchedCamera(unsigned int cameraID) const;
    void ClearRemovedCameraResults();

    // Connections to the camera model end with the page's members, before
    // its children go.
    QObject m_cameraRemovalGuard;
    // Decodes the plain pages' pictures; dropped with whatever replaces or
    // clears the page.
    PageDecoding::CPageDecoder m_pageDecoder{this};
    friend class SmartPictureWndChoiceTestAccess;
    // ---- end of camera choice and result selection ----

    // ---- Search by picture: SmartPictureWndSearchPicture.cpp ----
public:
    static constexpr int kDefaultImportPollMs = 20;
    // A minute at the default interval.
    static constexpr int kDefaultImportPollLimit = 3000;
    // How often a running picture upload is asked for its state, and how
    // many times before the wait gives up on a device that never finishes.
    void SetImportPollInterval(int milliseconds) { m_iImportPollMs = milliseconds; }
    void SetImportPollLimit(int polls) { m_iImportPollLimit = polls; }

private slots:
    // A picture file as the condition of a search by picture.
    void OnSelectPicture();
    void OnImportTimer();
    void OnStopImport();
    // Swaps the big picture between the chosen picture and the result opened.
    void OnChangePicture();
    // A result picture as the condition: its cell's picture button, or the
    // picture open in the detail area.
    void OnSignalPicButtonClicked();
    void OnSecondSearchBtnClicked();
    void OnAddToFCLib();

private:
    enum class ChosenTargets
    {
        // The device SDK's faces: sized W by 125 or 110 a row.
        Faces,
        // Human bodies and the faces found over QVIX: 1.2 W by 250 or 220 a row.
        Wide,
    };

    void ConnectSearchPicture();
    void ImportPicToDevice(QString& path);
    void ImportPicToDeviceByQVIX(QString& path);
    void ImportPicToDeviceByQVIX(char* data, unsigned int length);
    void GetPicInfoResult(int handle);
    // False when the file is empty or cannot be read; the old bytes then stay.
    bool ReadPictureFile(const QString& path);
    void ClearResultsForPicture();
    void AnalyseHumanTargets();
    void AnalyseFaceTargets(const QString& path);
    // Cuts the targets out of the chosen picture into the chosen-picture list;
    // the IDs of the new entries, in target order.
    QList<unsigned int> PutChosenTargets(const std::vector<Rewindcore::PictureRect>& rects, ChosenTargets kind);
    void SelectFirstChosenTarget();
    // The chosen pictures go, and the room of their list with them.
    void DropChosenPictures();
    // "Select picture failed." with the text of the device's error.
    void ShowSelectionFailed(std::uint32_t deviceError);
    // The device's analysis, on the thread pool behind a wait; its error in
    // m_uAnalysisError.
    bool FindHumanTargets(Featrix::HumanRecognitionTargetsListXML& list, const unsigned char* data,
                          unsigned int length);
    bool FindFaceTargets(Featrix::FCRecognitionTargetsListXML& list, const unsigned char* data, unsigned int length);
    void BuildUploadTargets();
    void BuildSubImageTargets(const std::vector<Rewindcore::FCSubImageTarget>& targets, bool fromImport);
    template <class Target>
    void KeepChosenTargets(const QList<unsigned int>& ids, const std::vector<Target>& targets,
                           QMap<unsigned int, Target>& map);
    // The bytes of a result picture, by URL or held by the record; empty when none.
    QByteArray ResultPictureBytes(unsigned int id, bool forButton, bool& found);
    // False, with its notice shown, when the picture or its analysis failed.
    bool TakeResultPictureAsCondition(const QByteArray& bytes);
    void SwitchToSearchByPicture();

    int m_iImportPollMs = kDefaultImportPollMs;
    int m_iImportPollLimit = kDefaultImportPollLimit;
    int m_iImportPolls = 0;
    // Written by the analysis on the pool, read after its wait.
    std::atomic<std::uint32_t> m_uAnalysisError{0};
    friend class SmartPictureWndSearchPictureTestAccess;
    // ---- end of search by picture ----

    // ---- Picture export: SmartPictureWndExport.cpp ----
public:
    // True when the volume that holds path has room for size more bytes, or
    // when it cannot be told (the write then says whether it fits).
    static bool CheckdiskResource(const QString& path, unsigned int size);

private slots:
    void OnPictureExportBtnClicked();
    void OnExportBtnClicked();
    void OnCancelDownload();

private:
    // One ticked picture as the export task needs it, taken on the GUI thread:
    // fetched by URL, or the bytes held in memory.
    struct ExportItem
    {
        QString strName;
        std::string strUrl;
        std::shared_ptr<const std::vector<unsigned char>> pBytes;
        unsigned int uLength = 0;
        // Face comparisons also save the library picture of the first match.
        bool bWithMatch = false;
        std::string strMatchUrl;
    };

    void ConnectPictureExport();
    // Picking mode: the result cells' check boxes with Select All, Export and
    // Return, in place of "Picture Export".
    void SetPickingMode(bool picking);
    std::vector<ExportItem> CheckedExportItems() const;
    QString ExportNotice() const;
    // Pool thread.
    void WaitForDownLoad(const std::vector<ExportItem>& items, const corvane::LoginParam& login);
    // False when the run cannot go on (no room, no right to write).
    bool SaveExportPicture(const QString& base, const std::string& url, const unsigned char* bytes,
                           unsigned int length, const corvane::LoginParam& login, int& counter);
    bool WriteExportFile(const QString& base, const unsigned char* data, unsigned int length, int& counter);
    // The exports' "Processing..." dialog, built at the first and shown again
    // for the next ones, a page after another.
    CorvaGUIToolkit::CKeptChaseWait m_exportWait;
    friend class SmartPictureWndExportTestAccess;
    // ---- end of picture export ----

    // ---- Package export: SmartPictureWndPackage.cpp ----
private slots:
    // "Export Current Page" and "Segmented export".
    void OnDownloadBtnClicked();
    void OnCancelDownloadPicture();
    void OnDownLoadFinished();

private:
    void ConnectPackageExport();
    void ExportCurrentPagePackage();
    void OpenExportRange();
    // The capture description with its channels as the device's HTTP API numbers them.
    Featrix::CaptureSearchDescription QvixCaptureDescription() const;

    DownloadThread m_downloadThread;
    friend class SmartPictureWndPackageTestAccess;
    // ---- end of package export ----
};

}  // namespace Corvane
