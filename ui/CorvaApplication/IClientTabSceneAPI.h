#pragma once

namespace Corvane {

class IClientTabSceneAPI
{
public:
    virtual ~IClientTabSceneAPI() = default;
    // 0, 1 or 2.
    virtual int GetTabStyle() const = 0;
    // 0 a horizontal tab bar, 2 a vertical one.
    virtual int GetTabBarOrientation() const = 0;
};

}  // namespace Corvane
