<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quillmoor: do not sell my personal information</title>
<link rel="stylesheet" href="site.css">
<main>
  <h1>Quillmoor: do not sell my personal information</h1>
  <p class="sample">This is a sample page, not a legal text. Replace it before you publish the game.</p>
  <p>This game sells and shares no personal information, so there is nothing to opt out of. You can switch personalised advertisements off in the privacy tab of the settings.</p>
</main>
</html>
