#pragma once

#include <string>
#include <vector>

#include "Featrix/PersonnalInfoExtendListConfig.h"

namespace Featrix {

// The person record that goes with a face picture into a device face
// library, as UTF-8 texts. The XML the device takes:
//
//   <FaceAppendData>
//     <bornTime>2000-01-01T00:00:00</bornTime><name>A&amp;B</name>
//     <sex>male</sex><province>11</province><city>01</city>
//     <certificateType>ID</certificateType><certificateNumber>X1</certificateNumber>
//     <PersonInfoExtendList><PersonInfoExtend><id>1</id><enable>true</enable>
//       <name>Dept</name><value>R&amp;D</value></PersonInfoExtend></PersonInfoExtendList>
//     <phoneNumber>+1-2</phoneNumber>
//   </FaceAppendData>
//
// Texts are written as typed: the writer escapes them, once. The
// certificate number and the phone number are written only when given.
class FaceDataRecordCfg
{
public:
    // Reads the record from its XML when the text is not empty; a text that
    // is no such record (logged) leaves the empty record.
    explicit FaceDataRecordCfg(const std::string& text = std::string());

    static std::string StructToXML(const FaceDataRecordCfg& record);

    std::string strBornTime;
    std::string strName;
    std::string strSex;
    std::string strProvince;
    std::string strCity;
    std::string strCertificateType;
    std::string strCertificateNumber;
    bool bCertificateNumber = false;
    std::vector<PersonInfoExtendCfg> vecPersonInfoExtend;
    std::string strPhoneNumber;
    bool bPhoneNumber = false;
};

}  // namespace Featrix
