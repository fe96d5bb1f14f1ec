#include "ui/EventManagement/CameraEvent.h"

#include <QPushButton>
#include <QStackedWidget>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/EventManagement/AfterWait.h"
#include "ui/EventManagement/AudioEventConfig.h"
#include "ui/EventManagement/BaggageEventConfig.h"
#include "ui/EventManagement/DefocusEventConfig.h"
#include "ui/EventManagement/EntranceEventConfig.h"
#include "ui/EventManagement/EventPageController.h"
#include "ui/EventManagement/ExitingEventConfig.h"
#include "ui/EventManagement/FaceEventConfig.h"
#include "ui/EventManagement/GroupEventConfig.h"
#include "ui/EventManagement/IntrusionEventConfig.h"
#include "ui/EventManagement/LoiteringEventConfig.h"
#include "ui/EventManagement/MotionEventConfig.h"
#include "ui/EventManagement/ParkingEventConfig.h"
#include "ui/EventManagement/PirAlarmEventConfig.h"
#include "ui/EventManagement/RapidEventConfig.h"
#include "ui/EventManagement/SceneChangeEventConfig.h"
#include "ui/EventManagement/TamperEventConfig.h"
#include "ui/EventManagement/TraverseEventConfig.h"
#include "ui/EventManagement/UnBaggageEventConfig.h"
#include "ui/EventManagement/VCADetectionConfig.h"
#include "ui/EventManagement/VILostEventConfig.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_EventManagement.h"

