// The camera event kinds the camera-event tab offers: all of them without a
// camera that can be asked, otherwise those the camera's capabilities report.

#include <QStackedWidget>

#include "CorvaGUIToolkit/ComboBox.h"
#include "Featrix/EventCapability.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/EventManagement/CameraEvent.h"
#include "ui_EventManagement.h"

namespace Corvane {

namespace camera_kinds {
namespace {

// Captions by kind, translated in the tab's context.
constexpr const char* kKindCaptions[CameraEventTypeCount] = {
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Motion Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Tampering Alarm"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Pir Alarm"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Video Loss"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Audio Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Defocus Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Face Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Traverse Plane"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Intrusion"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Region Entrance Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Region Exiting Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Loitering Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Fast Moving Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "People Gathering Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Parking Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Object Removal Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Unattended Baggage Detection"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "Scene Change"),
    QT_TRANSLATE_NOOP("Corvane::CCameraEvent", "VCA Exception"),
};

// The list as the tab is built, and as it is rebuilt for a camera.
constexpr int kInitialOrder[CameraEventTypeCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 9, 10, 11, 12, 13, 14, 16, 15};
constexpr int kFullOrder[CameraEventTypeCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15, 17, 18};

void AddKinds(CorvaGUIToolkit::CComboBox& list, const int (&order)[CameraEventTypeCount],
              const std::array<bool, CameraEventTypeCount>* offered)
{
    for (int kind : order) {
        if (offered && !(*offered)[kind])
            continue;
        const QString caption = CCameraEvent::tr(kKindCaptions[kind]);
        list.AddItem(caption, caption, kind);
    }
}

}  // namespace
}  // namespace camera_kinds

void CCameraEvent::InitCameraEventType()
{
    FillKindList(nullptr);
}

// Rebuilds the list without the kind-change handler; the current kind stays
// selected when offered. Without an offer list every kind is offered.
void CCameraEvent::FillKindList(const std::array<bool, CameraEventTypeCount>* offered, bool initialOrder)
{
    CorvaGUIToolkit::CComboBox& list = *m_ui.m_pComboBoxCameraEventType;
    disconnect(&list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CCameraEvent::OnCameraEventTypeChanged);
    list.clear();
    camera_kinds::AddKinds(list, initialOrder ? camera_kinds::kInitialOrder : camera_kinds::kFullOrder, offered);
    list.setCurrentIndex(list.findData(m_iCurEventType, Qt::UserRole, Qt::MatchExactly));
    connect(&list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CCameraEvent::OnCameraEventTypeChanged,
            Qt::UniqueConnection);
    if (list.currentIndex() >= 0 || list.count() == 0)
        return;
    // The first offered kind takes over: the kind change asks about and
    // shows that kind's page, not the one shown before.
    m_iCurEventType = list.itemData(0, Qt::UserRole).toInt();
    list.setCurrentIndex(0);
}

void CCameraEvent::LoadCameraAbility()
{
    const int login = WaitLogin(m_iAbilityLogin);
    const int channel = m_iAbilityChannel;
    if (login == -1 || channel == -1)
        return;
    // The calls' results are not looked at: a flag the device did not answer stays as constructed.
    unsigned int error = 0;
    Featrix::VideoPicAbility video{std::string()};
    Featrix::VideoPicAbility::GetVideoPicAbility(video, error, login, channel, std::string());
    Featrix::AlarmAbility alarm{std::string()};
    Featrix::AlarmAbility::GetAlarmAbility(alarm, error, login, channel);
    Featrix::EventAbility event{std::string()};
    Featrix::EventAbility::GetEventAbility(event, error, login, channel);
    Featrix::SmartCap smart{std::string()};
    Featrix::SmartCap::GetSmartCapAbility(smart, error, login, channel);

    std::array<bool, CameraEventTypeCount>& offered = m_abilityRead.offered;
    offered[MotionEvent] = video.motion.bSupport;
    offered[TamperEvent] = video.tamper.bSupport;
    offered[PirAlarmEvent] = alarm.pir.bSupport;
    offered[VideoLossEvent] = video.videoLoss.bSupport;
    offered[AudioExceptionEvent] = event.audioException.bSupport;
    offered[DefocusEvent] = event.defocus.bSupport;
    offered[FaceDetectionEvent] = event.faceDetection.bSupport;
    offered[TraversePlaneEvent] = event.traversePlane.bSupport;
    offered[IntrusionEvent] = event.fieldDetection.bSupport;
    offered[RegionEntranceEvent] = smart.bRegionEntrance;
    offered[RegionExitingEvent] = smart.bRegionExiting && smart.bLeading;
    offered[LoiteringEvent] = smart.bLoitering;
    offered[FastMovingEvent] = smart.bFastMoving;
    offered[PeopleGatheringEvent] = smart.bPeopleGathering;
    offered[ParkingEvent] = smart.bParking;
    offered[ObjectRemovalEvent] = smart.bObjectRemoval;
    offered[UnattendedBaggageEvent] = smart.bUnattendedBaggage;
    offered[SceneChangeEvent] = event.sceneChange.bSupport;
    offered[VCAExceptionEvent] = event.vcaException.bSupport;
    m_abilityRead.bRead = true;
}

}  // namespace Corvane
