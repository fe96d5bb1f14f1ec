#pragma once

#include <string>

#include <QString>

#include "Rowkeep/FileCheck.h"
#include "support/FaultyDisk.h"

namespace corvane::test {

// A disk on which a database file fails the client's file check from one
// step on: from its opening (kOpening), or from right before the statement
// named, each opening and read of the file (or each map of its "-shm") fails
// with SQLite's result code `code` while this lives. Other files, and the
// steps before, go on as usual.
class FailingCheckStep
{
public:
    static constexpr const char* kOpening = "opening";

    FailingCheckStep(const QString& path, const std::string& step, int code,
                     FaultyDisk::Part part = FaultyDisk::Part::OpenAndRead)
    {
        const std::string file = path.toStdString();
        if (step == kOpening)
            m_disk.FailFile(file, code, part);
        else
            Rowkeep::SetFileCheckStepHook(
                [this, file, step, code, part](const std::string& checked, const std::string& next) {
                    if (checked == file && next == step)
                        m_disk.FailFile(file, code, part);
                });
    }
    ~FailingCheckStep() { Rowkeep::SetFileCheckStepHook({}); }
    FailingCheckStep(const FailingCheckStep&) = delete;
    FailingCheckStep& operator=(const FailingCheckStep&) = delete;

private:
    FaultyDisk m_disk;
};

}  // namespace corvane::test
