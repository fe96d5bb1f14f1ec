#pragma once

// The base of the event pages that pick their object from their own tree and
// keep no remote parameters (access-control objects, alarm panels, the card
// and channel-controller linkages): the loads, the input check, the copy-to
// and the remote-parameter steps of CBaseEventConfig do nothing for them.

#include <string>

#include "ui/EventManagement/BaseEventConfig.h"

class CSelfLoadingEventConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    using CBaseEventConfig::CBaseEventConfig;

    bool Load(unsigned int) override { return true; }
    bool Load(const std::string&) override { return true; }
    bool CheckInputValid() const override { return true; }
    void OnCopyto() override {}
    void GetRemoteParameters() override {}
    void SaveRemoteParameters() override {}
    bool SaveDVRRemoteParameters(const ParameterStruct&) override { return false; }
};
