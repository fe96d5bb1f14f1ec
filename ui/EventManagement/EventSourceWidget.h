#pragma once

// The source of an access-control linkage: an event of a device element, a
// presented card or a seen MAC address. The card-link page hands it the
// host's lists; on the cross-device page it loads a chosen host's lists itself.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"
#include "logical/ACCEventManage/EventCardLink/EventCardLinkStruct.h"

class QButtonGroup;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class Ui_CEventSourceWidget;

namespace CorvaGUIToolkit {
class CComboBox;
class CStandardItemModel;
}  // namespace CorvaGUIToolkit

namespace corvane {
class IAbstractMarbDeviceManager;
}

namespace ACC {

// Item data of the editor's lists.
enum EventSourceRole : int
{
    HostIdRole = 715,         // host list: the host's GUID text
    TypeCodeRole = 1860,      // main and sub-type lists: the type's code
    SourceNumberRole = 1877,  // element lists: the element's number
};

class CEventSourceWidget : public QWidget
{
    Q_OBJECT

public:
    // The event type boxes ask for the width their chosen name needs up to
    // this: what a page at the first-start size leaves them beside the
    // narrowest device tree. A longer name (a few run to 60 characters) shows
    // whole where the window gives the box more, and always in the open list.
    static constexpr int kMostEventTypeWidth = 350;

    explicit CEventSourceWidget(QWidget* parent = nullptr);
    ~CEventSourceWidget() override;

    // On: cross-device mode, with a host list and without MAC linkage.
    void SetClientLinkOn(bool on);
    void SetHostListModel(CorvaGUIToolkit::CStandardItemModel* model);

    // Element lists by number, names as the device's byte strings.
    void SetSubDevName(const std::map<int, std::string>& cardReaders, const std::map<int, std::string>& alarmIns,
                       const std::map<int, std::string>& caseAlarmIns, const std::map<int, std::string>& doors);
    void SetCardReaderNamesAndGuids(const std::map<int, std::string>& names);
    void SetAlarmInNamesAndGuids(const std::map<int, std::string>& names);
    void SetCaseAlarmInNamesAndGuids(const std::map<int, std::string>& names);
    void SetDoorNamesAndGuids(const std::map<int, std::string>& names);
    // The sub-types a device offers, by main type.
    void SetLinkageAbility(const std::map<int, QString>& deviceEvents, const std::map<int, QString>& alarmInEvents,
                           const std::map<int, QString>& doorEvents, const std::map<int, QString>& cardReaderEvents);
    // Shows the radio of each of "Event", "CardNo" and "MAC" that the list holds.
    void SetModeAbility(std::vector<std::string> modes);

    // Shows a stored source; a record of no kind (model -1) shows a new event linkage.
    void SetInitLink(const EventCardLinkStruct& link);
    // Selects the source's host (the first one when it names none), which loads its lists.
    void SetInitLink(const CORVANE::CrossDeviceLinkCfgSourceStruct& source);
    // Checks the entries and keeps the source they make; a failed check tells the operator why.
    bool CheckValid();
    // Checks, then copies the source part into the record; false leaves it untouched.
    bool GetEventSourceInfo(EventCardLinkStruct& link);
    bool GetEventSourceInfo(CORVANE::CrossDeviceLinkCfgSourceStruct& source);

    void SetModifyable(bool modifyable);
    void SetEventRadioEnabled(bool enabled);
    bool IsEditing() const;
    QLineEdit* GetCardNoEdit() const;
    void SetEventSourceVisualble(bool visible);
    void SetEventLinkCbxVisuable(bool visible);

signals:
    void EventLinkageClicked();
    void CardLinkageClicked();
    void MacLinkageCliked();
    void SignalSubAbilityCount(int nCount);

private slots:
    void OnCardNumberChecked();
    void OnEventChecked();
    void OnMacChecked();
    void OnEventMainTypeChanged(int iIndex);
    void OnEventSubTypeChanged(int iIndex);
    void OnEventHostIndexChanged(int iIndex);
    void OnSelectCardBtnClicked();

private:
    void InitForm();
    void ShowKindRows(bool event, bool card, bool mac);
    void ShowElementRow(bool visible);
    void ShowElements(const QString& caption, QStandardItemModel* elements);
    int CurrentMainType() const;
    void ClearCardBox();
    void ShowEventLink(const EventCardLinkStruct& link);
    void SelectSubType(int iSubType);
    void SelectElement(QStandardItemModel* elements, int iNumber);
    void LoadHost(const std::string& hostId);
    bool CheckCardEntry(QModelIndex& element);
    bool CheckEventEntry(QModelIndex& element);
    bool CheckMacEntry();
    bool Refuse(QWidget* field, const QString& text);

    std::unique_ptr<Ui_CEventSourceWidget> m_pUi;
    QButtonGroup* m_pModeGroup;
    CorvaGUIToolkit::CStandardItemModel* m_pHostListModel = nullptr;
    CorvaGUIToolkit::CStandardItemModel* m_pMainTypeModel;
    CorvaGUIToolkit::CStandardItemModel* m_pDeviceEventModel;
    CorvaGUIToolkit::CStandardItemModel* m_pAlarmInEventModel;
    CorvaGUIToolkit::CStandardItemModel* m_pDoorEventModel;
    CorvaGUIToolkit::CStandardItemModel* m_pCardReaderEventModel;
    CorvaGUIToolkit::CStandardItemModel* m_pAlarmInModel;
    CorvaGUIToolkit::CStandardItemModel* m_pCaseAlarmInModel;
    CorvaGUIToolkit::CStandardItemModel* m_pDoorModel;
    CorvaGUIToolkit::CStandardItemModel* m_pCardReaderModel;
    bool m_bClientLinkOn = false;
    EventCardLinkStruct m_stEventCardLink;
    CORVANE::CrossDeviceLinkCfgSourceStruct m_stCrossDeviceSource;
    std::vector<std::string> m_vecLinkAbility;
    corvane::IAbstractMarbDeviceManager* m_pDeviceManager;
};

// Appends one row: the text, with the code under TypeCodeRole.
void SetModelItems(QStandardItemModel* model, int code, const QString& text);
// Replaces the model's rows by one per entry, in number order, the number under SourceNumberRole.
void SetModelNames(CorvaGUIToolkit::CStandardItemModel* model, const std::map<int, std::string>& names);

}  // namespace ACC
