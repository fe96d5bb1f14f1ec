#pragma once

#include <memory>

#include <QFrame>

namespace corvane {
class CUser;
}

namespace Ui {
class CUserInfoFrame;
}

// The small panel under the title bar's user-name frame: name, role and last
// login time of the logged-in user, read again each time it is shown.
class CUserInfoFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CUserInfoFrame(QWidget* parent = nullptr);
    ~CUserInfoFrame() override;

    void ShowUserInfo(const corvane::CUser* user);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::CUserInfoFrame> m_pUi;
};
