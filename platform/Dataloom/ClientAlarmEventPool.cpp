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

std::vector<corvane::AlarmPictureBufferInfo> CClientAlarmEventPool::GetAlarmPicBufferInfo() const
{
    std::vector<corvane::AlarmPictureBufferInfo> pictures;
    pictures.reserve(m_record.pictures.size());
    for (const ClientAlarmPicture& picture : m_record.pictures) {
        corvane::AlarmPictureBufferInfo info;
        if (!picture.bytes.empty()) {
            info.pPicBuffer = picture.bytes.data();
            info.nPicLen = static_cast<std::uint32_t>(picture.bytes.size());
        }
        info.vecRects = picture.rects;
        info.bReserved = picture.reserved;
        pictures.push_back(std::move(info));
    }
    return pictures;
}

}  // namespace Dataloom