namespace Corvane {

namespace camera_tab {
namespace {

constexpr Dataloom::QID kNoCamera = 0xFFFFFFFF;
// Roles the camera tree is filtered on: transport groups out, then the
// resource kinds the tree may show.
constexpr int kThirdPartyGroupRole = 670;
constexpr int kResourceFilterRole = 719;

// The pages with a live-video area, in the order they are stopped.
constexpr int kPreviewKinds[] = {MotionEvent,         TamperEvent,        TraversePlaneEvent,     IntrusionEvent,
                                 RegionEntranceEvent, RegionExitingEvent, FastMovingEvent,        PeopleGatheringEvent,
                                 LoiteringEvent,      ObjectRemovalEvent, UnattendedBaggageEvent, ParkingEvent};

bool IsRowIndex(const QModelIndex& index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

// The camera of a tree row; kNoCamera for a row without one.
Dataloom::QID CameraOfRow(const QModelIndex& index)
{
    if (!IsRowIndex(index))
        return kNoCamera;
    const QVariant id = index.data(CorvaGUIToolkit::CameraIDRole);
    return id.isValid() ? id.toUInt() : kNoCamera;
}

bool IsSmartKind(int kind)
{
    return kind >= TraversePlaneEvent && kind <= UnattendedBaggageEvent;
}

}  // namespace
}  // namespace camera_tab

CCameraEvent::CCameraEvent(Ui::CEventManagement& form, QWidget* parent)
    : CBaseEventConfig(form, parent), m_pAfterWait(new CAfterWait(this))
{
    LoadConfigUI();
    BuildCameraModel();
    m_ui.m_pCameraTreeViewWidget->SetTitle(tr("Camera"));

    qRegisterMetaType<Dataloom::QID>("Dataloom::QID");
    connect(this, &CCameraEvent::SignalCurCameraChanged, this, &CCameraEvent::OnCurCameraChanged, Qt::QueuedConnection);
    connect(m_ui.m_pCameraTreeViewWidget, &CTreeViewWidget::SignalCurrentIndexChanged, this,
            &CCameraEvent::OnCameraTreeIndexChanged);

    FillKindList(nullptr, true);
    // Shown while the list is empty: a camera that reports no event kind.
    m_ui.m_pComboBoxCameraEventType->setPlaceholderText(tr("No configurable event"));
    m_ui.m_pLabelEventType->setEnabled(true);
    // The list is connected to the kind change once filled.
    OnCameraEventTypeChanged(0);

    connect(m_ui.m_pBtnCameraEventSave, &QPushButton::clicked, this, &CCameraEvent::OnBtnSave);
    connect(m_ui.m_pBtnCameraEventCopyto, &QPushButton::clicked, this, &CCameraEvent::OnCopyto);
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        connect(controller, &CPublicClientController::SignalSelfAlarmSoundChanged, this,
                &CCameraEvent::OnAlarmSoundChanged);
    SetConfigable(false);
}

CCameraEvent::~CCameraEvent()
{
    for (CBaseEventConfig* page : m_mapEventConfig)
        delete page;
    m_mapEventConfig.clear();
}

void CCameraEvent::LoadConfigUI()
{
    CreatePages();
    AddClientActionRows();
    SetTvWallConfigItem();
    OnAlarmSoundChanged();
}

void CCameraEvent::CreatePages()
{
    Ui::CEventManagement& form = m_ui;
    QWidget* parent = m_pParent;
    m_mapEventConfig.insert(TamperEvent, new CTamperEventConfig(form, parent));
    m_mapEventConfig.insert(MotionEvent, new CMotionEventConfig(form, parent));
    m_mapEventConfig.insert(PirAlarmEvent, new CPirAlarmEventConfig(form, parent));
    m_mapEventConfig.insert(VideoLossEvent, new CVILostEventConfig(form, parent));
    m_mapEventConfig.insert(AudioExceptionEvent, new CAudioEventConfig(form, parent));
    m_mapEventConfig.insert(DefocusEvent, new CDefocusEventConfig(form, parent));
    m_mapEventConfig.insert(FaceDetectionEvent, new CFaceEventConfig(form, parent));
    m_mapEventConfig.insert(TraversePlaneEvent, new CTraverseEventConfig(form, parent));
    m_mapEventConfig.insert(IntrusionEvent, new CIntrusionEventConfig(form, parent));
    m_mapEventConfig.insert(SceneChangeEvent, new CSceneChangeEventConfig(form, parent));
    m_mapEventConfig.insert(VCAExceptionEvent, new CVCADetectionConfig(form, parent));
    m_mapEventConfig.insert(RegionEntranceEvent, new CEntranceEventConfig(form, parent));
    m_mapEventConfig.insert(RegionExitingEvent, new CExitingEventConfig(form, parent));
    m_mapEventConfig.insert(LoiteringEvent, new CLoiteringEventConfig(form, parent));
    m_mapEventConfig.insert(FastMovingEvent, new CRapidEventConfig(form, parent));
    m_mapEventConfig.insert(PeopleGatheringEvent, new CGroupEventConfig(form, parent));
    m_mapEventConfig.insert(ParkingEvent, new CParkingEventConfig(form, parent));
    m_mapEventConfig.insert(UnattendedBaggageEvent, new CUnBaggageEventConfig(form, parent));
    m_mapEventConfig.insert(ObjectRemovalEvent, new CBaggageEventConfig(form, parent));
}

// The stand-in's logic model lists what its node parameters name: the camera
// slot is asked for explicitly.
void CCameraEvent::BuildCameraModel()
{
    m_pCameraModel = new Dataloom::CEncodeLogicModel(ResourceTreeParam::GroupManager(), this,
                                                     ResourceTreeParam::Listing(Dataloom::LogicNodeParam::CameraSlot));
    m_pCameraFilterModel = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
    m_pCameraFilterModel->setDynamicSortFilter(true);
    m_pCameraFilterModel->setFilterRole(camera_tab::kThirdPartyGroupRole);
    m_pCameraFilterModel->setFilterRegExp(QStringLiteral("0"));
    m_pCameraFilterModel->SetSecondaryFilterRole(camera_tab::kResourceFilterRole);
    m_pCameraFilterModel->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    m_pCameraFilterModel->setSourceModel(m_pCameraModel);
    m_ui.m_pCameraTreeViewWidget->SetModel(m_pCameraFilterModel);
    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CCameraEvent::OnRowsAboutToBeRemoved);
}

CBaseEventConfig* CCameraEvent::CurrentPage() const
{
    return m_mapEventConfig.value(m_iCurEventType);
}

corvane::ICamera* CCameraEvent::FindCamera(Dataloom::QID idCamera) const
{
    return idCamera == camera_tab::kNoCamera || !m_pCameraModel ? nullptr
                                                                : m_pCameraModel->FindCameraByCameraID(idCamera);
}

bool CCameraEvent::Load(unsigned int id)
{
    const bool loaded = CurrentPage()->Load(id);
    bool result = false;
    CPublicClientController* controller = EventPageController();
    if (id != camera_tab::kNoCamera && controller &&
        controller->CheckOtherOperRight(UserPermission::EventConfig, m_pParent, Dataloom::NoPrivilegeNotice)) {
        if (corvane::ICamera* camera = FindCamera(id)) {
            const QString name = CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName());
            Dataloom::CInformationMgr* notices = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
            if (camera->GetUserID() == -1)
                notices->ShowInfoAtRightBottomANDAddEvent(
                    name + QStringLiteral(": ") + tr("Failed to connect to the device."), m_pParent);
            else if (!camera->IsOnline())
                notices->ShowInfoAtRightBottomANDAddEvent(name + QStringLiteral(": ") + tr("Camera is offline."),
                                                          m_pParent);
            else
                result = loaded;
        }
    }
    SetConfigable(result);
    return result;
}

