#pragma once

#include "ui/LocalLog/LogXmlWriteThread.h"

// Backs the client log up as XML, its rows grouped by log kind.
class CLogWriteThread : public CLogXmlWriteThread
{
    Q_OBJECT

public:
    CLogWriteThread();
};
