#include "Dataloom/ClientAlarmEventPool.h"

#include <utility>

#include "CorvaGUIToolkit/TextConvert.h"

namespace Dataloom {

namespace {

QString ClientAlarmName(const ClientAlarmEventRecord& record)
{
    return CorvaGUIToolkit::ConvertToUnicode(record.objectName.empty() ? record.deviceName : record.objectName);
}

}  // namespace

CClientAlarmEventPool::CClientAlarmEventPool(ClientAlarmEventRecord record, QObject* parent)
    : QObject(parent), m_record(std::move(record)), m_strAlarmName(ClientAlarmName(m_record))
{
}

QString CClientAlarmEventPool::GetLinkCameraName() const
{
    return CorvaGUIToolkit::ConvertToUnicode(m_record.linkCameraName);
}

QString CClientAlarmEventPool::GetAlarmDetail() const
{
    return CorvaGUIToolkit::ConvertToUnicode(m_record.detail);
}

}  // namespace Dataloom
