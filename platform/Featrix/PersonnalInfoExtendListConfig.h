#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Featrix {

// One extra item of a person's record in a device face library, as the
// library's owner defined it (a department, a room number, ...).
struct PersonnalInfoExtend
{
    std::uint8_t byFlag = 0;
    std::int32_t iID = 0;  // 1-based position in a person record
    bool bEnable = false;  // whether the item is shown
    std::string strName;   // UTF-8
    std::string strValue;  // UTF-8
};

// An extra item as a person record carries it.
using PersonInfoExtendCfg = PersonnalInfoExtend;

// The person's extra items that a device sends with a face comparison, and
// the definitions of the items a device's face libraries take:
//
//   <PersonInfoExtendList>
//     <PersonInfoExtend>
//       <enable>true</enable><name>Dept</name><value>R&amp;D</value>
//     </PersonInfoExtend>
//     ...
//   </PersonInfoExtendList>
//
// The items keep the document's order; a child that is missing leaves its
// field empty, and only "true" or "1" enables an item.
class PersonnalInfoExtendListConfig
{
public:
    // Reads the document when the text is not empty.
    explicit PersonnalInfoExtendListConfig(const std::string& text = std::string());

    // Replaces the list with the document's items. A text that is not such a
    // document gives an empty list, logged, and false.
    bool Parse(const std::string& text);

    const std::vector<PersonnalInfoExtend>& GetList() const { return m_vecList; }

    // The item definitions of the device logged in under loginID: those of
    // all its libraries, or of the library with that identifier. False, with
    // the device's error code (0 for a reply that is no such document), when
    // the device does not answer or its reply is malformed: more than
    // kMostItems items or a name or value over kMostTextLength bytes.
    static constexpr std::size_t kMostItems = 64;
    static constexpr std::size_t kMostTextLength = 256;
    static bool GetPersonnalInfoExtendListCfg(PersonnalInfoExtendListConfig& list, unsigned int& error, int loginID);
    static bool GetPersonnalInfoExtendFDCfg(const std::string& faceLibraryID, PersonnalInfoExtendListConfig& list,
                                            unsigned int& error, int loginID);

private:
    std::vector<PersonnalInfoExtend> m_vecList;
};

}  // namespace Featrix
