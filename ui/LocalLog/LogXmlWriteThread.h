#pragma once

#include <QString>
#include <QThread>

class QAbstractItemModel;

// Writes a log table to an XML backup on a thread of its own while the page
// waits in its modal dialog; the kinds of backup differ only in their format.
// One object serves one backup: set path and model, connect, start.
class CLogXmlWriteThread : public QThread
{
    Q_OBJECT

public:
    // Waits, without limit, for the write to end.
    ~CLogXmlWriteThread() override;

    void SetFilePath(const QString& path);
    // Not owned. Read on the writer's thread: it must not change until
    // SignalSendWriteOver has arrived.
    void SetModel(QAbstractItemModel* model);

signals:
    // Once per run: 1 when the whole file was written, 0 when not (an
    // existing file then stays as it was).
    void SignalSendWriteOver(int result);

protected:
    using SaveFunction = bool (*)(const QString& path, const QAbstractItemModel* model);
    explicit CLogXmlWriteThread(SaveFunction save);

    void run() override;

private:
    SaveFunction m_pSave = nullptr;
    QString m_strFilePath;
    QAbstractItemModel* m_pModel = nullptr;
};
