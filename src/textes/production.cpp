// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes/production.h"

#include <cerrno>
#include <cstring>

#include "commun/hexa.h"
#include "textes/fichiers.h"

namespace valdorne::textes {

namespace {

// Addresses as the command line writes them: 0x and at least four digits.
std::string Hexa(long long valeur) {
    return Hexa0x(static_cast<unsigned>(valeur), 4);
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
        case RefusCompteur::Verrou:
            return chemin + ": cannot lock the counter file: " + systeme;
        case RefusCompteur::Lecture:
            return chemin + ": cannot read the counter file: " + systeme;
        case RefusCompteur::Contenu:
            return chemin + (serie.Format == FormatSerie::Mac
                                 ? ": the counter file does not hold a MAC address such as "
                                   "02:00:00:00:00:10"
                                 : ": the counter file does not hold a number (decimal, or "
                                   "hexadecimal after 0x)");
        case RefusCompteur::Epuise:
            return chemin + ": the counter's value " + TexteValeur(serie.Format, valeur) +
                   " does not fit " + std::to_string(serie.Longueur) + " bytes of " +
                   NomFormatSerie(serie.Format) + " (at most " +
                   TexteValeur(serie.Format, ValeurMaximale(serie)) +
                   ", and the next value must fit the counter); nothing was written";
        case RefusCompteur::Ecriture:
            break;
    }
    return chemin + ": the counter could not be stepped (" + cli::RaisonEcriture(etat.Echec) +
           "): the chip holds " + TexteValeur(serie.Format, valeur) +
           "; set the file to the next value before the next chip";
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

std::string BilanSerieAnglais(const Serie& serie, std::uint64_t valeur, std::uint64_t suivante) {
    return "serial: " + TexteValeur(serie.Format, valeur) + " written at " + Hexa(serie.Adresse) +
           "; next " + TexteValeur(serie.Format, suivante);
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
