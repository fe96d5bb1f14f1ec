#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QWidget>
#include <string>

#include "CorvaGUIToolkit/BaseDialog.h"

class QGridLayout;
class QHBoxLayout;

namespace CorvaGUIToolkit {
class CStandardItem;
}  // namespace CorvaGUIToolkit

namespace corvane {
using StrGUID = std::string;
}  // namespace corvane

namespace Corvane {

class CAlarmModel;
class CCallListModel;
class AlarmForHelpDlg;

// The help-call window as far as this version has it: a dialog that says
// help calls are not available yet. It takes the calls the alarm panel hands
// it and does nothing with them; it never answers a call. GUI thread.
class AlarmForHelpPreviewDlg : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    AlarmForHelpPreviewDlg(CAlarmModel* pAlarmModel, QWidget* parent);
    // The slots go first: their panes unregister from this window as they go.
    ~AlarmForHelpPreviewDlg() override;

    void SetWndNormal();
    void SetPreview(unsigned int uAlarmIndex, const corvane::StrGUID& guidDevice, unsigned int uCameraID,
                    const QString& qstrCIDCode);
    void SetTimeout(const corvane::StrGUID& guidDevice);

    // The panes its slots hold, as they register and go.
    void InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* pane);
    void RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* pane);
    const QSet<AlarmForHelpDlg*>& AlarmForHelpDlgSet() const { return m_setAlarmForHelpDlg; }

signals:
    void SignalAnwserHelpAlarm();

private:
    QSet<AlarmForHelpDlg*> m_setAlarmForHelpDlg;
};

struct Ui_SplitWidget
{
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    void setupUi(QWidget* SplitWidget);
};

// One slot of the help-call window's grid: at most one pane, a frame that is
// red while the slot is selected, and the drop target for a waiting call
// dragged from the call list. GUI thread.
class SplitWidget : public QWidget
{
public:
    SplitWidget(CAlarmModel* alarmModel, CCallListModel* callList, QWidget* parent);
    ~SplitWidget() override;

    bool Available() const { return m_bAvailable; }
    void SetAvailable(bool bAvailable) { m_bAvailable = bAvailable; }
    void SetBorderVisible(bool bVisible);
    void StartPreview(CorvaGUIToolkit::CStandardItem* row);
    void StopPreview();
    void DestroyAlarmForHelpDlg();
    void StopVoiceTalk() const;
    bool IsManualRecord() const;
    void InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* pane);
    void RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* pane);
    void SetAvailableOnSplit() { m_bAvailable = !m_pAlarmForHelpDlg; }
    void ClosePreviewOnSplit() { m_bAvailable = false; }
    AlarmForHelpDlg* Pane() const { return m_pAlarmForHelpDlg; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The waiting call row the drag text names, when this slot may take it.
    CorvaGUIToolkit::CStandardItem* DroppableRow(const QString& qstrText) const;

    Ui_SplitWidget ui;
    bool m_bAvailable = true;
    bool m_bBorderVisible = false;
    AlarmForHelpDlg* m_pAlarmForHelpDlg = nullptr;
    AlarmForHelpPreviewDlg* m_pPreviewDlg = nullptr;
    CAlarmModel* m_pAlarmModel = nullptr;
    CCallListModel* m_pCallListModel = nullptr;
};

}  // namespace Corvane

// A push button that paints its base image over a background that follows
// its state (normal, hover, disabled); the owner writes the pixmaps.
class CImageButton : public QPushButton
{
public:
    explicit CImageButton(QWidget* parent = nullptr);
    ~CImageButton() override;

    void AttachBasePixmap(QPixmap background);

    QPixmap m_pixmapBase;
    QPixmap m_pixmapShow;
    QPixmap m_pixmapNormal;
    QPixmap m_pixmapHover;
    QPixmap m_pixmapDisable;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
