#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/EmailParamStruct.h"
#include "logical/PublicInterface/IEmailConfig.h"

namespace corvane::test {

// E-mail settings as the test sets them.
class CEmailConfigStub : public corvane::IEmailConfig
{
public:
    corvane::EmailParamStruct param;

    std::string GetSMTPAddress() const override { return param.SMTPAddress; }
    std::uint16_t GetSMTPPort() const override { return param.SMTPPort; }
    std::string GetSMTPUserName() const override { return param.SMTPUserName; }
    std::string GetSMTPPassowrd() const override { return param.SMTPPassword; }
    std::string GetEmailFrom() const override { return param.EmailFrom; }
    std::string GetEmialTo() const override { return param.EmailTo; }
    bool IsEnableSSL() const override { return param.EnableSSL; }
    bool IsEnableSTARTTLS() const override { return param.EnableSTARTTLS; }
    bool IsEnableSmtpServerVerify() const override { return param.EnableSmtpServerVerify; }
    bool IsAttachment() const override { return false; }
};

}  // namespace corvane::test
