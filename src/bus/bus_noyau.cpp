// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/bus_noyau.h"

#include <linux/i2c-dev.h>
#include <linux/i2c.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "bus/adaptateurs_i2c.h"
#include "bus/adresse_i2c.h"
#include "commun/interruption.h"

namespace valdorne {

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

BusNoyau::BusNoyau(OptionsBusNoyau options, AppelsSysteme& systeme)
    : options_(std::move(options)), systeme_(systeme) {}

BusNoyau::~BusNoyau() {
    Fermer();
}

// Opening and closing ---------------------------------------------------------------

void BusNoyau::Fermer() {
    if (descripteur_ >= 0) {
        systeme_.Fermer(descripteur_);
        descripteur_ = -1;
    }
}

ProblemeNoyau BusNoyau::OuvrirPeripherique() {
    ProblemeNoyau probleme;
    probleme.Peripherique = options_.Peripherique;
    const int fd = systeme_.Ouvrir(options_.Peripherique);
    if (fd < 0) {
        switch (-fd) {
            case EACCES:
            case EPERM:
                probleme.Cause = CauseNoyau::AccesRefuse;
                return probleme;
            case ENOENT:
            case ENODEV:
            case ENXIO: {
                auto adaptateurs = options_.RacineSys.empty() ? std::vector<AdaptateurI2c>{}
                                                              : AdaptateursI2c(options_.RacineSys);
                const int numero = NumeroDuBusI2c(options_.Peripherique);
                const bool adaptateurSansPeripherique =
                    std::any_of(adaptateurs.begin(), adaptateurs.end(),
                                [&](const AdaptateurI2c& a) { return a.Numero == numero; });
                if (adaptateurSansPeripherique) {
                    probleme.Cause = CauseNoyau::SansModule;
                } else if (!adaptateurs.empty()) {
                    probleme.Cause = CauseNoyau::BusInexistant;
                    probleme.Adaptateurs = std::move(adaptateurs);
                } else {
                    probleme.Cause = CauseNoyau::BusAbsent;
                }
                return probleme;
            }
            default:
                probleme.Cause = CauseNoyau::OuvertureImpossible;
                probleme.Erreur = -fd;
                return probleme;
        }
    }

    const int numero = systeme_.NumeroBusI2c(fd);
    if (numero < 0) {
        systeme_.Fermer(fd);
        probleme.Cause = CauseNoyau::PasUnBus;
        return probleme;
    }
    const std::string nom =
        options_.RacineSys.empty() ? std::string() : NomAdaptateurI2c(options_.RacineSys, numero);
    unsigned long fonctions = 0;
    if (const int r = systeme_.Ioctl(fd, I2C_FUNCS, &fonctions); r < 0) {
        systeme_.Fermer(fd);
        probleme.Cause = CauseNoyau::FonctionsInconnues;
        probleme.Erreur = -r;
        return probleme;
    }
    if ((fonctions & I2C_FUNC_I2C) == 0) {
        systeme_.Fermer(fd);
        probleme.Cause = CauseNoyau::SmbusSeul;
        probleme.NomAdaptateur = nom;
        return probleme;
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

ProblemeBus BusNoyau::RefusCommande(std::uint8_t bitsBloc, bool ecriture) {
    if (!AdressePuceCompatible(options_.AdressePuce, bitsBloc)) {
        return {.Noyau = {.Cause = CauseNoyau::AdressePuceIncompatible,
                          .AdressePuce = options_.AdressePuce,
                          .BitsBloc = bitsBloc}};
    }
    if (!ecriture) {
        return {};
    }
    const int broches = BrochesDesBlocs(bitsBloc);
    for (int bloc = 0; bloc < 8; ++bloc) {
        if ((bloc & ~broches) != 0) {
            continue;
        }
        auto refus =
            RefusEcriture(Adresse7(static_cast<std::uint8_t>(ControleEcriture | (bloc << 1))));
        if (refus.Existe()) {
            return {.Noyau = std::move(refus)};
        }
    }
    return {};
}

ProblemeNoyau BusNoyau::RefusEcriture(std::uint16_t adresse) const {
    if (options_.RacineSys.empty()) {
        return {};
    }
    ProblemeNoyau refus;
    refus.Peripherique = options_.Peripherique;
    refus.NomAdaptateur = nom_;
    if (hoteSmbus_) {
        refus.Cause = CauseNoyau::EcritureHoteSmbus;
        return refus;
    }
    if (busAffichage_ && !options_.ForcerBusAffichage) {
        refus.Cause = CauseNoyau::EcritureBusAffichage;
        return refus;
    }
    const std::string pilote = PiloteLie(options_.RacineSys, numero_, adresse);
    if (pilote.empty() || (pilote == "at24" && options_.ForcerPiloteMemoire)) {
        return {};
    }
    refus.Cause = CauseNoyau::EcriturePilote;
    refus.Adresse = adresse;
    refus.Pilote = pilote;
    if (pilote == "at24") {
        refus.FichierPilote = DossierClientI2c(options_.RacineSys, numero_, adresse) + "/eeprom";
    }
    refus.PiloteSpd = EstPiloteSpd(pilote);
    return refus;
}

// Transfers ------------------------------------------------------------------------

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
    panne_ = {options_.Peripherique, -resultat, {}};
    panne_.Noyau.Peripherique = options_.Peripherique;
    panne_.Noyau.Erreur = -resultat;
    if (EstLimiteAdaptateur(resultat)) {
        panne_.Noyau.Cause = CauseNoyau::TransfertRefuse;
        panne_.Noyau.Longueur = longueur;
    } else {
        panne_.Noyau.Cause = CauseNoyau::BusMuet;
    }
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
        if (auto refus = RefusEcriture(Adresse7(controle)); refus.Existe()) {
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
    const int debut = OffsetDe(controle, adresse);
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
            const AdresseI2c ici =
                DecouperAdresse(debut + static_cast<int>(fait), static_cast<int>(adresse.size()));
            lecture = static_cast<std::uint8_t>((controle & 0xF1) | (ici.Controle & 0x0E));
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
        suivi.Parcourir(fait, fait + n, lu.size());
        fait += n;
    }
    std::copy(lu.begin(), lu.end(), destination.begin());
    return {};
}

bool BusNoyau::Sonder(std::uint8_t controle) {
    return Pret() && SondeBrute(controle);
}

}  // namespace valdorne
