#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "logical/PublicInterface/IAbstractPTZ.h"

namespace DevicePlugins {

// The PTZ state a channel of the site keeps for the client's panels: the
// running flags and the preset names, as the panels last noted them. The
// names live in the site's state store when it keeps one, so they outlive
// the process; a name the store cannot keep is refused (false).
class CSitePTZ : public corvane::IAbstractPTZ
{
public:
    static constexpr int kMostPresets = 300;
    // The panel's name field takes 64 characters: at most 4 bytes each.
    static constexpr std::size_t kMostNameBytes = 256;

    // Takes the names the site's store kept for the channel.
    explicit CSitePTZ(std::string channelGUID);

    void SetLight(bool on) override { m_bLight = on; }
    bool IsLight() const override { return m_bLight; }
    void SetWiper(bool on) override { m_bWiper = on; }
    bool IsWiper() const override { return m_bWiper; }
    void SetAutoTurn(bool on) override { m_bAutoTurn = on; }
    bool IsAutoTurn() const override { return m_bAutoTurn; }
    void SetRecordPattern(bool on) override { m_bRecordPattern = on; }
    bool IsRecordPattern() const override { return m_bRecordPattern; }
    void SetRunPattern(bool on) override { m_bRunPattern = on; }
    bool IsRunPattern() const override { return m_bRunPattern; }
    std::string GetPresetName(int index) const override;
    bool SetPresetName(const std::string& name, int index) override;
    void SetRunPatrol(bool on) override { m_bRunPatrol = on; }
    bool IsRunPatrol() const override { return m_bRunPatrol; }

private:
    const std::string m_strChannelGUID;
    bool m_bLight = false;
    bool m_bWiper = false;
    bool m_bAutoTurn = false;
    bool m_bRecordPattern = false;
    bool m_bRunPattern = false;
    bool m_bRunPatrol = false;
    std::map<int, std::string> m_mapPresetNames;
};

// The one PTZ state of the channel with that GUID, shared by all its copies
// until the process ends.
corvane::IAbstractPTZ* SitePTZOf(const std::string& channelGUID);

}  // namespace DevicePlugins
