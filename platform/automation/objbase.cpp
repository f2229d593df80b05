#include <objbase.h>

// The servers live in the caller's process and work on any thread: there is nothing to prepare.
HRESULT CoInitializeEx(void *, unsigned long)
{
    constexpr HRESULT Succeeded = 0;
    return Succeeded;
}
