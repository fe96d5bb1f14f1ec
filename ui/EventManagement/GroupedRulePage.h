#pragma once

// What the smart pages whose device keeps one record per channel group
// (line crossing, intrusion) share over the smart page cycle: the group
// records of GroupedRuleRecords.h read, written, compared and copied through
// one pair of access-layer calls. A camera that keeps its rules one by one
// (a PTZ position each) is read rule by rule behind the wait dialog, shows
// every rule's shape, and writes only the selected rule; its rule k keeps its
// shape in slot k - 1. Copies carry the chosen device parts to group 0 of
// each target and never its linkage lists.

#include <algorithm>
#include <memory>
#include <vector>

#include <QCheckBox>

#include "ui/EventManagement/GroupedRuleRecords.h"
#include "ui/EventManagement/SmartEventConfigBase.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

template <class Record, auto Slots, auto Get, auto Set>
class CGroupedRulePage : public CSmartEventConfigBase
{
public:
    using Grouped = CGroupedRuleRecords<Record, Slots>;

    CGroupedRulePage(Ui::CEventManagement& form, QWidget* parent, const Widgets& widgets, const Traits& traits,
                     const SmartWidgets& smartWidgets, const SmartTraits& smartTraits)
        : CSmartEventConfigBase(form, parent, widgets, traits, smartWidgets, smartTraits),
          m_pRecords(std::make_unique<Records>())
    {
    }

protected:
    struct Records : Grouped
    {
        // Rule-by-rule cameras: the slot whose rule the working record
        // holds, and whether it was read since the widgets last showed it.
        int iRecordSlot = 0;
        bool bRuleFresh = false;
    };

    // Rule-by-rule cameras: the rules they keep.
    virtual int PerRuleCount() const = 0;

    void ResetEventRecords() override { *m_pRecords = Records(); }

    // Worker. A rule-by-rule camera's further rules are read here as well,
    // so that the drawing shows them all.
    bool ReadEventRecords() override
    {
        Records& records = *m_pRecords;
        const bool perRule = IsPerRule();
        const bool read = ReadGroups(m_iCurLoginID, m_iChannel, perRule ? 1 : 0, records.current);
        records.working = records.current.front();
        records.iRecordSlot = 0;
        if (perRule) {
            const int rules = std::clamp(PerRuleCount(), 0, Grouped::kSlotCount);
            for (int rule = 2; rule <= rules; ++rule) {
                Record other = Grouped::Fresh();
                tagNVX_CHANNEL_GROUP condition = Grouped::Condition(m_iChannel, 0, rule);
                if ((m_pStreamCfg->*Get)(m_iCurLoginID, &condition, &other, 1) == 0)
                    (records.working.*Slots)[rule - 1] = (other.*Slots)[rule - 1];
            }
            for (Record& group : records.current)
                Grouped::KeepOnlySlot(group, 0);
        }
        records.backup = records.working;
        records.loaded = records.current;
        return read;
    }

    // Worker: the rule of the slot read afresh; the baseline follows it.
    bool ReadRuleRecord(int rule) override
    {
        if (!Grouped::ValidSlot(rule))
            return false;
        std::vector<Record> groups;
        if (!ReadGroups(m_iCurLoginID, m_iChannel, rule + 1, groups))
            return false;
        // The rule's enable, schedule and linkage with every shape shown;
        // its own shape as the device keeps it.
        Records& records = *m_pRecords;
        Record fresh = groups.front();
        Grouped::CopySlots(fresh, records.working);
        (fresh.*Slots)[rule] = (groups.front().*Slots)[rule];
        records.working = fresh;
        records.backup = fresh;
        for (Record& group : groups)
            Grouped::KeepOnlySlot(group, rule);
        records.current = groups;
        records.loaded = groups;
        records.iRecordSlot = rule;
        records.bRuleFresh = true;
        return true;
    }

    // Worker step of a show that starts at the first rule.
    void ReadFirstRuleStep() { ReadRuleRecord(0); }

