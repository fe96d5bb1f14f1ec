#pragma once

#include <QByteArray>

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicParam.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/corvaThreadPoolTask.h"

namespace Corvane {

// Writes one capture picture, on the saver's worker thread. It holds its own
// copy of the picture's bytes, made when it was queued.
class MixTargetSavePicTask : public CcorvaThreadPoolTask
{
public:
    MixTargetSavePicTask(MixTargetSavePicMgr& manager, const MixTargetSavePicParam& param);
    ~MixTargetSavePicTask() override;

    void run() override;

private:
    // The bytes to write: unchanged, or cut and encoded.
    MixTargetSavePicMgr::Outcome Content(QByteArray& content) const;
    // Under base.jpg or the first free numbered name.
    MixTargetSavePicMgr::Outcome Write(const QString& base, const QByteArray& content) const;

    MixTargetSavePicMgr& m_manager;
    QString m_strFolderName;
    QString m_strFileName;
    QByteArray m_picture;
    float m_fX;
    float m_fY;
    float m_fWidth;
    float m_fHeight;
};

}  // namespace Corvane
