#pragma once

#include <string>

#include <QList>
#include <QString>

#include "CorvaGUIToolkit/ScheduleData.h"

class QWidget;

namespace Corvane {

struct CameraParameterStruct;

// A camera's recording on a storage server. This client does not configure
// storage-server recording yet: IsSupported() is false, the page hides its
// storage-server panel, and no storage server is read or written; saving
// and copying with no storage server chosen succeed without a device call.
class CServerRecordCfg
{
public:
    explicit CServerRecordCfg(QWidget* parent) : m_pParent(parent) {}

    bool IsSupported() const { return false; }
    bool IsCVR(const std::string&) const { return false; }
    bool Is256NVR(const std::string&) const { return false; }
    bool GetStorageServerParameter(const std::string&) { return true; }
    bool GetChannelRecordParameter(const CameraParameterStruct& camera);
    bool IsEnableRecord() const { return false; }
    bool IsEnablePicture() const { return false; }
    bool IsEnableAddInfo() const { return false; }
    void SetEnableRecord(bool) {}
    void SetEnablePicture(bool) {}
    void SetEnableAddInfo(bool) {}
    void GetScheduleTemplateData(CorvaGUIToolkit::ScheduleMap& schedule) const { schedule.clear(); }
    void SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap&) {}
    bool IsChanged(const std::string& serverGUID, const std::string& oldServerGUID) const;
    bool IsCameraInfoChanged(const CameraParameterStruct&) const { return false; }
    // Refuses a storage server, which this client cannot configure.
    bool SaveParameter(const std::string& serverGUID, const CameraParameterStruct& camera);
    bool CopyParameter(const QList<CameraParameterStruct>& cameras, const std::string& serverGUID);
    void AdvanceParamCfg(QWidget*) {}

    QString m_strLastError;

private:
    QWidget* m_pParent = nullptr;
};

}  // namespace Corvane
