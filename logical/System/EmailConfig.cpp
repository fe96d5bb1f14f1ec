#include "logical/System/EmailConfig.h"

#include "logical/System/DatabaseSession/EmailSession.h"

namespace corvane {

namespace {

bool SetText(std::string& field, const std::string& text, std::size_t width)
{
    if (text.size() > width)
        return false;
    field = text;
    return true;
}

}  // namespace

bool CEmailConfig::InitConfig()
{
    return EmailSession::Query(m_param);
}

bool CEmailConfig::Save()
{
    if (m_param == EmailParamStruct())
        return EmailSession::Remove();
    EmailSession::Begin();
    const bool written = EmailSession::ClearAndInsert(m_param);
    const bool committed = EmailSession::Commit();
    return written && committed;
}

bool CEmailConfig::Default()
{
    m_param = EmailParamStruct();
    return EmailSession::Remove();
}

bool CEmailConfig::SetSMTPAddress(const std::string& address)
{
    return SetText(m_param.SMTPAddress, address, EmailParamStruct::kAddressWidth);
}

bool CEmailConfig::SetSMTPPort(std::uint16_t port)
{
    m_param.SMTPPort = port;
    return true;
}

bool CEmailConfig::SetSMTPUserName(const std::string& userName)
{
    return SetText(m_param.SMTPUserName, userName, EmailParamStruct::kLoginWidth);
}

bool CEmailConfig::SetSMTPPassowrd(const std::string& password)
{
    return SetText(m_param.SMTPPassword, password, EmailParamStruct::kLoginWidth);
}

bool CEmailConfig::SetEmailFrom(const std::string& from)
{
    return SetText(m_param.EmailFrom, from, EmailParamStruct::kAddressWidth);
}

bool CEmailConfig::SetEmialTo(const std::string& to)
{
    return SetText(m_param.EmailTo, to, EmailParamStruct::kRecipientsWidth);
}

bool CEmailConfig::SetEnableSSL(bool enable)
{
    m_param.EnableSSL = enable;
    return true;
}

bool CEmailConfig::SetEnableSTARTTLS(bool enable)
{
    m_param.EnableSTARTTLS = enable;
    return true;
}

bool CEmailConfig::SetEnableSmtpServerVerify(bool enable)
{
    m_param.EnableSmtpServerVerify = enable;
    return true;
}

bool CEmailConfig::SetAttachment(bool)
{
    return false;
}

}  // namespace corvane