    bool WriteEventRecords(const ParameterStruct& target) override
    {
        const int rule = IsPerRule() ? std::max(CurrentRule(), 0) + 1 : 0;
        return m_pRecords->WriteGroups([&](int group, Record& record) {
            tagNVX_CHANNEL_GROUP condition = Grouped::Condition(target.iChannel, group, rule);
            return (m_pStreamCfg->*Set)(target.iLoginID, &condition, &record, 1) == 0;
        });
    }

    // Group 0 of the target's whole channel; the rule values travel with the shapes.
    bool CopyEventRecords(const ParameterStruct& target) override
    {
        tagNVX_CHANNEL_GROUP condition = Grouped::Condition(target.iChannel, 0, 0);
        Record record{};
        if ((m_pStreamCfg->*Get)(target.iLoginID, &condition, &record, 1) != 0)
            return false;
        m_pRecords->CopyInto(record, m_struCopyItems.bEnable, m_struCopyItems.bSchedule, m_struCopyItems.bRegions,
                             kHandleEnable);
        return (m_pStreamCfg->*Set)(target.iLoginID, &condition, &record, 1) == 0;
    }

    bool EventRecordsChanged() const override { return m_pRecords->Changed(); }
    void CommitEventRecords() override { m_pRecords->Commit(); }
    void RevertEventRecords() override { m_pRecords->Revert(); }

    RecordFields Fields(bool baseline) override
    {
        Record& record = baseline ? m_pRecords->backup : m_pRecords->working;
        RecordFields fields;
        fields.pEnable = &record.byEnable;
        fields.pHandleType = reinterpret_cast<std::uint8_t*>(&record.dwHandleType);
        fields.pSchedule = &record.struAlarmTime[0][0];
        return fields;
    }

    std::vector<bool> AlarmOutMarks() const override
    {
        return m_pRecords->AlarmOutMarks(LocalAlarmOutCount(), kAlarmOutMarks);
    }
    std::vector<bool> RecordChanMarks() const override { return m_pRecords->RecordChanMarks(kRecordChanMarks); }
    void StoreAlarmOuts(const std::vector<int>& outputs) override
    {
        m_pRecords->StoreAlarmOuts(outputs, LocalAlarmOutCount());
    }
    void StoreRecordChans(const std::vector<int>& channels) override { m_pRecords->StoreRecordChans(channels); }
    bool AlarmOutsAsBaseline() const override { return m_pRecords->AlarmOutsAsBaseline(); }
    void RestoreAlarmOuts() override { m_pRecords->RestoreAlarmOuts(); }

    // Rule-by-rule cameras write the selected rule's shape only.
    void AfterReadBack() override
    {
        Record common = m_pRecords->working;
        if (IsPerRule())
            Grouped::KeepOnlySlot(common, CurrentRule());
        m_pRecords->Build(common);
    }

    // After a rule was read afresh, the widgets show its own enable,
    // schedule and device linkage, so that the read-back does not carry the
    // previous rule's over.
    void ShowFreshRule()
    {
        if (!m_pRecords->bRuleFresh)
            return;
        m_pRecords->bRuleFresh = false;
        const Record& record = m_pRecords->working;
        m_widgets.pEnable->setChecked(record.byEnable != 0 && (record.dwHandleType & kHandleEnable) != 0);
        SetArmSchedule();
        SetTriggerAlarmOut();
        SetTriggerChanRecord();
    }

    std::unique_ptr<Records> m_pRecords;

private:
    // Worker: the groups of the rule (0: the whole channel) of the channel.
    bool ReadGroups(int login, int channel, int rule, std::vector<Record>& groups)
    {
        auto read = [&](int group, Record& record) {
            tagNVX_CHANNEL_GROUP condition = Grouped::Condition(channel, group, rule);
            return (m_pStreamCfg->*Get)(login, &condition, &record, 1) == 0;
        };
        return Grouped::ReadGroups(read, LocalAlarmOutCount(), groups);
    }
};