void CCameraEvent::AskToSave(CBaseEventConfig& page)
{
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Event config parameters have been modified, do you want to save?"), m_pParent,
            QPixmap()) == 1)
        page.OnBtnSave();
    else
        page.Restore();
}

bool CCameraEvent::IsChanged()
{
    CBaseEventConfig* page = CurrentPage();
    if (!page->IsChanged() || !FindCamera(m_uiCurCameraID))
        return false;
    AskToSave(*page);
    return false;
}

void CCameraEvent::Update()
{
    for (CBaseEventConfig* page : m_mapEventConfig)
        page->Update();
    // A user without the event-configuration right keeps no save button.
    if (m_uiCurCameraID != camera_tab::kNoCamera && !HasPermission())
        SetConfigable(false);
}

void CCameraEvent::StopPreview()
{
    for (int kind : camera_tab::kPreviewKinds)
        m_mapEventConfig.value(kind)->StopPreview();
}

void CCameraEvent::RestorePreview()
{
    if (m_ui.m_pComboBoxCameraEventType->count() > 0)
        CurrentPage()->RestorePreview();
}

void CCameraEvent::SetConfigable(bool configable)
{
    m_ui.m_pBtnCameraEventSave->setEnabled(configable);
    m_ui.m_pBtnCameraEventCopyto->setEnabled(configable);
    CurrentPage()->SetConfigable(configable);
}

void CCameraEvent::SetCopyDisiable()
{
    if (camera_tab::IsSmartKind(m_iCurEventType))
        m_ui.m_pBtnCameraEventCopyto->setEnabled(false);
}

bool CCameraEvent::CheckEventType() const
{
    return m_iCurEventType < CameraEventTypeCount;
}

void CCameraEvent::OnBtnSave()
{
    CurrentPage()->OnBtnSave();
}

void CCameraEvent::OnCopyto()
{
    CurrentPage()->OnCopyto();
}

void CCameraEvent::OnCameraEventTypeChanged(int iIndex)
{
    if (iIndex < 0)
        return;
    CBaseEventConfig* old = CurrentPage();
    if (old->IsChanged())
        AskToSave(*old);
    old->StopPreview();
    m_iCurEventType = static_cast<int>(m_ui.m_pComboBoxCameraEventType->itemData(iIndex, Qt::UserRole).toUInt());
    m_ui.m_pStackedWidgetCameraEvent->setCurrentIndex(m_iCurEventType);
    const Dataloom::QID camera = camera_tab::CameraOfRow(m_ui.m_pCameraTreeViewWidget->CurrentGroupViewIndex());
    if (camera != camera_tab::kNoCamera)
        Load(camera);
    else
        CurrentPage()->SetConfigable(false);
}

