// The vehicle search page's picture export: the checked results' pictures
// written as the device sent them into a folder the operator picks.
#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/PictureStorage.h"
#include "ui/MainWindow/Title/Intelligent/PictureExportNames.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXDlg.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_SmartPictureVehicleQVIXDlg.h"

namespace Corvane {

QString CSmartPictureVehicleQVIXDlg::ExportPath(const QString& folder, const QString& name, int& counter)
{
    return PictureExportNames::NumberedJpgPath(folder + PictureExportNames::SafeFileName(name), counter);
}

void CSmartPictureVehicleQVIXDlg::OnExportBtnClicked()
{
    const QString folder = CorvaGUIToolkit::FileDialogs::GetExistingDirectory(this, tr("Export Pictures"));
    if (folder.isEmpty())
        return;
    // The thumbnails may be laid out again while the task runs: it gets its records now.
    std::vector<Rewindcore::VehicleQVIXImageInfo> records;
    for (unsigned int id : ui->m_pPicResultFrame->GetCheckedPics(nullptr)) {
        const auto found = m_mapPicInfo.constFind(id);
        if (found != m_mapPicInfo.constEnd())
            records.push_back(found.value());
    }
    if (records.empty())
        return;
    m_strExportDir = folder + QStringLiteral("/");
    m_bDownloadCancel = false;
    const corvane::LoginParam login = CurrentDeviceLogin();
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        window(), QString::fromLatin1(kWaitAnimationPath), tr("Processing..."),
        [this, records, login] { WaitForDownLoad(records, login); }, [this] { OnCancelDownload(); });
    QString notice = tr("Downloading picture(s) failed.");
    if (!m_bDownloadCancel && m_bDownloadOK) {
        notice = tr("Picture(s) are downloaded.");
    } else if (!m_bDownloadCancel) {
        const CPublicClientController* client =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
        notice += client ? client->GetErrorInfo() : QString();
    }
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(notice, this);
}

void CSmartPictureVehicleQVIXDlg::OnCancelDownload()
{
    m_bDownloadCancel = true;
}

void CSmartPictureVehicleQVIXDlg::WaitForDownLoad(const std::vector<Rewindcore::VehicleQVIXImageInfo>& records,
                                                  const corvane::LoginParam& login)
{
    m_bDownloadOK = true;
    int counter = 0;
    for (const Rewindcore::VehicleQVIXImageInfo& record : records) {
        if (m_bDownloadCancel) {
            m_bDownloadOK = false;
            return;
        }
        const QString path =
            ExportPath(m_strExportDir, CorvaGUIToolkit::ConvertToUnicode(record.strPicName), counter);
        const std::string local = CorvaGUIToolkit::ConvertFromUnicode(path);
        unsigned char* data = nullptr;
        unsigned int length = 0;
        const bool written =
            corvane::CSmartImageSearchController::DownloadPicture(data, length, login, record.strPicUrl) &&
            Foundry::CSingleton<corvane::CPictureStorage>::Instance()->WritePicture(data, length, local.c_str(),
                                                                                   local.c_str(), false);
        if (!written)
            m_bDownloadOK = false;
        delete[] data;
    }
}

}  // namespace Corvane
