#pragma once

#include <QObject>
#include <QPointer>

#include "ui/UserManage/Param.h"

class QWidget;

// The account logic behind every way of coming to work at the console. The
// logged-in user lives in the user configuration; this object only keeps the
// widget over which its questions and notices appear. GUI thread.
class CUserLogin : public QObject
{
    Q_OBJECT

public:
    explicit CUserLogin(QObject* parent = nullptr);

    // The digest text under which the user configuration stores a password:
    // what every window puts into CParam::strPassword.
    static QString PasswordDigest(const QString& password);

    // The widget the question about running work and the notices are shown over.
    void SetParent(QWidget* parent) { m_pParent = parent; }

    // True when no page is working, or the operator agreed to stop the work
    // (which is then stopped).
    virtual bool UserAcceptSwitch();
    virtual bool Login(CParam& param) = 0;
    virtual bool Switch(CParam& param) = 0;
    virtual bool AutoLogin() = 0;
    virtual bool UnLock(CParam& param) = 0;

    // Every page refreshes itself for the logged-in user's rights.
    void UpdatePermission();

protected:
    QPointer<QWidget> m_pParent;
};
