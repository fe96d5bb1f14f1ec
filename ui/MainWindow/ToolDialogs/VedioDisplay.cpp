#include "ui/MainWindow/ToolDialogs/VedioDisplay.h"

#include <algorithm>
#include <memory>

#include <QDateTime>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"
#include "ui_Explorer.h"

namespace {

constexpr std::int32_t kRecordBackupLog = 1101;

// The picture beside a clip: its name with ".jpg" for the clip's suffix,
// ".mp4", or ".mjv" that older data directories hold.
QString ClipPicture(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString suffix = path.mid(dot);
    if (dot < 0 || (suffix != QLatin1String(".mp4") && suffix != QLatin1String(".mjv")))
        return path;
    return path.left(dot) + QStringLiteral(".jpg");
}

corvane::CLocalFile* LocalClips()
{
    return Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalFile();
}

}  // namespace

CVedioDisplay::CVedioDisplay(Ui::CExplorer& ui, QWidget* parent) : CBaseDisplayCtrl(ui, parent)
{
    connect(GetPicList(), &CorvaGUIToolkit::CPicLabelList::SignalLabelDbClicked, this,
            &CVedioDisplay::OnLabelDbClicked);
}

void CVedioDisplay::SetPictureGroup()
{
    ResetList(tr("Local Clip Files"));
    ShowPicList({});
}

void CVedioDisplay::SearchPicture()
{
    std::vector<corvane::VideoFileStruct> records;
    if (!FindRecords(tr("No group or camera is selected"), *LocalClips(), &corvane::CLocalFile::FindVideoFilesByCameraID,
                     &corvane::CLocalFile::FindVideoFilesByGroupID, records))
        return;
    // Every clip of the range is listed, its file on the disk or not.
    m_iRecordCount = static_cast<int>(records.size());
    ClearPicList();
    ShowPicList(std::move(records));
}

void CVedioDisplay::ShowPicList(std::vector<corvane::VideoFileStruct> records)
{
    records.resize(std::min(records.size(), static_cast<std::size_t>(m_iRecordCount)));
    QStringList thumbnails;
    thumbnails.reserve(static_cast<int>(records.size()));
    for (const corvane::VideoFileStruct& record : records)
        thumbnails.append(ClipPicture(CorvaGUIToolkit::ConvertToUnicode(record.FilePath)));
    if (thumbnails.isEmpty())
        return;
    const auto kept = std::make_shared<const std::vector<corvane::VideoFileStruct>>(std::move(records));
    ShowSearchResult(
        thumbnails, [kept](int index) { return GetPicTooltip((*kept)[index]); },
        [kept](int index) { return PrivateData((*kept)[index]); });
    GetPicList()->show();
}

QString CVedioDisplay::GetPicTooltip(const corvane::VideoFileStruct& record)
{
    const float megabytes = std::max(static_cast<float>(record.FileSize) / 1024.0F, 0.01F);
    return Tooltip(CorvaGUIToolkit::ConvertToUnicode(record.FileName),
                   CorvaGUIToolkit::ConvertToUnicode(record.FilePath),
                   tr("Size(MB):") + QString().setNum(megabytes, 'f', 2), record.OccurTime);
}

CorvaGUIToolkit::CMultiPairData CVedioDisplay::PrivateData(const corvane::VideoFileStruct& record)
{
    return RecordData(CorvaGUIToolkit::ConvertToUnicode(record.FilePath),
                      CorvaGUIToolkit::ConvertToUnicode(record.FileName), record.ID, record.CameraID);
}

void CVedioDisplay::OnLabelDbClicked(uint uID)
{
    if (m_listPicIDs.contains(uID))
        PlayLocalFile(uID);
}

void CVedioDisplay::PlayLocalFile(unsigned int id)
{
    const CorvaGUIToolkit::CMultiPairData item = ListModel().GetItem(id);
    // The item keeps the clip's own path.
    const QString path = item.GetPairData(PathKey).toString();
    corvane::VideoFileStruct record;
    if (!LocalClips()->FindVideoFile(record, item.GetPairData(RecordIDKey).toUInt())) {
        ShowNotice(path + QLatin1Char(' ') + tr("is not exist."));
        return;
    }
    if (!m_pPlayWnd)
        m_pPlayWnd =
            new CBasePlayWnd(CorvaGUIToolkit::CUiSingleton<Corvane::CMainWindowManager>::Instance()->GetMainWidow(),
                             false);
    m_pPlayWnd->SetPlayFileName(CorvaGUIToolkit::ConvertFromUnicode(path));
    m_pPlayWnd->m_iCameraID = static_cast<int>(record.CameraID);
    m_pPlayWnd->raise();
    m_pPlayWnd->show();
    m_pPlayWnd->OnStartPlay();
}

bool CVedioDisplay::SaveAs()
{
    return SaveSelectedAs(tr("Please choose a clip."), UserPermission::BackupLocalRecord, false, kRecordBackupLog);
}

bool CVedioDisplay::RemovePicture()
{
    return RemoveSelected(
        tr("Please choose a clip."), UserPermission::BackupLocalRecord,
        [](unsigned int recordID) {
            LocalClips()->RemoveVideoFile(recordID);
            corvane::VideoFileStruct record;
            return !LocalClips()->FindVideoFile(record, recordID);
        },
        QStringLiteral("[dbError: Remove Clip File %1 Failed.]"));
}

bool CVedioDisplay::SendEmailWithFile()
{
    return MailSelected(tr("Please choose a clip."), UserPermission::BackupLocalRecord,
                        tr("The size of file(s) should be less then 5M."), tr("Clip File"), tr("Vedio"));
}

CBasePlayWnd* CVedioDisplay::GetPlayer() const
{
    return m_pPlayWnd;
}
