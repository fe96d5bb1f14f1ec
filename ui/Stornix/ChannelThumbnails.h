#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QTimer;
class QWidget;
namespace CorvaGUIToolkit {
class CPicDataModel;
class CPicFrameList;
}  // namespace CorvaGUIToolkit
namespace corvane {
class IAbstractChannel;
}  // namespace corvane

namespace Corvane {

// One row of the channel management page as its thumbnail shows it.
struct ChannelThumbnailRow
{
    unsigned channelNo = 0;  // the recorder's channel, from 1
    QString name;
    QString ip;
    QString deviceChannel;
};

// The channel management page's thumbnail view: one picture per channel of
// the recorder (the first device of the maker-device manager), taken by the
// channel itself and polled for on a timer until its file is there; the
// placeholder stands in meanwhile and for channels that cannot deliver one.
// Runs on the GUI thread.
class CChannelThumbnails : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLoadPicIntervalMs = 500;

    // The list fills frame (the page's thumbnail frame).
    CChannelThumbnails(QWidget* frame, QObject* parent);
    // Gives the channel copies still awaited back to the device manager.
    ~CChannelThumbnails() override;

    CorvaGUIToolkit::CPicFrameList* PicFrameList() const { return m_pPicFrameList; }
    QTimer* LoadPicTimer() const { return m_pLoadPicTimer; }
    static QString PlaceholderPath();

    // While a list-mode reload runs, rows get no thumbnail.
    void SetRefreshing(bool refreshing) { m_bRefreshing = refreshing; }
    // The row's thumbnail: its channel's capture file, else the placeholder
    // and the channel queued for a picture.
    void MatchChannel(const ChannelThumbnailRow& row);
    // The thumbnails come into view: captures of the queued channels are asked for.
    void ShowThumbnails();
    void HideThumbnails();
    bool IsSnapshot() const { return m_bSnapshot; }
    // A thumbnail-mode refresh: every row's channel is asked for a new picture.
    void Refresh(const QList<ChannelThumbnailRow>& rows);
    // A channel of the recorder changed its state: it is asked for a picture again.
    void RecaptureChannel(unsigned channelNo);
    // The channel left the recorder: its thumbnail goes, and its capture file
    // with it when that lies in the capture folder.
    void DeleteThumbnail(unsigned channelNo);
    void BeginSnapshot();
    int AwaitedCount() const { return m_listCaptureChannel.size(); }
    // The channel number a picture shows; 0 for none.
    unsigned ChannelOf(unsigned picId) const;

public slots:
    void OnLoadPicTimerOut();

private:
    // A copy of the recorder's channel with that number, or null.
    corvane::IAbstractChannel* CreateChannel(unsigned channelNo) const;
    // Queues the copy unless the channel is queued already; false (copy given back) then.
    bool Await(corvane::IAbstractChannel* channel);
    QList<corvane::IAbstractChannel*>::iterator FindAwaited(unsigned channelNo);
    void RequestCaptures();
    void GiveBack(corvane::IAbstractChannel* channel) const;
    void SetPrivateData(unsigned int picId, unsigned int channelNo);

    CorvaGUIToolkit::CPicFrameList* m_pPicFrameList = nullptr;
    QMap<unsigned, unsigned> m_mapChanPic;  // channel number -> picture ID
    CorvaGUIToolkit::CPicDataModel* m_pPicDataModel = nullptr;  // owned by the list
    QTimer* m_pLoadPicTimer = nullptr;
    QList<corvane::IAbstractChannel*> m_listCaptureChannel;
    bool m_bSnapshot = false;
    bool m_bRefreshing = false;
};

}  // namespace Corvane
