#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QAbstractItemModel;
class QRegExp;

namespace CorvaGUIToolkit {
class CSortFilterModel;
}

namespace Ui {
class CEventParamCopy;
}

// The parts of an event page's settings the operator chose to copy. The
// last three repeat the first three under the arming-region page's captions.
struct CopyItemStruct
{
    bool bEnable = false;
    bool bArmSchedule = false;
    bool bArmRegions = false;  // the alarm status for switch alarm inputs
    bool bSensitivity = false;
    bool bLocalLinkage = false;  // client action linkage
    bool bLinkCamera = false;
    bool bRegionType = false;
    bool bLinkTrigger = false;
    bool bLinkSiren = false;
};
static_assert(sizeof(CopyItemStruct) == 9, "nine one-byte flags and nothing else");

// "Copy Settings to": which parts of an event page's settings to copy, and
// to which resources of a checkable tree the page hands in. The dialog copies
// nothing itself: after an accepted run the page reads the parts and the
// checked targets and applies them at its next save.
class CEventParamCopy : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // Which page asks: decides the parts offered, where they stand and which
    // are checked at the start.
    enum Event_Type : int
    {
        MotionEvent = 1,
        TamperEvent = 2,
        VideoLossEvent = 3,
        DeviceExceptionEvent = 4,
        PIREvent = 5,
        AudioExceptionEvent = 6,
        DefocusEvent = 7,
        FaceDetectionEvent = 8,
        TraverseEvent = 9,
        IntrusionEvent = 10,  // also the loitering page
        SceneChangeEvent = 11,
        VCAEvent = 12,
        RegionEntranceEvent = 13,
        RegionExitingEvent = 14,
        GatherEvent = 15,
        FastMovingEvent = 16,
        ParkingEvent = 17,
        ObjectRemovalEvent = 18,
        UnattendedBaggageEvent = 19,
        NoPageEvent = 20,
        SwitchAlarmInputEvent = 21,
        WirelessAlarmInputEvent = 22,
        HelpCallAlarmInputEvent = 23,
        ArmingRegionEvent = 24,
        ACSEvent = 25,
        AlarmPanelEvent = 26,
    };

    // Kind 0: all six parts offered, none checked, and no source name.
    explicit CEventParamCopy(QWidget* parent);
    // bSchedule: whether the PIR page offers "Arm Schedule"; other kinds ignore it.
    CEventParamCopy(Event_Type type, const QString& name, QWidget* parent, bool bSchedule);
    ~CEventParamCopy() override;

    // Shows model in the target tree; with a role other than -1 through the
    // dialog's filter, which leaves out the rows whose role value matches
    // regExp. A null model changes nothing.
    void SetCopyTreeModel(QAbstractItemModel* model, int role, const QRegExp& regExp);
    // Shows the caller's own filter chain, which stays the caller's.
    void SetModel(CorvaGUIToolkit::CSortFilterModel* model);
    CopyItemStruct GetCopyItems() const;
    // For a page whose copy carries the client linkage alone: the parts of
    // the device's own settings (enable, schedule, regions, sensitivity) are
    // neither offered nor chosen, and the linkage parts the kind offers move
    // to the first row, in their order.
    void OfferClientPartsOnly();

private slots:
    void OnClickedConfirmBtn();

private:
    void ArrangeCheckBoxes();

    std::unique_ptr<Ui::CEventParamCopy> m_pUi;
    Event_Type m_eEventType;
    CorvaGUIToolkit::CSortFilterModel* m_pFilterModel = nullptr;
    bool m_bSchedule = true;
};
