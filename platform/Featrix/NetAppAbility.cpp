#include "Featrix/NetAppAbility.h"

#include "Featrix/CapabilityDocument.h"

namespace Featrix {

NetAppAbility::NetAppAbility(const std::string& document)
{
    const details::XmlDocument xml = details::ReadCapability(document, "NetAppAbility");
    const xmlNode* root = details::CapabilityRoot(xml);
    bytes[0] = details::ChildFlag(root, "isSupport") ? 1 : 0;
    bytes[kBitRateByte] = details::ChildFlag(root, "isSupportBitRate") ? 1 : 0;
}

bool NetAppAbility::GetNetAppAbility(NetAppAbility& ability, unsigned int& word, int loginID,
                                     const std::string& /*text*/)
{
    return details::AskAbility(ability, word, loginID, -1, "NetAppAbility");
}

}  // namespace Featrix
