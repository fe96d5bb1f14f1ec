// The package exports of the face page: the page on show ("Export Current
// Page") and any block of 1000 results through the export-range dialog
// ("Segmented export"), both built by the device.
#include <QString>

#include <algorithm>
#include <climits>

#include "NuvexSDK/PictureSearch.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PackageExport.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

constexpr int kPageSize = 25;

}  // namespace

void CSmartPictureWnd::ConnectPackageExport()
{
    connect(ui->m_pBtn_CurrentPage, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnDownloadBtnClicked);
    connect(ui->m_pBtn_Download, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnDownloadBtnClicked);
    connect(&m_downloadThread, &QThread::finished, this, &CSmartPictureWnd::OnDownLoadFinished);
}

void CSmartPictureWnd::OnDownloadBtnClicked()
{
    if (!m_pCurrentCamera)
        return;
    if (sender() == ui->m_pBtn_CurrentPage)
        ExportCurrentPagePackage();
    else if (sender() == ui->m_pBtn_Download)
        OpenExportRange();
}

Featrix::CaptureSearchDescription CSmartPictureWnd::QvixCaptureDescription() const
{
    Featrix::CaptureSearchDescription description = m_captureSearchDescription;
    for (std::string& channel : description.vecChannels)
        channel = std::to_string(
            NVX_SDKChannelToQVIX(m_pCurrentCamera->GetUserID(), QString::fromStdString(channel).toInt(), 1));
    return description;
}

void CSmartPictureWnd::ExportCurrentPagePackage()
{
    const int page = std::max(m_iCurrentPage, 1);
    PackageExport::Request request;
    request.bByJson = m_iFaceSearchType == kFaceFeatures;
    if (request.bByJson) {
        request.captureDescription = QvixCaptureDescription();
        request.captureDescription.iResultsToShow = kPageSize;
    } else {
        request.fcDescription = m_fcSearchDescription;
    }
    request.iPosition = kPageSize * (page - 1);
    request.iCount = kPageSize;
    request.iFirst = kPageSize * page + 1;
    request.iSecond = kPageSize;
    PackageExport::Run({this, "CSmartPictureWnd", m_downloadThread, m_pProgress, m_strSavePath}, m_pCurrentCamera,
                       request, SLOT(OnCancelDownloadPicture()));
}

void CSmartPictureWnd::OpenExportRange()
{
    CExportPicture dialog(this);
    dialog.SetTitle(tr("Select Export Range"));
    const int total = static_cast<int>(std::min<unsigned int>(m_uResultTotal, INT_MAX));
    if (m_iFaceSearchType == kFaceFeatures) {
        Featrix::CaptureSearchDescription description = QvixCaptureDescription();
        dialog.SetParama(m_fcSearchDescription, description, total, m_pCurrentCamera, CExportPicture::kByJson);
    } else {
        dialog.SetParama(m_fcSearchDescription, m_captureSearchDescription, total, m_pCurrentCamera, 0);
    }
    dialog.SetExportUI();
    dialog.exec();
}

void CSmartPictureWnd::OnCancelDownloadPicture()
{
    m_downloadThread.stop();
    m_downloadThread.wait();
}

void CSmartPictureWnd::OnDownLoadFinished()
{
    PackageExport::ShowOutcome({this, "CSmartPictureWnd", m_downloadThread, m_pProgress, m_strSavePath});
}

}  // namespace Corvane
