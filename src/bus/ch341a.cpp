// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/ch341a.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>

#include "bus/horloge_hote.h"
#include "commun/interruption.h"

namespace valdorne {

namespace {

// Reply bytes one exchange (one bulk OUT, then the bulk IN of its reply) asks
// for at most: 32 packets.
constexpr std::size_t ReponseParEchange = 32 * ch341a::TaillePaquet;
// Data bytes one exchange of a write carries: long writes stop at its end when
// a stop is asked.
constexpr std::size_t EnvoiParEchange = 256;

}  // namespace

int KHz(VitesseCh341a vitesse) {
    switch (vitesse) {
        case VitesseCh341a::K20:
            return 20;
        case VitesseCh341a::K100:
            return 100;
        case VitesseCh341a::K400:
            return 400;
        case VitesseCh341a::K750:
            return 750;
    }
    return 100;
}

std::optional<VitesseCh341a> VitesseDeKHz(int khz) {
    for (auto v :
         {VitesseCh341a::K20, VitesseCh341a::K100, VitesseCh341a::K400, VitesseCh341a::K750}) {
        if (KHz(v) == khz) {
            return v;
        }
    }
    return std::nullopt;
}

VitesseCh341a VitessePourClasse(ClasseTemps classe) {
    return classe == ClasseTemps::Rapide ? VitesseCh341a::K400 : VitesseCh341a::K100;
}

// The stream --------------------------------------------------------------------

void FluxCh341a::Fermer() {
    if (ferme_) {
        return;
    }
    if (octets_.size() - debut_ < ch341a::TaillePaquet) {
        octets_.push_back(ch341a::FinPaquet);
    }
    ferme_ = true;
}

std::size_t FluxCh341a::Libre() const {
    return ferme_ ? 0 : ch341a::TaillePaquet - (octets_.size() - debut_);
}

void FluxCh341a::NouveauPaquet() {
    if (!ferme_) {
        Fermer();
        // Every packet but the last is whole, so that the next one starts on
        // the device's own packet boundary.
        octets_.resize(debut_ + ch341a::TaillePaquet, ch341a::FinPaquet);
    }
    debut_ = octets_.size();
    octets_.push_back(ch341a::Flux);
    ferme_ = false;
    ++paquets_;
    reponsePaquet_ = 0;
}

void FluxCh341a::Place(std::size_t longueur, std::size_t reponse) {
    // A packet filled to its end needs no closing 0x00.
    if (Libre() < longueur || reponsePaquet_ + reponse > ch341a::TaillePaquet) {
        NouveauPaquet();
    }
    reponsePaquet_ += reponse;
    reponse_ += reponse;
}

void FluxCh341a::Vitesse(VitesseCh341a vitesse) {
    Place(1, 0);
    octets_.push_back(static_cast<std::uint8_t>(ch341a::Vitesse | static_cast<int>(vitesse)));
}

void FluxCh341a::Start() {
    Place(1, 0);
    octets_.push_back(ch341a::Start);
}

void FluxCh341a::Stop() {
    Place(1, 0);
    octets_.push_back(ch341a::Stop);
}

void FluxCh341a::EnvoyerSonde(std::uint8_t octet) {
    Place(2, 1);
    octets_.push_back(ch341a::Envoi);
    octets_.push_back(octet);
}

void FluxCh341a::Envoyer(std::span<const std::uint8_t> octets) {
    while (!octets.empty()) {
        // As many as the packet under way still holds after its 0x80|n.
        if (Libre() < 2) {
            NouveauPaquet();
        }
        const std::size_t n = std::min({octets.size(), Libre() - 1, ch341a::LongueurMaximale});
        octets_.push_back(static_cast<std::uint8_t>(ch341a::Envoi | n));
        octets_.insert(octets_.end(), octets.begin(), octets.begin() + static_cast<long>(n));
        octets = octets.subspan(n);
    }
}

void FluxCh341a::Lire(std::size_t n, bool dernierSansAcquittement) {
    std::size_t acquittes = dernierSansAcquittement && n > 0 ? n - 1 : n;
    while (acquittes > 0) {
        if (Libre() < 1 || reponsePaquet_ == ch341a::TaillePaquet) {
            NouveauPaquet();
        }
        const std::size_t k =
            std::min({acquittes, ch341a::TaillePaquet - reponsePaquet_, ch341a::LongueurMaximale});
        Place(1, k);
        octets_.push_back(static_cast<std::uint8_t>(ch341a::Lecture | k));
        acquittes -= k;
    }
    if (dernierSansAcquittement && n > 0) {
        Place(1, 1);
        octets_.push_back(ch341a::Lecture);
    }
}

const std::vector<std::uint8_t>& FluxCh341a::Octets() {
    Fermer();
    return octets_;
}

// The bus ---------------------------------------------------------------------------

BusCh341a::BusCh341a(OptionsBusCh341a options, OuvertureCh341a ouvrir)
    : options_(std::move(options)), ouvrir_(std::move(ouvrir)) {
    vitesse_ = options_.Vitesse.value_or(VitesseCh341a::K100);
}

BusCh341a::~BusCh341a() = default;

ProblemeBus BusCh341a::Ouvrir() {
    echec_ = {};
    piloteDetache_.clear();
    transport_ = ouvrir_(echec_, piloteDetache_);
    if (transport_ == nullptr) {
        if (!echec_) {
            echec_.Cause = CauseCh341a::ErreurUsb;
            echec_.Erreur = EIO;
        }
        if (echec_.Nom.empty()) {
            echec_.Nom = options_.Nom;
        }
        ProblemeBus probleme;
        probleme.Usb = echec_;
        return probleme;
    }
    if (!echec_.Nom.empty()) {
        nomOuvert_ = echec_.Nom;  // the one found, when the first was asked for
    }
    return {};
}

ProblemeBus BusCh341a::RefusCommande(std::uint8_t bitsBloc, bool /*ecriture*/) {
    ProblemeBus probleme;
    if (!AdressePuceCompatible(options_.AdressePuce, bitsBloc)) {
        probleme.Usb.Cause = CauseCh341a::AdressePuce;
        probleme.Usb.Nom = Nom();
        probleme.Usb.AdressePuce = options_.AdressePuce;
        probleme.Usb.BitsBloc = bitsBloc;
        return probleme;
    }
    // A clock beyond the chip's datasheet does not fail cleanly: bits are
    // misread and writes may land wrong. Said before any traffic.
    const int maximum = classe_ ? KHz(VitessePourClasse(*classe_)) : 0;
    if (options_.Vitesse && classe_ && !options_.ForcerVitesse &&
        KHz(*options_.Vitesse) > maximum) {
        probleme.Usb.Cause = CauseCh341a::HorlogeTropRapide;
        probleme.Usb.Nom = Nom();
        probleme.Usb.KHz = KHz(*options_.Vitesse);
        probleme.Usb.KHzMaximum = maximum;
    }
    return probleme;
}

void BusCh341a::Cadencer(ClasseTemps classe) {
    classe_ = classe;
    vitesse_ = options_.Vitesse.value_or(VitessePourClasse(classe));
}

std::uint8_t BusCh341a::Octet(std::uint8_t controle, bool lecture) const {
    return static_cast<std::uint8_t>((Adresse7(controle, options_.AdressePuce) << 1) |
                                     (lecture ? 1 : 0));
}

void BusCh341a::NoterPanne(int erreur) {
    EchecCh341a e;
    switch (erreur) {
        case ENODEV:
            e.Cause = CauseCh341a::Debranche;
            break;
        case ETIMEDOUT:
            e.Cause = CauseCh341a::SansReponse;
            break;
        default:
            e.Cause = CauseCh341a::ErreurUsb;
            break;
    }
    NoterPanne(std::move(e), erreur);
}

void BusCh341a::NoterPanne(EchecCh341a e, int erreur) {
    e.Nom = Nom();
    e.Erreur = erreur;
    echec_ = e;
    panne_ = {"CH341A " + e.Nom, erreur, {}, e};
    transport_.reset();  // nothing more goes to a device that failed
}

std::optional<bool> BusCh341a::Acquittement(std::uint8_t etat) {
    if (etat == 0x00 || etat == ch341a::NonAcquitte) {
        return etat == 0x00;
    }
    NoterEtatInattendu(etat);
    return std::nullopt;
}

void BusCh341a::NoterEtatInattendu(std::uint8_t etat) {
    EchecCh341a e;
    e.Cause = CauseCh341a::EtatInattendu;
    e.Etat = etat;
    NoterPanne(std::move(e), EPROTO);
}

bool BusCh341a::Echanger(FluxCh341a& flux, std::span<std::uint8_t> reponse) {
    const auto& octets = flux.Octets();
    ++compteurs_.Envois;
    compteurs_.Paquets += static_cast<long long>(flux.Paquets());
    const int envoye = transport_->Envoyer(octets, options_.DelaiMs);
    if (envoye < 0 || static_cast<std::size_t>(envoye) != octets.size()) {
        NoterPanne(envoye < 0 ? -envoye : EIO);
        return false;
    }
    // Each packet's reply may come as a short USB packet of its own: read
    // until the whole reply is in. A reply that stops short, or one with more
    // than its room, is a device that answers otherwise than asked: said so,
    // and none of it is used.
    std::size_t recu = 0;
    while (recu < reponse.size()) {
        ++compteurs_.Receptions;
        const int r = transport_->Recevoir(reponse.subspan(recu), options_.DelaiMs);
        EchecCh341a e;
        e.Attendus = static_cast<int>(reponse.size());
        e.Recus = static_cast<int>(recu);
        if (r == 0 || (r == -ETIMEDOUT && recu > 0)) {
            e.Cause = CauseCh341a::ReponseIncomplete;
            NoterPanne(std::move(e), EMSGSIZE);
            return false;
        }
        if (r == -EOVERFLOW) {
            e.Cause = CauseCh341a::ReponseTropLongue;
            NoterPanne(std::move(e), EOVERFLOW);
            return false;
        }
        if (r < 0) {
            NoterPanne(-r);
            return false;
        }
        recu += static_cast<std::size_t>(r);
    }
    return true;
}

void BusCh341a::Arreter() {
    FluxCh341a flux;
    flux.Stop();
    (void)Echanger(flux, {});
}

ResultatTransaction BusCh341a::Adresser(std::uint8_t controle,
                                        std::span<const std::uint8_t> adresse, bool lecture) {
    if (!Pret()) {
        return {EtapeI2c::Controle, 0};
    }
    if (interruption::Demandee()) {
        return {EtapeI2c::Interrompue, 0};  // no transaction starts
    }
    // The addressing bytes go in one exchange, each with its status: the
    // device cannot stop on a refusal itself, and what follows a refused byte
    // reaches nobody (STOP is sent after the first refusal).
    FluxCh341a flux;
    flux.Vitesse(vitesse_);
    flux.Start();
    flux.EnvoyerSonde(Octet(controle, false));
    for (std::uint8_t a : adresse) {
        flux.EnvoyerSonde(a);
    }
    if (lecture) {
        flux.Start();
        flux.EnvoyerSonde(Octet(controle, true));
    }
    std::vector<std::uint8_t> etats(flux.Reponse());
    if (!Echanger(flux, etats)) {
        return {EtapeI2c::Controle, 0};
    }
    ResultatTransaction r;
    for (std::size_t i = 0; i < etats.size() && r.Acquittee(); ++i) {
        const auto acquitte = Acquittement(etats[i]);
        if (!acquitte) {
            return {EtapeI2c::Controle, 0};
        }
        if (*acquitte) {
            continue;
        }
        if (i == 0) {
            r = {EtapeI2c::Controle, 0};
        } else if (i <= adresse.size()) {
            r = {EtapeI2c::Adresse, static_cast<int>(i - 1)};
        } else {
            r = {EtapeI2c::ControleLecture, 0};
        }
    }
    if (!r.Acquittee()) {
        Arreter();
    }
    return r;
}

ResultatTransaction BusCh341a::Ecrire(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                                      std::span<const std::uint8_t> donnees) {
    if (auto r = Adresser(controle, adresse, false); !r.Acquittee() || !Pret()) {
        return r;
    }
    std::size_t envoyes = 0;
    while (envoyes < donnees.size()) {
        if (interruption::Demandee()) {
            Arreter();
            return {EtapeI2c::Interrompue, static_cast<int>(envoyes)};
        }
        const std::size_t n = std::min(donnees.size() - envoyes, EnvoiParEchange);
        const bool dernier = envoyes + n == donnees.size();
        FluxCh341a flux;
        // The last byte of each exchange carries a status: a chip that
        // refuses data refuses it to the end, as a kernel bus says it, at a
        // place unknown.
        flux.Envoyer(donnees.subspan(envoyes, n - 1));
        flux.EnvoyerSonde(donnees[envoyes + n - 1]);
        if (dernier) {
            flux.Stop();
        }
        std::uint8_t etat = 0;
        if (!Echanger(flux, std::span(&etat, 1))) {
            return {EtapeI2c::Controle, 0};
        }
        envoyes += n;
        const auto acquitte = Acquittement(etat);
        if (!acquitte) {
            return {EtapeI2c::Controle, 0};
        }
        if (!*acquitte) {
            if (!dernier) {
                Arreter();
            }
            return {EtapeI2c::Donnee, -1};
        }
    }
    if (donnees.empty()) {
        Arreter();  // a dummy write: the address counter is set
        if (!Pret()) {
            return {EtapeI2c::Controle, 0};
        }
    }
    return {};
}

ResultatTransaction BusCh341a::LireSequentiel(std::uint8_t controle,
                                              std::span<const std::uint8_t> adresse,
                                              std::span<std::uint8_t> destination,
                                              const SuiviLecture& suivi) {
    if (auto r = Adresser(controle, adresse, true); !r.Acquittee() || !Pret()) {
        return r;
    }
    // All or nothing, as on a kernel bus: the destination changes once the
    // whole read is in.
    std::vector<std::uint8_t> lu(destination.size());
    std::size_t fait = 0;
    while (fait < lu.size()) {
        if (interruption::Demandee()) {
            // The chip holds SDA for its next bit: one byte without
            // acknowledge lets it go, then STOP.
            FluxCh341a fin;
            fin.Lire(1, true);
            Relacher(fin);
            std::uint8_t jete[2] = {};
            (void)Echanger(fin, jete);
            return {EtapeI2c::Interrompue, static_cast<int>(fait)};
        }
        const std::size_t n = std::min(lu.size() - fait, ReponseParEchange);
        const bool dernier = fait + n == lu.size();
        FluxCh341a flux;
        flux.Lire(n, dernier);
        std::vector<std::uint8_t> reponse(n + (dernier ? 1 : 0));
        if (dernier) {
            Relacher(flux);
        }
        if (!Echanger(flux, reponse)) {
            return {EtapeI2c::Controle, 0};
        }
        // Nobody acknowledges the releasing clocks: any other status is a
        // reply out of step with what was asked.
        if (dernier && reponse.back() != ch341a::NonAcquitte) {
            NoterEtatInattendu(reponse.back());
            return {EtapeI2c::Controle, 0};
        }
        std::copy_n(reponse.begin(), n, lu.begin() + static_cast<std::ptrdiff_t>(fait));
        suivi.Parcourir(fait, fait + n, lu.size());
        fait += n;
        compteurs_.OctetsLus += static_cast<long long>(n);
    }
    std::copy(lu.begin(), lu.end(), destination.begin());
    return {};
}

bool BusCh341a::Sonder(std::uint8_t controle) {
    // Even once a stop is asked: a write's cycle is polled to its end.
    if (!Pret()) {
        return false;
    }
    FluxCh341a flux;
    flux.Vitesse(vitesse_);
    flux.Start();
    flux.EnvoyerSonde(Octet(controle, false));
    flux.Stop();
    std::uint8_t etat = 0;
    return Echanger(flux, std::span(&etat, 1)) && Acquittement(etat).value_or(false);
}

void BusCh341a::Relacher(FluxCh341a& flux) {
    // 0xFF sent is nine clocks with SDA released: a chip that took the last
    // byte read as acknowledged puts out its next one and, unacknowledged,
    // lets go, so that the STOP is seen. One that did not ignores them.
    flux.EnvoyerSonde(0xFF);
    flux.Stop();
}

std::int64_t BusCh341a::HorlogeNs() {
    return transport_ != nullptr ? transport_->HorlogeNs() : BusI2c::HorlogeNs();
}

long long TransportCh341a::HorlogeNs() {
    return HorlogeHoteNs();
}

// Naming one programmer -----------------------------------------------------------

namespace {

bool Entier(std::string_view texte, int& valeur) {
    if (texte.empty() || texte.size() > 3) {
        return false;
    }
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size();
}

}  // namespace

bool LireChoixCh341a(std::string_view texte, ChoixCh341a& choix) {
    choix = {};
    if (texte.empty()) {
        return true;
    }
    if (const auto deux = texte.find(':'); deux != std::string_view::npos) {
        return Entier(texte.substr(0, deux), choix.Bus) &&
               Entier(texte.substr(deux + 1), choix.Adresse) && choix.Bus > 0 && choix.Adresse > 0;
    }
    // BUS-PORT[.PORT...], as the kernel names a USB device in sysfs.
    const auto tiret = texte.find('-');
    int n = 0;
    if (tiret == std::string_view::npos || !Entier(texte.substr(0, tiret), n) || n <= 0) {
        return false;
    }
    std::string_view ports = texte.substr(tiret + 1);
    if (ports.empty()) {
        return false;
    }
    int profondeur = 0;
    while (!ports.empty()) {
        const auto point = ports.find('.');
        if (!Entier(ports.substr(0, point), n) || n <= 0 || ++profondeur > 7) {
            return false;
        }
        ports = point == std::string_view::npos ? std::string_view() : ports.substr(point + 1);
        if (point != std::string_view::npos && ports.empty()) {
            return false;
        }
    }
    choix.Chemin = std::string(texte);
    return true;
}

std::string NomDuChoix(const ChoixCh341a& choix) {
    if (!choix.Chemin.empty()) {
        return choix.Chemin;
    }
    if (choix.Bus > 0) {
        char texte[16];
        std::snprintf(texte, sizeof texte, "%03d:%03d", choix.Bus & 0xFF, choix.Adresse & 0xFF);
        return texte;
    }
    return {};
}

}  // namespace valdorne
