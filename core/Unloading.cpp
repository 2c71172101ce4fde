#include "Unloading.h"

static bool unloadedByHost = false;

bool hostOutlivesLibrary()
{
    return unloadedByHost;
}

#ifdef _WIN32
#include <windows.h>

// Runs before the static destructors.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processIsEnding)
{
    unloadedByHost = reason == DLL_PROCESS_DETACH && !processIsEnding;
    return TRUE;
}
#else
// Runs before the static destructors in dlclose(), but after them in exit().
[[gnu::destructor]] static void noteUnloading()
{
    unloadedByHost = true;
}
#endif
