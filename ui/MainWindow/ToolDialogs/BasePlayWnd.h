#pragma once

#include <string>

#include <QSize>

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// The player of the local video files, a tool window. With canOpenFile the
// operator may pick the file to play himself. Playing itself is not in this
// version: the player keeps the file it is given and its picture size.
class CBasePlayWnd : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    static constexpr std::size_t kMaxPathLength = 255;

    CBasePlayWnd(QWidget* parent, bool canOpenFile);

    bool CanOpenFile() const { return m_bCanOpenFile; }

    // An empty path, or one longer than kMaxPathLength, is ignored.
    void SetPlayFileName(const std::string& path);
    const std::string& GetPlayFileName() const { return m_strFile; }
    QSize GetPictureSize() const { return m_sizePicture; }

public slots:
    // -1 while no file is set.
    int OnStartPlay();
    // The 4CIF picture size, 704 x 576.
    void On4CifBtnClicked();

private:
    const bool m_bCanOpenFile;
    std::string m_strFile;
    QSize m_sizePicture;
};
