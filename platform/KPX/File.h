#pragma once

// Files by handle (a file descriptor). Every call returns 0 on success and -1
// on failure, recording the errno-style code for KPX_GetLastError; a null
// pointer argument is a failure with EINVAL.

// Open flags, combined with |. Read or write access is required; append and
// truncate need write access (22 = write, create, truncate).
constexpr int KPX_FILE_READ = 0x01;
constexpr int KPX_FILE_WRITE = 0x02;
constexpr int KPX_FILE_CREATE = 0x04;
constexpr int KPX_FILE_APPEND = 0x08;
constexpr int KPX_FILE_TRUNCATE = 0x10;
// With create: an existing file is a failure (EEXIST) and stays as it was.
constexpr int KPX_FILE_EXCLUSIVE = 0x20;

// An ordinary file; a created file gets mode 0644 (less the umask). Every
// attribute value is treated the same.
constexpr int KPX_ATTR_NORMAL = 0x2000;

// The handle of the opened file, or -1. The handle is not inherited by child processes.
int KPX_OpenFile(const char* path, int flags, int attributes);

// Writes the whole buffer, going on after short or interrupted writes.
// *written receives the count written, also on failure.
int KPX_WriteFile(int handle, const void* data, unsigned int length, unsigned int* written);

// Reads until length bytes are in or the end of the file is reached; *read
// below length thus means the end of the file.
int KPX_ReadFile(int handle, void* data, unsigned int length, unsigned int* read);

int KPX_CloseFile(int handle);

int KPX_DeleteFile(const char* path);

// Copies the bytes of source to destination. Without overwrite an existing
// destination is a failure (EEXIST) and stays as it was; with overwrite it is
// replaced only once the copy is complete. A failed copy leaves no partial file.
int KPX_CopyFile(const char* source, const char* destination, bool overwrite);

// Creates one directory level (mode 0755 less the umask); its parent must
// exist. A directory that exists already is success; another kind of file at
// path is a failure (EEXIST).
int KPX_MakeDir(const char* path);
