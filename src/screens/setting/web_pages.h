#pragma once

/// Both open the page in the browser: in Korean for a player who plays in Korean, and otherwise in English.
/// The privacy page also holds the terms of service.
void OpenPrivacyPage();
void OpenDoNotSellPage();
