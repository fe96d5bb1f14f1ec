#pragma once

#include <QPointer>

#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

namespace CorvaPlayWindow {

class CSearchCameraFileController;
class CSearchLabelFileController;

// A camera playback controller that also holds the searches of the camera's
// record files and tags (instant playback derives from it). The searches are
// not owned: a search that goes away is simply no more used.
class CBaseCameraWithSearchController : public CBaseCameraPlaybackController
{
    Q_OBJECT

public:
    explicit CBaseCameraWithSearchController(QObject* parent);
    ~CBaseCameraWithSearchController() override;

    using CBaseCameraPlaybackController::Clear;
    // With clearSearches the tag search and then the record-file search are cleared too.
    virtual void Clear(bool clearSearches);

    void SetSearchCameraFile(CSearchCameraFileController* search);
    CSearchCameraFileController* GetCameraSearchFile() const;
    void SetSearchLabelFile(CSearchLabelFileController* search);
    CSearchLabelFileController* GetSearchLabelFile() const;

private:
    QPointer<CSearchCameraFileController> m_pSearchCameraFile;
    QPointer<CSearchLabelFileController> m_pSearchLabelFile;
};

}  // namespace CorvaPlayWindow
