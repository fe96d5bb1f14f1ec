#pragma once

#include <memory>
#include <optional>

#include <QList>
#include <QString>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/TemporaryDataManager.h"
#include "ui/Stornix/AddDevChannelInfo.h"
#include "ui/Stornix/ChannelModify.h"

class QLineEdit;
class QStandardItemModel;
class Ui_AddChannelWidgetClass;
class Ui_ModifyChannelWidgetClass;
struct tagNVX_IPPARACFG_V40;
namespace Corvane {
class CDovraFeed;
}

// The recorder's add-channel dialog. Add mode gathers the channels to add
// (LAN discovery, an address, an address range, an IP server or Dynrel) into
// m_listAddChannel; modify mode rewrites one slot of the record m_pIpParaCfg
// points at and sets m_bModified. The host sets m_pIpParaCfg before exec().
// The device password typed here stays in the toolkit's store only while the
// dialog exists.
class CAddChannelDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CAddChannelDialog(QWidget* parent, bool bModify);
    ~CAddChannelDialog() override;

    // Modify mode: the slot (0-63) to edit; nothing without a record.
    void SetModChannel(unsigned int slot);

    int exec() override;

    tagNVX_IPPARACFG_V40* m_pIpParaCfg = nullptr;
    QList<tagAddDevChannelInfo> m_listAddChannel;
    bool m_bModified = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;

protected slots:
    void OnAddModeChanged();
    void OnDomainStateChanged();
    void OnAddChannel();
    void OnModifyChannel();
    void OnLoginEnd(const QList<ADD_DEV_CHANNEL_INFO>& channels);

private slots:
    void OnModifyNetInfo();
    void OnPrivateDomainChanged();
    void OnIPServerIDChanged(int index);
    void OnTotalChannels(int rows);

private:
    void BuildAddForm();
    void BuildModifyForm();
    void InitDOVRA();
    bool TakeDiscoveredChannels();
    bool GetChannelList();
    bool AddChanByIpRegion(const QString& startIp, const QString& user, const QString& password, unsigned int port);
    bool ShowChannelList();
    bool HasAdded(const tagAddDevChannelInfo& channel) const;
    void InsertChannelItem(const QString& address, int channel, bool online);
    bool CheckManualFields();
    bool CheckModifyFields();
    // The user name (trimmed) is given and neither it nor the password holds an apostrophe.
    bool CheckAccount(QLineEdit* userField, QLineEdit* passwordField, const QString& password);
    // Shows the message at the field, gives it the focus; always false.
    bool Refuse(QLineEdit* field, const QString& message);
    void Notice(const QString& text, QWidget* parent = nullptr);
    void ShowManualRows();
    void SetIdentifierField(int index);
    void AcceptChosen(const QString& password);
    bool IsIPServerChosen() const;

    std::unique_ptr<Ui_AddChannelWidgetClass> m_pAddUi;
    std::unique_ptr<Ui_ModifyChannelWidgetClass> m_pModifyUi;
    QStandardItemModel* m_pChanModel = nullptr;
    int m_iAddMode = 1;
    QList<tagAddDevChannelInfo> m_listDevChannel;
    Corvane::CDovraFeed* m_pDovraFeed = nullptr;
    int m_iModChannel = -1;
    StornixTable::LoadedChannel m_struOldChannel;
    QString m_strIPServerName;
    QString m_strIPServerSerial;
    QString m_strIPServerAddr;
    QString m_strDDNSServerAddr;
    QString m_strDDNSDomain;
    QString m_strDirectAddr;
    bool m_bAwaitLogin = false;
    CorvaGUIToolkit::CTemporaryValueScope m_passwordScope;
};

// The page's entries. Add: the channels chosen, or none when the operator
// cancelled. Modify: whether the slot of the record was rewritten; the page
// passes a copy of its record and takes it over only once the recorder took it.
std::optional<QList<tagAddDevChannelInfo>> ChooseChannelsToAdd(QWidget* page, tagNVX_IPPARACFG_V40* config);
bool ModifyRecorderChannel(QWidget* page, tagNVX_IPPARACFG_V40& config, unsigned int slot);
