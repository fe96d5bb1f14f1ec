#pragma once

// The access-control event dictionary: the names of the four main types, of
// every sub-type within them and the sub-types a linkage may start from before
// a device is chosen. Built once, translated in the language of that moment,
// then only read: any thread may use it without a lock.

#include <map>

#include <QString>

namespace Foundry {
template <class T>
class CSingleton;
}

namespace ACC {

class CACSAlarmDataConvert
{
public:
    const std::map<int, QString>& GetMainType();
    // The name map of main type 0-3; an empty map for any other value.
    const std::map<int, QString>& GetSubTypes(int iMainType);
    // The linkable sub-types of main type 0-3; an empty map for any other value.
    const std::map<int, QString>& GetLinkSubTypes(int iMainType);
    // Empty for a main type outside 0-3 or a code that has no name.
    QString GetAlarmName(int iMainType, int iSubType) const;

private:
    friend class Foundry::CSingleton<CACSAlarmDataConvert>;
    CACSAlarmDataConvert();

    const std::map<int, QString>& Names(int iMainType) const;

    std::map<int, QString> m_mapMainType;
    std::map<int, QString> m_mapDeviceEvent;
    std::map<int, QString> m_mapAlarmInEvent;
    std::map<int, QString> m_mapDoorEvent;
    std::map<int, QString> m_mapCardReaderEvent;
    std::map<int, QString> m_mapLinkDeviceEvent;
    std::map<int, QString> m_mapLinkAlarmInEvent;
    std::map<int, QString> m_mapLinkDoorEvent;
    std::map<int, QString> m_mapLinkCardReaderEvent;
    std::map<int, QString> m_mapEmpty;
};

// The text of a code in the given map; empty when the code is absent.
QString GetSubAlarmName(const std::map<int, QString>& names, int iCode);

}  // namespace ACC
