#pragma once

// For static destructors: true if the host is unloading the library and goes on running, false if
// the whole process is ending.
bool hostOutlivesLibrary();
