#pragma once

#include <vector>

#include <QPointer>

#include "ui/MainWindow/ToolDialogs/BaseDisplayCtrl.h"

namespace CorvaGUIToolkit {
class CMultiPairData;
class CSnapShotDialog;
}

namespace corvane {
struct PictureFileStruct;
}

// The display of "Browse Snapshot Files": the pictures the client saved of
// one camera or of a group's cameras within a range, as thumbnails; a
// double-click opens one in the viewer; the selection is saved elsewhere,
// removed from the index (the files stay on the disk), mailed or printed.
class CSnapShotDisplayPicture : public CBaseDisplayCtrl
{
    Q_OBJECT

public:
    CSnapShotDisplayPicture(Ui::CExplorer& ui, QWidget* parent);

    void SetPictureGroup() override;
    bool SaveAs() override;
    bool RemovePicture() override;
    bool SendEmailWithFile() override;
    void SearchPicture() override;

    // The viewer of the last double-click, while it exists.
    CorvaGUIToolkit::CSnapShotDialog* GetViewer() const;
    static QString GetPicTooltip(const corvane::PictureFileStruct& record);

public slots:
    void OnPrint();

protected slots:
    void OnLabelDbClicked(uint uFileID);

private:
    void ShowPicsMgr(unsigned int id);
    // paths: the records' paths, as the list shows them.
    void ShowPicList(std::vector<corvane::PictureFileStruct> records, const QStringList& paths);
    static CorvaGUIToolkit::CMultiPairData PrivateData(const corvane::PictureFileStruct& record);

    QPointer<CorvaGUIToolkit::CSnapShotDialog> m_pSnapShotDialog;
};
