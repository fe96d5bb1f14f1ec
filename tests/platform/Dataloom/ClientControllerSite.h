#pragma once

// What the tests over the client controller share: the logged-in operator
// whose rights a test sets, the system manager over it, the operation log and
// the file index the controller writes to, and the local data that hands
// those two over.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "logical/PublicInterface/IEmailConfig.h"
#include "logical/PublicInterface/ILocalDataManager.h"
#include "logical/PublicInterface/ILocalFile.h"
#include "logical/PublicInterface/ILogcalLog.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/PublicInterface/IUserConfig.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "platform/Dataloom/SystemConfigStub.h"

namespace client_controller_site {

using Right = corvane::Permission::Type;

// A right the operator was asked for: over what (the camera's ID for a camera
// right, the device's GUID for a device right) and with how many
// operation-log entries written by then.
struct AskedRight
{
    Right right;
    std::int32_t iParam;
    std::size_t logged;
    std::string deviceGUID;
};

// The logged-in user "operator" (ID 5). It holds the rights granted or, with
// everyRight, every right but the refused ones; every right asked is noted.
class COperator : public corvane::IUserConfig
{
public:
    COperator() = default;
    // Each right asked notes how many entries the log held by then.
    explicit COperator(const std::vector<corvane::OperationLogStruct>& log) : m_log(&log) {}

    bool VerifyCurrentUserPermission(Right type, std::int32_t iParam, std::int32_t, const std::string&,
                                     const std::string& deviceGUID) const override
    {
        asked.push_back({type, iParam, m_log ? m_log->size() : 0, deviceGUID});
        return loggedIn && Holds(type);
    }
    bool GetCurrenUserInfo(std::uint32_t& id, std::string& name, corvane::UserRole::Type&) const override
    {
        id = 5;
        name = "operator";
        return loggedIn;
    }

    bool Holds(Right right) const { return everyRight ? refused.count(right) == 0 : granted.count(right) != 0; }

    bool loggedIn = true;
    bool everyRight = false;
    std::set<Right> granted;
    std::set<Right> refused;
    mutable std::vector<AskedRight> asked;

private:
    const std::vector<corvane::OperationLogStruct>* m_log = nullptr;
};

// The system manager over the operator; no system or mail configuration
// unless a test sets one.
class COperatorSystem : public corvane::ISystemManager
{
public:
    explicit COperatorSystem(corvane::IUserConfig& user, corvane::ISystemConfig* config = nullptr)
        : systemConfig(config), m_user(user)
    {
    }

    corvane::IUserConfig* GetUserConfig() const override { return &m_user; }
    corvane::ISystemConfig* GetSystemConfig() const override { return systemConfig; }
    corvane::IEmailConfig* GetEmailConfig() const override { return mailConfig; }
    corvane::IJoystickConfig* GetJoystickConfig() const override { return nullptr; }
    corvane::IKeyboardConfig* GetKeyboardConfig() const override { return nullptr; }
    corvane::IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return nullptr; }
    corvane::IUserConfigStornix* GetUserConfigStornix() const override { return nullptr; }
    corvane::IToolbarConfig* GetToolbarConfig() const override { return toolbarConfig; }

    corvane::ISystemConfig* systemConfig = nullptr;
    corvane::IEmailConfig* mailConfig = nullptr;
    corvane::IToolbarConfig* toolbarConfig = nullptr;

private:
    corvane::IUserConfig& m_user;
};

// The system manager with a system configuration whose options a test sets.
class CConfiguredSystem : public COperatorSystem
{
public:
    explicit CConfiguredSystem(corvane::IUserConfig& user) : COperatorSystem(user, &config) {}
    CConfiguredSystem(const CConfiguredSystem&) = delete;
    CConfiguredSystem& operator=(const CConfiguredSystem&) = delete;

    dataloom_test::CSystemConfigStub config;
};

// Keeps the operation-log entries; the other logs are dropped.
class COperationLog : public corvane::ILogcalLog
{
public:
    void AddOperationLog(const corvane::OperationLogStruct& log) override { operations.push_back(log); }
    void AddAlarmLog(const corvane::AlarmLogStruct&) override {}
    void AddThermometricLog(const corvane::ThermometricLogStruct&) override {}
    void AddSystemLog(const corvane::SystemLogStruct&) override {}
    unsigned MakeAlarmLogID() override { return 1; }
    void SetAlarmLogUrl(const std::string&, unsigned, unsigned, std::int64_t) override {}
    void SetAlarmLogComment(const std::string&, unsigned, unsigned, std::int64_t) override {}
    void SetAlarmLogDetail(const std::string&, unsigned, unsigned, std::int64_t) override {}

    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const corvane::OperationLogStruct& entry : operations)
            types.push_back(entry.LogType);
        return types;
    }

    std::vector<corvane::OperationLogStruct> operations;
};

