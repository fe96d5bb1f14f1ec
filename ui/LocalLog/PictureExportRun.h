#pragma once

#include <QString>
#include <QThread>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "Dataloom/PublicClientController.h"
#include "ui/LocalLog/ClientLog/ExportPictureThread.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/WaitAnimation.h"

class QAbstractItemModel;

namespace Corvane {

// The picture export of a log table's checked rows into folder, behind a
// "Writing..." wait that the owner's SignalStopChase closes; the owner's
// onOver hears the result and shows it with ShowPictureExportResult.
template <class Owner>
void RunPictureExport(Owner* owner, const QString& folder, QAbstractItemModel* model, void (Owner::*onOver)(int, int))
{
    CorvaGUIToolkit::CChaseDialog chase(owner, QString::fromLatin1(kWaitAnimationPath),
                                        Owner::tr("Writing..."), false);
    QObject::connect(owner, &Owner::SignalStopChase, &chase, &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    CExportPictureThread exporter;
    exporter.SetFilePath(folder);
    exporter.SetModel(model);
    QObject::connect(&exporter, &CExportPictureThread::SignalSendExportPictureOver, owner, onOver);
    exporter.start(QThread::InheritPriority);
    if (exporter.isRunning())
        chase.exec();
}

// The checked rows' pictures into a folder the operator picks; when no
// checked row has a picture, the owner says so and asks for no folder.
template <class Owner>
void ExportCheckedPictures(Owner* owner, bool anyPicture, QAbstractItemModel* model, void (Owner::*onOver)(int, int))
{
    if (!anyPicture) {
        CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            Owner::tr("Please select alarm picture file."), owner);
        return;
    }
    QString folder = CorvaGUIToolkit::FileDialogs::GetExistingDirectory(owner, Owner::tr("Please Select Store Postion"));
    if (folder.isEmpty())
        return;
    folder += QLatin1Char('/');
    RunPictureExport(owner, folder, model, onOver);
}

template <class Owner>
void ShowPictureExportResult(Owner* owner, int iFirstErrorCode, int iSecondErrorCode)
{
    QString text = Owner::tr("Download picture successful.");
    if (iFirstErrorCode != 0 || iSecondErrorCode != 0) {
        const CPublicClientController* controller = PublicController();
        text = Owner::tr("One or more picture download failed.") +
               (controller ? controller->GetErrorInfoByCode(iFirstErrorCode, iSecondErrorCode) : QString());
    }
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, owner);
}

}  // namespace Corvane
