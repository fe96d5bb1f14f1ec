#pragma once

#include <vector>

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "logical/PublicInterface/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInTypes.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"

class QLabel;
class QPushButton;

namespace corvane {
class ICamera;
}

namespace CorvaGUIToolkit {
class CLineEdit;
class CLocationViewWidget;
class CPicLabelList;
class CTableWidget;
class CTimeEdit;
class CYearMonthDayEdit;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class CCheckBoxHeatMapGroupView;
class CFaceCheckInModel;
class CFaceCheckInSearchManager;
class CPageController;

// The widgets of the face check-in page.
struct Ui_CFaceCheckInDlg
{
    QWidget* widget = nullptr;
    CorvaGUIToolkit::CLocationViewWidget* m_pLocationViewWidget = nullptr;
    CCheckBoxHeatMapGroupView* m_pCameraTreeView = nullptr;
    QLabel* m_plabelFaceLib = nullptr;
    CorvaGUIToolkit::CTableWidget* m_pTreeViewFaceLib = nullptr;
    CorvaGUIToolkit::CYearMonthDayEdit* m_pDateStart = nullptr;
    CorvaGUIToolkit::CYearMonthDayEdit* m_pDateEnd = nullptr;
    CorvaGUIToolkit::CTimeEdit* m_pTimeStart = nullptr;
    CorvaGUIToolkit::CTimeEdit* m_pTimeEnd = nullptr;
    QLabel* m_pSearchNumLabel = nullptr;
    CorvaGUIToolkit::CLineEdit* m_pSearchNumlineEdit = nullptr;
    QPushButton* m_pSearchBtn = nullptr;
    QPushButton* m_pPbtExportAll = nullptr;
    CorvaGUIToolkit::CPicLabelList* m_pPicResultFrame = nullptr;
    CPageController* m_pPageController = nullptr;

    void setupUi(QWidget* page);
};

// The face check-in (attendance) report page: cameras of one device and its
// face picture libraries, dates, a daily time range and a result limit; the
// recognised persons 18 to a page, with library, name and check-in count,
// their pictures downloaded off the GUI thread.
class CFaceCheckInDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 18;

    explicit CFaceCheckInDlg(QWidget* parent = nullptr);
    ~CFaceCheckInDlg() override;

    const SearchFaceCheckInInfo& SearchParameters() const { return m_info; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnCameraTreeIndexSelected(const QModelIndex& index);
    void OnBtnSearch();
    void OnDownloadBtnClicked();
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnSearchFileComplete();
    void OnSearchFileInterrupt();
    void OnChangePage(uint iPageNo);

private:
    void InitUI();
    void CheckSelectDevice();
    void SearchPictures(int page);
    void ChangePictureSize();
    // The size the list shows its pictures at.
    QSize PictureSize() const;
    void SizePictures();
    void AddKeptPictures();
    // The pictures at the URLs, one per row of the page, fetched off the GUI
    // thread and shown as they are decoded.
    void FetchPictures(const std::vector<std::string>& urls);
    void ShowPictures(const PageDecoding::DecodedPage& cells);
    void WriteTexts();
    QString LibraryName(const std::string& libraryID) const;
    void LinkPager(bool linked);
    void ResetPager();
    void ShowNotice(const QString& text);
    CFaceCheckInSearchManager* Manager();

    Ui_CFaceCheckInDlg m_ui;
    CFaceCheckInModel* m_pCameraModel = nullptr;
    FaceDataLibrary m_library;
    const corvane::ICamera* m_pSelectedCamera = nullptr;
    QVector<corvane::CameraStruct> m_vecCheckedRecords;
    std::vector<const corvane::ICamera*> m_vecCheckedCameras;
    std::vector<int> m_vecChannels;
    SearchFaceCheckInInfo m_info;
    bool m_bNewSearch = false;
    QList<QPixmap> m_listPictures;
    unsigned int m_nTotal = 0;
    int m_iCurrentPage = 1;
    int m_iPageCount = 1;
    std::vector<FaceCheckInDataStruct> m_vecPageRecords;
    QList<unsigned int> m_listSerials;
    QMap<unsigned int, FaceCheckInDataStruct> m_mapRecords;
    QPointer<CFaceCheckInSearchManager> m_pManager;
    PageDecoding::CPageDecoder m_pageDecoder{this};
};

}  // namespace Corvane
