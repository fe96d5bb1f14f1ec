// The result side of the vehicle search: a page of thumbnails cut around the
// vehicles from the downloaded pictures, the pager, picture-export mode,
// cells that follow the page's size, and the reset when a camera of the
// results leaves the tree.
#include <QImage>
#include <QPixmap>
#include <QResizeEvent>
#include <QShowEvent>
#include <QtDebug>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureCuts.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureRequests.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXDlg.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXModel.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"
#include "ui_SmartPictureVehicleQVIXDlg.h"

namespace Corvane {

void CSmartPictureVehicleQVIXDlg::OnSearchFileComplete()
{
    // The end of a search whose camera left the tree meanwhile shows nothing.
    if (!m_pCurCamera)
        return;
    const auto pageSignal = QOverload<uint>::of(&CPageController::SignalPageChanged);
    if (m_bNewSearch) {
        disconnect(ui->m_pPageController, pageSignal, this, &CSmartPictureVehicleQVIXDlg::OnChangePage);
        const unsigned int total = m_pSearchController->GetMatchCount();
        const int pages = SmartPictureRequests::PageCount(total);
        if (pages == 0)
            ShowNotice(tr("No file found."));
        m_bNewSearch = false;
        ui->m_pPageController->InitPageInfo(pages, static_cast<int>(total));
    }
    connect(ui->m_pPageController, pageSignal, this, &CSmartPictureVehicleQVIXDlg::OnChangePage, Qt::UniqueConnection);

    ui->m_pPicResultFrame->DelAllPics();
    const std::vector<Rewindcore::VehicleQVIXImageInfo> records =
        m_pSearchController->GetAllSubVehicleQVIX(1, SmartPictureRequests::kPageSize);
    if (records.empty()) {
        ui->m_pPbtExportCurrent->setEnabled(false);
        ui->m_pExportBtnAlarm->setEnabled(false);
        return;
    }
    const corvane::LoginParam login = CurrentDeviceLogin();
    const QSize cell = SmartPictureCuts::ResultCellSize(ui->m_pPicResultFrame->size());
    std::vector<std::pair<std::string, Rewindcore::PictureRect>> pictures;
    pictures.reserve(records.size());
    for (const Rewindcore::VehicleQVIXImageInfo& record : records)
        pictures.emplace_back(record.strPicUrl, record.rect);
    m_pageDecoder.Start(
        [login, pictures = std::move(pictures), cell] {
            // Each picture is decoded while the next ones come.
            return PageDecoding::RunEach(
                pictures.size(),
                [&](std::size_t i) -> PageDecoding::CellJob {
                    const auto& [url, rect] = pictures[i];
                    return [bytes = SmartPictureDetails::DownloadPictureBytes(
                                &corvane::CSmartImageSearchController::DownloadPicture, login, url),
                            rect = rect, cell] { return VehicleCell(bytes, rect, cell); };
                },
                PageDecoding::kDownloadLanes);
        },
        [this, records](const PageDecoding::DecodedPage& cells) { ShowDecodedThumbnails(cells, records); });
}

corvane::LoginParam CSmartPictureVehicleQVIXDlg::CurrentDeviceLogin() const
{
    corvane::AbstractMarbDeviceStruct device;
    if (!m_pCurCamera ||
        !corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, m_pCurCamera->GetDeviceGUID()))
        return corvane::LoginParam();
    return device.LoginParam;
}

PageDecoding::DecodedCell CSmartPictureVehicleQVIXDlg::VehicleCell(const SmartPictureDetails::DownloadedBytes& bytes,
                                                                   const Rewindcore::PictureRect& rect,
                                                                   const QSize& cell)
{
    const QImage picture = DecodePictureBytes(bytes.pBytes.get(), bytes.uLength);
    return PageDecoding::Scaled({GetSubVehicleImage(picture, rect, cell), !picture.isNull()}, cell);
}

void CSmartPictureVehicleQVIXDlg::ShowDecodedThumbnails(const PageDecoding::DecodedPage& cells,
                                                        const std::vector<Rewindcore::VehicleQVIXImageInfo>& records)
{
    // A resize while they were decoded may have laid the last page out again.
    ui->m_pPicResultFrame->DelAllPics();
    QList<QPixmap> thumbnails;
    for (const PageDecoding::DecodedCell& decoded : cells) {
        if (!decoded.bDecoded)
            qDebug() << "Failed to load image";
        thumbnails.append(QPixmap::fromImage(decoded.image));
    }
    ShowThumbnails(thumbnails, records, PageDecoding::ScaledPixmaps(cells));
}

QImage CSmartPictureVehicleQVIXDlg::GetSubVehicleImage(const QImage& image, const Rewindcore::PictureRect& rect,
                                                       const QSize& cell)
{
    return SmartPictureCuts::GetSubFaceImageZoom(image, rect.fX, rect.fY, rect.fWidth, rect.fHeight, cell);
}

void CSmartPictureVehicleQVIXDlg::SetCellSize()
{
    const QSize cell = SmartPictureCuts::ResultCellSize(ui->m_pPicResultFrame->size());
    ui->m_pPicResultFrame->SetPictureSize(static_cast<unsigned>(std::max(0, cell.width())),
                                          static_cast<unsigned>(std::max(0, cell.height())));
}

