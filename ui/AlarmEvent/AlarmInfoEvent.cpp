#include "ui/AlarmEvent/AlarmInfoEvent.h"

#include <mutex>
#include <new>
#include <utility>

#include <boost/pool/pool.hpp>

#include "Dataloom/ClientAlarmEventPool.h"
#include "logical/PublicInterface/IAlarm.h"

namespace Corvane {

namespace {

// The first block holds this many events; each further block twice the one before.
constexpr std::size_t kAlarmInfoEventFirstBlock = 32;

// The pool of event chunks, its lock and the events held from it.
struct AlarmInfoEventPool
{
    std::mutex mutex;
    boost::pool<> memory_pool_{sizeof(CAlarmInfoEvent), kAlarmInfoEventFirstBlock, 0};
    std::size_t held = 0;
    std::size_t cap = 0;
};

AlarmInfoEventPool& AlarmInfoEventPoolInstance()
{
    static AlarmInfoEventPool pool;
    return pool;
}

std::uint32_t AlarmInfoObjectID(const Dataloom::CClientAlarmEventPool& pool)
{
    switch (pool.GetObjectType()) {
        case corvane::IAlarm::ObjectChannel:
        case corvane::IAlarm::ObjectSkyletChannel:
            return pool.GetCameraID();
        case corvane::IAlarm::ObjectAlarmInput:
            return pool.GetAlarmInputID();
        default:
            return pool.GetObjectID();
    }
}

}  // namespace

CAlarmInfoEvent::CAlarmInfoEvent(const Dataloom::CClientAlarmEventPool* pool, corvane::TriggerActionStruct trigger,
                                 int action)
    : struTrigger(std::move(trigger)), iAction(action)
{
    struAlarmInfo.iObjectType = pool->GetObjectType();
    struAlarmInfo.uObjectID = AlarmInfoObjectID(*pool);
    struAlarmInfo.strObjectGUID = pool->GetObjectGUID();
    struAlarmInfo.uAlarmID = pool->GetAlarmID();
    struAlarmInfo.iAlarmType = pool->GetAlarmType();
    struAlarmInfo.strDeviceGUID = pool->GetAbstractDeviceGUID();
    struAlarmInfo.iDeviceCategory = pool->GetDeviceCategory();
    struAlarmInfo.strPluginID = pool->GetPluginID();
    struAlarmInfo.strAlarmDetail = pool->GetAlarmDetail();
    struAlarmInfo.tTime = action == AlarmPulse ? pool->GetAlarmPulseTime() : pool->GetAlarmTime();
    struAlarmInfo.uPulseNo = pool->GetPulseNo();
    struAlarmInfo.strLinkCameraName = pool->GetLinkCameraName();
    struIntelInfo = pool->GetIntelAlarmData();
    struAlarmInfo.uPictureUrlType = pool->GetAlarmPictureUrlType();
}

CAlarmInfoEvent::~CAlarmInfoEvent() = default;

void* CAlarmInfoEvent::operator new(std::size_t size)
{
    AlarmInfoEventPool& pool = AlarmInfoEventPoolInstance();
    std::lock_guard<std::mutex> lock(pool.mutex);
    void* chunk = size == sizeof(CAlarmInfoEvent) && (pool.cap == 0 || pool.held < pool.cap)
                      ? pool.memory_pool_.malloc()
                      : nullptr;
    if (!chunk)
        throw std::bad_alloc();
    ++pool.held;
    return chunk;
}

void CAlarmInfoEvent::operator delete(void* chunk) noexcept
{
    if (!chunk)
        return;
    AlarmInfoEventPool& pool = AlarmInfoEventPoolInstance();
    std::lock_guard<std::mutex> lock(pool.mutex);
    pool.memory_pool_.free(chunk);
    --pool.held;
}

void CAlarmInfoEvent::SetPoolCapForTest(std::size_t cap)
{
    AlarmInfoEventPool& pool = AlarmInfoEventPoolInstance();
    std::lock_guard<std::mutex> lock(pool.mutex);
    pool.cap = cap;
}

}  // namespace Corvane
