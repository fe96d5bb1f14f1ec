#pragma once

// The line-crossing page (camera event kind 7, "Traverse Plane"): the lines
// of a camera channel drawn over its live video, each with its crossing
// direction and sensitivity, the detection's arm schedule and linkage. The
// device keeps one record per channel group of the linkage lists; a camera
// working rule by rule keeps one per line (its rule), of which a save writes
// only the selected one. Copies carry the chosen device parts to group 0 of
// each target and never its linkage lists.

#include <memory>

#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/GroupedRulePage.h"

class QIntValidator;
namespace Featrix {
class EventAbility;
}

using CTraverseRulePage =
    CGroupedRulePage<tagNVX_VCA_TRAVERSE_PLANEPARAM, &tagNVX_VCA_TRAVERSE_PLANEPARAM::struLine,
                     &Corvane::CStreamCfgBusiness::GetTraversePlaneAlarm,
                     &Corvane::CStreamCfgBusiness::SetTraversePlaneAlarm>;

class CTraverseEventConfig : public CTraverseRulePage
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 100;
    static constexpr int kStackIndex = 7;
    static constexpr int kCopyEventType = 9;

    CTraverseEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CTraverseEventConfig() override;

public slots:
    void OnSelectLineDirect(int iIndex);
    void OnSliderValueChanged(int iValue);
    void OnSensitivityEditFinished(QString strText);

protected:
    // Capabilities.
    void QueryRuleCapabilities() override;
    bool IsEventSupported() const override;
    bool SensitivityRange(int& minimum, int& maximum) const override;
    int SegmentsPerDay() const override;
    bool HasRecordLinkage() const override;
    QString ConfigTitle() const override;

    // Lines and the rule selector.
    int PerRuleCount() const override;
    int RuleCount() const override;
    bool IsPerRule() const override;
    void ShowRuleFields(int rule) override;
    void ShowSmartFields() override;
    void ReadSmartFields() override;
    void ClearSmartFields() override;
    QVector<tagCORVA_LINE_EX> LinesFromRecords() const override;
    void LinesToRecords(const QVector<tagCORVA_LINE_EX>& lines) override;
    int LineDrawMode() const override;

private:
    int SelectedLine() const;

    std::unique_ptr<Featrix::EventAbility> m_pAbility;
    // The drawing mode last given to the window.
    mutable int m_iDrawMode;
    // The sensitivity edit's, bounded by the camera's range on each display.
    QIntValidator* m_pSensitivityValidator = nullptr;
};
