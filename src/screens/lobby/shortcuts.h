#pragma once

/// What both the top bar and the drop-down menu lead to. Each plays the confirm sound.
namespace Shortcuts {

void OpenMail();
void OpenSetting();

} // namespace Shortcuts
