#pragma once

#include <QString>
#include <QStringList>

#include "ui/EventManagement/BaseEventConfig.h"

namespace event_page_double {

// An event page that notes every call of the contract as "name:Call" in a
// shared journal and answers Load and IsChanged as the test sets them.
class CEventPageDouble : public CBaseEventConfig
{
public:
    CEventPageDouble(Ui::CEventManagement& form, QWidget* parent, QString name, QStringList& journal)
        : CBaseEventConfig(form, parent), m_strName(std::move(name)), m_journal(journal)
    {
    }

    bool Load(unsigned int id) override
    {
        Note(QStringLiteral("Load(%1)").arg(id == 0xFFFFFFFF ? -1 : static_cast<qint64>(id)));
        return loads;
    }
    bool IsChanged() override
    {
        Note(QStringLiteral("IsChanged"));
        return changed;
    }
    bool Save() override { return Note(QStringLiteral("Save")), true; }
    bool CheckInputValid() const override { return true; }
    void Update() override { Note(QStringLiteral("Update")); }
    void Clear() override { Note(QStringLiteral("Clear")); }
    void Restore() override
    {
        changed = false;
        Note(QStringLiteral("Restore"));
    }
    void StopPreview() override { Note(QStringLiteral("StopPreview")); }
    void RestorePreview() override { Note(QStringLiteral("RestorePreview")); }
    void SetConfigable(bool configable) override
    {
        enabled = configable;
        Note(QStringLiteral("SetConfigable(%1)").arg(configable ? "true" : "false"));
    }
    void UpdateAlarmSound() override { Note(QStringLiteral("UpdateAlarmSound")); }
    void OnBtnSave() override
    {
        changed = false;
        Note(QStringLiteral("OnBtnSave"));
    }
    void OnCopyto() override { Note(QStringLiteral("OnCopyto")); }
    void GetRemoteParameters() override {}
    void SaveRemoteParameters() override {}
    bool SaveDVRRemoteParameters(const ParameterStruct&) override { return true; }

    bool loads = true;
    bool changed = false;
    bool enabled = false;

private:
    void Note(const QString& call) { m_journal.append(m_strName + QLatin1Char(':') + call); }

    const QString m_strName;
    QStringList& m_journal;
};

// The calls the journal holds for one page, in order.
inline QStringList CallsOf(const QStringList& journal, const QString& name)
{
    QStringList calls;
    for (const QString& entry : journal) {
        if (entry.startsWith(name + QLatin1Char(':')))
            calls.append(entry.mid(name.size() + 1));
    }
    return calls;
}

}  // namespace event_page_double
