// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save commands once a path and a format are chosen: what each
// loaded or saved, and for a refusal its cause and facts.

#include "files/commandes_fichier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;

// The content decides, whatever the name: what each file loads, or why not.
TEST(ChargerFichier, CeQueChaqueFichierDonne) {
    DossierTemporaire dossier;
    const std::string hexa = ":0400100001020304E2\r\n:00000001FF\r\n";
    const std::string srec = "S107001001020304DE\nS9030000FC\n";
    test::EcrireFichier(dossier / "cinq.bin", std::string("\x00\x01\xFF\x3A\x80", 5));
    test::EcrireFichier(dossier / "vide.bin", "");
    test::EcrireFichier(dossier / "bon.hex", hexa);
    test::EcrireFichier(dossier / "hexa.bin", "\n\n" + hexa);
    test::EcrireFichier(dossier / "mauvais.hex", ":0400100001020304E2\r\n:01000D00GG00\r\n");
    test::EcrireFichier(dossier / "joints.hex", hexa + ":0100000001FE\n:00000001FF\n");
    test::EcrireFichier(dossier / "bon.txt", srec);
    test::EcrireFichier(dossier / "mauvais.s19", "S107001001020304DE\nS106002009080700\n");
    test::EcrireFichier(dossier / "notes.bin", "Bonjour,\nvoici le firmware.\n");
    test::EcrireFichier(dossier / "binaire.hex", std::string("\x00\x01\xFF", 3));
    // Past the largest memory: the buffer's 256 KiB are loaded, the rest left out.
    test::EcrireFichier(dossier / "gros.bin", std::string(TailleBuffer + 4464, '\xA5'));
    struct Cas {
        std::string nom;
        RefusOuverture refus;
        FormatImage format;
        int octets;
        ObstacleEntree obstacle = ObstacleEntree::Aucun;
        int ligne = 0;  // of a reader's refusal
    };
    using F = FormatImage;
    using R = RefusOuverture;
    const std::vector<Cas> cas = {
        {"cinq.bin", R::Aucun, F::Binaire, 5},
        {"vide.bin", R::Vide, F::Binaire, 0},
        {"absent.bin", R::Entree, F::Binaire, 0, ObstacleEntree::Introuvable},
        {"", R::Entree, F::Binaire, 0, ObstacleEntree::Dossier},
        {"bon.hex", R::Aucun, F::Hexa, 4},
        {"hexa.bin", R::Aucun, F::Hexa, 4},
        {"mauvais.hex", R::Hexa, F::Hexa, 4, ObstacleEntree::Aucun, 2},
        {"joints.hex", R::Hexa, F::Hexa, 4, ObstacleEntree::Aucun, 3},
        {"bon.txt", R::Aucun, F::Srec, 4},
        {"mauvais.s19", R::Srec, F::Srec, 4, ObstacleEntree::Aucun, 2},
        {"notes.bin", R::Texte, F::Binaire, 0},
        {"binaire.hex", R::NommeEnTexte, F::Binaire, 0},
        {"gros.bin", R::Aucun, F::Binaire, TailleBuffer},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ImageMemoire buffer;
        buffer.fill(0x55);
        const std::string chemin = c.nom.empty() ? dossier.Chemin() : dossier / c.nom;
        const ResultatOuverture r = ChargerFichier(chemin, buffer);
        EXPECT_EQ(r.Chemin, chemin);
        EXPECT_EQ(r.Refus, c.refus);
        EXPECT_EQ(r.Reussie(), c.refus == RefusOuverture::Aucun);
        EXPECT_EQ(r.Format, c.format);
        EXPECT_EQ(r.Octets, c.octets);
        EXPECT_EQ(r.BufferTouche(), c.octets > 0);
        EXPECT_EQ(r.Obstacle, c.obstacle);
        EXPECT_EQ(r.Format == F::Hexa ? r.Hexa.Ligne : r.Srec.Ligne, c.ligne);
        // Nothing refused whole changes the buffer.
        if (c.octets == 0) {
            EXPECT_TRUE(
                std::all_of(buffer.begin(), buffer.end(), [](auto o) { return o == 0x55; }));
        }
    }
}

