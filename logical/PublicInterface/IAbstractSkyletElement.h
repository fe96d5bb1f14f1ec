#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// What a cloud-service element tells about the account and the cloud device it
// belongs to.
class IAbstractSkyletElement
{
public:
    virtual ~IAbstractSkyletElement() = default;

    virtual std::int32_t GetSkyletAccountID() const = 0;
    virtual std::string GetAccountName() const = 0;
    virtual std::string GetDeviceInfo() const = 0;
    virtual std::int64_t GetOpenSkyletUserID() const = 0;
    virtual bool IsEncrypt() const = 0;
    // Whether key is the device's stream key.
    virtual bool IsStreamKeyCorrect(const std::string& key) const = 0;
};

}  // namespace corvane
