#pragma once

// The thumbnail view of the import page: one group of thumbnails per device
// of the page's encoding-device model, one per channel, each its channel's
// latest capture or the placeholder. Missing captures are asked of the
// channels; one 500 ms timer looks for their arrival while any is awaited.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <QFrame>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QStringList>
#include <QVariant>

class QTimer;
class CEncodeDeviceCombinationModel;

namespace corvane {
class IAbstractDevice;
}
namespace CorvaGUIToolkit {
class CPictureGroup;
class CSnapShotDialog;
}  // namespace CorvaGUIToolkit

class CChannelCaptureList : public QFrame
{
    Q_OBJECT

public:
    explicit CChannelCaptureList(QWidget* parent);

    void SetDeviceModel(CEncodeDeviceCombinationModel* model);
    // Appends the channel rows of the selected thumbnails, group by group.
    bool GetSelectedChannels(QList<QModelIndex>& channels);
    void ShowAllDevices();
    void ShowDevice(const QModelIndex& device);
    // Throws the device's captures away and asks for new ones.
    void RefreshDeviceChannelsCaptures(const QModelIndex& device);
    void UpdateStatus();
    void SetPicListFolded(bool folded);

    CorvaGUIToolkit::CPictureGroup* PictureGroup() const { return m_pPictureGroup; }
    const QTimer* CaptureTimer() const { return m_pCaptureTimer; }

signals:
    void SignalPictureListImport(QModelIndex miIndex);
    void SignalMoveToNextChannel();

private slots:
    void OnModelDataChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void OnModelRowsInserted(QModelIndex parent, int first, int last);
    void OnModelRowsAboutToBeRemoved(QModelIndex parent, int first, int last);
    void OnLoadCaptureTimerOut();
    void OnTitleBtnClicked(int iRole, uint uLsh);
    void OnLabelDbClicked(uint uPicLsh);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A cloud device: its node kind and cloud device ID.
    using CloudKey = QPair<unsigned int, unsigned int>;

    void SetMyTitle();
    void ShowChannelPictureList();
    unsigned int AddPictureGroup(const QModelIndex& device);
    void RecordGroup(const QModelIndex& device, unsigned int id);
    // The thumbnails' paths once every channel of the group has a picture;
    // false while one is awaited.
    bool TakeArrivedPictures(unsigned int id, const QModelIndex& device, QStringList& paths);
    QModelIndex DeviceRowOf(unsigned int id) const;
    QModelIndex FindMarbRow(const std::string& guid) const;
    QModelIndex FindCloudRow(const CloudKey& key) const;
    void RefreshDevice(corvane::IAbstractDevice* device);
    bool GetChannelCapturePaths(const QModelIndex& device, QStringList& paths) const;
    void ModifyGroupOf(const QModelIndex& device);
    void ShowPicsMgr(const QString& path);
    void StartTimer();
    void SetPending(const QModelIndex& device, const QList<QVariant>& awaited);
    unsigned int GroupOf(const QModelIndex& device) const;

    CEncodeDeviceCombinationModel* m_pDeviceModel = nullptr;
    CorvaGUIToolkit::CPictureGroup* m_pPictureGroup = nullptr;
    QTimer* m_pCaptureTimer = nullptr;
    int m_iWaitCount = 0;
    CorvaGUIToolkit::CSnapShotDialog* m_pSnapShotDialog = nullptr;
    QHash<CloudKey, unsigned int> m_hashCloudGroups;
    std::map<CloudKey, QList<unsigned int>> m_mapCloudPending;
    std::map<std::string, unsigned int> m_mapMarbGroups;
    std::map<std::string, QList<std::string>> m_mapMarbPending;
    // Per group, the channel rows a tick found without a capture and whose
    // data has not changed since: the next ticks need not read them again.
    std::unordered_map<unsigned int, std::vector<bool>> m_mapAwaitedRows;
};
