#pragma once

#include <QString>
#include <QThread>

class QAbstractItemModel;
class QModelIndex;

// Writes the alarm-log tool's rows to a CSV or XML file, the pictures of each
// row downloaded from their storage server into a folder beside the file
// (alarms.csv gets alarms/), named by a fresh UUID per row. The file appears
// whole or not at all: it is written under a temporary name and renamed.
// The starter sets the inputs, connects SignalSendWriteOver and starts it;
// the model must not change until the signal.
class CLogWriteWithPictureThread : public QThread
{
    Q_OBJECT

public:
    CLogWriteWithPictureThread();
    ~CLogWriteWithPictureThread() override;

    QString m_strFilePath;
    QString m_strPicFolderPath;
    QString m_strPicFolderName;
    QAbstractItemModel* m_pSourceModel = nullptr;
    bool m_bWriteCSV = false;
    bool m_bSelectedOnly = false;

signals:
    // 0 the file or the picture folder could not be made, nothing written;
    // 1 written with every downloaded picture; 2 a picture or the file itself
    // could not be stored.
    void SignalSendWriteOver(int result);

protected:
    void run() override;

private:
    int WriteCSV();
    int WriteXML();
    bool CreateFolder();
    // The row's fields: the snapshot and contrast paths, then the five texts.
    QStringList RowFields(int row, bool& failed);
    bool IsWritten(int row) const;
    // The picture of the cell's role stored in the folder; its path relative
    // to the file's folder, or empty when the row has none to store.
    QString GetDownloadPath(const QModelIndex& cell, int role, const QString& uuid, bool& failed);
};
