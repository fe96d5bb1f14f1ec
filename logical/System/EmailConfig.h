#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/EmailParamStruct.h"
#include "logical/PublicInterface/IEmailConfig.h"

namespace corvane {

// The e-mail settings, owned by the system manager. Setters change memory
// only; Save writes them to table Email. All writes come from the options
// page on the GUI thread, after start-up has loaded the row.
class CEmailConfig : public IEmailConfig
{
public:
    // Loads the stored row; false when there is none (the defaults are then
    // in force) or when it does not decrypt (what came before the failing
    // column is loaded).
    bool InitConfig();
    void UninitConfig() {}
    // Writes the settings; settings equal to the defaults empty the table, so
    // the next start loads what is shown. False when the write failed.
    bool Save();
    // Returns to the defaults and empties the table; false when it could not be emptied.
    bool Default();

    std::string GetSMTPAddress() const override { return m_param.SMTPAddress; }
    std::uint16_t GetSMTPPort() const override { return m_param.SMTPPort; }
    std::string GetSMTPUserName() const override { return m_param.SMTPUserName; }
    std::string GetSMTPPassowrd() const override { return m_param.SMTPPassword; }
    std::string GetEmailFrom() const override { return m_param.EmailFrom; }
    std::string GetEmialTo() const override { return m_param.EmailTo; }
    bool IsEnableSSL() const override { return m_param.EnableSSL; }
    bool IsEnableSTARTTLS() const override { return m_param.EnableSTARTTLS; }
    bool IsEnableSmtpServerVerify() const override { return m_param.EnableSmtpServerVerify; }
    bool IsAttachment() const override { return false; }

    // False, with the value unchanged, for a text over its width (EmailParamStruct).
    bool SetSMTPAddress(const std::string& address);
    bool SetSMTPPort(std::uint16_t port);
    bool SetSMTPUserName(const std::string& userName);
    bool SetSMTPPassowrd(const std::string& password);
    bool SetEmailFrom(const std::string& from);
    bool SetEmialTo(const std::string& to);
    bool SetEnableSSL(bool enable);
    bool SetEnableSTARTTLS(bool enable);
    bool SetEnableSmtpServerVerify(bool enable);
    // Stores nothing: always false.
    bool SetAttachment(bool enable);

private:
    EmailParamStruct m_param;
};

}  // namespace corvane
