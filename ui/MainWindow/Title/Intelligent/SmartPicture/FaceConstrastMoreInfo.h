#pragma once

// The face-comparison result opened last on a picture-search page: the pair
// of pictures, the captured face's attribute keywords and the matched
// person's fields, as the details dialog shows them. The picture bytes
// belong to the page; this record only points at them.

#include <QString>
#include <QVector>

#include "Rewindcore/PictureRecords.h"

namespace Corvane {

struct FaceConstrastMoreInfo
{
    QString strCaptureTime;
    QString strCameraName;
    QString strSimilarity;
    const unsigned char* pCapturePicture = nullptr;
    unsigned int uCapturePictureLen = 0;
    const unsigned char* pLibPicture = nullptr;
    unsigned int uLibPictureLen = 0;
    // Keywords of the captured face.
    QString strAgeGroup;
    QString strGlass;
    QString strGender;
    QString strSmile;
    QString strMask;
    // The matched person.
    QString strName;
    QString strPersonGender;
    QString strProvince;
    QString strCity;
    QString strBirthDate;
    QString strCertificateType;
    QString strCertificateNumber;
    QString strFaceLibName;
    QString strThreshold;
    QString strPhone;
    QVector<Rewindcore::FCCustomField> vecCustomFields;
};

}  // namespace Corvane
