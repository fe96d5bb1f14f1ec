#pragma once

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace Corvane {

// The Email page: the outgoing-mail account of the alarm e-mails (server,
// login, sender, up to three receivers, encryption). Its "Test Email" button
// belongs to the dialog, which sends what the page shows.
class CSysOptEmailSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptEmailSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

    // A login without encryption sends the password in clear: the operator is told so.
    static void WarnOfClearLogin(const Ui::CSysOptWidget& ui, QWidget* parent);

public slots:
    void OnServerAuth(int iState);
};

}  // namespace Corvane
