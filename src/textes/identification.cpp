// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/identification.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "commun/hexa.h"
#include "textes/peripherique.h"
#include "textes/temps.h"

namespace valdorne::textes::cli {

namespace {

std::string Hexa(int valeur, int chiffres) {
    return Hexa0x(static_cast<unsigned>(valeur), chiffres);
}

const EntreeMemoire& Entree(int index) {
    return CatalogueMemoires[static_cast<std::size_t>(index)];
}

// "a", "a or b", "a, b or c".
std::string Enumerer(const std::vector<std::string>& mots, const char* dernier) {
    std::string texte;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        if (i > 0) {
            texte += i + 1 == mots.size() ? std::string(" ") + dernier + " " : ", ";
        }
        texte += mots[i];
    }
    return texte;
}

}  // namespace

std::string RaisonIndecise(const Identification& id) {
    const bool largeurInconnue = id.Largeur == LargeurAdresse::Inconnue;
    switch (id.Raison) {
        case Indecision::ContenuUniforme:
            return "every byte read is " + Hexa(id.ValeurUniforme, 2) +
                   (id.ValeurUniforme == 0xFF ? ", as on a blank chip" : "") +
                   (largeurInconnue ? ", so the content shows neither the address width nor "
                                      "where the addresses wrap"
                                    : ", so the content cannot show where the addresses wrap");
        case Indecision::ContenuRepetitif:
            return "the content repeats every " + std::to_string(id.Periode) +
                   " bytes, so it cannot show where the addresses wrap";
        case Indecision::DebutRepetitif:
            return "the first bytes repeat every " + std::to_string(id.Periode) +
                   (id.Periode == 1 ? " byte" : " bytes") +
                   ", so they cannot show the address width";
        case Indecision::LectureRefusee:
            return "the chip stopped answering during a read (a poor contact?)";
        case Indecision::ReponsesInattendues:
            return "no type answers this way (address pins not all grounded, or a poor contact?)";
        case Indecision::PasDeReponse:
            return "no chip answers";
        case Indecision::Aucune:
            break;
    }
    return "";
}

std::string AdressesControle(std::uint8_t controles) {
    std::vector<std::string> adresses;
    for (int b = 0; b < 8; ++b) {
        if (controles & (1 << b)) {
            adresses.push_back(Hexa(0xA0 + 2 * b, 2));
        }
    }
    // One run without a gap: shown by its ends.
    const unsigned decale = controles == 0 ? 0U : controles >> std::countr_zero(controles);
    if (adresses.size() > 2 && (decale & (decale + 1)) == 0) {
        return adresses.front() + " to " + adresses.back();
    }
    return adresses.empty() ? "none" : Enumerer(adresses, "and");
}

std::string AdressesBus(int premiere, int nombre) {
    if (nombre <= 1) {
        return Hexa(premiere, 2);
    }
    return Hexa(premiere, 2) + (nombre == 2 ? " and " : " to ") + Hexa(premiere + nombre - 1, 2);
}

std::string AucunePuce(bool busI2c) {
    return "no chip answers at " + (busI2c ? AdressesBus(0x50, 8) : AdressesControle(0xFF)) +
           ": it is missing, faulty or badly inserted";
}

std::vector<std::string> TypesTries(std::vector<int> types) {
    std::sort(types.begin(), types.end(), [](int a, int b) {
        return Entree(a).Taille != Entree(b).Taille ? Entree(a).Taille < Entree(b).Taille
                                                    : Entree(a).Type < Entree(b).Type;
    });
    std::vector<std::string> noms;
    for (const int t : types) {
        noms.emplace_back(Entree(t).Type);
    }
    return noms;
}

std::string NomsTypes(std::vector<int> types) {
    return Enumerer(TypesTries(std::move(types)), "or");
}

