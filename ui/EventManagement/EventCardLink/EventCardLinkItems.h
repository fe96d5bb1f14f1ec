#pragma once

// What the "Card Link" page's source files share; not for other classes: the
// kinds and data of the host tree's items, the host lookups and the linkage
// manager.

#include <string>

#include <QModelIndex>

#include "CorvaGUIToolkit/StdStringMetaType.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"
#include "logical/ACCEventManage/EventCardLink/HostAbility.h"
#include "logical/PublicInterface/ACSLinkageAbilityStruct.h"
#include "ui/EventManagement/EventCardLink/EventCardLinkWidget.h"
#include "ui/EventManagement/EventPageController.h"

namespace ACC::card_link {

inline constexpr char kCardLinkLogger[] = "ACC";
inline constexpr char kInfoPicture[] = ":/CorvaGUIToolkit/Dialog/Images/Dialog/Info.png";
inline constexpr int kHostKind = 0;
inline constexpr int kLinkKind = 1;

inline corvane::IAbstractMarbDevice* FindHost(const std::string& guid)
{
    CPublicClientController* controller = EventPageController();
    return controller && !guid.empty() ? controller->GetIDeviceByGUID(guid) : nullptr;
}

inline std::string HostGuidOf(const QModelIndex& index)
{
    return index.data(HostGuidRole).value<std::string>();
}

inline int LinkIdOf(const QModelIndex& index)
{
    return index.data(LinkIdRole).toInt();
}

inline int KindOf(const QModelIndex& index)
{
    return index.data(ItemKindRole).toInt();
}

inline corvane::ACSLinkageAbilityStruct AbilityOf(const corvane::IAbstractMarbDevice& device)
{
    corvane::ACSLinkageAbilityStruct ability;
    ReadHostAbility(device, ability);
    return ability;
}

inline EventCardLinkManager& Manager()
{
    return *Foundry::CSingleton<EventCardLinkManager>::Instance();
}

}  // namespace ACC::card_link
