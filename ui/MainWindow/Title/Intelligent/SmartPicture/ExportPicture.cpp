#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"

#include <QLayout>
#include <QPushButton>

#include "CorvaGUIToolkit/TableWidget.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PackageExport.h"

namespace Corvane {

namespace {

constexpr int kDownloadColumn = 2;

}  // namespace

CExportPicture::CExportPicture(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    ui.setupUi(GetSetUpUiWidget());
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    CorvaGUIToolkit::CTableWidget& table = *ui.m_pExportTable;
    SetUpExportRangeColumns(table, {tr("Number"), tr("Data Range"), tr("Download")});
    SetCloseBtnVisible(true);
    GetConfirmBtn()->setVisible(false);
    connect(&table, SIGNAL(clicked(const QModelIndex&)), this, SLOT(OnTableClicked(const QModelIndex&)));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelExport()));
    // Once: every export of the dialog ends through the same slot.
    connect(&m_downloadThread, &QThread::finished, this, &CExportPicture::OnSearchFinished);
}

CExportPicture::~CExportPicture() = default;

void CExportPicture::SetParama(Featrix::FCRecognitionSearchDescriptionXML& xmlDescription,
                               Featrix::CaptureSearchDescription& jsonDescription, int total,
                               const corvane::ICamera* camera, int requestKind)
{
    if (!camera)
        return;
    m_fcSearchDescription = xmlDescription;
    m_captureSearchDescription = jsonDescription;
    m_iResultTotal = total;
    m_pCamera = camera;
    m_iRequestKind = requestKind;
}

void CExportPicture::SetExportUI()
{
    FillExportRanges(*ui.m_pExportTable, m_iResultTotal, kRange);
}

void CExportPicture::OnTableClicked(QModelIndex miIndex)
{
    if (!miIndex.isValid() || miIndex.column() != kDownloadColumn)
        return;
    const int r = miIndex.row();
    PackageExport::Request request;
    request.bByJson = m_iRequestKind == kByJson;
    request.fcDescription = m_fcSearchDescription;
    request.captureDescription = m_captureSearchDescription;
    request.iPosition = kRange * r;
    request.iCount = r < m_iResultTotal / kRange ? kRange : m_iResultTotal % kRange;
    request.iFirst = kRange * r;
    request.iSecond = kRange * r + kRange;
    request.bPlainOpenFailure = request.bByJson;
    PackageExport::Run({this, "CExportPicture", m_downloadThread, m_pProgress, m_strSavePath}, m_pCamera, request,
                       SLOT(OnCancelDownloadPicture()));
}

void CExportPicture::OnCancelExport()
{
    close();
}

void CExportPicture::OnCancelDownloadPicture()
{
    m_downloadThread.stop();
    m_downloadThread.wait();
}

void CExportPicture::OnSearchFinished()
{
    PackageExport::ShowOutcome({this, "CExportPicture", m_downloadThread, m_pProgress, m_strSavePath});
}

bool CExportPicture::DownloadPicture(unsigned char*& data, unsigned int& length, corvane::LoginParam& login,
                                     const std::string& url)
{
    return DownloadThread::DownloadPicture(data, length, login, url);
}

void CExportPicture::FreeCapPicBuffer(unsigned char* data)
{
    delete[] data;
}

}  // namespace Corvane
