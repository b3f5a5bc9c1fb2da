// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/ports_ppdev.h"

#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "bus/fichiers_noyau.h"

namespace valdorne {

namespace {

std::string CheminNomme(const std::string& nom, const std::string& racineDev) {
    if (nom.find('/') != std::string::npos) {
        return nom;
    }
    return racineDev + "/" + nom;
}

std::string CheminParport(const std::string& racineDev, int numero) {
    return racineDev + "/parport" + std::to_string(numero);
}

// Why open() refused an LPT's device (erreur: its errno); nomme: the user
// named that device.
void CauseOuverture(int erreur, const std::string& chemin, bool nomme, const OptionsPpdev& options,
                    ProblemePort& probleme) {
    switch (erreur) {
        case EACCES:
        case EPERM:
            probleme.Cause = CauseProbleme::AccesRefuse;
            return;
        case ENOENT:
        case ENODEV:
        case ENXIO: {
            // A device named by the user that the kernel does not list is
            // most likely a wrong name, not a missing driver.
            const int numero =
                NumeroDuNom(std::filesystem::path(chemin).filename().string(), "parport");
            const auto noyau = PortsDuNoyau(options.RacineProc);
            const bool connu = std::any_of(noyau.begin(), noyau.end(),
                                           [&](const PortNoyau& p) { return p.Numero == numero; });
            if (nomme && !noyau.empty() && !connu) {
                for (const auto& p : noyau) {
                    probleme.Ports += (probleme.Ports.empty() ? "" : ", ") +
                                      CheminParport(options.RacineDev, p.Numero);
                }
                probleme.Cause = CauseProbleme::PeripheriqueInconnu;
            } else {
                probleme.Cause = CauseProbleme::PpdevAbsent;
            }
            return;
        }
        case EBUSY:
            probleme.Cause = CauseProbleme::PortOccupe;
            return;
        default:
            probleme.Cause = CauseProbleme::OuvertureImpossible;
            probleme.Erreur = erreur;
    }
}

std::string NomLpt(int indice, const std::string& chemin) {
    return "LPT" + std::to_string(indice + 1) + " (" + chemin + ")";
}

}  // namespace

// Kernel view ----------------------------------------------------------------

std::vector<PortNoyau> PortsDuNoyau(const std::string& racineProc) {
    std::vector<PortNoyau> ports;
    std::error_code erreur;
    std::filesystem::directory_iterator it(racineProc, erreur);
    if (erreur) {
        return ports;
    }
    for (; !erreur && it != std::filesystem::directory_iterator(); it.increment(erreur)) {
        const auto& entree = *it;
        const int numero = NumeroDuNom(entree.path().filename().string(), "parport");
        if (numero < 0) {
            continue;  // "default" and the like
        }
        // "888\t-1": the base, then the high base of ECP ports, in decimal.
        const std::string ligne = PremiereLigne(entree.path() / "base-addr");
        char* fin = nullptr;
        const unsigned long base = std::strtoul(ligne.c_str(), &fin, 0);
        if (fin == ligne.c_str()) {
            continue;
        }
        ports.push_back({numero, static_cast<std::uint32_t>(base)});
    }
    std::sort(ports.begin(), ports.end(),
              [](const PortNoyau& a, const PortNoyau& b) { return a.Numero < b.Numero; });
    return ports;
}

std::array<std::string, 3> CorrespondancePpdev(const OptionsPpdev& options) {
    std::array<std::string, 3> chemins;
    for (std::size_t i = 0; i < chemins.size(); ++i) {
        if (!options.Peripheriques[i].empty()) {
            chemins[i] = CheminNomme(options.Peripheriques[i], options.RacineDev);
        }
    }
    auto cheminDe = [&](const PortNoyau& p) { return CheminParport(options.RacineDev, p.Numero); };

    std::vector<PortNoyau> libres;
    for (const auto& p : PortsDuNoyau(options.RacineProc)) {
        if (std::find(chemins.begin(), chemins.end(), cheminDe(p)) == chemins.end()) {
            libres.push_back(p);
        }
    }
    const bool legacy = std::any_of(libres.begin(), libres.end(), [](const PortNoyau& p) {
        return std::find(AdressesLPT.begin(), AdressesLPT.end(), p.Base) != AdressesLPT.end();
    });

    std::size_t suivant = 0;
    for (std::size_t i = 0; i < chemins.size(); ++i) {
        if (!chemins[i].empty()) {
            continue;
        }
        if (legacy) {
            for (const auto& p : libres) {
                if (p.Base == AdressesLPT[i]) {
                    chemins[i] = cheminDe(p);
                    break;
                }
            }
        } else if (suivant < libres.size()) {
            // PCI Express cards and the like: their own bases, the kernel's order.
            chemins[i] = cheminDe(libres[suivant++]);
        }
    }
    return chemins;
}

// Backend ----------------------------------------------------------------------

PortsPpdev::PortsPpdev(OptionsPpdev options, AppelsSysteme& systeme)
    : options_(std::move(options)), systeme_(systeme) {}

PortsPpdev::~PortsPpdev() {
    for (auto& lpt : lpt_) {
        Fermer(lpt);
    }
}

void PortsPpdev::Fermer(Lpt& lpt) {
    if (lpt.descripteur >= 0) {
        systeme_.Ioctl(lpt.descripteur, PPRELEASE, nullptr);
        systeme_.Fermer(lpt.descripteur);
        lpt.descripteur = -1;
    }
}

void PortsPpdev::Ouvrir(int indice) {
    Lpt& lpt = lpt_[static_cast<std::size_t>(indice)];
    if (lpt.descripteur >= 0) {
        return;
    }
    lpt.essaye = true;
    lpt.chemin = CorrespondancePpdev(options_)[static_cast<std::size_t>(indice)];
    ProblemePort& probleme = lpt.probleme;
    probleme = {};
    probleme.Lpt = indice + 1;
    probleme.Base = AdressesLPT[static_cast<std::size_t>(indice)];
    probleme.Peripherique = lpt.chemin;

    if (lpt.chemin.empty()) {
        probleme.Cause = PortsDuNoyau(options_.RacineProc).empty() ? CauseProbleme::AucunPortMachine
                                                                   : CauseProbleme::PortInexistant;
        return;
    }

    const int fd = systeme_.Ouvrir(lpt.chemin);
    if (fd < 0) {
        const bool nomme = !options_.Peripheriques[static_cast<std::size_t>(indice)].empty();
        CauseOuverture(-fd, lpt.chemin, nomme, options_, probleme);
        return;
    }

    // The port behind the device, whatever name led to it: the kernel lists
    // its drivers under that number only.
    const int numero = systeme_.NumeroParport(fd);
    if (numero < 0) {
        systeme_.Fermer(fd);
        probleme.Cause = CauseProbleme::PasUnPort;
        return;
    }
    const std::filesystem::path dossierNoyau =
        std::filesystem::path(options_.RacineProc) / ("parport" + std::to_string(numero));
    // A device node with no port behind it: the kernel knows ports, not this one.
    std::error_code erreur;
    const bool sansPort = std::filesystem::is_directory(options_.RacineProc, erreur) &&
                          !std::filesystem::is_directory(dossierNoyau, erreur);

    // A port claimed by someone else would make our claim wait for it, and the
    // whole program with it: look at who holds it first.
    const std::string actif = PremiereLigne(dossierNoyau / "devices" / "active");
    if (!actif.empty() && actif != "none") {
        systeme_.Fermer(fd);
        probleme.Cause = CauseProbleme::PortOccupePar;
        probleme.Occupant = actif;
        return;
    }

    const int r = systeme_.Ioctl(fd, PPCLAIM, nullptr);
    if (r < 0) {
        systeme_.Fermer(fd);
        if (sansPort) {
            probleme.Cause = CauseProbleme::AucunPortDerriere;
        } else if (r == -ENXIO || r == -EBUSY) {
            // ppdev answers ENXIO when another driver holds the port for itself.
            probleme.Cause = CauseProbleme::PortTenuParPilote;
        } else {
            probleme.Cause = CauseProbleme::ReclamationImpossible;
            probleme.Erreur = -r;
        }
        return;
    }
    lpt.descripteur = fd;
    probleme = {};
}

PortsPpdev::Lpt* PortsPpdev::Acceder(std::uint16_t adresse, int& registre) {
    const int indice = LptDuRegistre(adresse) - 1;
    if (indice < 0) {
        return nullptr;
    }
    Lpt& lpt = lpt_[static_cast<std::size_t>(indice)];
    if (!lpt.essaye) {
        Ouvrir(indice);
    }
    registre = adresse - AdressesLPT[static_cast<std::size_t>(indice)];
    return lpt.descripteur >= 0 && !lpt.panne ? &lpt : nullptr;
}

PortsPpdev::Lpt* PortsPpdev::DeBase(std::uint16_t adresseBase) {
    const int numero = NumeroDuLPT(adresseBase);
    return numero > 0 ? &lpt_[static_cast<std::size_t>(numero - 1)] : nullptr;
}

void PortsPpdev::NoterPanne(Lpt& lpt, int resultat) {
    if (resultat < 0 && !lpt.panne) {
        const auto indice = static_cast<int>(&lpt - lpt_.data());
        lpt.panne = {NomLpt(indice, lpt.chemin), -resultat, {}};
    }
}

std::uint8_t PortsPpdev::LirePort(std::uint16_t port) {
    int registre = 0;
    Lpt* lpt = Acceder(port, registre);
    if (!lpt || registre > 1) {
        return 0xFF;  // the control register is never used
    }
    unsigned char valeur = 0xFF;
    const int r = systeme_.Ioctl(lpt->descripteur, registre == 0 ? PPRDATA : PPRSTATUS, &valeur);
    if (r < 0) {
        NoterPanne(*lpt, r);
        return 0xFF;
    }
    return valeur;
}

void PortsPpdev::EcrirePort(std::uint16_t port, std::uint8_t valeur) {
    int registre = 0;
    Lpt* lpt = Acceder(port, registre);
    if (!lpt || registre != 0) {
        return;
    }
    unsigned char octet = valeur;
    NoterPanne(*lpt, systeme_.Ioctl(lpt->descripteur, PPWDATA, &octet));
}

void PortsPpdev::EcrireMalgrePanne(std::uint16_t port, std::uint8_t valeur) {
    if (Lpt* lpt = DeBase(port); lpt != nullptr && lpt->descripteur >= 0) {
        // The claim is still ours: a device that failed once may take
        // this one write. Its outcome changes nothing of what is known.
        unsigned char octet = valeur;
        NoterPanne(*lpt, systeme_.Ioctl(lpt->descripteur, PPWDATA, &octet));
        return;
    }
    EcrirePort(port, valeur);
}

ProblemePort PortsPpdev::ProblemeAcces(std::uint16_t adresseBase) {
    Lpt* lpt = DeBase(adresseBase);
    if (lpt == nullptr) {
        ProblemePort probleme;
        probleme.Cause = CauseProbleme::AdresseNonPrevue;
        probleme.Base = adresseBase;
        return probleme;
    }
    ++lpt->prises;  // until the matching Liberer
    if (lpt->panne) {
        // The device may be back (a USB adapter plugged in again).
        Fermer(*lpt);
        lpt->panne = {};
    }
    Ouvrir(NumeroDuLPT(adresseBase) - 1);
    return lpt->probleme;
}

PanneAcces PortsPpdev::Panne(std::uint16_t adresseBase) {
    const Lpt* lpt = DeBase(adresseBase);
    return lpt != nullptr ? lpt->panne : PanneAcces{};
}

void PortsPpdev::Liberer(std::uint16_t adresseBase) {
    Lpt* lpt = DeBase(adresseBase);
    if (lpt != nullptr && (lpt->prises == 0 || --lpt->prises == 0)) {
        Fermer(*lpt);
        lpt->essaye = false;  // a later access opens it again, as a first one does
    }
}

bool PortsPpdev::PortPresent(std::uint16_t adresseBase) {
    const int numero = NumeroDuLPT(adresseBase);
    return numero > 0 &&
           !CorrespondancePpdev(options_)[static_cast<std::size_t>(numero - 1)].empty();
}

}  // namespace valdorne
