#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityManager.h"

#include <string>

#include "Featrix/PlaybackCapability.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kCompanyWithoutSyncPlayback = 2;

}  // namespace

void CPlaybackAbilityManager::AddReversePlayback(Rewindcore::CBasePlayback* playback)
{
    if (!m_listReversePlayback.contains(playback))
        m_listReversePlayback.append(playback);
}

void CPlaybackAbilityManager::RemReversePlayback(Rewindcore::CBasePlayback* playback)
{
    m_listReversePlayback.removeOne(playback);
}

bool CPlaybackAbilityManager::IsMaxReversePlayback() const
{
    return !m_listReversePlayback.isEmpty();
}

bool CPlaybackAbilityManager::IsSupportSysPlayback(const corvane::CameraStruct& camera) const
{
    return camera.CompanyType != kCompanyWithoutSyncPlayback;
}

bool CPlaybackAbilityManager::iSSupportVantixPlayback(const corvane::CameraStruct& camera) const
{
    Featrix::ChannelInfoAbility ability{std::string()};
    Featrix::CapabilityError error;
    return Featrix::ChannelInfoAbility::GetChannelInfoAbility(ability, error, camera.UserID, camera.ChannelNo,
                                                              std::string()) &&
           ability.bVantix;
}

}  // namespace CorvaPlayWindow
