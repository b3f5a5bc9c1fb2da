// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the device and bus results, one table per language: the
// window's French and the command line's English, written out here as each
// program shows them.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "textes/peripherique.h"
#include "textes/ports.h"

namespace valdorne {
namespace {

struct Cas {
    const char* nom;
    std::function<std::string()> texte;
    std::string attendu;
};

void Verifier(const std::vector<Cas>& cas) {
    for (const Cas& c : cas) {
        EXPECT_EQ(c.texte(), c.attendu) << c.nom;
    }
}

ProblemeNoyau Noyau(CauseNoyau cause) {
    ProblemeNoyau n;
    n.Cause = cause;
    n.Peripherique = "/dev/i2c-1";
    return n;
}

ProblemeNoyau Incompatible(int adresse, std::uint8_t bits, int tailleBloc = 256) {
    ProblemeNoyau n = Noyau(CauseNoyau::AdressePuceIncompatible);
    n.AdressePuce = adresse;
    n.BitsBloc = bits;
    n.TailleBloc = tailleBloc;
    return n;
}

ProblemeNoyau Pilote(const char* pilote, const char* fichier, bool spd) {
    ProblemeNoyau n = Noyau(CauseNoyau::EcriturePilote);
    n.Adresse = 0x50;
    n.Pilote = pilote;
    n.FichierPilote = fichier;
    n.PiloteSpd = spd;
    return n;
}

ProblemeNoyau Adaptateurs(std::vector<AdaptateurI2c> adaptateurs) {
    ProblemeNoyau n = Noyau(CauseNoyau::BusInexistant);
    n.Peripherique = "/dev/i2c-9";
    n.Adaptateurs = std::move(adaptateurs);
    return n;
}

ProblemeNoyau AvecErreur(CauseNoyau cause, int erreur, std::size_t longueur = 0) {
    ProblemeNoyau n = Noyau(cause);
    n.Erreur = erreur;
    n.Longueur = longueur;
    return n;
}

ResultatComparaison Comparaison(CauseEchec cause, std::vector<Difference> differences,
                                int taille = 256) {
    ResultatComparaison r;
    r.Cause = cause;
    r.Zone = {0, taille};
    r.Differences = std::move(differences);
    return r;
}

// programmes: the bytes from 0 that went in; enCours: the write that may be garbled.
BilanPlages Bilan(ResultatEcriture resultat, int programmes, int total, int echec,
                  Plage enCours = {}) {
    BilanPlages b;
    b.Resultat = resultat;
    b.OctetsProgrammes = programmes;
    b.OctetsAProgrammer = total;
    b.AdresseEchec = echec;
    b.EnCours = enCours;
    if (programmes > 0) {
        b.Programmees = {{0, programmes}};
    }
    return b;
}

Autodetection Detection(int trouve, CauseProbleme cause = CauseProbleme::Aucune) {
    Autodetection d;
    d.Trouve = trouve;
    d.Probleme.Cause = cause;
    d.Probleme.Lpt = 1;
    d.Probleme.Base = 0x378;
    d.Probleme.Peripherique = "/dev/parport0";
    return d;
}

const std::vector<AdaptateurI2c> DeuxBus = {{0, "SMBus I801 adapter at efa0", true},
                                            {1, "USB-I2C bridge on bus 1", true}};

TEST(TextesFenetre, LesMotsDuFrancaisDeLaFenetre) {
    using namespace textes::fenetre;
    const PanneAcces panne{"LPT1 (/dev/parport0)", ENODEV, {}};
    ResultatLecture muette;
    muette.Cause = CauseEchec::PuceMuette;
    Verifier({
        {"read, chip silent", [&] { return TexteLecture(muette); },
         "Lecture impossible :\nVérifiez que l'insertion de la mémoire est correcte.\n"},
        {"read, done", [] { return TexteLecture({}); }, ""},
        {"the chip after a failed port, a page perhaps garbled",
         [] {
             BilanPlages b = Bilan(ResultatEcriture::CycleSansFin, 0, 2048, 0x250, {0x250, 0x260});
             b.Programmees = {{0, 0x100}, {0x200, 0x250}};
             return EtatPuceApresPanne(b);
         },
         "Contenu nouveau : $0000-$00FF, $0200-$024F.\nEn cours d'écriture, de contenu incertain "
         ": $0250-$025F."},
        {"the chip after a failed port, nothing written",
         [] { return EtatPuceApresPanne(Bilan(ResultatEcriture::ControleRefuse, 0, 2048, -1)); },
         "Rien n'a été écrit."},
        {"programmed", [] { return TexteProgrammation(ResultatEcriture::Reussie); },
         "La programmation s'est correctement déroulée..."},
        {"programming, no chip",
         [] { return TexteProgrammation(ResultatEcriture::ControleRefuse); },
         "Programmation impossible ou erronée: \nla mémoire EEPROM est absente, défectueuse ou mal "
         "insérée...\n\nSi le problème surgit en cours de programmation, vérifiez que\nle type de "
         "mémoire sélectionné correspond bien à l'EEPROM\nprésente physiquement..."},
        {"programming cut off", [] { return TexteProgrammation(ResultatEcriture::DonneeRefusee); },
         "Programmation interrompue : \nproblème de communication avec la mémoire EEPROM..."},
        {"selection outside the memory",
         [] { return TexteProgrammation(ResultatEcriture::HorsMemoire); },
         "Programmation interrompue : \nproblème de communication avec la mémoire EEPROM..."},
        {"compared, identical",
         [] { return TexteComparaison(Comparaison(CauseEchec::Aucune, {})); },
         "Aucune différence entre le buffer et l'EEPROM..."},
        {"compared, three differ",
         [] {
             return TexteComparaison(
                 Comparaison(CauseEchec::Aucune, {{0, 1, 2}, {77, 1, 2}, {255, 1, 2}}));
         },
         "3 octet(s) différent(s) sur un total de 256 !"},
        {"compared, chip silent",
         [] { return TexteComparaison(Comparaison(CauseEchec::PuceMuette, {})); },
         "Erreur de communication avec la mémoire..."},
        {"adapter found", [] { return TexteAutodetection(Detection(3)); },
         "Le programmateur a été détecté sur LPT3 (à l'adresse $3BC)..."},
        {"adapter not found", [] { return TexteAutodetection(Detection(0)); },
         "Erreur : le programmateur n'est pas connecté..."},
        {"adapter not found, a port refused",
         [] { return TexteAutodetection(Detection(0, CauseProbleme::AccesRefuse)); },
         "Accès refusé au port LPT1 (/dev/parport0).\nAjoutez votre compte au groupe lp : sudo "
         "usermod -aG lp $USER\npuis fermez la session et reconnectez-vous."},
        {"a port that failed", [&] { return Expliquer(panne); },
         "Le port LPT1 (/dev/parport0) a cessé de répondre : No such device.\nLa commande a été "
         "arrêtée. Vérifiez la carte ou l'adaptateur du port, puis recommencez."},
        {"no parallel port: the window on an I2C bus",
         [] { return Expliquer(ProblemePort{.Cause = CauseProbleme::PortInutilise}); },
         "Le programme travaille sur un bus I2C : aucun port parallèle n'est utilisé."},
        {"kernel bus refused", [] { return Expliquer(Noyau(CauseNoyau::AccesRefuse)); },
         "Accès refusé au bus I2C /dev/i2c-1.\nAjoutez votre compte au groupe i2c : sudo usermod "
         "-aG i2c $USER\npuis fermez la session et reconnectez-vous."},
        {"no such bus", [] { return Expliquer(Adaptateurs(DeuxBus)); },
         "Le bus I2C /dev/i2c-9 n'existe pas.\nLes bus I2C de cette machine sont : /dev/i2c-0 (« "
         "SMBus I801 adapter at efa0 »), /dev/i2c-1 (« USB-I2C bridge on bus 1 »)."},
        {"i2c-dev missing", [] { return Expliquer(Noyau(CauseNoyau::SansModule)); },
         "Le bus I2C /dev/i2c-1 n'a pas de périphérique : le module i2c-dev n'est sans doute pas "
         "chargé.\nChargez-le : sudo modprobe i2c-dev"},
        {"one block bit", [] { return Expliquer(Incompatible(0x51, 0x02)); },
         "Ce type de mémoire se sert du bit d'adresse A0 pour choisir ses blocs de 256 octets : il "
         "n'a pas de broche d'adresse à cet endroit, et ne peut donc pas répondre à l'adresse "
         "0x51.\nAdresses possibles pour ce type : 0x50, 0x52, 0x54, 0x56."},
        {"three block bits", [] { return Expliquer(Incompatible(0x52, 0x0E)); },
         "Ce type de mémoire se sert des bits d'adresse A0, A1, A2 pour choisir ses blocs de 256 "
         "octets : il n'a pas de broche d'adresse à cet endroit, et ne peut donc pas répondre à "
         "l'adresse 0x52.\nAdresses possibles pour ce type : 0x50."},
        {"two block bits past 64 KiB", [] { return Expliquer(Incompatible(0x51, 0x06, 65536)); },
         "Ce type de mémoire se sert des bits d'adresse A0, A1 pour choisir ses blocs de 64 ko : "
         "il n'a pas de broche d'adresse à cet endroit, et ne peut donc pas répondre à l'adresse "
         "0x51.\nAdresses possibles pour ce type : 0x50, 0x54."},
        {"at24 holds the chip",
         [] { return Expliquer(Pilote("at24", "/sys/bus/i2c/devices/1-0050/eeprom", false)); },
         "Écriture refusée : l'adresse 0x50 du bus I2C /dev/i2c-1 est tenue par le pilote « at24 » "
         "du noyau.\nCe pilote donne accès à la mémoire par son fichier "
         "/sys/bus/i2c/devices/1-0050/eeprom.\nLa lecture reste permise."},
        {"a memory module's SPD", [] { return Expliquer(Pilote("ee1004", "", true)); },
         "Écriture refusée : l'adresse 0x50 du bus I2C /dev/i2c-1 est tenue par le pilote « "
         "ee1004 » du noyau.\nC'est l'EEPROM SPD d'une barrette de mémoire : la lecture reste "
         "permise."},
        {"SMBus only",
         [] {
             ProblemeNoyau n = Noyau(CauseNoyau::SmbusSeul);
             n.NomAdaptateur = "i915 gmbus";
             return Expliquer(n);
         },
         "L'adaptateur du bus I2C /dev/i2c-1 (« i915 gmbus ») ne fait que des transferts SMBus, "
         "pas de transactions I2C complètes : il ne peut ni lire ni programmer ces mémoires, qui "
         "demandent une écriture suivie de la lecture de nombreux octets sous un même "
         "START.\nBranchez la mémoire sur un adaptateur qui fait de l'I2C."},
        {"the PC's SMBus host",
         [] {
             ProblemeNoyau n = Noyau(CauseNoyau::EcritureHoteSmbus);
             n.NomAdaptateur = "SMBus I801 adapter at efa0";
             return Expliquer(n);
         },
         "Écriture refusée : le bus I2C /dev/i2c-1 (« SMBus I801 adapter at efa0 ») est le bus "
         "SMBus de la carte mère, qui porte les EEPROM des barrettes de mémoire (SPD) ; y écrire "
         "peut rendre une barrette inutilisable.\nLa lecture reste permise."},
        {"not a bus", [] { return Expliquer(Noyau(CauseNoyau::PasUnBus)); },
         "/dev/i2c-1 n'est pas un bus I2C : ce n'est pas un périphérique du module i2c-dev."},
        {"I2C_FUNCS refused",
         [] { return Expliquer(AvecErreur(CauseNoyau::FonctionsInconnues, ENOTTY)); },
         "Le bus I2C /dev/i2c-1 ne dit pas ce que sait faire son adaptateur (I2C_FUNCS : "
         "Inappropriate ioctl for device)."},
        {"a transfer too long",
         [] { return Expliquer(AvecErreur(CauseNoyau::TransfertRefuse, EOPNOTSUPP, 130)); },
         "L'adaptateur du bus I2C /dev/i2c-1 refuse ce transfert (130 octets : Operation not "
         "supported).\nLa commande a été arrêtée."},
        {"a bus gone", [] { return Expliquer(AvecErreur(CauseNoyau::BusMuet, ENODEV)); },
         "Le bus I2C /dev/i2c-1 a cessé de répondre : No such device.\nLa commande a été arrêtée. "
         "Vérifiez que l'adaptateur est toujours branché, puis recommencez."},
    });
}

TEST(TextesLigneDeCommande, LesMotsDeLAnglaisDeLaLigneDeCommande) {
    using namespace textes::cli;
    std::vector<Difference> dix_sept;
    for (int a = 0; a < 17; ++a) {
        dix_sept.push_back({a * 16, 0xFF, static_cast<std::uint8_t>(a)});
    }
    Verifier({
        {"kernel bus refused", [] { return Expliquer(Noyau(CauseNoyau::AccesRefuse)); },
         "access to the I2C bus /dev/i2c-1 denied: join group i2c (sudo usermod -aG i2c $USER), "
         "then log out and in again"},
        {"no such bus, one on the machine",
         [] {
             return Expliquer(Adaptateurs({{1, "USB-I2C bridge on bus 1", true}}));
         },
         "there is no I2C bus /dev/i2c-9; this machine has only /dev/i2c-1 (USB-I2C bridge on bus "
         "1)"},
        {"no such bus, two on the machine", [] { return Expliquer(Adaptateurs(DeuxBus)); },
         "there is no I2C bus /dev/i2c-9; this machine's are: /dev/i2c-0 (SMBus I801 adapter at "
         "efa0), /dev/i2c-1 (USB-I2C bridge on bus 1)"},
        {"one block bit", [] { return Expliquer(Incompatible(0x51, 0x02)); },
         "this memory type uses address bit A0 for its 256-byte blocks, so it cannot answer at "
         "0x51; possible addresses for it: 0x50, 0x52, 0x54, 0x56"},
        {"two block bits", [] { return Expliquer(Incompatible(0x52, 0x06)); },
         "this memory type uses address bits A0, A1 for its 256-byte blocks, so it cannot answer "
         "at 0x52; possible addresses for it: 0x50, 0x54"},
        {"two block bits past 64 KiB", [] { return Expliquer(Incompatible(0x51, 0x06, 65536)); },
         "this memory type uses address bits A0, A1 for its 64 KiB blocks, so it cannot answer "
         "at 0x51; possible addresses for it: 0x50, 0x54"},
        {"at24 holds the chip",
         [] { return Expliquer(Pilote("at24", "/sys/bus/i2c/devices/1-0050/eeprom", false)); },
         "writing refused: address 0x50 of the I2C bus /dev/i2c-1 is held by the kernel driver "
         "at24; write through its file /sys/bus/i2c/devices/1-0050/eeprom, or give --force to "
         "write past it; reading stays allowed"},
        {"SMBus only",
         [] {
             ProblemeNoyau n = Noyau(CauseNoyau::SmbusSeul);
             n.NomAdaptateur = "i915 gmbus";
             return Expliquer(n);
         },
         "the adapter of the I2C bus /dev/i2c-1 (i915 gmbus) offers only SMBus transfers, not "
         "plain I2C (I2C_FUNC_I2C): it can neither read nor program these memories, which need a "
         "write then a read of many bytes under one START; use an adapter that does I2C"},
        {"no bus at all", [] { return Expliquer(Noyau(CauseNoyau::BusAbsent)); },
         "there is no I2C bus /dev/i2c-1: plug the adapter in, or load the i2c-dev module (sudo "
         "modprobe i2c-dev)"},
        {"i2c-dev missing", [] { return Expliquer(Noyau(CauseNoyau::SansModule)); },
         "the I2C bus /dev/i2c-1 has no device node: the i2c-dev module is probably not loaded "
         "(sudo modprobe i2c-dev)"},
        {"open failed",
         [] { return Expliquer(AvecErreur(CauseNoyau::OuvertureImpossible, EBUSY)); },
         "cannot open the I2C bus /dev/i2c-1: Device or resource busy"},
        {"a transfer too long, one byte",
         [] { return Expliquer(AvecErreur(CauseNoyau::TransfertRefuse, EINVAL, 1)); },
         "the adapter of the I2C bus /dev/i2c-1 refuses this transfer (1 byte: Invalid "
         "argument); the command was stopped"},
        {"a bus gone", [] { return Expliquer(AvecErreur(CauseNoyau::BusMuet, ENODEV)); },
         "the I2C bus /dev/i2c-1 stopped answering: No such device; the command was stopped "
         "(check that the adapter is still plugged in, then try again)"},
        {"a port that failed",
         [] {
             return Expliquer(PanneAcces{"LPT1 (/dev/parport0)", ENODEV, {}});
         },
         "LPT1 (/dev/parport0) stopped answering: No such device; the command was stopped: check "
         "the port's card or adapter, then run it again"},
        {"no chip, nothing written",
         [] {
             return EchecProgrammation(Bilan(ResultatEcriture::ControleRefuse, 0, 2048, 0), true,
                                       16, "");
         },
         "the memory does not answer: missing, faulty, badly inserted or of another type; nothing "
         "was written"},
        {"stopped midway, its page perhaps garbled",
         [] {
             return EchecProgrammation(
                 Bilan(ResultatEcriture::DonneeRefusee, 48, 2048, 48, {48, 64}), true, 16,
                 "/b/x.bin");
         },
         "programming stopped at 0x0030: the memory stopped answering; the new content is in 3 "
         "pages (0x0000-0x002F); the page at 0x0030 was being written and may hold neither its old "
         "nor its new bytes; the rest of the chip is as it was; its old content is in /b/x.bin"},
        {"the chip lost after a write",
         [] {
             return EchecProgrammation(Bilan(ResultatEcriture::ControleRefuse, 1, 2, 1), false, 1,
                                       "");
         },
         "programming stopped at 0x0001: the memory stopped answering; the new content is in 1 "
         "byte (0x0000); the rest of the chip is as it was; no backup was made"},
        {"page 0 new and four runs, the fifth's page perhaps garbled",
         [] {
             BilanPlages b = Bilan(ResultatEcriture::CycleSansFin, 0, 32768, 640, {640, 704});
             b.Programmees = {{0, 64}, {128, 192}, {256, 320}, {512, 576}};
             b.OctetsProgrammes = 256;
             return EchecProgrammation(b, true, 64, "/b/x.bin");
         },
         "programming stopped at 0x0280: the memory stopped answering; the new content is in 4 "
         "pages (0x0000-0x003F, 0x0080-0x00BF, 0x0100-0x013F and 1 more run); the page at 0x0280 "
         "was being written and may hold neither its old nor its new bytes; the rest of the chip "
         "is as it was; its old content is in /b/x.bin"},
        {"interrupted within a page",
         [] {
             return ProgrammationInterrompue(
                 Bilan(ResultatEcriture::Interrompue, 4096, 8192, 4100, {4096, 4128}), true, 32,
                 "/b/x.bin");
         },
         "write: interrupted after 4,096 of 8,192 bytes; the new content is in 128 pages "
         "(0x0000-0x0FFF); the page at 0x1000 was being written and may hold neither its old nor "
         "its new bytes; the rest of the chip is as it was; its old content is in /b/x.bin"},
        {"interrupted during a cycle, which was let finish",
         [] {
             BilanPlages b = Bilan(ResultatEcriture::Interrompue, 64, 8192, -1);
             b.FinieALArret = {32, 64};
             return ProgrammationInterrompue(b, true, 32, "/b/x.bin");
         },
         "write: interrupted after 64 of 8,192 bytes; the new content is in 2 pages "
         "(0x0000-0x003F); the write under way when the stop came (0x0020-0x003F) was let finish; "
         "the rest of the chip is as it was; its old content is in /b/x.bin"},
        {"interrupted between two bytes, without a backup",
         [] {
             return ProgrammationInterrompue(Bilan(ResultatEcriture::Interrompue, 1, 2, -1), false,
                                             1, "");
         },
         "write: interrupted after 1 of 2 bytes; the new content is in 1 byte (0x0000); the rest "
         "of the chip is as it was; no backup was made"},
        {"interrupted before any write",
         [] {
             return ProgrammationInterrompue(Bilan(ResultatEcriture::Interrompue, 0, 1, -1), false,
                                             1, "/b/x.bin");
         },
         "write: interrupted before the first page; nothing was written (the chip's content is "
         "backed up in /b/x.bin)"},
        {"the chip silent on a kernel bus", [] { return PuceMuetteBus("/dev/i2c-1", 0x54, 2); },
         "the memory does not answer: check the chip's wiring and power, and that it is on "
         "/dev/i2c-1 at 0x54 and 0x55 (--address); 'valdorne-cli identify' looks for it, "
         "'valdorne-cli buses' lists the buses"},
        {"pages programmed", [] { return PagesProgrammees(3, 128, true); },
         "write: programmed 3 of 128 pages"},
        {"one byte programmed", [] { return PagesProgrammees(1, 1, false); },
         "write: programmed 1 of 1 byte"},
        {"verify, identical",
         [] { return ComparaisonIdentique(Comparaison(CauseEchec::Aucune, {}, 2048)); },
         "verify: identical (2048 bytes)"},
        {"verify, two differ",
         [] {
             return RapportComparaison(
                 Comparaison(CauseEchec::Aucune, {{0x10, 0xAB, 0xFF}, {0x7FF, 0x00, 0x01}}, 2048),
                 16);
         },
         "0x0010: expected 0xAB, read 0xFF\n0x07FF: expected 0x00, read 0x01\n2 bytes differ out "
         "of 2048\n"},
        {"verify, more than shown",
         [&] {
             const std::string texte =
                 RapportComparaison(Comparaison(CauseEchec::Aucune, dix_sept, 2048), 16);
             return texte.substr(texte.find("0x00F0:"));
         },
         "0x00F0: expected 0xFF, read 0x0F\n... and 1 more (--json lists them all)\n17 bytes "
         "differ out of 2048\n"},
    });
}

}  // namespace
}  // namespace valdorne