// Keeps the video and picture records added; IDs count from 40, or are 0
// (refused) while full.
class CFileRecords : public corvane::ILocalFile
{
public:
    std::uint32_t AddVideoFile(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                               const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                               std::int64_t endTime, std::uint32_t fileSize) override
    {
        videos.push_back(
            {NextID(), cameraID, fileName, filePath, picturePath, occurTime, beginTime, endTime, fileSize});
        return videos.back().ID;
    }
    std::uint32_t AddPictureFile(std::uint32_t cameraID, const std::string& fileName, const std::string& filePath,
                                 std::int64_t occurTime, std::uint32_t fileSize) override
    {
        pictures.push_back({NextID(), cameraID, fileName, filePath, occurTime, fileSize});
        return pictures.back().ID;
    }
    // As the index does: the record of that ID, when it is that camera's.
    void ModifyVideoFile(std::uint32_t id, const std::string& fileName, const std::string& filePath,
                         const std::string& picturePath, std::int64_t occurTime, std::int64_t beginTime,
                         std::int64_t endTime, std::uint32_t fileSize, std::uint32_t cameraID) override
    {
        for (corvane::VideoFileStruct& video : videos) {
            if (video.ID == id && video.CameraID == cameraID)
                video = {id, cameraID, fileName, filePath, picturePath, occurTime, beginTime, endTime, fileSize};
        }
    }
    void RemoveVideoFile(std::uint32_t) override {}
    void RemoveVideoFileByPath(const std::string&) override {}
    bool FindVideoFile(corvane::VideoFileStruct&, std::uint32_t) const override { return false; }
    // The first record of the path, as the index reads it.
    bool FindVideoFileByPath(corvane::VideoFileStruct& file, const std::string& filePath) const override
    {
        for (const corvane::VideoFileStruct& video : videos) {
            if (video.FilePath == filePath) {
                file = video;
                return true;
            }
        }
        return false;
    }
    bool FindVideoFilesByCameraID(std::vector<corvane::VideoFileStruct>&, std::uint32_t, std::int64_t,
                                  std::int64_t) const override
    {
        return true;
    }
    bool FindVideoFilesByGroupID(std::vector<corvane::VideoFileStruct>&, std::uint32_t, std::int64_t,
                                 std::int64_t) const override
    {
        return false;
    }
    void RemovePictureFile(std::uint32_t) override {}
    bool FindPictureFile(corvane::PictureFileStruct&, std::uint32_t) const override { return false; }
    bool FindPictureFileByPath(corvane::PictureFileStruct&, const std::string&) const override { return false; }
    bool FindPictureFilesByCameraID(std::vector<corvane::PictureFileStruct>&, std::uint32_t, std::int64_t,
                                    std::int64_t) const override
    {
        return true;
    }
    bool FindPictureFilesByGroupID(std::vector<corvane::PictureFileStruct>&, std::uint32_t, std::int64_t,
                                   std::int64_t) const override
    {
        return false;
    }

    bool full = false;
    std::vector<corvane::VideoFileStruct> videos;
    std::vector<corvane::PictureFileStruct> pictures;

private:
    std::uint32_t NextID() { return full ? 0 : m_nextID++; }
    std::uint32_t m_nextID = 40;
};

// Hands the client controller the operation log and the file index; either
// may be none.
class CLocalRecords : public corvane::ILocalDataManager
{
public:
    CLocalRecords() = default;
    explicit CLocalRecords(corvane::ILogcalLog* operationLog, corvane::ILocalFile* fileIndex = nullptr)
        : log(operationLog), files(fileIndex)
    {
    }

    corvane::ILocalFile* GetLocalFile() const override { return files; }
    corvane::ILogcalLog* GetLocalLog() const override { return log; }

    corvane::ILogcalLog* log = nullptr;
    corvane::ILocalFile* files = nullptr;
};

// An e-mail account: set up when both the server and the recipient are given.
class CMailConfig : public corvane::IEmailConfig
{
public:
    std::string GetSMTPAddress() const override { return server; }
    std::string GetEmialTo() const override { return recipient; }
    std::uint16_t GetSMTPPort() const override { return 25; }
    std::string GetSMTPUserName() const override { return std::string(); }
    std::string GetSMTPPassowrd() const override { return std::string(); }
    std::string GetEmailFrom() const override { return std::string(); }
    bool IsEnableSSL() const override { return false; }
    bool IsEnableSTARTTLS() const override { return false; }
    bool IsEnableSmtpServerVerify() const override { return false; }
    bool IsAttachment() const override { return false; }

    std::string server;
    std::string recipient;
};

}  // namespace client_controller_site
