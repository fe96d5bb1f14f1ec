#pragma once

// The line-crossing page (camera event kind 7, "Traverse Plane"): the lines
// of a camera channel drawn over its live video, each with its crossing
// direction and sensitivity, the detection's arm schedule and linkage. The
// device keeps one record per channel group of the linkage lists; a camera
// working rule by rule keeps one per line (its rule), of which a save writes
// only the selected one. Copies carry the chosen device parts to group 0 of
// each target and never its linkage lists.

#include <memory>
#include <vector>

#include "ui/EventManagement/SmartEventConfigBase.h"

class QIntValidator;
struct tagNVX_VCA_TRAVERSE_PLANEPARAM;

class CTraverseEventConfig : public CSmartEventConfigBase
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
    // Records.
    void ResetEventRecords() override;
    bool ReadEventRecords() override;
    bool WriteEventRecords(const ParameterStruct& target) override;
    bool CopyEventRecords(const ParameterStruct& target) override;
    bool EventRecordsChanged() const override;
    void CommitEventRecords() override;
    void RevertEventRecords() override;
    RecordFields Fields(bool baseline) override;

    // Linkage lists, spread over the channel groups.
    std::vector<bool> AlarmOutMarks() const override;
    void StoreAlarmOuts(const std::vector<int>& outputs) override;
    bool AlarmOutsAsBaseline() const override;
    void RestoreAlarmOuts() override;
    std::vector<bool> RecordChanMarks() const override;
    void StoreRecordChans(const std::vector<int>& channels) override;
    void AfterReadBack() override;

    // Capabilities.
    void QueryRuleCapabilities() override;
    bool IsEventSupported() const override;
    bool SensitivityRange(int& minimum, int& maximum) const override;
    int SegmentsPerDay() const override;
    bool HasRecordLinkage() const override;
    QString ConfigTitle() const override;

    // Lines and the rule selector.
    int RuleCount() const override;
    bool IsPerRule() const override;
    bool ReadRuleRecord(int rule) override;
    void ShowRuleFields(int rule) override;
    void ShowSmartFields() override;
    void ReadSmartFields() override;
    void ClearSmartFields() override;
    QVector<tagCORVA_LINE_EX> LinesFromRecords() const override;
    void LinesToRecords(const QVector<tagCORVA_LINE_EX>& lines) override;
    int LineDrawMode() const override;

private:
    struct Records;

    int SelectedLine() const;
    // Worker: the groups of the rule (0: the whole channel) of the channel.
    bool ReadGroups(int login, int channel, int rule, std::vector<tagNVX_VCA_TRAVERSE_PLANEPARAM>& groups);
    // Worker: the rule of line index read afresh; the baseline follows it.
    void ReadSelectedRuleStep();

    std::unique_ptr<Records> m_pRecords;
    // The sensitivity edit's, bounded by the camera's range on each display.
    QIntValidator* m_pSensitivityValidator = nullptr;
};
