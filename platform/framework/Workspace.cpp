#include "Workspace.h"

standin::Workspace &standin::workspace()
{
    static Workspace instance;
    return instance;
}
