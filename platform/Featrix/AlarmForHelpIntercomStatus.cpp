#include "Featrix/AlarmForHelpIntercomStatus.h"

#include "Featrix/CapabilityDocument.h"

namespace Featrix {

AlarmForHelpIntercomStatus::AlarmForHelpIntercomStatus(const std::string& document)
{
    const details::XmlDocument xml = details::ReadCapability(document, "AlarmForHelpIntercomStatus");
    if (const xmlNode* root = details::CapabilityRoot(xml))
        m_vecStatus = details::NumbersOf(details::ChildText(root, "StatusList"));
}

bool AlarmForHelpIntercomStatus::GetAlarmForHelpIntercomStatus(AlarmForHelpIntercomStatus& status,
                                                               unsigned int& error, int loginID, int channelNo)
{
    return details::AskAbility(status, error, loginID, channelNo, "AlarmForHelpIntercomStatus");
}

}  // namespace Featrix
