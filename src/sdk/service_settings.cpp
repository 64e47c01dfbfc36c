/*
 * Derives the addresses from one URL, first making it end in a slash.
 */
#include "sdk/service_settings.h"

ServiceSettings ServiceSettings::AtServer(std::string url) {
    if (!url.ends_with('/'))
        url += '/';
    return {.backend = url, .contentRoot = url + "content/", .webHost = url, .socialPage = url + "other/social.html"};
}
