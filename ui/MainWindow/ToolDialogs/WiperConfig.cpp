#include "ui/MainWindow/ToolDialogs/WiperConfig.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>

#include "CorvaGUIToolkit/CheckHeaderView.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/PTZCtrlStream.h"
#include "logical/PublicInterface/IAbstractPTZ.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_WiperConfig.h"

// One ticked camera of a run; camera and ptz are null when the camera or its
// PTZ cannot be reached, which the run skips.
struct CWiperConfig::Target
{
    corvane::ICamera* camera = nullptr;
    corvane::IAbstractPTZ* ptz = nullptr;
    QString name;
    bool done = false;
};

namespace {

constexpr unsigned int kWiperCommand = 3;
constexpr int kWiperSpeed = 4;

}  // namespace

CWiperConfig::CWiperConfig(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_DlgWiperConfig>()),
      m_pStream(std::make_unique<Livecore::CPTZCtrlStream>())
{
    Q_INIT_RESOURCE(CSVParser);
    SetTitle(tr("Batch Wiper Control"));
    setFixedSize(400, 400);
    setModal(true);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    GetCancelBtn()->setText(tr("Close"));
    m_pUi->setupUi(GetSetUpUiWidget());

    m_pModel = std::make_unique<CCheckedEncodeGroupModel>(nullptr);
    m_pModel->ClearAllChecked();
    m_pUi->m_pTableChannelList->setHeader(
        new CorvaGUIToolkit::CCheckHeaderView(Qt::Horizontal, m_pUi->m_pTableChannelList));
    m_pUi->m_pTableChannelList->setModel(m_pModel.get());
    m_pUi->m_pTableChannelList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(m_pUi->m_pBtnStartWiper, &QPushButton::clicked, this, &CWiperConfig::OnStartWiper);
    connect(m_pUi->m_pBtnStopWiper, &QPushButton::clicked, this, &CWiperConfig::OnStopWiper);
}

// The tree goes before its model.
CWiperConfig::~CWiperConfig()
{
    delete m_pUi->m_pTableChannelList;
}

void CWiperConfig::OnStartWiper()
{
    Run(true);
}

void CWiperConfig::OnStopWiper()
{
    Run(false);
}

std::vector<CWiperConfig::Target> CWiperConfig::CheckedTargets()
{
    std::vector<Target> targets;
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    for (unsigned int id : m_pModel->GetCheckedCameras()) {
        Target target;
        target.camera = m_pModel->FindCameraByCameraID(id);
        target.name = target.camera ? CorvaGUIToolkit::ConvertToUnicode(target.camera->GetCameraName())
                                    : m_pModel->GetCameraIndexByCameraID(id).data().toString();
        if (target.camera && (!controller || !controller->CheckCameraOperRight(UserPermission::PTZControl, id,
                                                                               target.camera->GetCameraName(), this,
                                                                               Dataloom::NoPrivilegeNotice)))
            continue;
        target.ptz = target.camera ? target.camera->GetAbstractPTZ() : nullptr;
        targets.push_back(target);
    }
    return targets;
}

// Checks and look-ups on the GUI thread, the commands behind the wait
// dialog, then the channels' wiper states and the one notice.
void CWiperConfig::Run(bool on)
{
    m_vecTargets = CheckedTargets();
    if (m_vecTargets.empty())
        return;
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, QString::fromLatin1(Corvane::kWaitAnimationPath), QCoreApplication::translate("CWaitWatcher", "Loading..."), this,
        on ? &CWiperConfig::StartWiper : &CWiperConfig::StopWiper);
    QStringList missed;
    for (const Target& target : m_vecTargets) {
        if (target.ptz)
            target.ptz->SetWiper(on && target.done);
        if (!target.ptz || (on && !target.done))
            missed << target.name;
    }
    m_vecTargets.clear();
    if (!missed.isEmpty()) {
        const QString failure = on ? tr("Failed to enable the wiper.") : tr("Failed to disable the wiper.");
        Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(
            missed.join(QStringLiteral(", ")) + QLatin1Char(' ') + failure, this);
    }
}

void CWiperConfig::StartWiper()
{
    Send(false);
}

void CWiperConfig::StopWiper()
{
    Send(true);
}

void CWiperConfig::Send(bool stop)
{
    for (Target& target : m_vecTargets) {
        if (!target.ptz)
            continue;
        m_pStream->SetStream(target.camera);
        target.done = m_pStream->Control(kWiperCommand, stop, kWiperSpeed);
    }
}
