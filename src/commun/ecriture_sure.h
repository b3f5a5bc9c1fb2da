#pragma once
// Saving a file so that the user's previous copy survives any failure: the new
// content goes to a temporary file beside the target, and only a temporary file
// written, flushed and closed without error replaces the target (one rename).
// A failed save leaves the target as it was and removes the temporary file.

#include <cstdio>
#include <functional>
#include <string>

namespace valdorne {

// Writes the file at chemin through ecrire, which returns false as soon as one
// of its writes fails. Returns true only when the whole content reached the disk.
//  - An existing regular target keeps its permission bits; a target that exists
//    but may not be written is refused, as opening it for writing would be.
//  - A symbolic link is followed: the file it names is replaced, the link stays.
//  - A target that exists and is not a regular file (a device such as /dev/null)
//    cannot be replaced by a rename, so it is written in place, every write and
//    the close still checked.
bool EcrireFichierEntier(const std::string& chemin, const std::function<bool(std::FILE*)>& ecrire);

}  // namespace valdorne
