#include "ui/LocalLog/LogWriteThread.h"

#include "ui/LocalLog/LogXmlWriter.h"

CLogWriteThread::CLogWriteThread() : CLogXmlWriteThread(&Corvane::CLogXmlWriter::SaveClientLog) {}
