#pragma once

// The vehicle search page: cameras of one device checked in a tree, a time
// range and optional appearance conditions are searched over the device's
// HTTP API; the matches come 25 to a page as thumbnails cut around the
// vehicle, and a click shows the picture, its attributes and its clip. The
// members are shared by the page's .cpp files: the frame and its set-up
// here, the search in ...Search.cpp, the result pages in ...Results.cpp, the
// picture details in ...Details.cpp and the picture export in ...Export.cpp.
// GUI thread only, but for the export's task.

#include <atomic>

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

#include "Featrix/PictureSearchCapability.h"
#include "Featrix/PictureSearchDescriptions.h"
#include "Rewindcore/PictureRecords.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/VehicleDataPublic.h"

class QComboBox;
class QImage;
class QModelIndex;
class QResizeEvent;
class QShowEvent;
class QSize;
class QStandardItemModel;
class Ui_CSmartPictureVehicleQVIXDlg;

namespace corvane {
class CSmartImageSearchController;
class ICamera;
struct LoginParam;
}  // namespace corvane

namespace CorvaGUIToolkit {
class CMutilColumnFilterProxyModel;
}

namespace Corvane {

class CVehicleQVIXModel;
namespace SmartPictureDetails {
struct DownloadedBytes;
}

class CSmartPictureVehicleQVIXDlg : public QWidget
{
    Q_OBJECT

public:
    explicit CSmartPictureVehicleQVIXDlg(QWidget* parent = nullptr);
    ~CSmartPictureVehicleQVIXDlg() override;

    // The file a picture goes to in the export folder (ending in "/"): its
    // name, the device's, made one safe file name there, with ".jpg", or with
    // the next number of counter when that file exists.
    static QString ExportPath(const QString& folder, const QString& name, int& counter);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnBtnSearch();
    void OnSearchFileComplete();
    void OnChangePage(uint page);
    void OnPictrueClicked(uint uLsh);
    // The two export buttons the page keeps hidden; they do nothing.
    void OnDownloadBtnClicked();
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnSignalDoubleClicked();
    void OnCameraTreeIndexSelected(const QModelIndex& miIndex);
    void OnSelectAllBtnClicked();
    void OnReturnBtnClicked();
    void OnPictureExportBtnClicked();
    void OnExportBtnClicked();
    void OnCancelDownload();
    void OnSignalPicCheckStateChanged();
    void OnSearchGroup(const QString& qstrText);
    void OnItemCliked(const QModelIndex& qmItem);

private:
    // ---- Set-up (SmartPictureVehicleQVIXDlg.cpp) ----
    void InitCameraTree();
    void InitUI();
    void InitBrandList();
    void InitEventTypes();
    void ShowNotice(const QString& text);

    // ---- Search (SmartPictureVehicleQVIXDlgSearch.cpp) ----
    // Keeps the checked cameras to search (SearchCameraChoice) in
    // m_vecSearchCameras and their records; the notice of a refusal, or an
    // empty text.
    QString TakeSearchCameras(const QVector<corvane::CameraStruct>& checked);
    // False, with the notice shown, when the brand text matches no brand.
    bool FillSearchCondition();
    void ClearResultViews();
    void SearchPictures(int page);

    // ---- Result pages (SmartPictureVehicleQVIXDlgResults.cpp) ----
    // Empty login parameters when the device record cannot be found.
    corvane::LoginParam CurrentDeviceLogin() const;
    // Pool thread. A picture that does not come or decode is a null image
    // (logged when shown), which gives an empty thumbnail.
    static PageDecoding::DecodedCell VehicleCell(const SmartPictureDetails::DownloadedBytes& bytes,
                                                 const Rewindcore::PictureRect& rect, const QSize& cell);
    void ShowDecodedThumbnails(const PageDecoding::DecodedPage& cells,
                               const std::vector<Rewindcore::VehicleQVIXImageInfo>& records);
    static QImage GetSubVehicleImage(const QImage& image, const Rewindcore::PictureRect& rect, const QSize& cell);
    // scaled: the thumbnails as the cells show them, made on the page's pool.
    void ShowThumbnails(const QList<QPixmap>& thumbnails, const std::vector<Rewindcore::VehicleQVIXImageInfo>& records,
                        const QList<QPixmap>& scaled);
    void SetCellSize();
    void UpdateSelectAllText();
    void ChangePictureSize();
    bool IsResultCamera(unsigned int cameraID) const;
    void ResetResults();

    // ---- Picture export (SmartPictureVehicleQVIXDlgExport.cpp) ----
    // The pool task: the checked results' pictures, downloaded one after
    // another from the device and written unchanged.
    void WaitForDownLoad(const std::vector<Rewindcore::VehicleQVIXImageInfo>& records,
                         const corvane::LoginParam& login);

    // ---- Picture details (SmartPictureVehicleQVIXDlgDetails.cpp) ----
    static QString KeywordText(const QComboBox* box, const std::string& keyword);
    QString DetailLine(const Rewindcore::VehicleQVIXImageInfo& record, const QString& brand, const QString& cameraName);
    void ShowDetails(const Rewindcore::VehicleQVIXImageInfo& record, const QImage& picture);

    std::unique_ptr<Ui_CSmartPictureVehicleQVIXDlg> ui;
    CVehicleQVIXModel* m_pCameraModel = nullptr;
    corvane::CSmartImageSearchController* m_pSearchController = nullptr;
    corvane::ICamera* m_pCurCamera = nullptr;
    unsigned int m_uShownPicID = 0;
    bool m_bNewSearch = false;
    QVector<corvane::CameraStruct> m_vecCheckedCameras;
    std::vector<corvane::ICamera*> m_vecSearchCameras;
    QList<QPixmap> m_listThumbnails;
    QStandardItemModel* m_pBrandModel = nullptr;
    CorvaGUIToolkit::CMutilColumnFilterProxyModel* m_pBrandProxyModel = nullptr;
    bool m_bMultiChannel = false;
    Featrix::VehicleRecognitionSearchDescriptionXML m_searchCond{std::string()};
    QList<unsigned int> m_listPicIDs;
    QMap<unsigned int, Rewindcore::VehicleQVIXImageInfo> m_mapPicInfo;
    bool m_bExportMode = false;
    QString m_strExportDir;
    std::atomic<bool> m_bDownloadOK{false};
    std::atomic<bool> m_bDownloadCancel{false};
    unsigned int m_uClickedPicID = 0;
    bool m_bPlayWndMax = false;
    bool m_bBigPicMax = false;
    Featrix::IntelliCap m_intelliCap{std::string()};
    std::vector<_CAR_MAPPING_LOGO_> m_vecBrandMap;
    // Downloads and decodes a page's pictures off the GUI thread; dropped
    // with whatever clears the results.
    PageDecoding::CPageDecoder m_pageDecoder{this};

    friend class SmartPictureVehicleQVIXDlgTestAccess;
};

}  // namespace Corvane
