#pragma once

// What an intelligent alarm knows of its targets beyond its type, texts and
// picture IDs. A plain value record: copies are member by member, and the
// picture records inside only point at bytes that their producer keeps.

#include <cstdint>
#include <string>
#include <vector>

#include <QMetaType>

#include "logical/PublicInterface/AlarmPictureBufferInfo.h"
#include "logical/PublicInterface/AlarmPictureRect.h"

namespace corvane {

// The kind of a target in a mixed-target record.
enum INTEL_ALARM_OBJECT_TYPE : std::int32_t
{
    INTEL_OBJECT_HUMAN = 1,
    INTEL_OBJECT_FACE = 2,
    INTEL_OBJECT_VEHICLE = 3,
    INTEL_OBJECT_BICYCLE = 4,   // rider of a two-wheeled non-motor vehicle
    INTEL_OBJECT_TRICYCLE = 5,  // rider of a three-wheeled non-motor vehicle
};

// Attribute codes are 0 where the device said nothing; the views show 0 as
// empty.
struct IntelAlarmInfoStruct
{
    struct IntelAlarmFaceInfo
    {
        bool bLinked = false;  // shown with its body of the human list, not on its own
        bool bHasBackground = false;
        std::int32_t nAge = 0;
        std::int32_t nGender = 0;   // 1 male, 2 female
        std::int32_t nGlasses = 0;  // 1 glasses, 2 none
        std::uint8_t abyOther[16] = {};
        AlarmPictureBufferInfo struBackgroundPic;  // first rectangle: the face
        AlarmPictureBufferInfo struFacePic;
    };

    // A body, or a rider of a non-motor vehicle.
    struct IntelAlarmHumanInfo
    {
        bool bHasFace = false;
        bool bFaceInBackground = false;  // the background's second rectangle is the face
        bool bHasBackground = false;
        bool bThreeWheel = false;  // riders only
        std::int32_t nTopsColor = 0;
        std::int32_t nBottomsColor = 0;
        std::int32_t nGender = 0;
        std::int32_t nGlasses = 0;
        std::int32_t nBackpack = 0;
        std::int32_t nCarry = 0;
        std::int32_t nHat = 0;
        std::int32_t nMask = 0;
        std::int32_t nTopsType = 0;
        std::int32_t nBottomsType = 0;
        std::int32_t nHair = 0;
        std::int32_t nNation = 0;
        std::int32_t nOther = 0;
        std::int32_t nPassenger = 0;
        std::int32_t nAgeGroup = 0;
        AlarmPictureBufferInfo struBackgroundPic;  // first rectangle the body, second the face
        AlarmPictureBufferInfo struHumanPic;
    };

    struct IntelAlarmVehicleInfo
    {
        bool bHasBackground = false;
        std::int32_t nBrand = 0;
        std::int32_t nSubBrand = 0;
        std::string strOtherText;
        std::int32_t nVehicleType = 0;
        std::int32_t nColor = 0;
        std::string strPlateNo;  // UTF-8
        AlarmPictureBufferInfo struBackgroundPic;
        AlarmPictureBufferInfo struVehiclePic;
        AlarmPictureBufferInfo struPlateBackgroundPic;  // first rectangle: the plate
        AlarmPictureBufferInfo struPlatePic;
    };

    bool bValid = false;
    AlarmPictureRect struPicRect;
    // The first and second picture URL; empty when the picture has none.
    std::string strScenePicUrl;
    std::string strLibraryPicUrl;
    std::string strSimilarity;
    std::string strName;
    std::string strGender;
    std::string strAge;
    std::string strProvince;
    std::string strCity;
    std::string strIDType;
    std::string strIDNumber;
    std::string strBirthDate;
    std::string strLibraryName;
    std::string strThreshold;
    std::string strExtendInfo1;
    std::string strExtendInfo2;
    std::string strExtendInfo3;
    std::string strExtendInfo4;
    std::string strAgeGroup;
    std::string strGlasses;
    std::string strSnapGender;
    std::string strDescription2;
    std::string strOtherText1;
    std::string strOtherText2;
    std::string strOtherText3;
    std::string strResultText;
    std::string strRecordID;
    std::uint8_t byOtherFlag1 = 0;
    std::string strSmile;
    std::string strMask;
    std::uint32_t dwFrequency = 0;
    std::string strOtherText4;
    std::string strOtherText5;
    std::vector<IntelAlarmFaceInfo> vecFaceInfo;
    std::vector<IntelAlarmHumanInfo> vecHumanInfo;
    std::vector<IntelAlarmHumanInfo> vecRiderInfo;
    std::vector<IntelAlarmVehicleInfo> vecVehicleInfo;
    std::uint8_t byOtherFlag2 = 0;
    std::uint8_t byOtherCode = 255;
    std::string strOtherText6;
    std::int64_t llOtherValue = 0;
    std::uint32_t dwOtherValue = 0;
    std::vector<AlarmPictureRect> vecOtherRect;
    std::uint8_t byOtherFlag3 = 0;
};

}  // namespace corvane

// Carried in item data of the alarm list.
Q_DECLARE_METATYPE(corvane::IntelAlarmInfoStruct)
