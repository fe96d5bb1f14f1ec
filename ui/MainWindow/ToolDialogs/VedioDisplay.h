#pragma once

#include <vector>

#include <QPointer>

#include "ui/MainWindow/ToolDialogs/BaseDisplayCtrl.h"

class CBasePlayWnd;

namespace CorvaGUIToolkit {
class CMultiPairData;
}

namespace corvane {
struct VideoFileStruct;
}

// The display of "Browse Clip Files": the clips the client saved, as the
// snapshot display shows pictures (each clip by the picture beside it, its
// name with ".jpg" for the clip's suffix); a double-click plays the clip in the local
// player, one window for every play. No printing.
class CVedioDisplay : public CBaseDisplayCtrl
{
    Q_OBJECT

public:
    CVedioDisplay(Ui::CExplorer& ui, QWidget* parent);

    void SetPictureGroup() override;
    bool SaveAs() override;
    bool RemovePicture() override;
    bool SendEmailWithFile() override;
    void SearchPicture() override;

    CBasePlayWnd* GetPlayer() const;
    static QString GetPicTooltip(const corvane::VideoFileStruct& record);

private slots:
    void OnLabelDbClicked(uint uID);

private:
    void ShowPicList(std::vector<corvane::VideoFileStruct> records);
    static CorvaGUIToolkit::CMultiPairData PrivateData(const corvane::VideoFileStruct& record);
    void PlayLocalFile(unsigned int id);

    // The main window owns the player.
    QPointer<CBasePlayWnd> m_pPlayWnd;
};
