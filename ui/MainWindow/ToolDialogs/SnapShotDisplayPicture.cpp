#include "ui/MainWindow/ToolDialogs/SnapShotDisplayPicture.h"

#include <algorithm>
#include <memory>

#include <QDateTime>
#include <QFile>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/SnapShotDialog.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/PublicWidget/MutiPrintDialog.h"
#include "ui_Explorer.h"

namespace {

constexpr std::int32_t kPreviewSnapshotLog = 900;
constexpr std::int32_t kSnapshotBackupLog = 1100;

corvane::CLocalFile* LocalPictures()
{
    return Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalFile();
}

// Null before the client's start has made it and after its end.
CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

}  // namespace

CSnapShotDisplayPicture::CSnapShotDisplayPicture(Ui::CExplorer& ui, QWidget* parent) : CBaseDisplayCtrl(ui, parent)
{
    connect(GetPicList(), &CorvaGUIToolkit::CPicLabelList::SignalLabelDbClicked, this,
            &CSnapShotDisplayPicture::OnLabelDbClicked);
}

void CSnapShotDisplayPicture::SetPictureGroup()
{
    ResetList(tr("Local Snapshot Files"));
    ShowPicList({}, {});
}

void CSnapShotDisplayPicture::SearchPicture()
{
    std::vector<corvane::PictureFileStruct> records;
    if (!FindRecords(tr("No group or camera is selected."), *LocalPictures(),
                     &corvane::CLocalFile::FindPictureFilesByCameraID, &corvane::CLocalFile::FindPictureFilesByGroupID,
                     records))
        return;
    // A picture deleted from the disk is no longer offered.
    QStringList paths;
    QVector<bool> exist;
    RunAside([&records, &paths, &exist] {
        paths.reserve(static_cast<int>(records.size()));
        for (const corvane::PictureFileStruct& record : records)
            paths.append(CorvaGUIToolkit::ConvertToUnicode(record.FilePath));
        exist = FilesExist(paths);
    });
    std::vector<corvane::PictureFileStruct> kept;
    kept.reserve(records.size());
    QStringList keptPaths;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (exist[static_cast<int>(i)]) {
            kept.push_back(std::move(records[i]));
            keptPaths.append(paths.at(static_cast<int>(i)));
        }
    }
    m_iRecordCount = static_cast<int>(kept.size());
    ClearPicList();
    ShowPicList(std::move(kept), keptPaths);
}

void CSnapShotDisplayPicture::ShowPicList(std::vector<corvane::PictureFileStruct> records, const QStringList& paths)
{
    const auto kept = std::make_shared<const std::vector<corvane::PictureFileStruct>>(std::move(records));
    ShowSearchResult(
        paths.mid(0, m_iRecordCount), [kept](int index) { return GetPicTooltip((*kept)[index]); },
        [kept](int index) { return PrivateData((*kept)[index]); });
}

QString CSnapShotDisplayPicture::GetPicTooltip(const corvane::PictureFileStruct& record)
{
    return Tooltip(CorvaGUIToolkit::ConvertToUnicode(record.FileName),
                   CorvaGUIToolkit::ConvertToUnicode(record.FilePath),
                   tr("Size(KB):") + QString::number(std::max(record.FileSize, 1u)), record.OccurTime);
}

CorvaGUIToolkit::CMultiPairData CSnapShotDisplayPicture::PrivateData(const corvane::PictureFileStruct& record)
{
    return RecordData(CorvaGUIToolkit::ConvertToUnicode(record.FilePath),
                      CorvaGUIToolkit::ConvertToUnicode(record.FileName), record.ID, record.CameraID,
                      static_cast<qint64>(record.OccurTime));
}

void CSnapShotDisplayPicture::OnLabelDbClicked(uint uFileID)
{
    if (m_listPicIDs.contains(uFileID))
        ShowPicsMgr(uFileID);
}

void CSnapShotDisplayPicture::ShowPicsMgr(unsigned int id)
{
    const QString path = ListModel().GetItem(id).GetPairData(PathKey).toString();
    if (!QFile::exists(path)) {
        ShowNotice(tr("Snapshot File does not exist."));
        return;
    }
    if (!m_pSnapShotDialog)
        m_pSnapShotDialog = new CorvaGUIToolkit::CSnapShotDialog(this);
    m_pSnapShotDialog->SetSnapFile(path);
    m_pSnapShotDialog->show();
    if (CPublicClientController* controller = Controller())
        controller->WriteOtherLog(kPreviewSnapshotLog);
}

bool CSnapShotDisplayPicture::SaveAs()
{
    return SaveSelectedAs(tr("Please choose a picture."), UserPermission::BackupLocalPicture, true,
                          kSnapshotBackupLog);
}

bool CSnapShotDisplayPicture::RemovePicture()
{
    return RemoveSelected(
        tr("Please choose a picture."), UserPermission::BackupLocalPicture,
        [](unsigned int recordID) {
            LocalPictures()->RemovePictureFile(recordID);
            // The store tells no failure: a record still there was not removed.
            corvane::PictureFileStruct record;
            return !LocalPictures()->FindPictureFile(record, recordID);
        },
        QStringLiteral("[dbError: Remove Snapshot File %1 Failed.]"));
}

bool CSnapShotDisplayPicture::SendEmailWithFile()
{
    return MailSelected(tr("Please choose a picture."), UserPermission::BackupLocalPicture,
                        tr("The size of file(s) should be less than 5M."), tr("Snapshot"), tr("Picture"));
}

void CSnapShotDisplayPicture::OnPrint()
{
    const QList<unsigned int> ids = SelectedOrNotice(tr("Please choose a picture."));
    if (ids.isEmpty())
        return;
    QVector<SNAPSHOTFILE> files;
    QString missing;
    CPublicClientController* controller = Controller();
    for (unsigned int id : ids) {
        const CorvaGUIToolkit::CMultiPairData item = SelectionModel().GetItem(id);
        const unsigned int cameraID = item.GetPairData(CameraIDKey).toUInt();
        corvane::ICamera* camera = controller ? controller->GetICameraByID(cameraID) : nullptr;
        // Printing shows the picture as saving it would: the same right.
        if (!camera || !controller->CheckCameraOperRight(UserPermission::BackupLocalPicture, cameraID,
                                                         camera->GetCameraName(), this,
                                                         Dataloom::NoPrivilegeNotice))
            continue;
        const QString path = item.GetPairData(PathKey).toString();
        if (QFile::exists(path))
            files.append({CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName()),
                          QDateTime::fromSecsSinceEpoch(item.GetPairData(OccurTimeKey).toLongLong())
                              .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                          path});
        else
            missing += item.GetPairData(NameKey).toString() + QLatin1Char('\n');
    }
    if (!missing.isEmpty())
        ShowNotice(missing + QLatin1Char(' ') + tr("File does not exist."));
    CMutiPrintDialog print(this);
    print.SetSnapShotFiles(files);
    print.LoadPrint();
    print.exec();
}

CorvaGUIToolkit::CSnapShotDialog* CSnapShotDisplayPicture::GetViewer() const
{
    return m_pSnapShotDialog;
}
