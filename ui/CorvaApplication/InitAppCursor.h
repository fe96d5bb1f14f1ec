#pragma once

class QCursor;

namespace Corvane {

// The application's override cursor for as long as this object lives.
class CInitAppCursor
{
public:
    explicit CInitAppCursor(const QCursor& cursor);
    ~CInitAppCursor();
    CInitAppCursor(const CInitAppCursor&) = delete;
    CInitAppCursor& operator=(const CInitAppCursor&) = delete;
};

}  // namespace Corvane
