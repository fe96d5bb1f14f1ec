// The picture export of the picture-search page: the ticked results' pictures
// saved as ".jpg" files into a folder the operator picks, fetched from the
// device by URL or taken from the records in memory. The records and the
// device login are taken on the GUI thread; the files are written on the pool.
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/PictureStorage.h"
#include "logical/PublicInterface/LoginParam.h"
#include "ui/MainWindow/Title/Intelligent/PictureExportNames.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

const char kPictureExportLogger[] = "SmartPictureWnd";

// A face URL names its picture from "name=" on; one without it is named by the whole URL.
QString PictureNameOfUrl(const std::string& url)
{
    const QString text = CorvaGUIToolkit::ConvertToUnicode(url);
    const int at = text.indexOf(QStringLiteral("name="));
    return at < 0 ? text : text.mid(at);
}

QString PictureNameOfRecord(const Rewindcore::PlainPictureInfo& record)
{
    const char* name = record.szFileName.data();
    return CorvaGUIToolkit::ConvertToUnicode(std::string(name, strnlen(name, record.szFileName.size())));
}

}  // namespace

void CSmartPictureWnd::ConnectPictureExport()
{
    connect(ui->m_pBtn_PicExport, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnPictureExportBtnClicked);
    connect(ui->m_pBtn_Export, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnExportBtnClicked);
}

void CSmartPictureWnd::SetPickingMode(bool picking)
{
    m_bSelectMode = picking;
    ui->m_pBtn_SelectAll->setVisible(picking);
    ui->m_pBtn_Export->setVisible(picking);
    ui->m_pBtn_Return->setVisible(picking);
    ui->m_pBtn_PicExport->setVisible(!picking);
    ui->m_pFrame_PictureResult->SetCheckBoxVisible(picking);
}

void CSmartPictureWnd::OnPictureExportBtnClicked()
{
    SetPickingMode(true);
    // The Export button follows the ticks the cells already have.
    OnSignalPicCheckStateChanged();
}

std::vector<CSmartPictureWnd::ExportItem> CSmartPictureWnd::CheckedExportItems() const
{
    std::vector<ExportItem> items;
    for (unsigned int id : ui->m_pFrame_PictureResult->GetCheckedPics(nullptr)) {
        ExportItem item;
        if (m_iSearchMode == 3 && m_mapHumanRecords.contains(id)) {
            const Rewindcore::HumanImageInfo& human = m_mapHumanRecords[id];
            item.strUrl = human.strPicUrl;
            item.strName = PictureNameOfRecord(human);
            if (item.strName.isEmpty())
                item.strName = PictureNameOfUrl(human.strPicUrl);
        } else if (m_iSearchMode == 0 && m_mapFaceRecords.contains(id)) {
            const Rewindcore::FCImageInfo& face = m_mapFaceRecords[id];
            item.strUrl = face.strPicUrl;
            item.strName = PictureNameOfUrl(face.strPicUrl);
            item.bWithMatch = m_iFaceSearchType == kFaceComparison;
            if (!face.vecMatches.empty())
                item.strMatchUrl = face.vecMatches.front().strLibPicUrl;
        } else if (m_iSearchMode != 3 && m_mapPictureRecords.contains(id)) {
            const Rewindcore::PlainPictureInfo& plain = m_mapPictureRecords[id];
            item.strName = PictureNameOfRecord(plain);
            item.pBytes = plain.pPicBuf;
            // Never more than the record holds.
            item.uLength = plain.pPicBuf ? std::min<std::size_t>(plain.uPicLen, plain.pPicBuf->size()) : 0;
        } else {
            continue;
        }
        item.strName = PictureExportNames::SafeFileName(item.strName);
        items.push_back(std::move(item));
    }
    return items;
}

void CSmartPictureWnd::OnExportBtnClicked()
{
    const QString folder = CorvaGUIToolkit::FileDialogs::GetExistingDirectory(this, tr("Export Pictures"));
    if (folder.isEmpty())
        return;
    const std::vector<ExportItem> items = CheckedExportItems();
    if (items.empty())
        return;
    m_strSavePath = folder.endsWith(QLatin1Char('/')) ? folder : folder + QStringLiteral("/");
    m_bDownloadCancelled = false;
    const corvane::LoginParam login = CurrentDeviceLogin();
    m_exportWait.Run(
        window(), QString::fromLatin1(kWaitAnimationPath), tr("Processing..."),
        [this, &items, &login] { WaitForDownLoad(items, login); }, [this] { OnCancelDownload(); });
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(ExportNotice(), this, false, false, false);
}

