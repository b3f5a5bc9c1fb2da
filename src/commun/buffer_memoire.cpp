// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/buffer_memoire.h"

#include <algorithm>
#include <cstring>

namespace valdorne {

// ---- history -----------------------------------------------------------------

void HistoriqueBuffer::Ajouter(Etape etape) {
    while (etapes_.size() > annulables_) {
        octets_ -= etapes_.back().Avant.size() * 2;
        etapes_.pop_back();
    }
    octets_ += etape.Avant.size() * 2;
    etapes_.push_back(std::move(etape));
    ++annulables_;
    // The newest step stays, however large.
    while (octets_ > LimiteOctets && etapes_.size() > 1) {
        octets_ -= etapes_.front().Avant.size() * 2;
        etapes_.erase(etapes_.begin());
        --annulables_;
    }
}

void HistoriqueBuffer::Vider() {
    etapes_.clear();
    annulables_ = 0;
    octets_ = 0;
}

// ---- buffer ------------------------------------------------------------------

BufferMemoire::BufferMemoire(int taille) : taille_(std::clamp(taille, 0, TailleBuffer)) {
    octets_.fill(0xFF);
    publies_ = octets_;
}

BufferMemoire::BufferMemoire(const BufferMemoire& autre)
    : octets_(autre.octets_),
      publies_(autre.octets_),
      taille_(autre.taille_),
      version_(autre.Modifie() ? 1 : 0) {
    derniereVersion_ = version_;
}

BufferMemoire& BufferMemoire::operator=(const BufferMemoire& autre) {
    if (this != &autre) {
        octets_ = autre.octets_;
        Publier();
        ChangerTaille(autre.taille_);
    }
    return *this;
}

BufferMemoire& BufferMemoire::operator=(const ImageMemoire& image) {
    octets_ = image;
    Publier();
    return *this;
}

void BufferMemoire::ChangerTaille(int taille) {
    taille_ = std::clamp(taille, 0, TailleBuffer);
    Dire({.Quoi = ChangementBuffer::Sorte::Taille, .Taille = taille_});
}

namespace {

// Blocks compared whole first (memcmp runs many bytes at a time), then the
// one that differs byte by byte.
constexpr int Bloc = 256;
static_assert(TailleBuffer % Bloc == 0);

bool BlocPareil(const std::uint8_t* a, const std::uint8_t* b, int bloc) {
    return std::memcmp(a + bloc * Bloc, b + bloc * Bloc, Bloc) == 0;
}

}  // namespace

void BufferMemoire::Publier() {
    const std::uint8_t* a = octets_.data();
    const std::uint8_t* b = publies_.data();
    constexpr int Blocs = TailleBuffer / Bloc;
    int premierBloc = 0;
    while (premierBloc < Blocs && BlocPareil(a, b, premierBloc)) {
        ++premierBloc;
    }
    if (premierBloc == Blocs) {
        return;
    }
    int dernierBloc = Blocs - 1;
    while (BlocPareil(a, b, dernierBloc)) {
        --dernierBloc;
    }
    int debut = premierBloc * Bloc;
    while (a[debut] == b[debut]) {
        ++debut;
    }
    int dernier = dernierBloc * Bloc + Bloc - 1;
    while (a[dernier] == b[dernier]) {
        --dernier;
    }
    const auto avant = publies_.begin() + debut;
    HistoriqueBuffer::Etape etape;
    etape.Debut = debut;
    etape.Avant.assign(avant, publies_.begin() + dernier + 1);
    etape.Apres.assign(octets_.begin() + debut, octets_.begin() + dernier + 1);
    etape.VersionAvant = version_;
    etape.VersionApres = version_ = ++derniereVersion_;
    historique_.Ajouter(std::move(etape));
    std::copy(octets_.begin() + debut, octets_.begin() + dernier + 1, avant);
    Dire({.Debut = debut, .Fin = dernier + 1, .Taille = taille_});
}

void BufferMemoire::Ecrire(int adresse, std::uint8_t valeur) {
    if (adresse >= 0 && adresse < TailleBuffer) {
        octets_[Octets(adresse)] = valeur;
    }
    Publier();
}

void BufferMemoire::Ecrire(int adresse, std::span<const std::uint8_t> octets) {
    if (adresse >= 0 && adresse < TailleBuffer) {
        const std::size_t n = std::min(octets.size(), Octets(TailleBuffer - adresse));
        std::memmove(octets_.data() + adresse, octets.data(), n);
    }
    Publier();
}

void BufferMemoire::Remplir(int debut, int fin, std::uint8_t valeur) {
    debut = std::clamp(debut, 0, TailleBuffer);
    fin = std::clamp(fin, debut, TailleBuffer);
    std::fill(octets_.begin() + debut, octets_.begin() + fin, valeur);
    Publier();
}

void BufferMemoire::Reinitialiser(std::uint8_t valeur) {
    octets_.fill(valeur);
    publies_ = octets_;
    historique_.Vider();
    versionReference_ = version_ = ++derniereVersion_;
    Dire({.Debut = 0, .Fin = TailleBuffer, .Taille = taille_});
}

void BufferMemoire::MarquerReference() {
    Publier();
    if (versionReference_ != version_) {
        versionReference_ = version_;
        Dire({.Quoi = ChangementBuffer::Sorte::Reference, .Taille = taille_});
    }
}

void BufferMemoire::Appliquer(int debut, const std::vector<std::uint8_t>& octets,
                              long long version) {
    std::copy(octets.begin(), octets.end(), octets_.begin() + debut);
    std::copy(octets.begin(), octets.end(), publies_.begin() + debut);
    version_ = version;
    Dire({.Debut = debut, .Fin = debut + static_cast<int>(octets.size()), .Taille = taille_});
}

bool BufferMemoire::Annuler() {
    Publier();
    const HistoriqueBuffer::Etape* etape = historique_.AAnnuler();
    if (etape == nullptr) {
        return false;
    }
    historique_.Recule();
    Appliquer(etape->Debut, etape->Avant, etape->VersionAvant);
    return true;
}

bool BufferMemoire::Retablir() {
    Publier();
    const HistoriqueBuffer::Etape* etape = historique_.ARetablir();
    if (etape == nullptr) {
        return false;
    }
    historique_.Avance();
    Appliquer(etape->Debut, etape->Apres, etape->VersionApres);
    return true;
}

int BufferMemoire::Abonner(Vue vue) const {
    const int numero = prochainAbonnement_++;
    vues_.emplace_back(numero, std::move(vue));
    return numero;
}

void BufferMemoire::Desabonner(int abonnement) const {
    std::erase_if(vues_, [abonnement](const auto& v) { return v.first == abonnement; });
}

void BufferMemoire::Dire(const ChangementBuffer& changement) {
    // A view may unsubscribe while it is told.
    const auto vues = vues_;
    for (const auto& [numero, vue] : vues) {
        vue(changement);
    }
}

}  // namespace valdorne
