#include "ui/LocalLog/RemoteLogWriteThread.h"

#include "ui/LocalLog/LogXmlWriter.h"

CRemoteLogWriteThread::CRemoteLogWriteThread() : CLogXmlWriteThread(&Corvane::CLogXmlWriter::SaveDeviceLog) {}