// A cancel that came after the last picture changed nothing: the run tells its own end.
QString CSmartPictureWnd::ExportNotice() const
{
    if (m_bDownloadStopped)
        return tr("Cancelled. %1 picture(s) saved.").arg(m_nSavedPictures.load());
    if (m_bDownloadOk)
        return tr("Picture(s) are downloaded.");
    if (m_bDiskFull)
        return tr("Downloading picture(s) failed.Hard disk space is not enough.");
    if (m_bNoWritePermission)
        return tr("Downloading picture(s) failed.No right to write data into the path.");
    const CPublicClientController* client =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return tr("Downloading picture(s) failed.") + (client ? client->GetErrorInfo() : QString());
}

void CSmartPictureWnd::OnCancelDownload()
{
    m_bDownloadCancelled = true;
}

// Asked before every file of an export: the volume's figures alone, without
// looking the volume up in the mount table each time as QStorageInfo does.
bool CSmartPictureWnd::CheckdiskResource(const QString& path, unsigned int size)
{
    struct statvfs volume {};
    if (statvfs(QFile::encodeName(path).constData(), &volume) != 0)
        return true;
    return static_cast<std::uint64_t>(volume.f_bavail) * volume.f_frsize >= size;
}

void CSmartPictureWnd::WaitForDownLoad(const std::vector<ExportItem>& items, const corvane::LoginParam& login)
{
    m_bDownloadOk = true;
    m_bDiskFull = false;
    m_bNoWritePermission = false;
    m_bDownloadStopped = false;
    m_nSavedPictures = 0;
    for (const ExportItem& item : items) {
        if (m_bDownloadCancelled) {
            m_bDownloadOk = false;
            m_bDownloadStopped = true;
            return;
        }
        // The match file's numbers go on from where the picture's stopped.
        int counter = 0;
        const QString base = m_strSavePath + item.strName;
        const unsigned char* bytes = item.pBytes ? item.pBytes->data() : nullptr;
        if (!SaveExportPicture(base, item.strUrl, bytes, item.uLength, login, counter))
            return;
        if (!item.bWithMatch)
            continue;
        if (item.strMatchUrl.empty()) {
            FOUNDRY_LOG_INFO(kPictureExportLogger, "A face comparison without a match exports its capture only.");
            continue;
        }
        if (!SaveExportPicture(base + QStringLiteral("match"), item.strMatchUrl, nullptr, 0, login, counter))
            return;
    }
}

bool CSmartPictureWnd::SaveExportPicture(const QString& base, const std::string& url, const unsigned char* bytes,
                                         unsigned int length, const corvane::LoginParam& login, int& counter)
{
    if (url.empty())
        return WriteExportFile(base, bytes, length, counter);
    unsigned char* data = nullptr;
    unsigned int downloaded = 0;
    if (!corvane::CSmartImageSearchController::DownloadPicture(data, downloaded, login, url)) {
        FOUNDRY_LOG_WARN(kPictureExportLogger, "The picture for %s could not be downloaded.",
                         qUtf8Printable(QFileInfo(base).fileName()));
        m_bDownloadOk = false;
        return true;
    }
    const bool goOn = WriteExportFile(base, data, downloaded, counter);
    delete[] data;
    return goOn;
}

bool CSmartPictureWnd::WriteExportFile(const QString& base, const unsigned char* data, unsigned int length,
                                       int& counter)
{
    if (!data || length == 0) {
        FOUNDRY_LOG_WARN(kPictureExportLogger, "The picture for %s has no bytes.", qUtf8Printable(QFileInfo(base).fileName()));
        m_bDownloadOk = false;
        return true;
    }
    if (!CheckdiskResource(m_strSavePath, length)) {
        m_bDiskFull = true;
        m_bDownloadOk = false;
        return false;
    }
    const QString path = PictureExportNames::NumberedJpgPath(base, counter);
    // Creating the file tells whether the folder takes it; an existing file is never replaced.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        FOUNDRY_LOG_WARN(kPictureExportLogger, "Cannot create %s: %s", qUtf8Printable(path),
                         qUtf8Printable(probe.errorString()));
        m_bNoWritePermission = true;
        m_bDownloadOk = false;
        return false;
    }
    probe.close();
    const std::string folder = CorvaGUIToolkit::ConvertFromUnicode(m_strSavePath);
    const std::string file = CorvaGUIToolkit::ConvertFromUnicode(path);
    // The storage only reads the bytes.
    if (!Foundry::CSingleton<corvane::CPictureStorage>::Instance()->WritePicture(
            const_cast<unsigned char*>(data), length, folder.c_str(), file.c_str(), false)) {
        QFile::remove(path);
        m_bDownloadOk = false;
        return true;
    }
    ++m_nSavedPictures;
    return true;
}

}  // namespace Corvane
