#pragma once

#include <string>
#include <vector>

namespace Featrix {

// One extra item of a person's record in a device face library, as the
// library's owner defined it (a department, a room number, ...).
struct PersonnalInfoExtend
{
    bool bEnable = false;  // whether the item is shown
    std::string strName;   // UTF-8
    std::string strValue;  // UTF-8
};

// The person's extra items that a device sends with a face comparison:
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

private:
    std::vector<PersonnalInfoExtend> m_vecList;
};

}  // namespace Featrix
