#pragma once

#include <string>

namespace Featrix {

// The description of a device face library that comes with a face comparison:
//
//   <FDLibDescription>
//     <name>Staff</name><customInfo>Main entrance</customInfo>
//   </FDLibDescription>
//
// Both texts are UTF-8; a text that is not such a document gives two empty
// texts, logged.
class FDnameXmlParseConfig
{
public:
    explicit FDnameXmlParseConfig(const std::string& xml);

    // The library's name.
    const std::string& GetFDName() const { return m_strFDName; }
    // What the library's owner wrote about it.
    const std::string& GetCustomInfo() const { return m_strCustomInfo; }

private:
    std::string m_strFDName;
    std::string m_strCustomInfo;
};

}  // namespace Featrix
