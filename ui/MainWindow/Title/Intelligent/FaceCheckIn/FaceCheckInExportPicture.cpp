#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInExportPicture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>
#include <QStorageInfo>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearchManager.h"
#include "ui/Public/WaitAnimation.h"

namespace Corvane {

namespace {

constexpr int kDownloadColumn = 2;
constexpr char kCheckInExportLogger[] = "FaceCheckIn";

}  // namespace

CFaceCheckInExportPicture::CFaceCheckInExportPicture(QWidget* parent, CFaceCheckInSearchManager* manager)
    : CBaseDialogWithBottom(parent), m_pManager(manager)
{
    m_ui.setupUi(GetSetUpUiWidget());
    setFixedSize(460, 400);
    CorvaGUIToolkit::CTableWidget& table = *m_ui.m_pExportTable;
    SetUpExportRangeColumns(table, {tr("Number"), tr("Data Range"), tr("DownLoad")});
    GetConfirmBtn()->hide();
    connect(&table, &QAbstractItemView::clicked, this, &CFaceCheckInExportPicture::OnTableClicked);
    connect(GetCancelBtn(), &QPushButton::clicked, this, &CFaceCheckInExportPicture::OnCancelExport);
}

CFaceCheckInExportPicture::~CFaceCheckInExportPicture() = default;

void CFaceCheckInExportPicture::SetParama(SearchFaceCheckInInfo& info, int count, const corvane::ICamera* camera)
{
    if (!camera)
        return;
    m_info = info;
    m_iCount = count;
    m_pCamera = camera;
}

void CFaceCheckInExportPicture::SetExportUI()
{
    FillExportRanges(*m_ui.m_pExportTable, m_iCount, kRange);
}

QString CFaceCheckInExportPicture::TargetPath(const QString& folder, const QDateTime& now)
{
    const QString stem = folder + QStringLiteral("/FaceCheckInRecord") + now.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QString path = stem + QStringLiteral(".xls");
    for (int n = 0; QFileInfo::exists(path); ++n)
        path = stem + QString::number(n) + QStringLiteral(".xls");
    return path;
}

void CFaceCheckInExportPicture::OnTableClicked(const QModelIndex& index)
{
    if (index.column() != kDownloadColumn)
        return;
    const QString folder =
        CorvaGUIToolkit::FileDialogs::GetExistingDirectory(this, tr("Export Face Recognition Check-in Records"));
    if (folder.isEmpty())
        return;
    m_strPath = TargetPath(folder, QDateTime::currentDateTime());
    m_info.iSearchPosition = index.row() * kRange;
    m_info.iResultLimit = kRange;
    m_info.iMaxResults = kRange;
    m_bCancelled = false;
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        window(), QString::fromLatin1(kWaitAnimationPath), tr("Processing..."), [this] { WaitForDownLoad(); },
        [this] { OnCancelDownload(); });
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(Outcome(), this, false, false, false);
}

// A file written whole is said to be so, whenever Cancel came.
QString CFaceCheckInExportPicture::Outcome() const
{
    if (m_bDownloaded)
        return tr("Downloaded.");
    if (m_bCancelled)
        return tr("Cancelled.");
    if (m_bDiskFull)
        return tr("Exporting failed.Hard disk space is not enough.");
    if (m_bNoWriteRight)
        return tr("Exporting failed.No right to write data into the path.");
    const CPublicClientController* client =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return tr("Downloading failed.") + (client ? client->GetErrorInfo() : QString());
}

void CFaceCheckInExportPicture::WaitForDownLoad()
{
    corvane::AbstractMarbDeviceStruct device;
    if (m_pCamera)
        corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, m_pCamera->GetDeviceGUID());
    m_bDownloaded = false;
    m_bDiskFull = false;
    m_bNoWriteRight = false;
    std::string url;
    if (m_bCancelled ||
        !m_pManager->ExportSearchDataPackage(m_pCamera, m_info, url, [this] { return m_bCancelled.load(); }) ||
        m_bCancelled)
        return;
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (!m_pManager->DownLoadDataByurl(data, length, device.LoginParam, url))
        return;
    // A Cancel during the download keeps the folder as it was.
    if (m_bCancelled) {
        delete[] data;
        return;
    }
    const QStorageInfo disk(QFileInfo(m_strPath).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < static_cast<qint64>(length)) {
        m_bDiskFull = true;
    } else {
        // Written whole or not at all: a failed write leaves no half file behind.
        QString error;
        m_bDownloaded = CorvaGUIToolkit::CFile::WriteWhole(
            m_strPath, QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(length)), error);
        m_bNoWriteRight = !m_bDownloaded;
        if (!m_bDownloaded)
            FOUNDRY_LOG_WARN(kCheckInExportLogger, "The check-in records could not be saved as %s: %s",
                             qUtf8Printable(m_strPath), qUtf8Printable(error));
    }
    delete[] data;
}

void CFaceCheckInExportPicture::OnCancelExport()
{
    close();
}

void CFaceCheckInExportPicture::OnCancelDownload()
{
    m_bCancelled = true;
}

}  // namespace Corvane
