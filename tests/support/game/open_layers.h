#pragma once

#include <string>
#include <vector>

/// The class names of the layers that are open and active, by rising depth, but with the top layer last. After it come
/// only the busy overlay and a message pop-up, "UIPopUp".
[[nodiscard]] std::vector<std::string> OpenLayers();

/// The class name of what the back key would reach: a message pop-up, or else the top layer. Empty for nothing.
[[nodiscard]] std::string TopLayer();
