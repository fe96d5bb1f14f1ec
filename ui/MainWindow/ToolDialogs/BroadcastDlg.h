#pragma once

#include <memory>
#include <vector>

#include <QModelIndex>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "logical/Common/NoticeQueue.h"
#include "logical/Remote/BroadcastObserver.h"

class QStandardItemModel;
class QTimer;
class Ui_CBroadcastDlg;

namespace corvane {
class IAbstractDevice;
}  // namespace corvane

// The voice broadcast to the maker's encoding and decoding devices and alarm
// hosts: "Ok" makes the checked devices join the client's broadcast and the
// unchecked leave it. Joins that fail stay in the queue and are tried again
// on every tick of the retry timer, which also stops the broadcast once the
// queue is empty. One dialog for the client's run, modal.
class CBroadcastDlg : public CorvaGUIToolkit::CBaseDialogWithBottom, public corvane::CBroadcastObserver
{
    Q_OBJECT

public:
    static constexpr int kRetryIntervalMs = 10000;

    explicit CBroadcastDlg(QWidget* parent);
    ~CBroadcastDlg() override;

    void InitWidget();
    void InitModel();
    void LoadDeviceModel();

    void SetDecodeHide();
    void SetAlarmHostHide();
    void SetEncodeHide();
    void SetDecodeShow();
    void SetAlarmHostShow();

    // The notify loop's thread: hands the record on to the GUI thread.
    void UpdateBroadcastState(const corvane::BroadcastStateParam& param) override;

public slots:
    void OnUpdate();
    void OnClickOk();
    void OnProcess();
    void OnUpdateBroadcastState(corvane::BroadcastStateParam param);
    void OnRemoveDevice(const corvane::IAbstractDevice* device);
    // The client is closing: no more retries, and the dialog must not keep it waiting.
    void OnCloseApp();
    void OnSetUiStatus();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    void DeviceModelDataChanged(const QModelIndex& index);
    void ConnectDataChanged(bool connected);
    void ProcessBroadCast(const QStandardItemModel* model);
    bool CheckNeedStartBroadCast(const QStandardItemModel* model) const;
    bool DeviceIsBroadcast(corvane::IAbstractDevice* device, int channel) const;
    bool StartBroadCast(const corvane::IAbstractDevice* device, int channel);
    void GetBroadcastDevices(std::vector<corvane::IAbstractDevice*>& devices) const;
    corvane::IAbstractDevice* FindDeviceByUserID(int loginUserID) const;
    bool FindDevice(const corvane::IAbstractDevice* device) const;
    void RemoveTab(QWidget* page);
    void AddTab(QWidget* page, const QString& title);

    std::unique_ptr<Ui_CBroadcastDlg> m_pUi;
    QTimer* m_pTimer = nullptr;
    std::vector<corvane::IAbstractDevice*> m_vecDevices;
    QStandardItemModel* m_pModel = nullptr;
    corvane::CNoticeQueue<corvane::BroadcastStateParam> m_notices{
        [this](const corvane::BroadcastStateParam& param) { OnUpdateBroadcastState(param); }};
};
