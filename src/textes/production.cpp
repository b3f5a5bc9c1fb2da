// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/production.h"

#include <cerrno>
#include <cstring>

#include "commun/hexa.h"
#include "commun/texte_imprimable.h"
#include "textes/fichiers.h"

namespace valdorne::textes {

namespace {

// Addresses as the command line writes them: 0x and at least four digits.
std::string Hexa(long long valeur) {
    return Hexa0x(static_cast<unsigned>(valeur), 4);
}

std::string Octets(int n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

// "4 bytes of be", the room a serial gives its value.
std::string Place(const Serie& serie) {
    return Octets(serie.Longueur) + " of " + NomFormatSerie(serie.Format);
}

std::string Forme(FormatSerie format) {
    return format == FormatSerie::Mac ? "a MAC address such as 02:00:00:00:00:10"
                                      : "a number (decimal, or hexadecimal after 0x)";
}

// Why a value was not read, after the text (quoted) it was read from.
std::string RaisonValeur(RefusValeur refus, FormatSerie format, std::uint64_t plafond) {
    switch (refus) {
        case RefusValeur::Aucun:
            return {};
        case RefusValeur::TropGrande:
            return "is too large (at most " + TexteValeur(format, plafond) + ")";
        case RefusValeur::SeparateursMeles:
            return "mixes ':' and '-' between its bytes; write it with one of them";
        case RefusValeur::Forme:
            break;
    }
    return "is not " + Forme(format);
}

std::string Cite(std::string_view texte) {
    std::string cite = "'";
    cite += TexteImprimable(texte);
    cite += '\'';
    return cite;
}

}  // namespace

std::string NomFormatSerie(FormatSerie format) {
    switch (format) {
        case FormatSerie::GrosBoutiste:
            return "be";
        case FormatSerie::PetitBoutiste:
            return "le";
        case FormatSerie::Decimal:
            return "dec";
        case FormatSerie::Hexadecimal:
            return "hex";
        case FormatSerie::Mac:
            break;
    }
    return "mac";
}

std::string RefusSerieAnglais(RefusSerie refus, const Serie& serie, int tailleMemoire) {
    switch (refus) {
        case RefusSerie::Aucun:
            return {};
        case RefusSerie::Forme:
            return "takes ADDR:LEN:FORMAT, such as 0x10:4:be";
        case RefusSerie::Adresse:
            return "ADDR is not an address (decimal, or hexadecimal after 0x)";
        case RefusSerie::Longueur:
            return "LEN is not a length from 1 to " + std::to_string(LongueurSerieMaximum);
        case RefusSerie::Format:
            return "FORMAT is be, le (binary), dec, hex (ASCII digits) or mac";
        case RefusSerie::LongueurFormat:
            return serie.Format == FormatSerie::Mac
                       ? "a MAC address takes 6 bytes, not " + std::to_string(serie.Longueur)
                       : "a binary serial takes 1 to 8 bytes, not " +
                             std::to_string(serie.Longueur);
        case RefusSerie::HorsMemoire:
            return "bytes " + Hexa(serie.Adresse) + " to " +
                   Hexa(static_cast<long long>(serie.Adresse) + serie.Longueur - 1) +
                   " go past the end of the memory (its last address is " +
                   Hexa(tailleMemoire - 1) + ")";
        case RefusSerie::HorsPlage:
            break;
    }
    return "bytes " + Hexa(serie.Adresse) + " to " +
           Hexa(static_cast<long long>(serie.Adresse) + serie.Longueur - 1) +
           " lie outside the range written (--offset, --length)";
}

std::string RefusCompteurAnglais(const EtatCompteur& etat, const std::string& chemin,
                                 const Serie& serie, std::uint64_t valeur) {
    const std::string systeme = etat.Erreur != 0 ? std::strerror(etat.Erreur) : "";
    switch (etat.Refus) {
        case RefusCompteur::Aucun:
            return {};
        case RefusCompteur::Ouverture:
            return chemin + ": cannot open the counter file: " + systeme;
        case RefusCompteur::PasFichier:
            return chemin + ": the counter " + cli::RaisonEntree(etat.Nature, 0);
        case RefusCompteur::Verrou:
            return chemin + ": cannot lock the counter file: " + systeme;
        case RefusCompteur::Lecture:
            return chemin + ": cannot read the counter file: " + systeme;
        case RefusCompteur::Contenu:
            if (etat.Taille > 0) {
                return chemin + ": the counter file is " + std::to_string(etat.Taille) +
                       " bytes long, too long for one value: it holds " + Forme(serie.Format);
            }
            if (etat.Texte.empty()) {
                return chemin + ": the counter file is empty: write the first value into it, " +
                       Forme(serie.Format);
            }
            return chemin + ": the counter file holds " + Cite(etat.Texte) + ", which " +
                   RaisonValeur(RefusValeur::Forme, serie.Format, 0);
        case RefusCompteur::TropGrand:
            // Past 64 bits: the serial's room or the counter's own, whichever is less.
            return chemin + ": the counter's value " + Cite(etat.Texte) + " is too large " +
                   (ValeurMaximale(serie) < ~std::uint64_t{0} ? "for " + Place(serie)
                                                              : std::string("for a counter")) +
                   " (at most " + TexteValeur(serie.Format, DerniereValeurPossible(serie)) +
                   "); nothing was written";
        case RefusCompteur::MacMelee:
            return chemin + ": the counter's MAC address " + Cite(etat.Texte) + " " +
                   RaisonValeur(RefusValeur::SeparateursMeles, serie.Format, 0) +
                   "; nothing was written";
        case RefusCompteur::Epuise:
            if (valeur > ValeurMaximale(serie)) {
                return chemin + ": the counter's value " + TexteValeur(serie.Format, valeur) +
                       " does not fit " + Place(serie) + " (at most " +
                       TexteValeur(serie.Format, ValeurMaximale(serie)) + "); nothing was written";
            }
            return chemin + ": the counter's value " + TexteValeur(serie.Format, valeur) +
                   " is the largest the file can hold: its next could not be written; nothing "
                   "was written";
        case RefusCompteur::HorsBloc:
            return chemin + ": the counter's value " + TexteValeur(serie.Format, valeur) +
                   " is past the block's last, " + TexteValeur(serie.Format, etat.Derniere) +
                   " (--serial-last): the block is used up; nothing was written";
        case RefusCompteur::Ecriture:
            break;
    }
    return chemin + ": the counter could not be stepped (" + cli::RaisonEcriture(etat.Echec) +
           "): the chip holds " + TexteValeur(serie.Format, valeur) +
           "; set the file to the next value before the next chip";
}

std::string DerniereRefuseeAnglais(const std::string& texte, const LectureDerniere& lue,
                                   const Serie& serie) {
    const std::string debut = "--serial-last " + Cite(texte) + " ";
    if (lue.Refus == RefusValeur::Aucun) {
        return lue.HorsSerie ? debut + "does not fit " + Place(serie) + " (at most " +
                                   TexteValeur(serie.Format, ValeurMaximale(serie)) + ")"
                             : std::string();
    }
    return debut + RaisonValeur(lue.Refus, serie.Format, ~std::uint64_t{0});
}

std::string LigneNonJournaliseeAnglais(const std::string& ligne) {
    std::string sans = ligne;
    while (!sans.empty() && (sans.back() == '\n' || sans.back() == '\r')) {
        sans.pop_back();
    }
    return "the chip's line is not in the log: " + TexteImprimable(sans);
}

std::string RefusJournalAnglais(const EtatJournal& etat, const std::string& chemin) {
    const std::string systeme = std::strerror(etat.Erreur);
    switch (etat.Refus) {
        case RefusJournal::Aucun:
            return {};
        case RefusJournal::Ouverture:
            // What ENXIO means for the one kind of file that gives it here.
            return chemin + ": cannot open the log: " +
                   (etat.Erreur == ENXIO ? "it is a FIFO that no program reads" : systeme);
        case RefusJournal::Verrou:
            return chemin + ": cannot lock the log: " + systeme;
        case RefusJournal::Ecriture:
            break;
    }
    return chemin + ": cannot write to the log: " + systeme;
}

std::string RefusOptionsProductionAnglais(RefusOptionsProduction refus,
                                          const std::string& commande) {
    switch (refus) {
        case RefusOptionsProduction::Aucun:
            return {};
        case RefusOptionsProduction::JournalSansContenu:
            return "--log goes with read, write and verify, not with '" + commande + "'";
        case RefusOptionsProduction::SerieSansEcriture:
            return "--serial and --serial-counter go with write, not with '" + commande + "'";
        case RefusOptionsProduction::SerieSansCompteur:
            return "--serial needs --serial-counter FILE, the file that holds the next value";
        case RefusOptionsProduction::CompteurSansSerie:
            return "--serial-counter needs --serial ADDR:LEN:FORMAT, where the value goes";
        case RefusOptionsProduction::DerniereSansSerie:
            return "--serial-last is the last value of --serial's block: it needs --serial and "
                   "--serial-counter";
        case RefusOptionsProduction::SerieSansVerification:
            break;
    }
    return "--serial steps its counter only after a verified write: not with --no-verify";
}

std::string SerieRefuseeAnglais(const std::string& texte, RefusSerie refus, const Serie& serie,
                                int tailleMemoire) {
    return "--serial " + texte + ": " + RefusSerieAnglais(refus, serie, tailleMemoire);
}

std::string EtapeCompteurAnglais(const std::string& chemin) {
    return "taking the serial counter " + chemin;
}

std::string EtapeSerieAnglais(const Serie& serie, std::uint64_t valeur) {
    return "serial " + TexteValeur(serie.Format, valeur) + " at " + Hexa(serie.Adresse);
}

std::string BilanSerieAnglais(const Serie& serie, std::uint64_t valeur, std::uint64_t suivante,
                              std::optional<std::uint64_t> derniere) {
    const std::string ecrit =
        "serial: " + TexteValeur(serie.Format, valeur) + " written at " + Hexa(serie.Adresse);
    if (derniere && *derniere <= valeur) {
        return ecrit + "; it was the block's last (" + TexteValeur(serie.Format, *derniere) +
               "): the next write will be refused";
    }
    std::string texte = ecrit + "; next " + TexteValeur(serie.Format, suivante);
    if (derniere && *derniere - valeur <= SeuilFinDeBloc) {
        const std::uint64_t restants = *derniere - valeur;
        texte += "; " + std::to_string(restants) + (restants == 1 ? " value" : " values") +
                 " left in the block (last " + TexteValeur(serie.Format, *derniere) + ")";
    }
    return texte;
}

std::string AttenteCompteurAnglais(const std::string& chemin) {
    return chemin + ": another program holds the counter; waiting for it (Ctrl+C gives up)";
}

std::string AttenteCompteurInterrompueAnglais(const std::string& commande) {
    return commande + ": interrupted while waiting for the counter; nothing was done";
}

std::string MotIssue(IssueCommande issue) {
    switch (issue) {
        case IssueCommande::Reussie:
            return "ok";
        case IssueCommande::Differente:
            return "differs";
        case IssueCommande::Refusee:
            return "error";
        case IssueCommande::ErreurPeripherique:
            return "device-error";
        case IssueCommande::Interrompue:
            return "interrupted";
        case IssueCommande::CompteurBloque:
            break;
    }
    return "counter-not-stepped";
}

}  // namespace valdorne::textes
