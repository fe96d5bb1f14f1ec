#pragma once

// A keyed store of alarm remarks for plug-in pages: one remark per alarm key,
// handed back once and then forgotten. No lock of its own.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CAlarmDataBackup
{
public:
    CAlarmDataBackup();
    ~CAlarmDataBackup();
    CAlarmDataBackup(const CAlarmDataBackup&) = delete;
    CAlarmDataBackup& operator=(const CAlarmDataBackup&) = delete;

    // The first seven values are the key; an empty remark forgets the key.
    void BackupAlarmData(int iFirst, int iSecond, unsigned int uThird, unsigned int uFourth, long lTime,
                         const QString& strText, int iLast, QString strRemark);
    void RemoveBackup(int iFirst, int iSecond, unsigned int uThird, unsigned int uFourth, long lTime,
                      const QString& strText, int iLast);
    // The key's remark, which leaves the store; empty when there is none.
    QString FindAlarmComment(int iFirst, int iSecond, unsigned int uThird, unsigned int uFourth, long lTime,
                             const QString& strText, int iLast);

private:
    struct AlarmKey;

    // Position of the equal key, -1 when none.
    int Find(const AlarmKey& key) const;
    void RemoveAt(int position);

    // Kept in step by position: the key at i owns the remark at i.
    std::vector<std::unique_ptr<AlarmKey>> m_vecKeys;
    QStringList m_lstRemarks;
};
