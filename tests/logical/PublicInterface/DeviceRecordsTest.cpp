#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ElementCommonStruct.h"

#include <gtest/gtest.h>

#include "logical/PublicInterface/AbstractMarbDeviceStructMetaType.h"

namespace device_records_test {

using namespace corvane;

void ExpectDefaultLoginParam(const LoginParam& login)
{
    EXPECT_EQ(login.AddressMode, 0);
    EXPECT_TRUE(login.Address.empty());
    EXPECT_EQ(login.Port, 0);
    EXPECT_TRUE(login.UserName.empty());
    EXPECT_TRUE(login.Password.empty());
    EXPECT_TRUE(login.ResolveName.empty());
    EXPECT_EQ(login.ExtInt, 1) << "the number after the fourth text starts at 1";
    EXPECT_EQ(login.ExtShort, 0);
    EXPECT_TRUE(login.ExtText.empty());
    EXPECT_EQ(login.ExtShort2, 0);
}

TEST(DeviceRecordsTest, ElementRecordDefaultsAreTheAnswersOfANodeWithoutElement)
{
    const AbstractChannelStruct channel;
    EXPECT_TRUE(channel.PluginID.empty());
    EXPECT_EQ(channel.DeviceID, -1);
    EXPECT_EQ(channel.UserID, -1);
    EXPECT_EQ(channel.DeviceCategory, Device::UnknownCategory);
    EXPECT_EQ(channel.CompanyType, 1);
    EXPECT_EQ(channel.DeviceType, -1);
    EXPECT_EQ(channel.CharEncodeType, 0);
    EXPECT_EQ(channel.Port, 0);
    EXPECT_EQ(channel.StartAChanNo, 1);
    ExpectDefaultLoginParam(channel.LoginParam);
}

TEST(DeviceRecordsTest, ElementCommonStructTakesTheLoginParametersSeventh)
{
    LoginParam login;
    login.Address = "10.0.0.8";
    login.UserName = "admin";
    const ElementCommonStruct common("maker", 3, 17, "Gate", Device::EncodeDevice, 2, login, 31, 4, "SN-7", "10.0.0.9",
                                     8000, 33);
    EXPECT_EQ(common.PluginID, "maker");
    EXPECT_EQ(common.DeviceID, 3);
    EXPECT_EQ(common.UserID, 17);
    EXPECT_EQ(common.DeviceName, "Gate");
    EXPECT_EQ(common.DeviceCategory, Device::EncodeDevice);
    EXPECT_EQ(common.CompanyType, 2);
    EXPECT_EQ(common.LoginParam.Address, "10.0.0.8");
    EXPECT_EQ(common.LoginParam.UserName, "admin");
    EXPECT_EQ(common.DeviceType, 31);
    EXPECT_EQ(common.CharEncodeType, 4);
    EXPECT_EQ(common.SN, "SN-7");
    EXPECT_EQ(common.IPAddress, "10.0.0.9");
    EXPECT_EQ(common.Port, 8000);
    EXPECT_EQ(common.StartAChanNo, 33);
}

TEST(DeviceRecordsTest, DefaultMakerDeviceRecordIsNotLoggedIn)
{
    const AbstractMarbDeviceStruct device;
    EXPECT_EQ(device.UserID, -1);
    EXPECT_EQ(device.DeviceID, -1);
    EXPECT_EQ(device.DeviceCategory, Device::UnknownCategory);
    EXPECT_EQ(device.DeviceType, -1);
    EXPECT_EQ(device.CompanyType, 1);
    EXPECT_EQ(device.CharEncodeType, 0);
    EXPECT_EQ(device.ExtValue, 0);
    EXPECT_EQ(device.ExtFlag, 0);
    EXPECT_TRUE(device.DeviceGUID.empty());
    ExpectDefaultLoginParam(device.LoginParam);
    for (std::uint8_t byte : device.Plain.Leading)
        EXPECT_EQ(byte, 0);
    EXPECT_EQ(device.Plain.Indexes[0], -1);
    EXPECT_EQ(device.Plain.Indexes[1], -1);
    for (std::uint8_t byte : device.Plain.Trailing)
        EXPECT_EQ(byte, 0);
    EXPECT_EQ(device.LastPlainValue, 0);
    const DeviceAbilityStruct& abilities = device.Capabilities;
    EXPECT_TRUE(abilities.Cluster.IsEmpty() && abilities.AlarmHost.IsEmpty() && abilities.IntercomNotice.IsEmpty() &&
                abilities.VideoIntercom.IsEmpty());
    for (const std::vector<std::string>& list : abilities.Lists)
        EXPECT_TRUE(list.empty());
    EXPECT_TRUE(abilities.Map.empty());
    EXPECT_EQ(abilities.Nested26.First, 1);
    EXPECT_EQ(abilities.Nested26.Second, 1);
    EXPECT_EQ(abilities.Nested33.Value, 1);
    EXPECT_EQ(abilities.Value35, 0);
}

TEST(DeviceRecordsTest, ACopyIsIndependentAndTravelsAsAMetaType)
{
    AbstractMarbDeviceStruct source;
    source.DeviceGUID = "GUID-1";
    source.Capabilities.Lists[3] = {"a", "b"};
    source.Capabilities.Map[7] = 9;
    source.Capabilities.AlarmHost = Featrix::AlarmHostAbility("<AlarmHostAbility/>");
    {
        AbstractMarbDeviceStruct copy = source;
        copy.Capabilities.Lists[3].push_back("c");
        copy.Capabilities.Map[7] = 1;
        copy.DeviceGUID = "changed";
    }
    EXPECT_EQ(source.Capabilities.Lists[3], (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(source.Capabilities.Map.at(7), 9);
    EXPECT_EQ(source.DeviceGUID, "GUID-1");

    const int type = RegisterAbstractMarbDeviceStruct();
    EXPECT_EQ(QMetaType::type("corvane::AbstractMarbDeviceStruct"), type);
    const QVariant carried = QVariant::fromValue(source);
    EXPECT_EQ(carried.value<AbstractMarbDeviceStruct>().Capabilities.AlarmHost.GetDescription(), "<AlarmHostAbility/>");
    void* made = QMetaType::create(type, nullptr);
    EXPECT_EQ(static_cast<AbstractMarbDeviceStruct*>(made)->UserID, -1) << "default-built without a record";
    QMetaType::destroy(type, made);
}


}  // namespace device_records_test
