#pragma once

// Saves the alarm pictures of the ticked rows of a client-log table, one file
// per row, into a folder: from the camera's device, a storage server or the
// cloud service. Files are written only inside the folder and never replace
// one that is there.

#include <vector>

#include <QString>
#include <QThread>

class QAbstractItemModel;

namespace export_picture {
struct Row;
}

class CExportPictureThread : public QThread
{
    Q_OBJECT

public:
    CExportPictureThread();
    // Waits until the run has ended.
    ~CExportPictureThread() override;

    // The chosen folder followed by "/".
    void SetFilePath(const QString& folder);
    // Takes what the export needs of the model's ticked rows now, on the
    // caller's thread, so the run never touches the model: call it right
    // before start().
    void SetModel(QAbstractItemModel* model);

signals:
    // Once per run: the two codes of the last failure, (0, 0) when none
    // failed. A picture that cannot be fetched or saved counts here (and is
    // logged); the run goes on with the next row.
    void SignalSendExportPictureOver(int firstError, int secondError);

protected:
    void run() override;

private:
    QString m_strFolderPath;
    std::vector<export_picture::Row> m_vecRows;
};