std::string RapportIdentification(const Identification& id) {
    std::string r = "control addresses answering: " + AdressesControle(id.Controles) + "\n";
    r += "address bytes: ";
    if (id.Largeur == LargeurAdresse::Inconnue) {
        r += "cannot tell\n";
    } else {
        r += id.Largeur == LargeurAdresse::UnOctet ? "1" : "2";
        r += id.TailleParBlocs ? " (block bits in the control byte)\n" : "\n";
    }
    r += "size: ";
    if (id.Taille == 0) {
        r += "cannot tell\n";
    } else {
        r += std::to_string(id.Taille) + " bytes (";
        if (id.TailleParBlocs) {
            r += id.Largeur == LargeurAdresse::DeuxOctets ? "one control address per 64 KiB"
                                                          : "one control address per 256 bytes";
        } else if (id.Largeur == LargeurAdresse::UnOctet) {
            r += "the content repeats every " + std::to_string(id.Taille) + " bytes";
        } else if (id.Taille < 0x10000) {
            r += "address " + Hexa(id.Taille, 4) + " reads as address 0";
        } else {
            r += "no address below 0x10000 reads as address 0";
        }
        r += ")\n";
    }
    if (id.Conclue()) {
        return r + "type: " + NomsTypes(id.Types) + "\n";
    }
    r += "type: cannot tell: " + RaisonIndecise(id) + "\n";
    if (!id.Types.empty()) {
        r += "it may be a " + NomsTypes(id.Types) + "\n";
    }
    return r;
}

std::string Discordance(const Concordance& c, const EntreeMemoire& type, bool busI2c) {
    const Identification& vu = c.Vu;
    const std::string nom(type.Type);
    if (vu.Raison == Indecision::PasDeReponse) {
        return AucunePuce(busI2c);
    }
    std::string texte = "the chip does not answer as a " + nom + ": ";
    if (vu.Controles != ControlesAttendus(type)) {
        texte += "it answers at " + AdressesControle(vu.Controles) + " where a " + nom +
                 " answers at " + AdressesControle(ControlesAttendus(type));
    } else if (vu.Raison == Indecision::LectureRefusee ||
               vu.Raison == Indecision::ReponsesInattendues) {
        texte += vu.Raison == Indecision::LectureRefusee
                     ? "it stopped answering during a read (a poor contact?)"
                     : "two reads of the same bytes differ (a poor contact?)";
    } else {
        const bool un = vu.Largeur == LargeurAdresse::UnOctet;
        texte += std::string("it takes ") + (un ? "one address byte" : "two address bytes") +
                 " where a " + nom + " takes " + (un ? "two" : "one");
    }
    if (!vu.Types.empty()) {
        texte += "; it looks like a " + NomsTypes(vu.Types);
    }
    return texte;
}

std::string AvertissementRepetition(const std::uint8_t* octets, const EntreeMemoire& type) {
    const auto r = RepetitionDeLecture(octets, type);
    if (!r) {
        return "";
    }
    return DescriptionRepetition(*r, type) + "; 'valdorne-cli identify' tells the type";
}

std::string DescriptionRepetition(const RepetitionLecture& r, const EntreeMemoire& type) {
    std::string texte = "the data read repeats every " + std::to_string(r.Periode) +
                        " bytes, less than the " + std::to_string(type.Taille) + " of a " +
                        std::string(type.Type) + ": the chip is probably smaller";
    if (!r.Types.empty()) {
        texte += " (a " + NomsTypes(r.Types) + "?)";
    }
    return texte;
}

std::string RefusRepetition(const RepetitionLecture& r, const EntreeMemoire& type) {
    return DescriptionRepetition(r, type) + ", and a write of " + Milliers(type.Taille) +
           " bytes would wrap round onto its start; nothing was written ('valdorne-cli identify' "
           "tells the type; --force writes anyway, if the chip does hold its content twice)";
}

std::string RapportViolations(const EepromSimulee& puce) {
    const std::string classe(NomClasse(puce.Classe().Classe));
    const long long n = puce.NombreViolations();
    if (n == 0) {
        return "simulated chip, " + classe + ": no timing limit broken\n";
    }
    std::string texte =
        "simulated chip, " + classe + ": " + std::to_string(n) + " timing limit(s) broken\n";
    for (int i = 0; i < NombreExigencesTemps; ++i) {
        const auto e = static_cast<ExigenceTemps>(i);
        const EepromSimulee::BilanExigence& b = puce.Bilan(e);
        if (b.Nombre > 0) {
            texte += "  " + std::string(NomExigence(e)) + ": " + std::to_string(b.Nombre) +
                     " time(s), shortest " + std::to_string(b.PlusCourtNs) + " ns, needs " +
                     std::to_string(Limite(puce.Classe(), e)) + " ns\n";
        }
    }
    const ViolationTemps& v = puce.Violations().front();
    char premier[160];
    std::snprintf(premier, sizeof premier, "  first: %.*s, %lld ns at %.6f s\n",
                  static_cast<int>(NomExigence(v.Exigence).size()), NomExigence(v.Exigence).data(),
                  v.MesureNs, static_cast<double>(v.TempsNs) * 1e-9);
    return texte + premier;
}

}  // namespace valdorne::textes::cli
