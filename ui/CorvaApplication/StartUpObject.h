#pragma once

#include <QObject>

#include "ui/CorvaApplication/InitAppControlSplashObjct.h"

// The login stage of start-up: registration of the first super user on a
// fresh installation, else the login window or the automatic login. Only a
// user who is logged in afterwards lets the start-up go on. GUI thread.
class CStartUpObject : public QObject, public Corvane::CInitAppControlSplashObjct
{
    Q_OBJECT

public:
    explicit CStartUpObject(QObject* parent = nullptr);

    // True when no user existed at the first look; once true it stays so for
    // the process, so that a registration just made is not asked about again.
    static bool IsFirstTimeLogin();
    // The argument is not used.
    bool StartUp(bool);

private:
    bool Register();
    bool Login();
};
