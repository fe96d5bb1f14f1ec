#include "ui/AlarmEvent/AlarmDataBackup.h"

#include <tuple>

struct CAlarmDataBackup::AlarmKey
{
    int iFirst;
    int iSecond;
    unsigned int uThird;
    unsigned int uFourth;
    long lTime;
    QString strText;
    int iLast;

    bool operator==(const AlarmKey& other) const
    {
        return std::tie(iFirst, iSecond, uThird, uFourth, lTime, strText, iLast) ==
               std::tie(other.iFirst, other.iSecond, other.uThird, other.uFourth, other.lTime, other.strText,
                        other.iLast);
    }
};

CAlarmDataBackup::CAlarmDataBackup() = default;

CAlarmDataBackup::~CAlarmDataBackup() = default;

void CAlarmDataBackup::BackupAlarmData(int iFirst, int iSecond, unsigned int uThird, unsigned int uFourth, long lTime,
                                       const QString& strText, int iLast, QString strRemark)
{
    auto key = std::make_unique<AlarmKey>(AlarmKey{iFirst, iSecond, uThird, uFourth, lTime, strText, iLast});
    const int position = Find(*key);
    if (position >= 0) {
        if (strRemark.isEmpty())
            RemoveAt(position);
        else
            m_lstRemarks[position] = strRemark;
        return;
    }
    if (strRemark.isEmpty())
        return;
    m_vecKeys.push_back(std::move(key));
    m_lstRemarks.append(strRemark);
}

void CAlarmDataBackup::RemoveBackup(int iFirst, int iSecond, unsigned int uThird, unsigned int uFourth, long lTime,
                                    const QString& strText, int iLast)
{
    const int position = Find(AlarmKey{iFirst, iSecond, uThird, uFourth, lTime, strText, iLast});
    if (position >= 0)
        RemoveAt(position);
}

QString CAlarmDataBackup::FindAlarmComment(int iFirst, int iSecond, unsigned int uThird, unsigned int uFourth,
                                           long lTime, const QString& strText, int iLast)
{
    const int position = Find(AlarmKey{iFirst, iSecond, uThird, uFourth, lTime, strText, iLast});
    if (position < 0)
        return QString();
    const QString remark = m_lstRemarks.at(position);
    RemoveAt(position);
    return remark;
}

int CAlarmDataBackup::Find(const AlarmKey& key) const
{
    for (std::size_t i = 0; i < m_vecKeys.size(); ++i) {
        if (*m_vecKeys[i] == key)
            return static_cast<int>(i);
    }
    return -1;
}

void CAlarmDataBackup::RemoveAt(int position)
{
    m_vecKeys.erase(m_vecKeys.begin() + position);
    m_lstRemarks.removeAt(position);
}
