#pragma once

// The dialog that shows one face-comparison result of a picture search: the
// captured face, up to five library pictures the device matched with it, and
// the personal data of the match picked last. The result carries only the
// pictures' URLs: the dialog downloads them with the device's login, on the
// thread pool while the dialog waits, and only from the device's own address.

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "Rewindcore/PictureRecords.h"
#include "logical/PublicInterface/LoginParam.h"

class Ui_SearchFaceContrastDlg;

namespace CorvaGUIToolkit {
class CLabel;
}

namespace Corvane {

class CFaceDataPublic;

class CSearchFaceContrastDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // The thumbnails of the matches; further matches are not shown.
    static constexpr int kShownMatches = 5;

    explicit CSearchFaceContrastDlg(QWidget* parent);
    ~CSearchFaceContrastDlg() override;

    // The user name and password of the picture downloads.
    void SetLoginCfg(const corvane::LoginParam& login);
    void SetFaceContrastMatchStruct(const Rewindcore::FCImageInfo& result);
    // Another vocabulary for the texts that follow; not null, owned by the caller.
    void SetPointPublic(CFaceDataPublic* vocabulary);
    // The capture, the thumbnails, and match 1; the result has a match.
    void ShowFaceContrastResult();
    // Downloads the picture into the dialog's buffer; an empty buffer when it fails.
    void GetPicByUrl(std::string url);
    // Shows the buffer on the label, scaled to it; a label keeps its picture
    // when the buffer does not decode. Nothing for a null label.
    void SetPicture(CorvaGUIToolkit::CLabel* label);
    // Match number (from 1): its library picture and data.
    void ShowImageInfor(int number);
    // Match index (from 0): its custom fields.
    void ShowExtendInfo(int index);
    void ClearAlarmPicBorder();

public slots:
    void ClickedOKBtn();
    void OnPicWndContrastFaceSelectChanged();

private:
    // Each URL's bytes, empty for a failed download, in one wait.
    std::vector<QByteArray> DownloadPictures(const std::vector<std::string>& urls);
    CorvaGUIToolkit::CLabel* Thumbnail(int number) const;
    void ShowMatch(int number);
    void ShowMatchTexts(const Rewindcore::FCMatchInfo& match);

    std::unique_ptr<Ui_SearchFaceContrastDlg> ui;
    Rewindcore::FCImageInfo m_result;
    corvane::LoginParam m_login;
    // The picture downloaded last.
    QByteArray m_picBuffer;
    int m_iSelectedMatch = 0;
    CFaceDataPublic* m_pFaceData = nullptr;
};

}  // namespace Corvane
