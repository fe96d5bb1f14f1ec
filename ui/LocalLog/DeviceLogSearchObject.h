#pragma once

#include <memory>

#include "ui/LocalLog/LogSearchObject.h"

class QTextCodec;
struct NVX_TIME;

namespace Corvane {

class CRemoteLogSearchThread;

// The log page's handle on a recorder's or camera's own log.
class CDeviceLogSearchObject : public CWorkerLogSearchObject
{
    Q_OBJECT

public:
    explicit CDeviceLogSearchObject(QObject* parent);
    ~CDeviceLogSearchObject() override;

    // False while a search runs. The codec decodes the device's texts.
    bool StartSearchLog(int loginID, QTextCodec* codec, NVX_TIME* begin, NVX_TIME* end);
    // The device's first IP channel; 0 and the all-ones value mean 33.
    void SetStartDChanNo(unsigned int channel);

private:
    CDeviceLogSearchObject(QObject* parent, std::unique_ptr<CRemoteLogSearchThread> thread);

    std::unique_ptr<CRemoteLogSearchThread> m_pThread;
};

}  // namespace Corvane
