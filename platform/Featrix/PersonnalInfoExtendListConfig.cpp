#include "Featrix/PersonnalInfoExtendListConfig.h"

#include <algorithm>

#include "Featrix/CapabilityDocument.h"
#include "Featrix/FeatrixXml.h"
#include "libFoundry/Log.h"

namespace Featrix {

namespace {

bool IsEnabledText(const std::string& text)
{
    return text == "true" || text == "1";
}

PersonnalInfoExtend ReadPersonInfoExtend(const xmlNode* item)
{
    PersonnalInfoExtend extend;
    extend.iID = details::ChildNumber(item, "id").value_or(0);
    extend.bEnable = IsEnabledText(details::ChildText(item, "enable"));
    extend.strName = details::ChildText(item, "name");
    extend.strValue = details::ChildText(item, "value");
    return extend;
}

// A device's definitions, bounded: a reply beyond the bounds is refused whole.
bool ReadDefinitions(int loginID, const std::string& kind, PersonnalInfoExtendListConfig& list, unsigned int& error)
{
    std::string text;
    CapabilityError asked;
    if (!details::AskCapability(loginID, -1, kind.c_str(), text, asked)) {
        error = static_cast<unsigned int>(asked.iCode);
        return false;
    }
    error = 0;
    PersonnalInfoExtendListConfig read;
    if (!read.Parse(text))
        return false;
    const std::vector<PersonnalInfoExtend>& items = read.GetList();
    const bool tooLong = std::any_of(items.begin(), items.end(), [](const PersonnalInfoExtend& item) {
        return item.strName.size() > PersonnalInfoExtendListConfig::kMostTextLength ||
               item.strValue.size() > PersonnalInfoExtendListConfig::kMostTextLength;
    });
    if (items.size() > PersonnalInfoExtendListConfig::kMostItems || tooLong) {
        FOUNDRY_LOG_WARN(details::kFeatrixLogger, "Login %d: the person item definitions (%zu) are out of bounds.",
                         loginID, items.size());
        return false;
    }
    list = std::move(read);
    return true;
}

}  // namespace

bool PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(PersonnalInfoExtendListConfig& list,
                                                                  unsigned int& error, int loginID)
{
    return ReadDefinitions(loginID, "PersonInfoExtendList", list, error);
}

// A library's own definitions are the device's document of the kind
// "PersonInfoExtendFD:<library>".
bool PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg(const std::string& faceLibraryID,
                                                                PersonnalInfoExtendListConfig& list,
                                                                unsigned int& error, int loginID)
{
    return ReadDefinitions(loginID, "PersonInfoExtendFD:" + faceLibraryID, list, error);
}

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
