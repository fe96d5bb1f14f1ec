#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::test {
namespace intel_alarm_info_struct_test {

void ExpectNoPicture(const AlarmPictureBufferInfo& picture)
{
    EXPECT_EQ(picture.pPicBuffer, nullptr);
    EXPECT_EQ(picture.nPicLen, 0u);
    EXPECT_TRUE(picture.vecRects.empty());
    EXPECT_FALSE(picture.bReserved);
}

TEST(IntelAlarmInfoStructTest, AnUntouchedRecordHoldsTheDefaults)
{
    const IntelAlarmInfoStruct info;
    EXPECT_FALSE(info.bValid);
    EXPECT_EQ(info.struPicRect.fLeft, 0.0f);
    EXPECT_EQ(info.struPicRect.fTop, 0.0f);
    EXPECT_EQ(info.struPicRect.fWidth, 0.0f);
    EXPECT_EQ(info.struPicRect.fHeight, 0.0f);
    const std::string* texts[] = {
        &info.strScenePicUrl,  &info.strLibraryPicUrl, &info.strSimilarity, &info.strName,        &info.strGender,
        &info.strAge,          &info.strProvince,      &info.strCity,       &info.strIDType,      &info.strIDNumber,
        &info.strBirthDate,    &info.strLibraryName,   &info.strThreshold,  &info.strExtendInfo1, &info.strExtendInfo2,
        &info.strExtendInfo3,  &info.strExtendInfo4,   &info.strAgeGroup,   &info.strGlasses,     &info.strSnapGender,
        &info.strDescription2, &info.strOtherText1,    &info.strOtherText2, &info.strOtherText3,  &info.strResultText,
        &info.strRecordID,     &info.strSmile,         &info.strMask,       &info.strOtherText4,  &info.strOtherText5,
        &info.strOtherText6,
    };
    for (const std::string* text : texts)
        EXPECT_TRUE(text->empty());
    EXPECT_EQ(info.byOtherFlag1, 0);
    EXPECT_EQ(info.dwFrequency, 0u);
    EXPECT_TRUE(info.vecFaceInfo.empty());
    EXPECT_TRUE(info.vecHumanInfo.empty());
    EXPECT_TRUE(info.vecRiderInfo.empty());
    EXPECT_TRUE(info.vecVehicleInfo.empty());
    EXPECT_EQ(info.byOtherFlag2, 0);
    EXPECT_EQ(info.byOtherCode, 255);
    EXPECT_EQ(info.llOtherValue, 0);
    EXPECT_EQ(info.dwOtherValue, 0u);
    EXPECT_TRUE(info.vecOtherRect.empty());
    EXPECT_EQ(info.byOtherFlag3, 0);
}

TEST(IntelAlarmInfoStructTest, NestedRecordsStartEmpty)
{
    const IntelAlarmInfoStruct::IntelAlarmFaceInfo face;
    EXPECT_FALSE(face.bLinked);
    EXPECT_EQ(face.nAge, 0);
    EXPECT_EQ(face.abyOther[15], 0);
    ExpectNoPicture(face.struBackgroundPic);
    ExpectNoPicture(face.struFacePic);

    const IntelAlarmInfoStruct::IntelAlarmHumanInfo human;
    EXPECT_FALSE(human.bThreeWheel);
    EXPECT_EQ(human.nAgeGroup, 0);
    ExpectNoPicture(human.struHumanPic);

    const IntelAlarmInfoStruct::IntelAlarmVehicleInfo vehicle;
    EXPECT_EQ(vehicle.nVehicleType, 0);
    EXPECT_TRUE(vehicle.strPlateNo.empty());
    ExpectNoPicture(vehicle.struPlatePic);
}

TEST(IntelAlarmInfoStructTest, CopiesShareThePictureBytesButNotTheTextsAndLists)
{
    const char scene[] = "scene bytes";
    IntelAlarmInfoStruct info;
    info.strName = "Visitor";
    IntelAlarmInfoStruct::IntelAlarmHumanInfo rider;
    rider.bThreeWheel = true;
    rider.struBackgroundPic.pPicBuffer = scene;
    rider.struBackgroundPic.nPicLen = sizeof(scene);
    rider.struBackgroundPic.vecRects.push_back({0.1f, 0.2f, 0.3f, 0.4f});
    info.vecRiderInfo.push_back(rider);

    IntelAlarmInfoStruct copy(info);
    IntelAlarmInfoStruct assigned;
    assigned = info;
    for (IntelAlarmInfoStruct* other : {&copy, &assigned}) {
        ASSERT_EQ(other->vecRiderInfo.size(), 1u);
        EXPECT_TRUE(other->vecRiderInfo[0].bThreeWheel);
        EXPECT_EQ(other->vecRiderInfo[0].struBackgroundPic.pPicBuffer, scene);
        EXPECT_EQ(other->vecRiderInfo[0].struBackgroundPic.vecRects.size(), 1u);
        other->strName = "changed";
        other->vecRiderInfo[0].struBackgroundPic.vecRects.clear();
    }
    EXPECT_EQ(info.strName, "Visitor");
    EXPECT_EQ(info.vecRiderInfo[0].struBackgroundPic.vecRects.size(), 1u);
    EXPECT_EQ(info.vecRiderInfo[0].struBackgroundPic.pPicBuffer, scene);
}

}  // namespace intel_alarm_info_struct_test
}  // namespace corvane::test
