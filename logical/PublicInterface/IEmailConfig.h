#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The read side of the e-mail settings. Text getters return copies.
class IEmailConfig
{
public:
    virtual ~IEmailConfig() = default;

    virtual std::string GetSMTPAddress() const = 0;
    virtual std::uint16_t GetSMTPPort() const = 0;
    virtual std::string GetSMTPUserName() const = 0;
    virtual std::string GetSMTPPassowrd() const = 0;
    virtual std::string GetEmailFrom() const = 0;
    virtual std::string GetEmialTo() const = 0;
    virtual bool IsEnableSSL() const = 0;
    virtual bool IsEnableSTARTTLS() const = 0;
    virtual bool IsEnableSmtpServerVerify() const = 0;
    // Always false: mails carry no attachment.
    virtual bool IsAttachment() const = 0;
};

}  // namespace corvane
