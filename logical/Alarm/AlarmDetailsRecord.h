#pragma once

#include <string>

namespace corvane {

// The details text every details class holds first, for the details
// interface Interface of kind Kind.
template <class Interface, int Kind>
class CAlarmDetailsRecord : public Interface
{
public:
    explicit CAlarmDetailsRecord(const std::string& details) : m_strDetails(details) {}

    int GetDetailsKind() const override { return Kind; }
    std::string GetDetails() const override { return m_strDetails; }

private:
    std::string m_strDetails;
};

}  // namespace corvane
