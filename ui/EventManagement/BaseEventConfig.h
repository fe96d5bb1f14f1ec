#pragma once

// The base of every event page: the shared form, the load/save targets, the
// device login the page waits for on its worker, and the two checks every
// page makes (the event-configuration right and the linked camera).

#include <string>

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace Ui {
class CEventManagement;
}
namespace Dataloom {
class CDeviceLoginWaitManager;
}
namespace corvane {
struct TriggerActionStruct;
}

// One load, save or copy target of an event page; every integer -1 when unset.
struct ParameterStruct
{
    int iLoginID = -1;
    int iChannel = -1;
    int iSubID = -1;
    QString strName;
    int iReserved1 = -1;
    int iReserved2 = -1;
    int iReserved3 = -1;
};

class CBaseEventConfig : public QWidget
{
    Q_OBJECT

public:
    // The page is no Qt child of parent: parent only hosts its dialogs.
    CBaseEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CBaseEventConfig() override;

    virtual bool Load(unsigned int id) = 0;
    virtual bool Load(const std::string& id);
    virtual bool IsChanged() = 0;
    virtual bool Save() = 0;
    virtual bool CheckInputValid() const = 0;
    virtual void Update() = 0;
    virtual void Clear() = 0;
    virtual void Restore() = 0;
    virtual void StopPreview();
    virtual void RestorePreview();
    virtual void SetConfigable(bool configable) = 0;
    virtual void UpdateAlarmSound();

public slots:
    virtual void OnBtnSave() = 0;
    virtual void OnCopyto() = 0;

public:
    virtual void GetRemoteParameters() = 0;
    virtual void SaveRemoteParameters() = 0;
    virtual bool SaveDVRRemoteParameters(const ParameterStruct& target) = 0;

    // Right 408 ("Event Configuration") of the logged-in user, asked silently.
    bool HasPermission() const;
    // False, with a notice, when the linkage previews or warns on a monitor
    // (monitorRow: the client-action table has that row) without a camera.
    bool IsLinkageCamera(const corvane::TriggerActionStruct& action, bool monitorRow) const;

protected:
    // Starts a login of the device without waiting; the next worker step
    // waits for it through WaitLogin().
    void StartLogin(const std::string& deviceGUID);
    // Worker side: the login started last (clearing the pending flag), or
    // fallback when none was started.
    int WaitLogin(int fallback);

    Ui::CEventManagement& m_ui;
    QWidget* m_pParent = nullptr;
    int m_iCurLoginID = -1;
    int m_iDeviceLoginID = -1;
    bool m_bWaitLogin = false;
    bool m_bConfigable = true;
    Dataloom::CDeviceLoginWaitManager* m_pLoginWaitManager = nullptr;
    QStringList m_listFailedName;
    QString m_strCurName;
    QList<ParameterStruct> m_listCopyTarget;
    ParameterStruct m_struCurTarget;
};
