#pragma once

#include <cstdint>

class QString;

namespace Dataloom {

// One run of a database operation (check, export, import) through the
// implementation the client hands over. Made on the stack for one run.
class CDBBaseOperation
{
public:
    enum Result
    {
        Succeeded = 0,
        Failed = 1,
        NoImplementation = 2,
    };

    // Client error codes (Foundry::Error::kSourceClient) of export and import.
    enum ErrorCode : std::int32_t
    {
        ErrorFilePath = 52,           // a path too long, or the archive not written
        ErrorNoValidData = 53,        // nothing in the file could be imported
        ErrorUnreadableArchive = 54,  // the file is not a zip archive that can be unpacked
        ErrorEncryptedValues = 55,    // the archive's encrypted values cannot be read with its settings
        ErrorDiskFault = 56,          // a file of the import cannot be read or written on the disk
    };

    virtual ~CDBBaseOperation() = default;

    // Runs the implementation on the calling thread: 0 when it succeeded.
    // A failure is logged with the implementation's message; the calling
    // thread's last error is then this run's (FailureCode when the
    // implementation set none), never one left by an earlier call.
    int Exec();

protected:
    CDBBaseOperation() = default;
    CDBBaseOperation(const CDBBaseOperation&) = delete;
    CDBBaseOperation& operator=(const CDBBaseOperation&) = delete;

    // "check", "export" or "import", for the log.
    virtual const char* Kind() const = 0;
    virtual bool HasImpl() const = 0;
    virtual bool RunImpl() = 0;
    virtual QString ImplErrorMsg() const = 0;
    // The last error of a failure the implementation gave no code; 0 for none.
    virtual std::int32_t FailureCode() const { return 0; }
    // What else a failure needs; nothing by default.
    virtual void OnFailed(const QString& message);
};

}  // namespace Dataloom
