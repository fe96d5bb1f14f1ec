#include "ui/LocalLog/LoadStornixLogFile.h"

#include <vector>

#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SnapShotDialog.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/PublicInterface/PictureFileStruct.h"
#include "logical/PublicInterface/VideoFileStruct.h"
#include "ui/LocalLog/LogXmlReader.h"
#include "ui/LocalLog/StornixLogModel.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui_LoadStornixLogFile.h"

namespace {

constexpr uint kStornixNoFile = 0xFFFFFFFFu;
constexpr std::int32_t kPreviewSnapshotLog = 900;

}  // namespace

LoadStornixLogFile::LoadStornixLogFile(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui_CLoadStornixLogFileUi>())
{
    resize(800, 600);
    SetCloseBtnVisible(true);
    SetTitle(tr("Log File"));
    // A tool window, not a popup: a popup grabs the input on X11.
    setWindowFlags(windowFlags() | Qt::Tool);
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pModel = new CStornixLogModel(this);
    // The paged table sorts its rows by the time column.
    m_pUi->pMutiPageWidget->SetModel(m_pModel);
    m_pUi->pCBox->SetFileMode(QFileDialog::ExistingFile);
    m_pUi->pCBox->SetTitle(tr("Open Log File"));
    m_pUi->pCBox->SetFilter(QStringLiteral("Log Files (*.xml)"));
    connect(m_pUi->pCBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnComboBoxChanged(m_pUi->pCBox->itemText(index)); });
    connect(m_pUi->pMutiPageWidget, &Corvane::CMutiPageWidgetEx::SignalClicked, this,
            [this](QModelIndex index, CorvaGUIToolkit::CItemDataRole) { OnClickAction(index); });
    m_pUi->pMutiPageWidget->setAcceptDrops(true);
    setAcceptDrops(true);
}

LoadStornixLogFile::~LoadStornixLogFile() = default;

void LoadStornixLogFile::OnComboBoxChanged(QString path)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "No file to read...";
        return;
    }
    QXmlStreamReader xml(&file);
    bool logTypes = false;
    bool remoteLog = false;
    while (!xml.atEnd() && !xml.hasError() && !remoteLog) {
        xml.readNext();
        logTypes = logTypes || (xml.isStartElement() && xml.name() == QLatin1String("LogTypes"));
        remoteLog = xml.name() == QLatin1String("RemoteLog");
    }
    file.close();
    if (remoteLog)
        m_pUi->m_plabelLogType->setText(tr("Remote Log"));
    if (remoteLog && logTypes)
        LoadRemoteLog(path);
    else
        CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(QObject::tr("Error"), tr("Log File is not match!"), this);
}

void LoadStornixLogFile::LoadRemoteLog(const QString& path)
{
    std::vector<Corvane::LogXmlRow> rows;
    bool outOfMax = false;
    if (!Corvane::CLogXmlReader::ReadDeviceLog(path, rows, outOfMax) && rows.empty())
        return;
    QList<CorvaGUIToolkit::CTreeViewItem*> items;
    for (const Corvane::LogXmlRow& row : rows)
        items << Corvane::CLogXmlReader::CreateDeviceItem(row).release();
    m_pUi->pMutiPageWidget->AddTopLevelItems(items);
    emit SignalOver();
}

void LoadStornixLogFile::ShowMissing(const QString& path)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        path + tr(" is not exist."), this, false, false, false);
}

void LoadStornixLogFile::OnClickAction(QModelIndex index)
{
    const QVariant clip = index.data(CorvaGUIToolkit::VideoFileIDRole);
    const QVariant capture = index.data(CorvaGUIToolkit::PictureFileIDRole);
    // A row that names neither file opens nothing.
    if (!clip.isValid() && !capture.isValid())
        return;
    corvane::CLocalFile* files = Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalFile();
    if (!files)
        return;
    if (clip.isValid() && clip.toUInt() != kStornixNoFile) {
        corvane::VideoFileStruct video;
        const bool found = files->FindVideoFile(video, clip.toUInt());
        const QString path = found ? CorvaGUIToolkit::ConvertToUnicode(video.FilePath) : QString();
        if (!found || !QFileInfo::exists(path))
            return ShowMissing(path);
        QWidget* window = CorvaGUIToolkit::GetIndependentWindow(this);
        auto* player = window ? window->findChild<CBasePlayWnd*>() : nullptr;
        if (!player)
            player = new CBasePlayWnd(window ? window : this, true);
        // The player logs its start and stop for the camera that recorded the clip.
        player->m_iCameraID = static_cast<int>(video.CameraID);
        player->SetPlayFileName(video.FilePath);
        player->OnStartPlay();
        player->show();
        player->On4CifBtnClicked();
    } else if (capture.isValid() && capture.toUInt() != kStornixNoFile) {
        corvane::PictureFileStruct picture;
        const bool found = files->FindPictureFile(picture, capture.toUInt());
        const QString path = found ? CorvaGUIToolkit::ConvertToUnicode(picture.FilePath) : QString();
        if (!found || !QFileInfo::exists(path))
            return ShowMissing(path);
        auto* viewer = findChild<CorvaGUIToolkit::CSnapShotDialog*>();
        if (!viewer)
            viewer = new CorvaGUIToolkit::CSnapShotDialog(this);
        viewer->SetSnapFile(path);
        viewer->show();
        if (CPublicClientController* controller = Corvane::PublicController())
            controller->WriteOtherLog(kPreviewSnapshotLog);
    }
}

bool LoadStornixLogFile::event(QEvent* event)
{
    return CorvaGUIToolkit::DropFilesInto(event, m_pUi->pCBox) || CorvaGUIToolkit::CBaseDialog::event(event);
}
