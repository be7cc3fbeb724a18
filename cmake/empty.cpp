// Lets a folder without sources be a target.
