#pragma once

// Inside the runtime only: how a failing call records its code.
namespace KPX::details {

void SetLastError(int code);

// Records code and returns -1, the failure result of most calls.
int Fail(int code);

// Records the current errno and returns -1.
int FailWithErrno();

}  // namespace KPX::details