void CCameraEvent::OnCameraTreeIndexChanged(QModelIndex miIndex)
{
    emit SignalCurCameraChanged(camera_tab::CameraOfRow(miIndex));
}

void CCameraEvent::OnCurCameraChanged(Dataloom::QID idCamera)
{
    // A change that arrives while a page works behind its wait dialog would
    // reload the page under its worker: it is carried out afterwards.
    m_pAfterWait->Post(DeferredCameraChange, [this, idCamera] { ChangeCamera(idCamera); });
}

void CCameraEvent::ChangeCamera(Dataloom::QID idCamera)
{
    IsChanged();
    m_ui.m_pLabelCameraEvent->SetFullText(QString());
    m_uiCurCameraID = camera_tab::kNoCamera;
    if (idCamera == camera_tab::kNoCamera) {
        SetConfigable(false);
        InitCameraEventType();
        Load(camera_tab::kNoCamera);
        return;
    }
    corvane::ICamera* camera = FindCamera(idCamera);
    if (!camera) {
        SetConfigable(false);
        return;
    }
    m_uiCurCameraID = idCamera;
    m_strCurName = CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName());
    m_ui.m_pLabelCameraEvent->SetFullText(m_strCurName + QStringLiteral(" ") + tr("Event Configuration"));
    if (camera->GetUserID() == -1)
        StartLogin(camera->GetDeviceGUID());
    RunAbilityRead(*camera);
    ApplyAbilities();
    Load(idCamera);
}

// What the worker needs of the camera is taken here: the camera belongs to
// the GUI thread's model, which may drop it while the worker runs.
void CCameraEvent::RunAbilityRead(const corvane::ICamera& camera)
{
    m_abilityRead = AbilityRead();
    m_iAbilityLogin = camera.GetUserID();
    m_iAbilityChannel = camera.GetChannelNo();
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pParent, QString::fromLatin1(kWaitAnimationPath), tr("Processing..."), this,
        &CCameraEvent::LoadCameraAbility);
}

// Online is judged now, on the GUI thread that owns the camera; a camera
// that left the model meanwhile leaves the list as it was.
void CCameraEvent::ApplyAbilities()
{
    corvane::ICamera* camera = FindCamera(m_uiCurCameraID);
    if (!camera)
        return;
    if (m_abilityRead.bRead && camera->IsOnline())
        FillKindList(&m_abilityRead.offered);
    else
        InitCameraEventType();
}

void CCameraEvent::OnRowsAboutToBeRemoved(QModelIndex, int, int)
{
    if (!m_pCameraModel || !m_pCameraFilterModel)
        return;
    // After the removal, so that the first row is one that stays.
    QMetaObject::invokeMethod(
        this, [this] { m_pAfterWait->Post(DeferredRowsRemoved, [this] { CheckRemovedCamera(); }); },
        Qt::QueuedConnection);
}

// The first row becomes current; when that changes nothing for the tree but
// the camera shown has gone, the camera change still runs, so the removed
// camera does not stay loaded.
void CCameraEvent::CheckRemovedCamera()
{
    const QModelIndex before = m_ui.m_pCameraTreeViewWidget->CurrentGroupViewIndex();
    const QModelIndex first = m_pCameraFilterModel->index(0, 0);
    m_ui.m_pCameraTreeViewWidget->SetCurrentIndex(first);
    const bool moved = m_ui.m_pCameraTreeViewWidget->CurrentGroupViewIndex() != before;
    if (!moved && m_uiCurCameraID != camera_tab::kNoCamera && !FindCamera(m_uiCurCameraID))
        emit SignalCurCameraChanged(camera_tab::CameraOfRow(m_ui.m_pCameraTreeViewWidget->CurrentGroupViewIndex()));
}

}  // namespace Corvane
