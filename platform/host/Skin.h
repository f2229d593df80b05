#pragma once

namespace standin {

/// Dresses the application, and makes the plug-ins' style sheets and icons available to them.
void applySkin();

} // namespace standin
