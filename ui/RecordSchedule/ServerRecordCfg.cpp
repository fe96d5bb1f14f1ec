#include "ui/RecordSchedule/ServerRecordCfg.h"

#include <QCoreApplication>

#include "ui/RecordSchedule/CameraParameterStruct.h"

namespace Corvane {

namespace {

QString NotSupported()
{
    return QCoreApplication::translate("CServerRecordCfg", "Storage server recording is not supported.");
}

}  // namespace

bool CServerRecordCfg::GetChannelRecordParameter(const CameraParameterStruct& camera)
{
    if (camera.strStorageServerGUID.empty())
        return true;
    m_strLastError = NotSupported();
    return false;
}

bool CServerRecordCfg::IsChanged(const std::string& serverGUID, const std::string& oldServerGUID) const
{
    return serverGUID != oldServerGUID;
}

bool CServerRecordCfg::SaveParameter(const std::string& serverGUID, const CameraParameterStruct&)
{
    if (serverGUID.empty())
        return true;
    m_strLastError = NotSupported();
    return false;
}

bool CServerRecordCfg::CopyParameter(const QList<CameraParameterStruct>&, const std::string& serverGUID)
{
    return SaveParameter(serverGUID, CameraParameterStruct());
}

}  // namespace Corvane
