#pragma once

#include <QtGlobal>

// The one COM runtime call that the plug-ins make.

using HRESULT = long;

enum COINIT { COINIT_MULTITHREADED = 0 };

Q_DECL_EXPORT HRESULT CoInitializeEx(void *reserved, unsigned long mode);
