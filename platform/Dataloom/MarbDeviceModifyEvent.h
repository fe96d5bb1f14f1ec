#pragma once

#include <string>

#include <QEvent>

#include "logical/PublicInterface/LoginParam.h"

namespace Dataloom {

// The client's request to the maker-device plug-in to keep new login data
// for one device (kind 8), delivered synchronously to the plug-in's object.
class CMarbDeviceModifyEvent : public QEvent
{
public:
    static constexpr int kModifyLogin = 8;

    CMarbDeviceModifyEvent(std::string deviceGUID, corvane::LoginParam login)
        : QEvent(EventType()), m_strDeviceGUID(std::move(deviceGUID)), m_login(std::move(login))
    {
    }

    // A fixed number: the client and each plug-in library hold their own
    // copy of this class, so a type registered at run time would differ.
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 0x208);

    static QEvent::Type EventType() { return kType; }

    const std::string& GetDeviceGUID() const { return m_strDeviceGUID; }
    int GetKind() const { return kModifyLogin; }
    const corvane::LoginParam& GetLoginParam() const { return m_login; }

private:
    std::string m_strDeviceGUID;
    corvane::LoginParam m_login;
};

}  // namespace Dataloom
