#include "files/image_binaire.h"

#include <cstdio>

#include "commun/ecriture_sure.h"

namespace valdorne {

int ChargerImageBinaire(const std::string& chemin, ImageMemoire& buffer) {
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) {
        return 0;
    }
    // One request for the whole buffer; a read error part way still reports
    // what was stored before it.
    const std::size_t lus = std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    return static_cast<int>(lus);
}

bool SauverImageBinaire(const std::string& chemin, const std::uint8_t* source, int taille) {
    if (taille < 0 || (taille > 0 && source == nullptr)) {
        return false;
    }
    return EcrireFichierEntier(chemin, [&](std::FILE* f) {
        const auto n = static_cast<std::size_t>(taille);
        return std::fwrite(source, 1, n, f) == n;
    });
}

}  // namespace valdorne
