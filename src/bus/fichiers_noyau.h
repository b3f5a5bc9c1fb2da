// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the kernel shows of its devices as files: the number in a device's
// name ("parport0", "i2c-1") and the one-line attributes under /proc and /sys.

#include <filesystem>
#include <string>
#include <string_view>

namespace valdorne {

// N of a name made of prefixe and one to four digits, or -1.
int NumeroDuNom(std::string_view nom, std::string_view prefixe);

// The file's first line without the white space that ends it; empty when it
// cannot be read.
std::string PremiereLigne(const std::filesystem::path& fichier);

}  // namespace valdorne
