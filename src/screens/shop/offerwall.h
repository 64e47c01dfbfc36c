#pragma once

/// What every offerwall button does: opens it, and has the server pay out what the player earned there.
void OpenOfferwall();
