#pragma once

// The camera properties dialog: name, stream settings, stream key and the
// copying of those settings to other cameras. OK writes the form's settings
// to the camera when any of them changed; the opener renames the camera itself.

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/PublicInterface/StreamTypes.h"

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QCheckBox;
class QPushButton;
class QFrame;
class CChanPicFrame;
class CGroupMgrInterface;

namespace corvane {
class CCamera;
}

class CModifyCameraDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // The nine connection settings of a camera, in their stored order.
    struct ConnectionSettings
    {
        std::int32_t protocol = 0;
        std::int32_t streamType = 0;
        std::int32_t playbackStreamType = 0;
        std::int32_t rotation = 0;
        std::int32_t liveViewMode = 0;
        std::int32_t useServer = 0;
        std::uint32_t serverID = 0xFFFFFFFFu;
        std::int32_t videoLevel = 0;
        std::int32_t streamProtocol = 0;

        bool operator==(const ConnectionSettings& other) const;
        bool operator!=(const ConnectionSettings& other) const { return !(*this == other); }
    };

    CModifyCameraDlg(const Foundry::CScopedRefptr<corvane::CCamera>& camera, QWidget* parent);
    ~CModifyCameraDlg() override;

    void SetName(const QString& name);
    QString GetName() const;
    void SetModifyCamera(const Foundry::CScopedRefptr<corvane::CCamera>& camera);
    bool ShowChanPic();
    bool SupportCapture() const;
    static bool SupportModifyLiveMode(int deviceType);
    static bool SetStreamDispType(Foundry::CScopedRefptr<corvane::CCamera> camera, corvane::Stream::StreamType type);
    static int StreamTypeToStreamIconType(corvane::Stream::StreamType type);
    bool IsConnectChanged() const;
    bool IsKeyChanged() const;

public slots:
    void OnOKBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnCopytoClicked();
    void OnSMSMgrBtnClicked();
    void OnUseSMSCheckStateChanged(int iState);
    void OnRefreshChanPicBtn();

private:
    struct Form;

    void InitDisplay();
    void FitNameField();
    void ShowNameFromStart();
    bool RefreshPicture();
    void Init();
    void GetConnectionParameters();
    void ShowConnectionParameters();
    void GetConfigParameters();
    bool Save();
    bool WriteSettings(const Foundry::CScopedRefptr<corvane::CCamera>& target, bool ownStreams) const;
    void CopyConnectParameters(QStringList& failed);
    bool CopyToCamera(const Foundry::CScopedRefptr<corvane::CCamera>& target);
    bool Refuse(QWidget* field, const QString& text);
    void ReportResult(const QStringList& failed);
    int DeviceCategory() const;

    Foundry::CScopedRefptr<corvane::CCamera> m_pCamera;
    QString m_strInitialName;
    ConnectionSettings m_stored;
    ConnectionSettings m_new;
    QString m_strStoredKey;
    QString m_strNewKey;
    std::vector<unsigned int> m_vecCopyTargets;
    QAbstractItemModel* m_pServerModel = nullptr;
    bool m_bServersSupported = false;
    std::unique_ptr<CGroupMgrInterface> m_pGroupMgrInterface;
    std::unique_ptr<Form> m_pForm;
};
