#pragma once

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace Corvane {

// Exports the client's authentication settings to an XML file and imports
// them from one, at once and outside the save cycle; both change the local
// parameters and need the operator's right to. Nothing to load or save.
class CSysOptServerAuthSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptServerAuthSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    bool Load() override;
    bool IsChanged() const override { return false; }
    bool Save(SavedResult& /*result*/) override { return true; }

private slots:
    void OnBtnImport();
    void OnBtnExport();

private:
    QString Filter() const;
    // Whether the operator may; tells him so when he may not.
    bool MayChange();
    void Notify(const QString& text);
};

}  // namespace Corvane
