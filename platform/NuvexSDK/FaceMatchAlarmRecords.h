#pragma once

#include <cstddef>
#include <cstdint>

// The face comparison report of the SDK's alarm callback (command 0x2902), as
// devices lay it out: little-endian, pointers 8 bytes wide. The pointers lead
// into the SDK's memory and hold only while the callback runs; each comes
// with the byte length of what it points at.

static_assert(sizeof(void*) == 8, "the face comparison report holds 8-byte pointers");

// A region of a picture, each value a fraction of its width or height.
struct NVX_VCA_RECT_F
{
    float fX;
    float fY;
    float fWidth;
    float fHeight;
};

// How a face comparison report carries its pictures.
enum NVX_FACE_MATCH_PIC_TRANS : std::uint8_t
{
    NVX_FACE_MATCH_PIC_BYTES = 0,  // the bytes themselves
    NVX_FACE_MATCH_PIC_URL = 1,    // URL texts of the device
};

struct tagNVX_VCA_FACESNAP_MATCH_ALARM
{
    std::uint8_t byRes1[4];
    float fSimilarity;  // 0 to 1
    std::uint8_t byRes2[12];
    std::uint32_t dwSnapPicLen;  // the captured face, bytes form
    std::uint8_t byRes3[147];
    std::uint8_t byChannelNo;
    std::uint8_t byRes4;
    std::uint8_t bySnapSex;  // 1 male, 2 female
    std::uint8_t byGlasses;  // 1 wearing glasses, 2 none
    std::uint8_t byAge;      // years; 0 and 255: unknown
    std::uint8_t byRes5;
    std::uint8_t byAgeGroup;  // 1 infant to 9 elderly
    std::uint8_t byRes6[22];
    std::uint8_t* pSnapPic;
    std::uint8_t byRes7[12];
    std::uint8_t byListType;  // of the matched library entry: 1 allow list, 2 block list
    std::uint8_t byRes8[3];
    std::uint8_t byPersonSex;  // of the library person: 0 male, 1 female
    std::uint8_t byIDType;
    char szBirthDate[10];  // not terminated when full
    char szName[32];       // not terminated when full
    std::uint8_t byRes9[8];
    std::int32_t nNativePlace;  // six-digit region code
    char szIDNumber[32];        // not terminated when full
    std::uint32_t dwExtendInfoLen;
    std::uint8_t byRes10[4];
    std::uint8_t* pExtendInfo;  // the person's extra items, an XML document
    std::uint8_t byRes11[48];
    std::uint32_t dwLibraryXmlLen;
    std::uint8_t byRes12[4];
    std::uint8_t* pLibraryXml;  // the face library's description, an XML document
    std::uint8_t byRes13[24];
    std::uint32_t dwLibraryPicLen;  // bytes, or the URL's length; 0: no library picture
    std::uint8_t byRes14[28];
    std::uint16_t wThreshold;
    std::uint8_t byRes15[6];
    std::uint8_t* pLibraryPic;  // the bytes, or the URL text (not terminated)
    std::uint8_t byRes16[19];
    std::uint8_t byPicTransType;  // NVX_FACE_MATCH_PIC_TRANS; other values: no pictures
    std::uint32_t dwScenePicLen;  // bytes, or the URL's length
    std::uint8_t* pScenePic;      // the picture the face was found in, or its URL text
    NVX_VCA_RECT_F struFaceRect;  // the face within the scene picture
    std::uint8_t byRes17[24];
};
using NVX_VCA_FACESNAP_MATCH_ALARM = tagNVX_VCA_FACESNAP_MATCH_ALARM;

static_assert(sizeof(NVX_VCA_FACESNAP_MATCH_ALARM) == 536, "face comparison report: 536 bytes");
static_assert(offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, fSimilarity) == 4 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, dwSnapPicLen) == 20 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, byChannelNo) == 171 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, bySnapSex) == 173 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, byGlasses) == 174 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, byAge) == 175 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, byAgeGroup) == 177 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, pSnapPic) == 200,
              "face comparison report: the captured face's fields");
static_assert(offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, byListType) == 220 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, byPersonSex) == 224 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, byIDType) == 225 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, szBirthDate) == 226 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, szName) == 236 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, nNativePlace) == 276 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, szIDNumber) == 280,
              "face comparison report: the library person's fields");
static_assert(offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, dwExtendInfoLen) == 312 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, pExtendInfo) == 320 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, dwLibraryXmlLen) == 376 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, pLibraryXml) == 384 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, dwLibraryPicLen) == 416 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, wThreshold) == 448 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, pLibraryPic) == 456 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, byPicTransType) == 483 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, dwScenePicLen) == 484 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, pScenePic) == 488 &&
                  offsetof(NVX_VCA_FACESNAP_MATCH_ALARM, struFaceRect) == 496,
              "face comparison report: the documents and pictures");
