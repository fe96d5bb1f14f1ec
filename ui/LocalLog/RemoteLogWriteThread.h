#pragma once

#include "ui/LocalLog/LogXmlWriteThread.h"

// Backs a device log up as XML, its rows in table order.
class CRemoteLogWriteThread : public CLogXmlWriteThread
{
    Q_OBJECT

public:
    CRemoteLogWriteThread();
};
