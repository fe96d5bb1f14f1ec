#pragma once

#include "ui/CorvaApplication/IClientTabSceneAPI.h"

namespace Corvane {

// The built-in tab scene: style 2 with a horizontal tab bar.
class CDefaultClientTabSceneAPI : public IClientTabSceneAPI
{
public:
    int GetTabStyle() const override { return 2; }
    int GetTabBarOrientation() const override { return 0; }
};

}  // namespace Corvane
