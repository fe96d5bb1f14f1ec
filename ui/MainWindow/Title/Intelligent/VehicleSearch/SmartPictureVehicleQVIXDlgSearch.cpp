// The start of a vehicle search: the checks on cameras, times and what the
// device offers, the search condition, and the search of one result page.
// A refused search leaves the thumbnails of the last one on show.
#include <QDateTime>

#include "CorvaGUIToolkit/MutilColumnFilterProxyModel.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchCameraChoice.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureRequests.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXDlg.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXModel.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXRequests.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui_SmartPictureVehicleQVIXDlg.h"

namespace Corvane {

namespace {

std::string VehicleSearchKeyword(const QComboBox* box)
{
    return box->currentData(Qt::UserRole).toString().toUtf8().toStdString();
}

}  // namespace

void CSmartPictureVehicleQVIXDlg::OnBtnSearch()
{
    m_bExportMode = false;
    for (QWidget* button : {static_cast<QWidget*>(ui->m_pBtn_PicExport), static_cast<QWidget*>(ui->m_pBtn_Return),
                            static_cast<QWidget*>(ui->m_pBtn_SelectAll), static_cast<QWidget*>(ui->m_pBtn_Export)})
        button->hide();
    m_bNewSearch = true;

    QVector<corvane::CameraStruct> checked;
    m_pCameraModel->GetCheckedCameraStructs(checked);
    QString notice = TakeSearchCameras(checked);
    if (notice.isEmpty() && !(ui->m_pStartDateTime->dateTime() < ui->m_pEndDateTime->dateTime()))
        notice = tr("The start time can't be later than or equal to end time.");
    if (notice.isEmpty() && m_vecSearchCameras.size() > 1 && !m_bMultiChannel)
        notice = tr("The device does not support multiple channels.");
    if (!notice.isEmpty()) {
        ShowNotice(notice);
        return;
    }
    m_pCurCamera = m_vecSearchCameras.front();
    if (!FillSearchCondition())
        return;
    SearchPictures(1);
}

QString CSmartPictureVehicleQVIXDlg::TakeSearchCameras(const QVector<corvane::CameraStruct>& checked)
{
    // A camera gone from the tree since it was ticked is left out, logged.
    SearchCameraChoice choice = ChooseSearchCameras(checked, *m_pCameraModel, GoneCamera::IsLeftOut);
    m_vecCheckedCameras = std::move(choice.records);
    m_vecSearchCameras.clear();
    if (choice.verdict == SearchCameraVerdict::SeveralDevices)
        return tr("Select a device.");
    if (choice.verdict != SearchCameraVerdict::Searched)
        return tr("Please select a camera.");
    m_vecSearchCameras = std::move(choice.cameras);
    return QString();
}

bool CSmartPictureVehicleQVIXDlg::FillSearchCondition()
{
    VehicleQVIXRequests::Conditions conditions;
    conditions.strSearchId = SmartPictureRequests::NewSearchId();
    conditions.start = ui->m_pStartDateTime->dateTime();
    conditions.end = ui->m_pEndDateTime->dateTime();
    conditions.resultsToShow =
        VehicleQVIXRequests::ResultsToShow(ui->m_pSearchNumLineEdit->isVisible(), ui->m_pSearchNumLineEdit->text());
    for (const corvane::CameraStruct& record : m_vecCheckedCameras)
        conditions.vecChannels.push_back(record.ChannelNo);
    if (ui->m_pCheckBoxVehicleType->isChecked()) {
        if (m_pBrandProxyModel->rowCount() == 0) {
            ShowNotice(tr("Enter the correct vehicle brand."));
            return false;
        }
        VehicleQVIXRequests::Appearance appearance;
        appearance.strEventType = VehicleSearchKeyword(ui->m_pCmbVehicleEventType);
        appearance.strPlate = ui->m_pLineEditVehiclePlate->text().toUtf8().toStdString();
        appearance.iBrandCode = VehicleQVIXRequests::BrandCodeOf(m_vecBrandMap, ui->m_pLineEditVehicleLogo->text());
        appearance.strColor = VehicleSearchKeyword(ui->m_pComboBoxVehicleColor);
        appearance.strVehicleType = VehicleSearchKeyword(ui->m_pComboBoxVehicleType);
        conditions.appearance = appearance;
    }
    m_searchCond = VehicleQVIXRequests::MakeDescription(conditions);
    return true;
}

void CSmartPictureVehicleQVIXDlg::ClearResultViews()
{
    m_pageDecoder.Drop();
    ui->m_pLabelDetail->clear();
    ui->m_pPicResultFrame->DelAllPics();
    ui->m_pVehicleSearchFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    ui->m_pVehicleSearchFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    ui->m_pVehicleSearchFrame_BigPicture->InitControls();
    m_listThumbnails.clear();
    m_uShownPicID = 0;
}

// The completion may come inside the search's wait, before this returns.
void CSmartPictureVehicleQVIXDlg::SearchPictures(int page)
{
    ClearResultViews();
    VehicleQVIXRequests::ApplyPage(m_searchCond, page);
    disconnect(ui->m_pPageController, QOverload<uint>::of(&CPageController::SignalPageChanged), this,
               &CSmartPictureVehicleQVIXDlg::OnChangePage);
    m_pSearchController->SearchVehicleQVIXImages(m_vecSearchCameras, m_searchCond);
}

}  // namespace Corvane
