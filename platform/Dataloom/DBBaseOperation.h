#pragma once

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

    virtual ~CDBBaseOperation() = default;

    // Runs the implementation on the calling thread: 0 when it succeeded.
    // A failure is logged with the implementation's message.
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
    // What else a failure needs; nothing by default.
    virtual void OnFailed(const QString& message);
};

}  // namespace Dataloom
