#pragma once

#include <memory>

#include <QObject>
#include <QStringList>
#include <QVector>

class QWidget;

namespace Foundry::CSVConvert {
class CSVInStream;
}

namespace Corvane {

// Reads a CSV file of the client back into rows of texts: quoted fields as
// CCSVParser writes them, and the plain fields of older files alike (see
// CCSVRow). One controller per file.
class CCSVLogController : public QObject
{
    Q_OBJECT

public:
    explicit CCSVLogController(QWidget* owner = nullptr);
    ~CCSVLogController() override;

    // Appends one list of fields per row of the file to rows; true once the
    // file is open, also when it holds no row. Reading ends at the first
    // empty line. False for an empty path and a file larger than
    // OutsideFile::kMaxBytes (both with the error text set), and for a file
    // that cannot be opened or is no regular file (logged).
    bool ParsarImportFile(QVector<QStringList>& rows, const QString& path);

    // Kept from the last failure that has a message for the user; empty at first.
    const QString& GetErrorText() const { return m_strErrorText; }

private:
    QString m_strErrorText;
    QWidget* m_pOwner = nullptr;
    std::unique_ptr<Foundry::CSVConvert::CSVInStream> m_pInStream;
};

}  // namespace Corvane
