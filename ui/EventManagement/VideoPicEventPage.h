#pragma once

// What the camera's picture events (motion, tampering, video loss) share:
// one record per channel through one pair of access-layer calls, a holiday
// schedule on a command pair of its own read and written on the worker with
// it, the video-picture capability of the channel, and an alarm-output list
// the rows rewrite in row order. The page says what a copy carries and may
// settle a record the device handed back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/ChannelRecordPage.h"
#include "ui/EventManagement/EventHoliday.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

template <class Record, auto Enable, auto Get, auto Set>
class CVideoPicEventPage : public CChannelRecordPage<Record, Enable, &Record::dwRelAlarmOut>
{
    using Base = CChannelRecordPage<Record, Enable, &Record::dwRelAlarmOut>;

public:
    using typename Base::RecordFields;
    using typename Base::Traits;
    using typename Base::Widgets;

    CVideoPicEventPage(Ui::CEventManagement& form, QWidget* parent, const Widgets& widgets, const Traits& traits,
                       int holidayRead, int holidayWrite)
        : Base(form, parent, widgets, traits), m_holiday(holidayRead, holidayWrite)
    {
    }

    bool IsChanged() override { return CanCompare() && this->CCameraEventConfigBase::IsChanged(); }

protected:
    using Base::m_iChannel;
    using Base::m_iCurLoginID;
    using Base::m_pDeviceCfg;
    using Base::m_pStreamCfg;
    using Base::m_struBaseline;
    using Base::m_struCopyItems;
    using Base::m_struRecord;

    // Whether the copy dialog's choices reach the device record at all.
    virtual bool CopyTouchesRecord() const { return true; }
    // Puts the parts of the current record the copy dialog's choices carry
    // into a target's record.
    virtual void OverlayRecord(Record& target) const = 0;
    // A record as the device handed it back: a failed read leaves it zeroed.
    virtual void SettleReadRecord(bool read)
    {
        if (!read)
            m_struRecord = Record{};
    }

    void ResetEventRecords() override
    {
        Base::ResetEventRecords();
        m_holiday.Reset();
    }

    // Worker. The holiday plan is read here, not in the show step on the GUI thread.
    bool ReadEventRecords() override
    {
        m_struRecord = Record{};
        const bool read = (m_pStreamCfg->*Get)(m_iCurLoginID, m_iChannel, &m_struRecord) == 0;
        SettleReadRecord(read);
        m_struBaseline = m_struRecord;
        m_holiday.Read(*m_pStreamCfg, m_iCurLoginID, m_iChannel);
        return read;
    }

    // Worker. A holiday schedule that could not be read is written only when the
    // operator changed it, so that a passing read failure does not clear it.
    bool WriteEventRecords(const ParameterStruct& target) override
    {
        if ((m_pStreamCfg->*Set)(target.iLoginID, target.iChannel, &m_struRecord) < 0)
            return false;
        return m_holiday.Save(*m_pStreamCfg, target.iLoginID, target.iChannel);
    }

    // Worker: the target's record with the chosen parts of this one; with the arm
    // schedule also this page's holiday schedule, whose refusal fails the target.
    bool CopyEventRecords(const ParameterStruct& target) override
    {
        if (!CopyTouchesRecord())
            return true;
        Record record{};
        if ((m_pStreamCfg->*Get)(target.iLoginID, target.iChannel, &record) != 0)
            return false;
        OverlayRecord(record);
        const bool holidayWritten = !m_struCopyItems.bSchedule ||
                                    m_holiday.Copy(*m_pStreamCfg, *m_pDeviceCfg, target.iLoginID, target.iChannel);
        const bool written = (m_pStreamCfg->*Set)(target.iLoginID, target.iChannel, &record) == 0;
        return written && holidayWritten;
    }

    bool EventRecordsChanged() const override { return Base::EventRecordsChanged() || m_holiday.Changed(); }

    void CommitEventRecords() override
    {
        Base::CommitEventRecords();
        m_holiday.Commit();
    }

    void RevertEventRecords() override
    {
        Base::RevertEventRecords();
        m_holiday.Revert();
    }

    RecordFields Fields(bool baseline) override
    {
        RecordFields fields = Base::Fields(baseline);
        fields.pHoliday = m_holiday.Times(baseline);
        return fields;
    }

    // The list is rewritten in row order; the count the device keeps stays its own.
    void StoreAlarmOuts(const std::vector<int>& outputs) override
    {
        std::fill(std::begin(m_struRecord.dwRelAlarmOut), std::end(m_struRecord.dwRelAlarmOut), NVX_EMPTY_ENTRY);
        const std::size_t count = std::min<std::size_t>(outputs.size(), NVX_MAX_ALARMOUT_V40);
        for (std::size_t i = 0; i < count; ++i)
            m_struRecord.dwRelAlarmOut[i] = static_cast<std::uint32_t>(outputs[i]);
    }

    // No record-channel linkage unless the page keeps one.
    std::vector<bool> RecordChanMarks() const override
    {
        return std::vector<bool>(CCameraEventConfigBase::kRecordChanMarks, false);
    }
    void StoreRecordChans(const std::vector<int>& /*channels*/) override {}
    bool HasRecordLinkage() const override { return false; }

    void QueryCapabilities() override
    {
        m_ability = Featrix::VideoPicAbility(std::string());
        if (m_iCurLoginID == -1)
            return;
        unsigned int word = 0;
        Featrix::VideoPicAbility::GetVideoPicAbility(m_ability, word, m_iCurLoginID, m_iChannel, std::string());
    }

    // A sensitivity these pages show is their own widget's, not the cycle's slider.
    bool SensitivityRange(int& /*minimum*/, int& /*maximum*/) const override { return false; }
    bool IsHolidayEnabled() const override { return m_holiday.Enabled(); }
    bool CanCompare() const override { return m_iChannel != -1 && this->CCameraEventConfigBase::CanCompare(); }

    CEventHoliday m_holiday;
    Featrix::VideoPicAbility m_ability{std::string()};
};
