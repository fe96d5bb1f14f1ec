#pragma once

// The camera-event tab of the event-management page: a camera tree, the list
// of camera event kinds the chosen camera offers, and the nineteen camera
// event pages, one per kind, of which it shows and forwards to the current
// one. Unsaved changes are offered for saving before a camera or kind change
// drops them.

#include <array>

#include <QMap>
#include <QModelIndex>

#include "ui/EventManagement/BaseEventConfig.h"

namespace corvane {
class ICamera;
}

namespace Dataloom {
class CEncodeLogicModel;
using QID = unsigned int;
}  // namespace Dataloom

namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
}

namespace Corvane {

class CAfterWait;

// The camera event kinds: the kind list's data, the page map's key and the
// page's index in m_pStackedWidgetCameraEvent.
enum CameraEventType : int
{
    MotionEvent = 0,
    TamperEvent = 1,
    PirAlarmEvent = 2,
    VideoLossEvent = 3,
    AudioExceptionEvent = 4,
    DefocusEvent = 5,
    FaceDetectionEvent = 6,
    TraversePlaneEvent = 7,
    IntrusionEvent = 8,
    RegionEntranceEvent = 9,
    RegionExitingEvent = 10,
    LoiteringEvent = 11,
    FastMovingEvent = 12,
    PeopleGatheringEvent = 13,
    ParkingEvent = 14,
    ObjectRemovalEvent = 15,
    UnattendedBaggageEvent = 16,
    SceneChangeEvent = 17,
    VCAExceptionEvent = 18,
    CameraEventTypeCount = 19,
};

class CCameraEvent : public CBaseEventConfig
{
    Q_OBJECT

public:
    CCameraEvent(Ui::CEventManagement& form, QWidget* parent);
    ~CCameraEvent() override;

    // Loads the current page for the camera; editable only when the user
    // holds the right and the camera's device is logged in and online.
    bool Load(unsigned int id) override;
    // Offers to save the current page; always false, so the host never asks twice.
    bool IsChanged() override;
    bool Save() override { return true; }
    bool CheckInputValid() const override { return true; }
    void Update() override;
    void Clear() override {}
    void Restore() override {}
    // The pages with live video only.
    void StopPreview() override;
    void RestorePreview() override;
    void SetConfigable(bool configable) override;
    void GetRemoteParameters() override {}
    void SaveRemoteParameters() override {}
    bool SaveDVRRemoteParameters(const ParameterStruct&) override { return true; }

    void LoadConfigUI();
    // Offers all nineteen kinds.
    void InitCameraEventType();
    // Worker: reads what the chosen camera offers (the wait run of a camera change).
    void LoadCameraAbility();
    // The optional client-action rows of the nineteen pages.
    void SetTvWallConfigItem();
    void SetElecMapConfigItem();
    // Disables the copy button while a smart kind (7 to 16) shows; the tab
    // itself no longer calls it, since the smart pages copy their linkage.
    void SetCopyDisiable();
    bool CheckEventType() const;

public slots:
    void OnBtnSave() override;
    void OnCopyto() override;

signals:
    void SignalCurCameraChanged(Dataloom::QID idCamera);

private slots:
    void OnCameraEventTypeChanged(int iIndex);
    void OnCameraTreeIndexChanged(QModelIndex miIndex);
    void OnCurCameraChanged(Dataloom::QID idCamera);
    void OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnAlarmSoundChanged();

protected:
    // Hosts extending the tab reach the pages through the map.
    QMap<int, CBaseEventConfig*>& Pages() { return m_mapEventConfig; }

private:
    // Work the tab defers while a wait dialog is up, by key.
    enum DeferredWork
    {
        DeferredCameraChange,
        DeferredRowsRemoved,
        DeferredAlarmSounds,
    };

    // What the worker of a camera change hands back: the kinds the camera
    // offers, or none read (the full list applies).
    struct AbilityRead
    {
        bool bRead = false;
        std::array<bool, CameraEventTypeCount> offered{};
    };

    CBaseEventConfig* CurrentPage() const;
    void CreatePages();
    void BuildCameraModel();
    void ChangeCamera(Dataloom::QID idCamera);
    void RunAbilityRead(const corvane::ICamera& camera);
    void ApplyAbilities();
    // Without offered, every kind; the initial order is the one the tab is built with.
    void FillKindList(const std::array<bool, CameraEventTypeCount>* offered, bool initialOrder = false);
    void AskToSave(CBaseEventConfig& page);
    void CheckRemovedCamera();
    void AddClientActionRows();
    corvane::ICamera* FindCamera(Dataloom::QID idCamera) const;

    int m_iCurEventType = MotionEvent;
    QMap<int, CBaseEventConfig*> m_mapEventConfig;
    Dataloom::CEncodeLogicModel* m_pCameraModel = nullptr;
    Dataloom::QID m_uiCurCameraID = 0xFFFFFFFF;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pCameraFilterModel = nullptr;
    // Filled on the worker behind the wait dialog, read after it.
    AbilityRead m_abilityRead;
    int m_iAbilityLogin = -1;
    int m_iAbilityChannel = -1;
    CAfterWait* m_pAfterWait = nullptr;
};

}  // namespace Corvane
