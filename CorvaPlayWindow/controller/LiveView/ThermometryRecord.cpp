#include "CorvaPlayWindow/controller/LiveView/ThermometryRecord.h"

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace CorvaPlayWindow {

CThermometryRecord::Delivery CThermometryRecord::Assign(const void* data, std::size_t length)
{
    if (length != 0 && (length < kMinSize || length > kBufferSize)) {
        if (!m_bRefusing) {
            FOUNDRY_LOG_ERROR(corvane::loggers::kPlayWindow,
                              "Thermometry record of %zu bytes refused: %zu to %zu expected; the last record stays.",
                              length, kMinSize, kBufferSize);
        }
        m_bRefusing = true;
        return Delivery::Refused;
    }
    m_bRefusing = false;
    m_bytes.fill(0);
    m_bEmpty = length == 0;
    if (m_bEmpty)
        return Delivery::Empty;
    std::memcpy(m_bytes.data(), data, length);
    return Delivery::Taken;
}

}  // namespace CorvaPlayWindow