void CSmartPictureVehicleQVIXDlg::ShowThumbnails(const QList<QPixmap>& thumbnails,
                                                 const std::vector<Rewindcore::VehicleQVIXImageInfo>& records,
                                                 const QList<QPixmap>& scaled)
{
    SetCellSize();
    m_listPicIDs = ui->m_pPicResultFrame->AddPics(thumbnails, scaled);
    m_listThumbnails = thumbnails;
    m_mapPicInfo.clear();
    for (int i = 0; i < m_listPicIDs.size() && static_cast<std::size_t>(i) < records.size(); ++i)
        m_mapPicInfo.insert(m_listPicIDs.at(i), records[static_cast<std::size_t>(i)]);
    ui->m_pPicResultFrame->ShowPage(1);
    ui->m_pPicResultFrame->SetCheckBoxVisible(m_bExportMode);
    if (!m_bExportMode) {
        ui->m_pBtn_PicExport->show();
        ui->m_pBtn_PicExport->setEnabled(!m_listPicIDs.isEmpty());
    }
    OnSignalPicCheckStateChanged();
    UpdateSelectAllText();
}

void CSmartPictureVehicleQVIXDlg::UpdateSelectAllText()
{
    ui->m_pBtn_SelectAll->setText(ui->m_pPicResultFrame->IsAllChecked() ? tr("Deselect All") : tr("Select All"));
}

void CSmartPictureVehicleQVIXDlg::OnChangePage(uint page)
{
    ui->m_pVehicleSearchFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    ui->m_pVehicleSearchFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    ui->m_pVehicleSearchFrame_BigPicture->InitControls();
    ui->m_pPicResultFrame->SetCheckBoxVisible(false);
    SearchPictures(static_cast<int>(page));
}

void CSmartPictureVehicleQVIXDlg::OnPictureExportBtnClicked()
{
    m_bExportMode = true;
    ui->m_pBtn_SelectAll->show();
    ui->m_pBtn_Export->show();
    ui->m_pBtn_Return->show();
    ui->m_pBtn_PicExport->hide();
    ui->m_pPicResultFrame->SetCheckBoxVisible(true);
    OnSignalPicCheckStateChanged();
}

void CSmartPictureVehicleQVIXDlg::OnReturnBtnClicked()
{
    m_bExportMode = false;
    ui->m_pBtn_SelectAll->hide();
    ui->m_pBtn_Export->hide();
    ui->m_pBtn_Return->hide();
    ui->m_pBtn_PicExport->show();
    ui->m_pPicResultFrame->SetCheckBoxVisible(false);
}

void CSmartPictureVehicleQVIXDlg::OnSignalPicCheckStateChanged()
{
    const int checked = ui->m_pPicResultFrame->GetCheckedPicCount();
    ui->m_pBtn_Export->setEnabled(checked > 0);
    ui->m_pBtn_Export->setText(checked > 0 ? tr("Export") + QStringLiteral("(%1)").arg(checked) : tr("Export"));
}

void CSmartPictureVehicleQVIXDlg::OnSelectAllBtnClicked()
{
    const bool allChecked = ui->m_pPicResultFrame->IsAllChecked();
    ui->m_pBtn_SelectAll->setText(allChecked ? tr("Select All") : tr("Deselect All"));
    ui->m_pPicResultFrame->SetAllCheckBoxState(!allChecked);
}

void CSmartPictureVehicleQVIXDlg::resizeEvent(QResizeEvent* event)
{
    ChangePictureSize();
    QWidget::resizeEvent(event);
}

void CSmartPictureVehicleQVIXDlg::showEvent(QShowEvent* event)
{
    ChangePictureSize();
    QWidget::showEvent(event);
}

// The list gives the same pictures their old IDs again, so the records stay
// keyed as they were.
void CSmartPictureVehicleQVIXDlg::ChangePictureSize()
{
    CorvaGUIToolkit::CPicLabelList* list = ui->m_pPicResultFrame;
    if (!m_listThumbnails.isEmpty()) {
        const QList<unsigned int> checked = m_bExportMode ? list->GetCheckedPics(nullptr) : QList<unsigned int>();
        list->DelAllPics();
        SetCellSize();
        m_listPicIDs = list->AddPics(m_listThumbnails);
        list->ShowPage(1);
        list->SetCheckBoxVisible(m_bExportMode);
        for (unsigned int id : checked)
            list->SetPicChecked(id, true);
    }
    list->SetPicSelected(m_uClickedPicID, true);
}

bool CSmartPictureVehicleQVIXDlg::IsResultCamera(unsigned int cameraID) const
{
    if (m_pCurCamera && m_pCurCamera->GetCameraID() == cameraID)
        return true;
    return std::any_of(m_vecSearchCameras.begin(), m_vecSearchCameras.end(),
                       [cameraID](const corvane::ICamera* camera) { return camera->GetCameraID() == cameraID; });
}

// Every removed row counts, and the cameras below a removed group too: a
// camera of the results that goes must take its results and pointer along.
void CSmartPictureVehicleQVIXDlg::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    const QVector<unsigned int> removed = ReportCameraTree::RemovedCameraIDs(*m_pCameraModel, parent, first, last);
    if (std::any_of(removed.begin(), removed.end(), [this](unsigned int id) { return IsResultCamera(id); }))
        ResetResults();
}

void CSmartPictureVehicleQVIXDlg::ResetResults()
{
    m_pageDecoder.Drop();
    if (m_pSearchController->IsSearching())
        m_pSearchController->Interrupt();
    ClearResultViews();
    ui->m_pPbtExportCurrent->setEnabled(false);
    ui->m_pExportBtnAlarm->setEnabled(false);
    disconnect(ui->m_pPageController, QOverload<uint>::of(&CPageController::SignalPageChanged), this,
               &CSmartPictureVehicleQVIXDlg::OnChangePage);
    ui->m_pPageController->InitPageInfo(1, 0);
    m_listPicIDs.clear();
    m_mapPicInfo.clear();
    m_pCurCamera = nullptr;
    m_bNewSearch = false;
    m_vecSearchCameras.clear();
    m_vecCheckedCameras.clear();
    ui->m_pVehicleSearchFrame_BigPicture->SetCamera(nullptr);
}

}  // namespace Corvane
