#pragma once

// The frequently-appeared-person search the face-comparison page asks for a
// person's appearances. Held by CObjectSingleton<CHFPDSearchManager> without
// a parent, so that it outlives the page that made it; made on the GUI
// thread, its calls may come from any thread (the search itself guards its
// records).
#include <string>
#include <vector>

#include <QByteArray>
#include <QObject>

#include "Rewindcore/HFPDRecords.h"

namespace CorvaPlayWindow {
class CSearchHFPDImageFileController;
}

namespace corvane {

class IAbstractDevice;
class ICamera;

class CHFPDSearchManager : public QObject
{
    Q_OBJECT

public:
    explicit CHFPDSearchManager(QObject* parent = nullptr);
    ~CHFPDSearchManager() override;

    // The appearances of the person of a task's results (taskId names the
    // task and the person) over the cameras; returns when the search is
    // done, errorCode set on failure.
    bool SearchHFPDTaskResult(std::vector<corvane::ICamera*> cameras, std::string taskId, unsigned int& errorCode,
                              const corvane::IAbstractDevice* device);
    std::vector<Rewindcore::SearchTaskHFPDDeatilData> GetSearchTaskHFPDDetailData() const;
    // A detail picture of the camera's device: fetched with the device's
    // login from the device's own host only, its size and time bounded.
    bool DownloadDetailPicture(const corvane::ICamera& camera, const std::string& url, QByteArray& picture);

private:
    CorvaPlayWindow::CSearchHFPDImageFileController* m_pController = nullptr;
};

}  // namespace corvane
