#pragma once

// The appearances of one frequently appeared person: a card per appearance
// with the face, the capture time, the camera and the face's attributes,
// the newest pages first as the device lists them. The pictures come from
// the camera's device in the background and fill their cards as they
// arrive; a card whose picture cannot be fetched shows the empty picture.
#include <vector>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "Rewindcore/HFPDRecords.h"

class QGridLayout;
class QLabel;

namespace corvane {
class ICamera;
}

class CHFPDSubPicture : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    // The cards a dialog shows at most; the device's first ones.
    static constexpr int kMostCards = 60;

    explicit CHFPDSubPicture(QWidget* parent);
    ~CHFPDSubPicture() override;

    void SetPictureData(std::vector<Rewindcore::SearchTaskHFPDDeatilData> details,
                        std::vector<corvane::ICamera*> cameras, corvane::ICamera* camera);
    // Builds the cards; false when there is nothing to show.
    bool ShowUI();

    int CardCount() const { return m_nCards; }

private:
    QString CameraNameOf(const Rewindcore::SearchTaskHFPDDeatilData& detail) const;
    void FetchPicture(QLabel* picture, const std::string& url);
    void ClearCards();

    std::vector<Rewindcore::SearchTaskHFPDDeatilData> m_vecDetails;
    std::vector<corvane::ICamera*> m_vecCameras;
    corvane::ICamera* m_pCamera = nullptr;
    QLabel* m_pLabelCount = nullptr;
    QGridLayout* m_pCards = nullptr;
    int m_nCards = 0;
};
