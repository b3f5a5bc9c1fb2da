// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save commands once a path and a format are chosen: what each
// loaded or saved, and for a refusal its cause and facts.

#include "files/commandes_fichier.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "outils_fichiers.h"

namespace valdorne {
namespace {

using test::DossierTemporaire;

TEST(ChargerFichier, CeQueChaqueFichierDonne) {
    DossierTemporaire dossier;
    test::EcrireFichier(dossier / "cinq.bin", "ABCDE");
    test::EcrireFichier(dossier / "vide.bin", "");
    test::EcrireFichier(dossier / "bon.hex", ":0400100001020304E2\r\n:00000001FF\r\n");
    test::EcrireFichier(dossier / "mauvais.hex", ":0400100001020304E2\r\n:01000D00GG00\r\n");
    test::EcrireFichier(dossier / "joints.hex",
                        ":0400100001020304E2\n:00000001FF\n:0100000001FE\n:00000001FF\n");
    struct Cas {
        std::string nom;
        FormatImage format;
        RefusOuverture refus;
        int octets;
        ObstacleEntree obstacle;
        std::optional<RefusHexa> hexa;
        int ligne;
    };
    const std::vector<Cas> cas = {
        {"cinq.bin", FormatImage::Binaire, RefusOuverture::Aucun, 5, ObstacleEntree::Aucun, {}, 0},
        {"vide.bin", FormatImage::Binaire, RefusOuverture::Vide, 0, ObstacleEntree::Aucun, {}, 0},
        {"absent.bin",
         FormatImage::Binaire,
         RefusOuverture::Entree,
         0,
         ObstacleEntree::Introuvable,
         {},
         0},
        {"", FormatImage::Hexa, RefusOuverture::Entree, 0, ObstacleEntree::Dossier, {}, 0},
        {"bon.hex", FormatImage::Hexa, RefusOuverture::Aucun, 4, ObstacleEntree::Aucun, {}, 0},
        {"mauvais.hex", FormatImage::Hexa, RefusOuverture::Hexa, 4, ObstacleEntree::Aucun,
         RefusHexa::Donnees, 2},
        {"joints.hex", FormatImage::Hexa, RefusOuverture::Hexa, 4, ObstacleEntree::Aucun,
         RefusHexa::ApresFin, 3},
        // Under the binary filter a HEX file is its characters.
        {"bon.hex", FormatImage::Binaire, RefusOuverture::Aucun, 34, ObstacleEntree::Aucun, {}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ImageMemoire buffer;
        buffer.fill(0xFF);
        const std::string chemin = c.nom.empty() ? dossier.Chemin() : dossier / c.nom;
        const ResultatOuverture r = ChargerFichier(chemin, c.format, buffer);
        EXPECT_EQ(r.Chemin, chemin);
        EXPECT_EQ(r.Format, c.format);
        EXPECT_EQ(r.Refus, c.refus);
        EXPECT_EQ(r.Reussie(), c.refus == RefusOuverture::Aucun);
        EXPECT_EQ(r.Octets, c.octets);
        EXPECT_EQ(r.BufferTouche(), c.octets > 0);
        EXPECT_EQ(r.Obstacle, c.obstacle);
        EXPECT_EQ(r.Hexa.Refus, c.hexa);
        EXPECT_EQ(r.Hexa.Ligne, c.ligne);
    }
}

TEST(ChargerFichier, HexaPardessusLeBuffer) {
    DossierTemporaire dossier;
    test::EcrireFichier(dossier / "a.hex", ":0400100001020304E2\r\n:01000D00GG00\r\n");
    ImageMemoire buffer;
    buffer.fill(0x55);
    const ResultatOuverture r = ChargerFichier(dossier / "a.hex", FormatImage::Hexa, buffer);
    EXPECT_EQ(r.Hexa.FinDonnees, 0x14);
    EXPECT_EQ(buffer[0x0F], 0x55);
    EXPECT_EQ(buffer[0x10], 0x01);
    EXPECT_EQ(buffer[0x13], 0x04);
    EXPECT_EQ(buffer[0x14], 0x55);
}

TEST(EnregistrerFichier, ReussiteEtEchec) {
    DossierTemporaire dossier;
    const std::vector<std::uint8_t> octets = test::OctetsVaries(32, 1);
    for (const FormatImage f : {FormatImage::Binaire, FormatImage::Hexa}) {
        const std::string chemin = dossier / (f == FormatImage::Hexa ? "a.hex" : "a.bin");
        const ResultatEnregistrement r = EnregistrerFichier(chemin, f, octets.data(), 32);
        EXPECT_TRUE(r.Reussi);
        EXPECT_EQ(r.Chemin, chemin);
        EXPECT_EQ(r.Format, f);
        EXPECT_EQ(r.Octets, 32);
        EXPECT_EQ(test::LireTexte(chemin).size(), f == FormatImage::Hexa ? 2U * 45 + 13 : 32U);
    }
    // Into a folder that does not exist: refused, with the writer's reason.
    const ResultatEnregistrement r =
        EnregistrerFichier(dossier / "absent/a.bin", FormatImage::Binaire, octets.data(), 32);
    EXPECT_FALSE(r.Reussi);
    EXPECT_FALSE(r.Raison.empty());
}

}  // namespace
}  // namespace valdorne
