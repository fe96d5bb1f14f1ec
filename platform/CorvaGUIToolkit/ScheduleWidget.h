#pragma once

#include <QList>
#include <QString>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/ScheduleData.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace CorvaGUIToolkit {
class CScheduleWeekView;
}

namespace CorvaGUIToolkit {

// The weekly schedule-template editor: the stored templates of one schedule
// kind by name, plus the custom schedule (template 1000). The operator picks
// a template, renames it and saves; "Save" hands the templates and the names
// to the owner through the two signals, flagging what changed. The chosen
// template's week is shown below, where the operator draws, moves and
// deletes its periods (each day, and the holiday, at most GetMaxItemNum());
// SetTemplateData replaces them as a whole.
class ScheduleWidget : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // Record templates, snapshot templates, or an event page's arming templates.
    enum Options
    {
        RecordOption = 0,
        CaptureOption = 1,
        EventOption = 2,
    };
    static constexpr int kCustomTemplate = 1000;

    ScheduleWidget(int option, bool holiday, QWidget* parent = nullptr);

    void SetMaxItemNum(int count);
    int GetMaxItemNum() const { return m_nMaxItemNum; }
    void AddScheduleTemplate(const QList<ScheduleMap>& templates);
    void SetTemplateName(const QList<QString>& names);
    // The custom schedule (index kCustomTemplate), shown first.
    void SetRecordParameters(int index, const ScheduleMap& schedule);
    ScheduleMap GetRecordParameters() const { return m_mapCustom; }
    void SetCurrentTemplate(int index);
    // The template shown: 0 to 10, or kCustomTemplate.
    int GetCurrentTemplate() const;
    // The periods of the template shown (the custom one included).
    ScheduleMap GetShownSchedule() const;
    // Replaces the periods of the template shown (the custom one included);
    // days with more than GetMaxItemNum() segments keep their first ones.
    void SetTemplateData(const ScheduleMap& schedule);

    // The templates in order and one entry more (never stored), one flag each.
    void GetModifiedTempData(QList<ScheduleMap>* templates, QList<bool>* modified) const;
    void GetModifiedTempName(QList<QString>* names, QList<bool>* modified) const;

signals:
    void SignalSaveTemplateModified();
    void SignalSaveTempNameModified();

private slots:
    void OnSave();
    void OnTemplateChosen(int row);
    void OnScheduleEdited();

private:
    int m_nOption = RecordOption;
    bool m_bHoliday = false;
    int m_nMaxItemNum = 8;
    QList<ScheduleMap> m_listTemplates;
    QList<bool> m_listDataModified;
    QList<QString> m_listNames;
    QList<bool> m_listNameModified;
    ScheduleMap m_mapCustom;
    QComboBox* m_pTemplateCombo = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
    CScheduleWeekView* m_pWeekView = nullptr;
    QComboBox* m_pTypeCombo = nullptr;
    QPushButton* m_pDeleteBtn = nullptr;
    QPushButton* m_pDeleteDayBtn = nullptr;
};

}  // namespace CorvaGUIToolkit
