#pragma once

#include <string>

/// The studio's addresses and ids.
struct ServiceSettings {
    /// Everything served by one server, as the local one does. `url` may end in "/" or not.
    [[nodiscard]] static ServiceSettings AtServer(std::string url);

    /// Where "auth/" and "functions/" are. Ends in "/".
    std::string backend;
    /// Where "AOS/<version>/" is.
    std::string contentRoot;
    /// Where "other/privacy.php" and its kin are. Ends in "/".
    std::string webHost;
    std::string socialPage;
    std::string socialAppId = "quillmoor";
};
