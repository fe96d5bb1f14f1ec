#pragma once

// The resource site with the local log open, a storage server that keeps the
// pictures of face alarms, and face alarms written straight into the local
// alarm log, as the alarm center would have logged them.

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "libFoundry/Encrypt.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/JpegPicture.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDataManager.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace corvane::test {

class FaceAlarmSiteTest : public ResourceSiteTest
{
protected:
    static constexpr char kServerGUID[] = "SS-FACE";
    static constexpr int kServerLogin = 63;
    static constexpr std::int32_t kFaceCapture = 100101;
    static constexpr std::int32_t kFaceComparison = 100103;
    static constexpr unsigned kUser = 1;

    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        Foundry::CSingleton<CLocalDBConn>::Instance()->Reopen();
        m_previousParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        Foundry::CSingleton<CLocalDataManager>::Instance()->InitManager();
        simsite::DeviceInfo server;
        server.guid = kServerGUID;
        server.name = "Face Archive";
        server.category = corvane::Device::StorageServer;
        ASSERT_TRUE(Site().AddDevice(kServerLogin, server));
    }

    void TearDown() override
    {
        Foundry::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        Foundry::Encrypt::SetAESParams(m_previousParams);
        ResourceSiteTest::TearDown();
    }

    // A JPEG the storage server keeps under url; its bytes.
    static std::string ServePicture(const std::string& url, int width = 120, int height = 80)
    {
        const std::string picture = JpegPicture(width, height);
        Site().StorePicture(url, std::vector<std::uint8_t>(picture.begin(), picture.end()));
        return picture;
    }

    struct FaceAlarm
    {
        std::int64_t time = 0;
        std::string urls;  // "snap##contrast"
        std::string deviceName = "Entrance Face Camera";
        std::string detail = "Visitor";
        std::int32_t type = kFaceComparison;
        std::string server = kServerGUID;
        std::int32_t cameraID = -1;
        unsigned user = kUser;
    };

    // Written in one transaction; IDs follow each other from firstID.
    static void AddFaceAlarms(const std::vector<FaceAlarm>& alarms, std::int32_t firstID = 1)
    {
        ASSERT_TRUE(AlarmLogSession::Begin());
        std::int32_t id = firstID;
        for (const FaceAlarm& alarm : alarms) {
            AlarmLogStruct row;
            row.ID = id++;
            row.LogType = alarm.type;
            row.OccurTime = alarm.time;
            row.DeviceName = alarm.deviceName;
            row.ElementID = alarm.cameraID;
            row.UserName = "operator";
            row.UserID = std::int32_t(alarm.user);
            row.PictureUrl = alarm.urls;
            row.StorageServerGUID = alarm.server;
            row.DetailInfo = alarm.detail;
            ASSERT_TRUE(AlarmLogSession::Insert(row));
        }
        ASSERT_TRUE(AlarmLogSession::Commit());
    }

private:
    Foundry::Encrypt::AESParams m_previousParams;
};

}  // namespace corvane::test