TEST(ChargerFichier, FaitsDesRefus) {
    DossierTemporaire dossier;
    test::EcrireFichier(dossier / "notes.bin", "Bonjour,\n");
    test::EcrireFichier(dossier / "binaire.s19", std::string("\x00\x01", 2));
    ImageMemoire buffer{};
    const ResultatOuverture texte = ChargerFichier(dossier / "notes.bin", buffer);
    EXPECT_EQ(texte.Nature.aspect, AspectTexte::Texte);
    EXPECT_EQ(texte.Nature.premiereLigne, "Bonjour,");
    EXPECT_EQ(ChargerFichier(dossier / "binaire.s19", buffer).FormatNom, FormatImage::Srec);
}

TEST(ChargerFichier, EnregistrementsPardessusLeBuffer) {
    DossierTemporaire dossier;
    test::EcrireFichier(dossier / "a.hex", ":0400100001020304E2\r\n:01000D00GG00\r\n");
    test::EcrireFichier(dossier / "a.srec", "S1050020AABB75\n");
    ImageMemoire buffer;
    buffer.fill(0x55);
    const ResultatOuverture r = ChargerFichier(dossier / "a.hex", buffer);
    EXPECT_EQ(r.Hexa.FinDonnees, 0x14);
    EXPECT_EQ(ChargerFichier(dossier / "a.srec", buffer).Srec.FinDonnees, 0x22);
    const std::vector<std::uint8_t> attendu = {0x55, 1, 2, 3, 4, 0x55};
    EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), buffer.begin() + 0x0F));
    EXPECT_EQ(buffer[0x20], 0xAA);
    EXPECT_EQ(buffer[0x21], 0xBB);
    EXPECT_EQ(buffer[0x22], 0x55);
}

TEST(FiltrePourNom, FormatEtMotifSelonLExtension) {
    const std::pair<const char*, int> cas[] = {
        {"/tmp/a.hex", 3},
        {"A.HEX", 3},
        {"x.ihx", 4},
        {"x.IHex", 4},
        {"tv.bin", 1},
        {"TV.Bin", 1},
        {"dump.rom", 2},
        {"image", 2},
        {"copie.hex.bin", 1},
        {"copie.bin.hex", 3},
        {"dossier.hex/image", 2},
        {"", 2},
        {"/tmp/.hex", 2},  // a hidden file without an extension
        {"image.s19", 5},
        {"image.SREC", 5},
        {"image.mot", 5},
    };
    for (const auto& [nom, filtre] : cas) {
        EXPECT_EQ(FiltrePourNom(nom), filtre) << nom;
    }
    EXPECT_EQ(FiltrePourFormat("image.txt", FormatImage::Srec), 6);
    EXPECT_EQ(FiltrePourFormat("image.bin", FormatImage::Hexa), 4);
}

TEST(EnregistrerFichier, ReussiteEtEchec) {
    DossierTemporaire dossier;
    const std::vector<std::uint8_t> octets = test::OctetsVaries(32, 1);
    // Each format, read back by content.
    for (const FormatImage f : {FormatImage::Binaire, FormatImage::Hexa, FormatImage::Srec}) {
        const std::string chemin = dossier / ("a" + std::to_string(static_cast<int>(f)));
        const ResultatEnregistrement r = EnregistrerFichier(chemin, f, octets.data(), 32);
        EXPECT_TRUE(r.Reussi);
        EXPECT_EQ(r.Chemin, chemin);
        EXPECT_EQ(r.Format, f);
        EXPECT_EQ(r.Octets, 32);
        ImageMemoire relu;
        relu.fill(0);
        const ResultatOuverture o = ChargerFichier(chemin, relu);
        EXPECT_EQ(o.Format, f);
        EXPECT_TRUE(std::equal(octets.begin(), octets.end(), relu.begin()));
    }
    // Into a folder that does not exist: refused, with the writer's reason.
    const ResultatEnregistrement r =
        EnregistrerFichier(dossier / "absent/a.bin", FormatImage::Binaire, octets.data(), 32);
    EXPECT_FALSE(r.Reussi);
    EXPECT_EQ(r.Echec.Cause, CauseEcriture::Systeme);
    EXPECT_EQ(r.Echec.Erreur, ENOENT);
}

}  // namespace
}  // namespace valdorne
