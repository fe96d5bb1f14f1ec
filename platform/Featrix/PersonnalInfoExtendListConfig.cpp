#include "Featrix/PersonnalInfoExtendListConfig.h"

#include "Featrix/FeatrixXml.h"

namespace Featrix {

namespace {

bool IsEnabledText(const std::string& text)
{
    return text == "true" || text == "1";
}

PersonnalInfoExtend ReadPersonInfoExtend(const xmlNode* item)
{
    PersonnalInfoExtend extend;
    extend.bEnable = IsEnabledText(details::ChildText(item, "enable"));
    extend.strName = details::ChildText(item, "name");
    extend.strValue = details::ChildText(item, "value");
    return extend;
}

}  // namespace

PersonnalInfoExtendListConfig::PersonnalInfoExtendListConfig(const std::string& text)
{
    if (!text.empty())
        Parse(text);
}

bool PersonnalInfoExtendListConfig::Parse(const std::string& text)
{
    m_vecList.clear();
    const details::XmlDocument document =
        details::ReadDocument(text, "PersonInfoExtendList", "list of a person's extra items");
    if (!document)
        return false;
    for (const xmlNode* node = xmlDocGetRootElement(document.get())->children; node; node = node->next)
        if (details::IsElement(node, "PersonInfoExtend"))
            m_vecList.push_back(ReadPersonInfoExtend(node));
    return true;
}

}  // namespace Featrix
