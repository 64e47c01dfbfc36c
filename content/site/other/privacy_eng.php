<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quillmoor: terms and privacy</title>
<link rel="stylesheet" href="site.css">
<main>
  <h1>Quillmoor: terms and privacy</h1>
  <p class="sample">This is a sample page, not a legal text. Replace it before you publish the game.</p>
  <p>The server keeps an account number, the name you give your character, your progress, items and mail, and the time you last played. Your sign-in is kept only as a hash.</p>
  <p>As it comes, the game runs its server on your own computer. Its sign-ins, advertisements and offers are samples, and its statistics go to a file in its data folder. Nothing leaves the machine.</p>
  <p>Deleting your account in the settings removes your record from the server.</p>
</main>
</html>
