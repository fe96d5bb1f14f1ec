#include "Featrix/FDnameXmlParseConfig.h"

#include "Featrix/FeatrixXml.h"

namespace Featrix {

FDnameXmlParseConfig::FDnameXmlParseConfig(const std::string& xml)
{
    const details::XmlDocument document = details::ReadDocument(xml, "FDLibDescription", "face library description");
    if (!document)
        return;
    const xmlNode* root = xmlDocGetRootElement(document.get());
    m_strFDName = details::ChildText(root, "name");
    m_strCustomInfo = details::ChildText(root, "customInfo");
}

}  // namespace Featrix
