#pragma once

#include "sdk/sdk.h"

/// Fills `sdk` with the implementations that need nothing but this machine and the server in `settings`: the backend's
/// HTTP client, drawn samples of the sign-ins, ads and offers, and a log in the data folder for the rest.
void UseLocalServices(Sdk& sdk, ServiceSettings settings);

/// Of those, only the settings, the accounts and the server functions.
void UseHttpBackend(Sdk& sdk, ServiceSettings settings);
