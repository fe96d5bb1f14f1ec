#include "ui/LocalLog/LogXmlWriteThread.h"

CLogXmlWriteThread::CLogXmlWriteThread(SaveFunction save) : m_pSave(save) {}

CLogXmlWriteThread::~CLogXmlWriteThread()
{
    wait();
}

void CLogXmlWriteThread::SetFilePath(const QString& path)
{
    m_strFilePath = path;
}

void CLogXmlWriteThread::SetModel(QAbstractItemModel* model)
{
    m_pModel = model;
}

void CLogXmlWriteThread::run()
{
    emit SignalSendWriteOver(m_pSave(m_strFilePath, m_pModel) ? 1 : 0);
}
