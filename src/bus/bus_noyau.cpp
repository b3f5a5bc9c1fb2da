// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/bus_noyau.h"

#include <linux/i2c-dev.h>
#include <linux/i2c.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "bus/adaptateurs_i2c.h"
#include "commun/interruption.h"

namespace valdorne {

namespace {

std::string Hexa2(int valeur) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "0x%02X", valeur & 0xFF);
    return texte;
}

// The chip select pins a block needs: bit 1 of the control byte is A0.
int BrochesDesBlocs(std::uint8_t bitsBloc) {
    return (bitsBloc >> 1) & 0x07;
}

}  // namespace

int NumeroDuBusI2c(std::string_view chemin) {
    const std::string nom = std::filesystem::path(chemin).filename().string();
    if (nom.size() <= 4 || nom.size() > 8 || nom.compare(0, 4, "i2c-") != 0 ||
        !std::all_of(nom.begin() + 4, nom.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    return std::stoi(nom.substr(4));
}

std::string CheminBusI2c(std::string_view nom) {
    const std::string n(nom);
    if (n.rfind("i2c-", 0) == 0 && NumeroDuBusI2c(n) >= 0) {
        return "/dev/" + n;
    }
    if (n.rfind("/dev/", 0) == 0 &&
        std::filesystem::path(n).filename().string().rfind("i2c", 0) == 0) {
        return n;
    }
    return {};
}

bool AdressePuceCompatible(int adressePuce, std::uint8_t bitsBloc) {
    return (adressePuce & BrochesDesBlocs(bitsBloc)) == 0;
}

std::string TexteAdressePuceIncompatible(int adressePuce, std::uint8_t bitsBloc, Langue langue) {
    const int broches = BrochesDesBlocs(bitsBloc);
    std::string bits;
    std::string possibles;
    for (int b = 0; b < 3; ++b) {
        if (broches & (1 << b)) {
            bits += (bits.empty() ? "A" : ", A") + std::to_string(b);
        }
    }
    for (int a = AdressePuceParDefaut; a < AdressePuceParDefaut + 8; ++a) {
        if ((a & broches) == 0) {
            possibles += (possibles.empty() ? "" : ", ") + Hexa2(a);
        }
    }
    const std::string adresse = Hexa2(adressePuce);
    const bool un = std::has_single_bit(static_cast<unsigned>(broches));
    if (langue == Langue::Anglais) {
        return std::string("this memory type uses address ") + (un ? "bit " : "bits ") + bits +
               " for its 256-byte blocks, so it cannot answer at " + adresse +
               "; possible addresses for it: " + possibles;
    }
    return std::string("Ce type de mémoire se sert ") +
           (un ? "du bit d'adresse " : "des bits d'adresse ") + bits +
           " pour choisir ses blocs de 256 octets : il n'a pas de broche d'adresse à cet "
           "endroit, et ne peut donc pas répondre à l'adresse " +
           adresse + ".\nAdresses possibles pour ce type : " + possibles + ".";
}

BusNoyau::BusNoyau(OptionsBusNoyau options, AppelsSysteme& systeme)
    : options_(std::move(options)), systeme_(systeme) {}

BusNoyau::~BusNoyau() {
    Fermer();
}

std::string BusNoyau::T(std::string_view francais, std::string_view anglais) const {
    return std::string(options_.Textes == Langue::Francais ? francais : anglais);
}

// Taking and giving back -------------------------------------------------------

std::string BusNoyau::ProblemeAcces() {
    ++prises_;
    if (Pret()) {
        return {};
    }
    Fermer();  // a bus that failed is opened afresh: the bridge may be back
    panne_ = {};
    return Ouvrir();
}

void BusNoyau::Liberer() {
    if (prises_ > 0 && --prises_ == 0) {
        Fermer();
    }
}

void BusNoyau::Fermer() {
    if (descripteur_ >= 0) {
        systeme_.Fermer(descripteur_);
        descripteur_ = -1;
    }
}

std::string BusNoyau::Ouvrir() {
    const std::string& p = options_.Peripherique;
    const int fd = systeme_.Ouvrir(p);
    if (fd < 0) {
        switch (-fd) {
            case EACCES:
            case EPERM:
                return T("Accès refusé au bus I2C " + p +
                             ".\nAjoutez votre compte au groupe i2c : sudo usermod -aG i2c $USER\n"
                             "puis fermez la session et reconnectez-vous.",
                         "access to the I2C bus " + p +
                             " denied: join group i2c (sudo usermod -aG i2c $USER), then log out "
                             "and in again");
            case ENOENT:
            case ENODEV:
            case ENXIO: {
                const auto adaptateurs = options_.RacineSys.empty()
                                             ? std::vector<AdaptateurI2c>{}
                                             : AdaptateursI2c(options_.RacineSys);
                const int numero = NumeroDuBusI2c(p);
                const bool adaptateurSansPeripherique =
                    std::any_of(adaptateurs.begin(), adaptateurs.end(),
                                [&](const AdaptateurI2c& a) { return a.Numero == numero; });
                if (adaptateurSansPeripherique) {
                    return T("Le bus I2C " + p +
                                 " n'a pas de périphérique : le module i2c-dev n'est sans doute "
                                 "pas chargé.\nChargez-le : sudo modprobe i2c-dev",
                             "the I2C bus " + p +
                                 " has no device node: the i2c-dev module is probably not "
                                 "loaded (sudo modprobe i2c-dev)");
                }
                std::string liste;
                for (const auto& a : adaptateurs) {
                    liste += (liste.empty() ? "" : ", ") + ("/dev/i2c-" + std::to_string(a.Numero));
                    if (!a.Nom.empty()) {
                        liste += T(" (« " + a.Nom + " »)", " (" + a.Nom + ")");
                    }
                }
                if (!liste.empty()) {
                    return T("Le bus I2C " + p +
                                 " n'existe pas.\nLes bus I2C de cette machine sont : " + liste +
                                 ".",
                             "there is no I2C bus " + p +
                                 (adaptateurs.size() == 1 ? "; this machine has only "
                                                          : "; this machine's are: ") +
                                 liste);
                }
                return T("Le bus I2C " + p +
                             " n'existe pas.\nBranchez l'adaptateur, ou chargez le module "
                             "i2c-dev :\nsudo modprobe i2c-dev",
                         "there is no I2C bus " + p +
                             ": plug the adapter in, or load the i2c-dev module (sudo modprobe "
                             "i2c-dev)");
            }
            default:
                return T("Impossible d'ouvrir le bus I2C " + p + " : " + std::strerror(-fd) + ".",
                         "cannot open the I2C bus " + p + ": " + std::strerror(-fd));
        }
    }

    const int numero = systeme_.NumeroBusI2c(fd);
    if (numero < 0) {
        systeme_.Fermer(fd);
        return T(p + " n'est pas un bus I2C : ce n'est pas un périphérique du module i2c-dev.",
                 p + " is not an I2C bus (not a device of the i2c-dev module)");
    }
    const std::string nom =
        options_.RacineSys.empty() ? std::string() : NomAdaptateurI2c(options_.RacineSys, numero);
    unsigned long fonctions = 0;
    if (const int r = systeme_.Ioctl(fd, I2C_FUNCS, &fonctions); r < 0) {
        systeme_.Fermer(fd);
        return T("Le bus I2C " + p + " ne dit pas ce que sait faire son adaptateur (I2C_FUNCS : " +
                     std::strerror(-r) + ").",
                 "the I2C bus " + p + " does not tell what its adapter can do (I2C_FUNCS: " +
                     std::strerror(-r) + ")");
    }
    if ((fonctions & I2C_FUNC_I2C) == 0) {
        systeme_.Fermer(fd);
        const std::string qui = nom.empty() ? "" : T(" (« " + nom + " »)", " (" + nom + ")");
        return T("L'adaptateur du bus I2C " + p + qui +
                     " ne fait que des transferts SMBus, pas de transactions I2C complètes : il ne "
                     "peut ni lire ni programmer ces mémoires, qui demandent une écriture suivie "
                     "de la lecture de nombreux octets sous un même START.\nBranchez la mémoire "
                     "sur un adaptateur qui fait de l'I2C.",
                 "the adapter of the I2C bus " + p + qui +
                     " offers only SMBus transfers, not plain I2C (I2C_FUNC_I2C): it can neither "
                     "read nor program these memories, which need a write then a read of many "
                     "bytes under one START; use an adapter that does I2C");
    }
    descripteur_ = fd;
    numero_ = numero;
    nom_ = nom;
    hoteSmbus_ = EstHoteSmbusPc(nom);
    busAffichage_ = !options_.RacineSys.empty() && EstBusAffichage(options_.RacineSys, numero, nom);
    sondeVide_ = (fonctions & I2C_FUNC_SMBUS_QUICK) != 0;
    return {};
}

// What a command may do here -----------------------------------------------------

std::string BusNoyau::RefusCommande(std::uint8_t bitsBloc, bool ecriture) {
    if (!AdressePuceCompatible(options_.AdressePuce, bitsBloc)) {
        return TexteAdressePuceIncompatible(options_.AdressePuce, bitsBloc, options_.Textes);
    }
    if (!ecriture) {
        return {};
    }
    const int broches = BrochesDesBlocs(bitsBloc);
    for (int bloc = 0; bloc < 8; ++bloc) {
        if ((bloc & ~broches) != 0) {
            continue;
        }
        const auto refus = RefusEcriture(Adresse7(static_cast<std::uint8_t>(0xA0 | (bloc << 1))));
        if (!refus.empty()) {
            return refus;
        }
    }
    return {};
}

std::string BusNoyau::RefusEcriture(std::uint16_t adresse) const {
    if (options_.RacineSys.empty()) {
        return {};
    }
    const std::string& p = options_.Peripherique;
    if (hoteSmbus_) {
        return T("Écriture refusée : le bus I2C " + p + " (« " + nom_ +
                     " ») est le bus SMBus de la carte mère, qui porte les EEPROM des barrettes de "
                     "mémoire (SPD) ; y écrire peut rendre une barrette inutilisable.\nLa lecture "
                     "reste permise.",
                 "writing refused: the I2C bus " + p + " (" + nom_ +
                     ") is the PC's own SMBus host, where the memory modules' SPD EEPROMs sit, "
                     "and a write there can make a module unusable; reading stays allowed");
    }
    if (busAffichage_ && !options_.ForcerBusAffichage) {
        const std::string qui = nom_.empty() ? "" : T(" (« " + nom_ + " »)", " (" + nom_ + ")");
        return T("Écriture refusée : le bus I2C " + p + qui +
                     " est celui d'une prise d'écran de la carte graphique (DDC) : à l'adresse "
                     "0x50 se trouve l'EEPROM de l'écran branché (son EDID), et une image "
                     "erronée peut le laisser sans image.\nLa lecture reste permise.",
                 "writing refused: the I2C bus " + p + qui +
                     " is a graphics card's display connector (DDC): at 0x50 sits the EEPROM of "
                     "the monitor plugged there (its EDID), and a wrong image can leave it "
                     "without a picture; give --force to write anyway; reading stays allowed");
    }
    const std::string pilote = PiloteLie(options_.RacineSys, numero_, adresse);
    if (pilote.empty() || (pilote == "at24" && options_.ForcerPiloteMemoire)) {
        return {};
    }
    const std::string ici = Hexa2(adresse);
    std::string fr = "Écriture refusée : l'adresse " + ici + " du bus I2C " + p +
                     " est tenue par le pilote « " + pilote + " » du noyau.";
    std::string en = "writing refused: address " + ici + " of the I2C bus " + p +
                     " is held by the kernel driver " + pilote;
    if (pilote == "at24") {
        const std::string fichier =
            DossierClientI2c(options_.RacineSys, numero_, adresse) + "/eeprom";
        fr += "\nCe pilote donne accès à la mémoire par son fichier " + fichier +
              ".\nLa lecture reste permise.";
        en += "; write through its file " + fichier +
              ", or give --force to write past it; reading stays allowed";
    } else if (EstPiloteSpd(pilote)) {
        fr += "\nC'est l'EEPROM SPD d'une barrette de mémoire : la lecture reste permise.";
        en += ", the SPD EEPROM of a memory module; reading stays allowed";
    } else {
        fr += "\nLa lecture reste permise.";
        en += "; reading stays allowed";
    }
    return T(fr, en);
}

// Transfers ------------------------------------------------------------------------

std::uint16_t BusNoyau::Adresse7(std::uint8_t controle) const {
    // The eight addresses 0x50..0x57 turned so that the chip's own answer at
    // its pins comes where the adapter's grounded pins put it: block b of a chip
    // at 0x52 is control byte 0xA0 + 2b, and the other addresses are all still
    // there, each once (identification probes them all).
    return static_cast<std::uint16_t>(((controle >> 1) & 0x7F) ^ (options_.AdressePuce & 0x07));
}

bool BusNoyau::EstRefus(int resultat) {
    return resultat == -ENXIO || resultat == -EREMOTEIO || resultat == -EIO;
}

// What the kernel answers to a message its adapter cannot send (EOPNOTSUPP),
// and what some drivers answer instead.
bool BusNoyau::EstLimiteAdaptateur(int resultat) {
    return resultat == -EOPNOTSUPP || resultat == -EINVAL;
}

int BusNoyau::Transferer(i2c_msg* messages, int nombre) {
    i2c_rdwr_ioctl_data donnees{messages, static_cast<__u32>(nombre)};
    const int r = systeme_.Ioctl(descripteur_, I2C_RDWR, &donnees);
    return r < 0 ? r : 0;
}

void BusNoyau::NoterPanne(int resultat, std::size_t longueur) {
    const std::string& p = options_.Peripherique;
    const std::string raison = std::strerror(-resultat);
    if (EstLimiteAdaptateur(resultat)) {
        const std::string n = std::to_string(longueur) + (longueur > 1 ? " octets" : " octet");
        const std::string en = std::to_string(longueur) + (longueur > 1 ? " bytes" : " byte");
        panne_ = {p, -resultat, {}};
        panne_.Texte = T("L'adaptateur du bus I2C " + p + " refuse ce transfert (" + n + " : " +
                             raison + ").\nLa commande a été arrêtée.",
                         "the adapter of the I2C bus " + p + " refuses this transfer (" + en +
                             ": " + raison + "); the command was stopped");
        return;
    }
    panne_ = {p, -resultat, {}};
    panne_.Texte =
        T("Le bus I2C " + p + " a cessé de répondre : " + raison +
              ".\nLa commande a été arrêtée. Vérifiez que l'adaptateur est toujours branché, "
              "puis recommencez.",
          "the I2C bus " + p + " stopped answering: " + raison +
              "; the command was stopped (check that the adapter is still plugged in, then "
              "try again)");
}

bool BusNoyau::SondeBrute(std::uint8_t controle) {
    std::uint8_t octet = 0;
    for (;;) {
        i2c_msg m{};
        m.addr = Adresse7(controle);
        m.flags = sondeVide_ ? 0 : I2C_M_RD;
        m.len = sondeVide_ ? 0 : 1;
        m.buf = &octet;
        const int r = Transferer(&m, 1);
        if (r == 0) {
            return true;
        }
        if (EstRefus(r)) {
            return false;
        }
        if (EstLimiteAdaptateur(r) && sondeVide_) {
            sondeVide_ = false;  // an adapter that cannot send a message of no byte
            continue;
        }
        NoterPanne(r, m.len);
        return false;
    }
}

ResultatTransaction BusNoyau::Diagnostiquer(std::uint8_t controle,
                                            std::span<const std::uint8_t> adresse, EtapeI2c sinon) {
    if (!SondeBrute(controle)) {
        return {EtapeI2c::Controle, 0};
    }
    // Each run of address bytes again, closed by a one-byte read after a
    // repeated START, never by a STOP: to a chip with fewer address bytes
    // than the type has, the last of them is data, which a STOP would store.
    std::vector<std::uint8_t> octets(adresse.begin(), adresse.end());
    std::uint8_t lu = 0;
    for (std::size_t k = 1; k <= octets.size(); ++k) {
        i2c_msg m[2]{};
        m[0].addr = m[1].addr = Adresse7(controle);
        m[0].len = static_cast<__u16>(k);
        m[0].buf = octets.data();
        m[1].flags = I2C_M_RD;
        m[1].len = 1;
        m[1].buf = &lu;
        const int r = Transferer(m, 2);
        if (EstRefus(r)) {
            return {EtapeI2c::Adresse, static_cast<int>(k - 1)};
        }
        if (r != 0) {
            NoterPanne(r, k);
            return {EtapeI2c::Controle, 0};
        }
    }
    return {sinon, sinon == EtapeI2c::Donnee ? -1 : 0};
}

ResultatTransaction BusNoyau::Ecrire(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                                     std::span<const std::uint8_t> donnees) {
    if (!Pret()) {
        return {EtapeI2c::Controle, 0};  // nothing goes out on a bus not taken or failed
    }
    if (interruption::Demandee()) {
        return {EtapeI2c::Interrompue, 0};  // the adapter sends a message whole: none starts
    }
    if (!donnees.empty()) {
        // The commands ask RefusCommande first; this keeps any other caller out too.
        if (auto refus = RefusEcriture(Adresse7(controle)); !refus.empty()) {
            panne_ = {options_.Peripherique, EACCES, std::move(refus)};
            return {EtapeI2c::Controle, 0};
        }
    }
    std::vector<std::uint8_t> octets(adresse.begin(), adresse.end());
    octets.insert(octets.end(), donnees.begin(), donnees.end());
    i2c_msg m{};
    m.addr = Adresse7(controle);
    m.len = static_cast<__u16>(octets.size());
    m.buf = octets.data();
    const int r = octets.size() > LongueurMessageMaximale ? -EINVAL : Transferer(&m, 1);
    if (r == 0) {
        return {};
    }
    if (EstRefus(r)) {
        return Diagnostiquer(controle, adresse, EtapeI2c::Donnee);
    }
    NoterPanne(r, octets.size());
    return {EtapeI2c::Controle, 0};
}

ResultatTransaction BusNoyau::LireSequentiel(std::uint8_t controle,
                                             std::span<const std::uint8_t> adresse,
                                             std::span<std::uint8_t> destination,
                                             const SuiviLecture& suivi) {
    if (!Pret()) {
        return {EtapeI2c::Controle, 0};
    }
    // All or nothing: the destination (often the Buffer) changes only once the
    // whole read came back; a stop asked between two parts leaves it as it was.
    std::vector<std::uint8_t> lu(destination.size());
    std::vector<std::uint8_t> octetsAdresse(adresse.begin(), adresse.end());
    // Parts of a long read end at a progress step, so that the bar moves.
    const std::size_t partie = suivi.Pas > 0
                                   ? std::max<std::size_t>(static_cast<std::size_t>(suivi.Pas), 256)
                                   : LongueurMessageMaximale;
    // Where the read starts, for the block bits of a later part's control byte.
    const int bitsMot = 8 * static_cast<int>(adresse.size());
    int debut = 0;
    for (const std::uint8_t octet : adresse) {
        debut = (debut << 8) | octet;
    }
    debut |= ((controle >> 1) & 0x07) << bitsMot;
    std::size_t fait = 0;
    while (fait < lu.size()) {
        if (interruption::Demandee()) {
            // Each part is a whole transaction of the adapter's, ended with
            // its STOP: the next one is not started.
            return {EtapeI2c::Interrompue, 0};
        }
        const std::size_t n = std::min({lu.size() - fait, partie, limiteLecture_});
        i2c_msg m[2]{};
        int nombre = 0;
        std::uint8_t lecture = controle;
        if (fait == 0) {
            m[0].addr = Adresse7(controle);
            m[0].len = static_cast<__u16>(octetsAdresse.size());
            m[0].buf = octetsAdresse.data();
            nombre = 1;
        } else {
            // The chip's counter runs on across its blocks; the control byte
            // names the block it is in (bits 8-10, or 16-17 past 64 KiB).
            const int ici = debut + static_cast<int>(fait);
            lecture =
                static_cast<std::uint8_t>((controle & 0xF1) | (((ici >> bitsMot) & 0x07) << 1));
        }
        m[nombre].addr = Adresse7(lecture);
        m[nombre].flags = I2C_M_RD;
        m[nombre].len = static_cast<__u16>(n);
        m[nombre].buf = lu.data() + fait;
        ++nombre;
        const int r = Transferer(m, nombre);
        if (EstLimiteAdaptateur(r) && n > 1) {
            limiteLecture_ = n / 2;  // the adapter reads less at a time: in smaller parts
            continue;
        }
        if (EstRefus(r)) {
            // A chip that stops answering within a long read is not read on.
            return fait == 0 ? Diagnostiquer(controle, adresse, EtapeI2c::ControleLecture)
                             : ResultatTransaction{EtapeI2c::ControleLecture, 0};
        }
        if (r != 0) {
            NoterPanne(r, n);
            return {EtapeI2c::Controle, 0};
        }
        if (suivi.Pas > 0) {
            const auto pas = static_cast<std::size_t>(suivi.Pas);
            for (std::size_t i = fait; i < fait + n && i + 1 < lu.size(); ++i) {
                if (i % pas == pas - 1) {
                    suivi.Avancer(static_cast<int>(i));
                }
            }
        }
        fait += n;
    }
    std::copy(lu.begin(), lu.end(), destination.begin());
    return {};
}

bool BusNoyau::Sonder(std::uint8_t controle) {
    return !interruption::Demandee() && Pret() && SondeBrute(controle);
}

}  // namespace valdorne
