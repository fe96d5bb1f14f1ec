#pragma once

// The region-rule camera pages (region entrance and exiting, loitering, fast
// moving, people gathering, parking, object removal, unattended baggage): one
// design over the smart page cycle, the pages differing only in the values of
// one table (RegionRuleEventConfig.cpp). A rule is four standard-configuration
// records of the camera channel; each region carries a sensitivity, a time in
// seconds or both (people gathering: a rate instead). Copies to other cameras
// carry the client linkage only: no device setting is copied.

#include <memory>

#include "ui/EventManagement/SmartEventConfigBase.h"

class QIntValidator;
class QLabel;
class CStdEventRecords;
struct NVX_STD_REGION;

namespace CorvaGUIToolkit {
class CLineEdit;
class CSlider;
}  // namespace CorvaGUIToolkit

class CRegionRuleEventConfig : public CSmartEventConfigBase
{
    Q_OBJECT

public:
    enum class Rule
    {
        RegionEntrance,
        RegionExiting,
        Loitering,
        FastMoving,
        PeopleGathering,
        Parking,
        ObjectRemoval,
        UnattendedBaggage,
    };
    // What one page is (the table in the source).
    struct Page;

    CRegionRuleEventConfig(Ui::CEventManagement& form, QWidget* parent, Rule rule);
    ~CRegionRuleEventConfig() override;

    // Checks the time edit before the cycle's save.
    void OnBtnSave() override;

public slots:
    void OnTimeThresholdChanged();

private slots:
    void OnSliderValueChanged(int iValue);
    void OnSensitivityEditFinished(const QString& strText);
    void OnIntrusionDurChanged(const QString& strText);

protected:
    void ResetEventRecords() override;
    bool ReadEventRecords() override;
    bool WriteEventRecords(const ParameterStruct& target) override;
    bool CopyEventRecords(const ParameterStruct& target) override;
    bool EventRecordsChanged() const override;
    void CommitEventRecords() override;
    void RevertEventRecords() override;
    RecordFields Fields(bool baseline) override;

    std::vector<bool> AlarmOutMarks() const override;
    void StoreAlarmOuts(const std::vector<int>& outputs) override;
    bool AlarmOutsAsBaseline() const override;
    void RestoreAlarmOuts() override;
    std::vector<bool> RecordChanMarks() const override;
    void StoreRecordChans(const std::vector<int>& channels) override;
    void AfterReadBack() override;

    bool IsEventSupported() const override;
    bool SensitivityRange(int& minimum, int& maximum) const override;
    int SegmentsPerDay() const override;
    bool HasRecordLinkage() const override { return true; }
    QString ConfigTitle() const override;

    int RuleCount() const override;
    bool IsPerRule() const override;
    bool ReadRuleRecord(int rule) override;
    void StoreRuleFields(int rule) override;
    void ShowRuleFields(int rule) override;
    void ShowSmartFields() override;
    void ReadSmartFields() override;
    void ClearSmartFields() override;
    RegionShape DrawnRegion(int index) override;
    void QueryRuleCapabilities() override;

private:
    struct Capabilities;

    static const Page& PageOf(Rule rule);

    bool SmartSupported() const;
    // The region of the selector's current entry; null when it has none.
    NVX_STD_REGION* SelectedRegion();
    // The region the sensitivity or rate edit stores into: the selected one,
    // or the first slot where the page keeps its edit without a selection.
    NVX_STD_REGION* EditedRegion();
    // The time element's maximum as the edit shows it (0 when not offered).
    int TimeMaximum() const;
    // False, telling the operator, when the time edit refuses the save.
    bool TimeInputValid();

    const Page& m_page;
    std::unique_ptr<CStdEventRecords> m_pRecords;
    std::unique_ptr<Capabilities> m_pCaps;
    QLabel* m_pSensitivityLabel = nullptr;
    CorvaGUIToolkit::CSlider* m_pSlider = nullptr;
    CorvaGUIToolkit::CLineEdit* m_pSensitivityEdit = nullptr;
    CorvaGUIToolkit::CLineEdit* m_pTimeEdit = nullptr;
    QWidget* m_pDualVca = nullptr;
    QIntValidator* m_pSensitivityValidator = nullptr;
    QIntValidator* m_pTimeValidator = nullptr;
    // The read-back's output rows: whether the edited record linked outputs
    // before them, and whether any row is checked.
    bool m_bOutputBitBefore = false;
    bool m_bOutputChecked = false;
};
