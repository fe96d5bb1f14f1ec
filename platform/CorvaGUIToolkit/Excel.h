#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace CorvaGUIToolkit {

// A workbook written as an XML spreadsheet (what spreadsheet programs open
// under an ".xls" name): sheets of rows, a number cell for every number.
// Not thread-bound, but one thread at a time.
class QExcel : public QObject
{
    Q_OBJECT

public:
    explicit QExcel(QObject* parent = nullptr);
    ~QExcel() override;

    // A new sheet, which the rows after it go to. The name is made one the
    // programs accept: at most 31 characters, none of []:*?/\ and not the
    // name of an earlier sheet.
    void AddSheet(const QString& name);
    // Texts as text cells, numbers as number cells; a row before any sheet
    // opens one named "Sheet1".
    void AddRow(const QVariantList& cells);
    // Replaces the file at path, or leaves it as it was and reports
    // SignalException when it cannot be written.
    bool Save(const QString& path);

    QStringList SheetNames() const;

signals:
    void SignalException(int code, const QString& source, const QString& description, const QString& help);

private:
    struct Sheet
    {
        QString name;
        std::vector<QVariantList> rows;
    };

    std::vector<Sheet> m_sheets;
};

}  // namespace CorvaGUIToolkit
