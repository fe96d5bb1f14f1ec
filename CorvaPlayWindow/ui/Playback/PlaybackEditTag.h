#pragma once

#include <ctime>
#include <memory>

#include <QPointer>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class Ui_CPlaybackEditTagClass;

namespace CorvaPlayWindow {

class CEditTagFileModel;
class CSearchLabelFileController;

// The tags of the playing camera: renamed through the tag input dialog,
// deleted at a click, or played from.
class CPlaybackEditTag : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CPlaybackEditTag(CSearchLabelFileController* pLabels, QWidget* parent = nullptr);
    ~CPlaybackEditTag() override;

    CEditTagFileModel* GetModel() const { return m_pModel; }

signals:
    void SignalSetPlaybackTime(time_t tmTime);

private slots:
    void OnClickAction(const QModelIndex& miIndex);
    void OnModifyName(const QString& strTagTime, const QString& strTagName);
    void OnUpdateTitle();

private:
    void DeleteTag(int row);
    void Tell(bool bDone, const char* done, const char* failed);

    std::unique_ptr<Ui_CPlaybackEditTagClass> m_pForm;
    QPointer<CSearchLabelFileController> m_pLabels;
    CEditTagFileModel* m_pModel = nullptr;
    QString m_strCameraName;
};

}  // namespace CorvaPlayWindow
