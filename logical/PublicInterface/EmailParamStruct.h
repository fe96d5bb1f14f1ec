#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

namespace corvane {

// The SMTP account that e-mail is sent through. Memory holds the user name
// and password in the clear; table Email keeps them encrypted.
struct EmailParamStruct
{
    // Longest texts the setters accept, in bytes.
    static constexpr std::size_t kAddressWidth = 256;  // server and sender
    static constexpr std::size_t kLoginWidth = 64;     // user name and password
    static constexpr std::size_t kRecipientsWidth = 512;

    std::string SMTPAddress;
    std::uint16_t SMTPPort = 25;
    std::string SMTPUserName;
    std::string SMTPPassword;
    std::string EmailFrom;
    std::string EmailTo;  // up to three addresses separated by semicolons
    bool EnableSSL = false;
    bool EnableSTARTTLS = false;
    bool EnableSmtpServerVerify = false;  // whether the server's certificate is checked
    bool Attachment = false;              // never set nor stored, but compared

private:
    static auto Tie(const EmailParamStruct& r)
    {
        return std::tie(r.SMTPAddress, r.SMTPPort, r.SMTPUserName, r.SMTPPassword, r.EmailFrom, r.EmailTo, r.EnableSSL,
                        r.EnableSTARTTLS, r.EnableSmtpServerVerify, r.Attachment);
    }

public:
    bool operator==(const EmailParamStruct& other) const { return Tie(*this) == Tie(other); }
    bool operator!=(const EmailParamStruct& other) const { return !(*this == other); }
};

}  // namespace corvane
