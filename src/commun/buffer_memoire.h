// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working image of a chip: every byte read, loaded, filled, edited or
// undone lands here, and everything programmed, compared or saved comes
// from here.
//
// Writers change the bytes in place (operator[], data(), Octets()) and then
// publish the change with Publier(), or use Ecrire and Remplir, which do both.
// Publishing compares the bytes with those last published: a change becomes
// one undo step, marks the buffer modified and is told to every view with the
// range it spans. Nothing is told when no byte differs.
//
// The working size (Taille) is that of the selected memory; the bytes beyond
// it keep their values when it changes, so a larger type shows them again.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace valdorne {

// The largest memory the program handles (a 24CM02), and so the buffer's capacity.
inline constexpr int TailleBuffer = 262144;
using ImageMemoire = std::array<std::uint8_t, TailleBuffer>;

// What a view is told.
struct ChangementBuffer {
    enum class Sorte {
        Octets,     // bytes [Debut, Fin) changed
        Taille,     // the working size did
        Reference,  // no byte changed, but Modifie() may have
    };
    Sorte Quoi = Sorte::Octets;
    int Debut = 0;
    int Fin = 0;
    int Taille = 0;  // the working size, after the change
};

// Past changes, to be undone and redone. Each step keeps the bytes of the
// range it changed, before and after; the oldest steps go first when the
// steps together would keep more than LimiteOctets bytes.
class HistoriqueBuffer {
  public:
    static constexpr std::size_t LimiteOctets = 32u << 20;

    struct Etape {
        int Debut = 0;
        std::vector<std::uint8_t> Avant, Apres;
        long long VersionAvant = 0, VersionApres = 0;
    };

    void Ajouter(Etape etape);  // drops the steps that were undone
    const Etape* AAnnuler() const { return annulables_ == 0 ? nullptr : &etapes_[annulables_ - 1]; }
    const Etape* ARetablir() const {
        return annulables_ == etapes_.size() ? nullptr : &etapes_[annulables_];
    }
    void Recule() { --annulables_; }
    void Avance() { ++annulables_; }
    void Vider();
    std::size_t NombreEtapes() const { return etapes_.size(); }

  private:
    std::vector<Etape> etapes_;
    std::size_t annulables_ = 0;  // steps [0, annulables_) are done
    std::size_t octets_ = 0;
};

class BufferMemoire {
  public:
    using Vue = std::function<void(const ChangementBuffer&)>;

    // All bytes 0xFF, nothing to undo, not modified.
    explicit BufferMemoire(int taille);
    // A copy holds the same bytes, size and modified state, with nothing to
    // undo and no views. An assignment is a change like any other: one step,
    // told to this buffer's views.
    BufferMemoire(const BufferMemoire& autre);
    BufferMemoire& operator=(const BufferMemoire& autre);
    BufferMemoire& operator=(const ImageMemoire& image);  // all bytes, published

    // ---- the bytes, as an array of TailleBuffer ----
    static constexpr std::size_t size() { return TailleBuffer; }
    std::uint8_t operator[](std::size_t i) const { return octets_[i]; }
    std::uint8_t& operator[](std::size_t i) { return octets_[i]; }
    const std::uint8_t* data() const { return octets_.data(); }
    std::uint8_t* data() { return octets_.data(); }
    const std::uint8_t* begin() const { return octets_.data(); }
    const std::uint8_t* end() const { return octets_.data() + TailleBuffer; }
    std::uint8_t* begin() { return octets_.data(); }
    std::uint8_t* end() { return octets_.data() + TailleBuffer; }
    const ImageMemoire& Octets() const { return octets_; }
    ImageMemoire& Octets() { return octets_; }
    operator const ImageMemoire&() const { return octets_; }
    operator ImageMemoire&() { return octets_; }
    void fill(std::uint8_t valeur) { octets_.fill(valeur); }  // in place, unpublished
    bool operator==(const ImageMemoire& image) const { return octets_ == image; }
    bool operator==(const BufferMemoire& autre) const { return octets_ == autre.octets_; }

    // ---- the working range ----
    int Taille() const { return taille_; }
    std::span<const std::uint8_t> Zone() const { return {octets_.data(), Octets(taille_)}; }
    // Changes nothing but the size (clamped to 0..TailleBuffer); the views are
    // told, even of the same size: a type was chosen, and two types may share one.
    void ChangerTaille(int taille);

    // ---- writing ----
    // The bytes changed in place since the last publication become one step.
    void Publier();
    void Ecrire(int adresse, std::uint8_t valeur);
    void Ecrire(int adresse, std::span<const std::uint8_t> octets);
    // [debut, fin) set to valeur (clamped to the buffer).
    void Remplir(int debut, int fin, std::uint8_t valeur);
    // Every byte set to valeur, with no step to undo and nothing modified:
    // a fresh start.
    void Reinitialiser(std::uint8_t valeur);

    // ---- modified since the last read, load, save or programming ----
    bool Modifie() const { return version_ != versionReference_; }
    // What the buffer holds now (published first) is the chip's or the file's.
    void MarquerReference();

    // ---- undo, redo ----
    bool PeutAnnuler() const { return historique_.AAnnuler() != nullptr; }
    bool PeutRetablir() const { return historique_.ARetablir() != nullptr; }
    // Both publish first; false when there was nothing to undo or redo.
    bool Annuler();
    bool Retablir();
    const HistoriqueBuffer& Historique() const { return historique_; }

    // ---- views ----
    // A view is called after every published change, in the order of
    // subscription; the number given back unsubscribes it.
    // Subscribing changes no byte: a read-only buffer may be followed.
    int Abonner(Vue vue) const;
    void Desabonner(int abonnement) const;

  private:
    static std::size_t Octets(int n) { return static_cast<std::size_t>(n); }
    void Dire(const ChangementBuffer& changement);
    void Appliquer(int debut, const std::vector<std::uint8_t>& octets, long long version);

    ImageMemoire octets_;
    ImageMemoire publies_;  // the bytes as last published
    int taille_;
    long long version_ = 0;
    long long versionReference_ = 0;
    long long derniereVersion_ = 0;
    HistoriqueBuffer historique_;
    mutable std::vector<std::pair<int, Vue>> vues_;
    mutable int prochainAbonnement_ = 1;
};

}  // namespace valdorne
