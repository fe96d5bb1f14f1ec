#pragma once

// What the road-traffic page tests share: the toolkit's notice dialogs on
// screen, Qt's folder browser answered, and a device logged in through the
// SDK with one capability set.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QTimer>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"

namespace corvane::test {

// The texts of the notice dialogs, oldest window first.
inline QStringList InformationNotices()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* notice = qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
            texts << notice->GetText();
    }
    return texts;
}

inline void CloseInformationNotices()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
            delete widget;
    }
}

// Chooses the folder in Qt's own folder browser once it shows.
inline void AnswerFolder(const QString& folder)
{
    QTimer::singleShot(0, [folder] {
        auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(browser, nullptr);
        browser->setDirectory(folder);
        browser->selectFile(folder);
        static_cast<QDialog*>(browser)->accept();
    });
}

// Logs the device in through the SDK, as the client does, and gives it the
// capability document; the login, or -1 when either fails.
inline int LogInWithCapability(simsite::CSite& site, const std::string& guid, const char* kind, const char* document)
{
    const std::optional<simsite::DeviceInfo> device = site.FindDeviceByGUID(guid);
    if (!device)
        return -1;
    NVX_DEVICEINFO_V30 info{};
    const int login =
        NVX_Login_V30(device->address.c_str(), device->port, device->userName.c_str(), device->password.c_str(), &info);
    return login >= 0 && site.SetCapability(login, kind, document) ? login : -1;
}

}  // namespace corvane::test
