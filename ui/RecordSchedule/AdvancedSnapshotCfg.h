#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "Featrix/CaptureAbility.h"
#include "ui/RecordSchedule/CaptureAdvanceParam.h"

class QLabel;
class QComboBox;

namespace CorvaGUIToolkit {
class CCheckBox;
class CComboBox;
class CLineEdit;
class CRankButton;
}  // namespace CorvaGUIToolkit

namespace Corvane {

// "Advanced Settings" of a camera's snapshots: resolution, quality and
// interval of continuous and of event capture, and the event picture count,
// as the channel's capture capability offers them. Resolutions come from the
// capability, else from the device's own answer, else a fixed list. The
// caller assigns m_jpegCaptureAbility, calls SetSnapshotParam, runs exec()
// and takes the values with GetSnapshotParam after 1 (Accepted).
class CAdvancedSnapshotCfg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAdvancedSnapshotCfg(QWidget* parent);

    void SetSnapshotParam(int iUserID, int iChannel, const CaptureAdvanceParam& param, bool bEnableContinuous,
                          bool bShowResolution);
    void GetSnapshotParam(CaptureAdvanceParam& param) const;

    // The number of an interval code and its unit text ("" for a code of no unit).
    int ConvertSDKValueToTime(int code, QString& unit) const;
    static int SdkQualityToRankValue(int quality);
    static int RankValueToSdkQuality(int rank);

    Featrix::JpegCaptureAbility m_jpegCaptureAbility{std::string()};

protected slots:
    void SlotSettings();
    void OnContinuousStateChanged(int iState);
    void OnEventStateChanged(int iState);

private:
    // The widgets of one capture kind.
    struct Kind
    {
        CorvaGUIToolkit::CCheckBox* check = nullptr;
        QLabel* heading = nullptr;
        QLabel* resolutionLabel = nullptr;
        CorvaGUIToolkit::CComboBox* resolution = nullptr;
        CorvaGUIToolkit::CRankButton* quality = nullptr;
        QLabel* listLabel = nullptr;
        CorvaGUIToolkit::CComboBox* intervals = nullptr;
        QLabel* editLabel = nullptr;
        CorvaGUIToolkit::CLineEdit* interval = nullptr;
        QLabel* unit = nullptr;
        bool switchable = false;
        bool editMode = false;
        int minimum = 0;
        int maximum = 0;
    };

    void BuildForm();
    void InitUiParam();
    void InitInterval(Kind& kind, const Featrix::CaptureInterval& interval);
    void ShowValues(Kind& kind, int resolution, int quality, int interval, QWidget* alsoEnabled);
    void EnableKind(Kind& kind, bool enable, QWidget* alsoEnabled);
    void FillResolutions();
    // False (tip shown at the edit) for a typed interval out of range.
    bool ReadInterval(const Kind& kind, int stored, int& interval);

    int m_iUserID = -1;
    int m_iChannel = -1;
    CaptureAdvanceParam m_param;
    bool m_bEnableContinuous = false;
    bool m_bShowResolution = false;
    Kind m_continuous;
    Kind m_event;
    int m_countMin = 0;
    int m_countMax = 0;

    QLabel* m_plabelCount = nullptr;
    CorvaGUIToolkit::CLineEdit* m_plineEditCount = nullptr;
};

}  // namespace Corvane
