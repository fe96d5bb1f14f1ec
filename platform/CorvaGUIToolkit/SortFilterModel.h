#pragma once

#include <QSortFilterProxyModel>

namespace CorvaGUIToolkit {

// The toolkit's sort/filter proxy. The filter expression is searched for in
// the filter-role text of the filter key column, as regular expressions are.
class CSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum FilterMode
    {
        FilterOwnText = 0,         // a row stays when its own filter text holds the expression
        FilterOutMatching = 1,     // a row stays when its filter text does not hold it
        FilterOwnOrChildText = 2,  // as 0, and also when a row below it matches, so a tree keeps its branches
    };

    explicit CSortFilterModel(QObject* parent = nullptr);

    void SetFilterMode(int mode);
    int GetFilterMode() const { return m_iFilterMode; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_iFilterMode = FilterOwnText;
};

// A proxy with a second filter on a role of its own. A row stays when it
// passes both. Each filter judges only the rows that carry a value under its
// role: in a resource tree group rows and camera rows carry different keys,
// so each filter looks at the rows it is about and leaves the others be.
class CSecondarySortFilterModel : public CSortFilterModel
{
    Q_OBJECT

public:
    explicit CSecondarySortFilterModel(QObject* parent = nullptr);

    void SetSecondaryFilterRole(int role);
    int GetSecondaryFilterRole() const { return m_iSecondaryFilterRole; }
    void SetSecondaryFilterRegExp(const QString& pattern);
    void SetSecondaryFilterRegExp(const QRegExp& regExp);
    QRegExp GetSecondaryFilterRegExp() const { return m_secondaryRegExp; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QVariant KeyValue(int sourceRow, const QModelIndex& sourceParent, int role) const;

    int m_iSecondaryFilterRole = Qt::DisplayRole;
    QRegExp m_secondaryRegExp;
};

}  // namespace CorvaGUIToolkit
