#pragma once

#include <string>

#include <QList>
#include <QObject>
#include <QPixmap>

class QImage;

namespace Corvane {

// One face a device found in a picture: its box as fractions of the
// picture, the model data a comparison sends back, and the face cut out
// with a face's size of margin around it.
struct PictureData
{
    float fX = 0.0F;
    float fY = 0.0F;
    float fWidth = 0.0F;
    float fHeight = 0.0F;
    std::string strModelData;
    QPixmap pixFace;
};

// Asks a device to find the faces of a picture and to compare two of them.
// No lock: one thread at a time (the page on the GUI thread, a picture
// window on a pool thread). A refused request leaves the SDK's error as
// the client's last error.
class CFaceImageCompareController : public QObject
{
    Q_OBJECT

public:
    // Made without a Qt parent: the creator holds it for its own lifetime.
    explicit CFaceImageCompareController(QObject* parent = nullptr);

    // Appends one record per face found, in the device's order; true also
    // when there is none. Undecodable bytes say "Selecting picture failed.".
    bool GetFaceCaptureData(QList<PictureData>& faces, const char* picture, int length, unsigned int& counter,
                            int loginID);
    // The face box widened by a face on each side, clipped to the picture;
    // the whole picture for a box reaching out of it.
    static QImage NewGetSubFaceImage(QImage image, float x, float y, float width, float height);

    void SetImageModeData(const std::string& first, const std::string& second);
    bool ImagesFaceCompare(int loginID);
    // The last successful comparison's similarity, 0 to 1 (0 before any).
    float GetImageCompareResult() const;
    bool GetImagesComparisionCapability(std::string& capability, int loginID);

private:
    std::string m_strModelData1;
    std::string m_strModelData2;
    float m_fSimilarity = 0.0F;
};

}  // namespace Corvane
