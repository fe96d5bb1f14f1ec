#pragma once

#include <memory>
#include <string>

#include <QString>

#include "controller/DBOperation/DBFileCheck.h"
#include "support/HeldDatabase.h"

namespace corvane::test {

// Another program that takes a database file's lock while the client's file
// check is between two statements, right before `statement`, and holds it
// while this lives. Checks of other files, or at other steps, go on as usual.
class HeldBetweenCheckSteps
{
public:
    HeldBetweenCheckSteps(const QString& path, std::string statement)
    {
        SetDBFileCheckStepHook([this, file = path.toStdString(), statement = std::move(statement)](
                                   const std::string& checked, const std::string& next) {
            if (checked == file && next == statement && !m_held)
                m_held = std::make_unique<HeldDatabase>(QString::fromStdString(file));
        });
    }
    ~HeldBetweenCheckSteps() { SetDBFileCheckStepHook({}); }
    HeldBetweenCheckSteps(const HeldBetweenCheckSteps&) = delete;
    HeldBetweenCheckSteps& operator=(const HeldBetweenCheckSteps&) = delete;

private:
    std::unique_ptr<HeldDatabase> m_held;
};

}  // namespace corvane::test
