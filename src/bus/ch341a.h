// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CH341A USB programmer (1a86:5512) in its I2C mode, as a bus of whole
// transactions. The device runs the bus itself; the program sends it command
// packets of 32 bytes on the bulk endpoint 0x02 and reads the replies on 0x82.
// Each packet is decoded on its own and starts with the stream command 0xAA,
// followed by sub-commands, none of which runs past the packet's end:
//   0x74 START, 0x75 STOP, 0x00 end of the packet;
//   0x80|n sends the n bytes that follow (n on 6 bits); a bare 0x80 sends one
//     byte and replies one status byte, 0x80 when it was not acknowledged;
//   0xC0|n reads n bytes and acknowledges each; a bare 0xC0 reads one byte and
//     does not acknowledge it (the last byte of a read);
//   0x60|s the clock, s = 0..3 for 20, 100, 400 and 750 kHz; the device keeps
//     the last one, so every transaction sets it;
//   0x40|n waits n us, 0x50|n waits n ms.
// A packet replies 32 bytes at most.
//
// Public accounts of the device do not all say that a status byte is 0x00 or
// 0x80 and nothing else, that a bare 0xC0 does not acknowledge, or how long a
// packet's reply may be. So the bus trusts none of it: a status byte other
// than 0x00 or 0x80, a reply shorter or longer than asked, stop the command
// with what came, and every read ends with nine clocks of SDA released, which
// lets go of a chip that took its last byte as acknowledged.
//
// The protocol lives here, Qt-free and without USB: the bus speaks to a
// TransportCh341a (bulk out, bulk in, with time limits), which is libusb for
// the real device (bus/usb_ch341a.h) and an emulator of the device for the
// simulation and the tests (simulation/ch341a_simule.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bus/bus_controleur.h"
#include "bus/problemes_usb.h"
#include "bus/temps_bus.h"

namespace valdorne {

namespace ch341a {
inline constexpr std::uint16_t Fabricant = 0x1A86;
inline constexpr std::uint16_t Produit = 0x5512;
inline constexpr unsigned char PointSortie = 0x02;
inline constexpr unsigned char PointEntree = 0x82;
inline constexpr std::size_t TaillePaquet = 32;

inline constexpr std::uint8_t Flux = 0xAA;
inline constexpr std::uint8_t Start = 0x74;
inline constexpr std::uint8_t Stop = 0x75;
inline constexpr std::uint8_t Envoi = 0x80;
inline constexpr std::uint8_t Lecture = 0xC0;
inline constexpr std::uint8_t Vitesse = 0x60;
inline constexpr std::uint8_t AttenteUs = 0x40;
inline constexpr std::uint8_t AttenteMs = 0x50;
inline constexpr std::uint8_t FinPaquet = 0x00;
inline constexpr std::size_t LongueurMaximale = 0x3F;  // the 6-bit length of 0x80|n, 0xC0|n
inline constexpr std::uint8_t NonAcquitte = 0x80;      // in a bare 0x80's status byte
}  // namespace ch341a

// The four clocks the device offers, by their 2-bit code.
enum class VitesseCh341a : std::uint8_t { K20 = 0, K100 = 1, K400 = 2, K750 = 3 };

int KHz(VitesseCh341a vitesse);
std::optional<VitesseCh341a> VitesseDeKHz(int khz);  // 20, 100, 400, 750; otherwise none
// The fastest clock a chip of this timing class keeps to.
VitesseCh341a VitessePourClasse(ClasseTemps classe);

// A stretch of the command stream, cut into packets as it is written: every
// packet starts with 0xAA, no sub-command crosses a packet's end, and no
// packet asks for more than 32 reply bytes. Each packet but the last is
// padded to 32 bytes with 0x00 (which ends it), so that several go in one
// bulk transfer; the last ends with 0x00 when it has room.
class FluxCh341a {
  public:
    void Vitesse(VitesseCh341a vitesse);
    void Start();
    void Stop();
    // One byte with its acknowledge status in the reply.
    void EnvoyerSonde(std::uint8_t octet);
    // Bytes with no status, in runs of 0x80|n.
    void Envoyer(std::span<const std::uint8_t> octets);
    // n bytes into the reply, each acknowledged but the last when
    // dernierSansAcquittement (a bare 0xC0 reads it).
    void Lire(std::size_t n, bool dernierSansAcquittement);

    // The packets, closed.
    const std::vector<std::uint8_t>& Octets();
    std::size_t Reponse() const { return reponse_; }  // reply bytes it asks for
    std::size_t Paquets() const { return paquets_; }
    bool Vide() const { return octets_.empty(); }

  private:
    // Room for `longueur` more bytes and `reponse` more reply bytes in the
    // packet under way, or a new packet.
    void Place(std::size_t longueur, std::size_t reponse);
    std::size_t Libre() const;  // bytes left in the packet under way; 0 when none is
    void NouveauPaquet();
    void Fermer();

    std::vector<std::uint8_t> octets_;
    std::size_t debut_ = 0;  // where the packet under way starts
    std::size_t reponsePaquet_ = 0;
    std::size_t reponse_ = 0;
    std::size_t paquets_ = 0;
    bool ferme_ = true;
};

// The device's two bulk endpoints. Each returns the number of bytes moved, or
// minus an errno: ENODEV the device went away, ETIMEDOUT it did not answer in
// time, EPIPE the endpoint stalled, EIO anything else.
class TransportCh341a {
  public:
    virtual ~TransportCh341a() = default;
    virtual int Envoyer(std::span<const std::uint8_t> octets, unsigned delaiMs) = 0;
    virtual int Recevoir(std::span<std::uint8_t> octets, unsigned delaiMs) = 0;
    // The device's time, in ns: the host's steady clock, or the simulation's.
    virtual long long HorlogeNs();
};

// Opens the device for a taking of the bus: a transport, or nothing and the
// cause. `pilote` is set to the kernel driver it detached, if any.
using OuvertureCh341a =
    std::function<std::unique_ptr<TransportCh341a>(EchecCh341a& echec, std::string& pilote)>;

struct OptionsBusCh341a {
    std::string Nom;                         // "1-3", for the failures
    int AdressePuce = AdressePuceParDefaut;  // 0x50..0x57, after the chip's A2..A0
    std::optional<VitesseCh341a> Vitesse;    // none: the fastest the chip's class allows
    // A Vitesse beyond the chip's class is refused (HorlogeTropRapide) unless forced.
    bool ForcerVitesse = false;
    unsigned DelaiMs = 1000;  // the longest one USB transfer may take
};

// What went through the device, for the benchmark and the tests.
struct CompteursCh341a {
    long long Envois = 0;      // bulk OUT transfers
    long long Receptions = 0;  // bulk IN transfers
    long long Paquets = 0;     // command packets
    long long OctetsLus = 0;   // data bytes read from the chip
};

class BusCh341a : public BusControleur {
  public:
    BusCh341a(OptionsBusCh341a options, OuvertureCh341a ouvrir);
    ~BusCh341a() override;
    BusCh341a(const BusCh341a&) = delete;
    BusCh341a& operator=(const BusCh341a&) = delete;

    const OptionsBusCh341a& Options() const { return options_; }
    // The programmer's name: the one given, or the one found at the last opening.
    const std::string& Nom() const { return options_.Nom.empty() ? nomOuvert_ : options_.Nom; }
    // The last failure, as facts; Aucune when the bus works.
    const EchecCh341a& Echec() const { return echec_; }
    // The kernel driver detached at the last opening ("" : none was bound).
    const std::string& PiloteDetache() const { return piloteDetache_; }
    // The clock the transactions set now.
    VitesseCh341a Vitesse() const { return vitesse_; }
    const CompteursCh341a& Compteurs() const { return compteurs_; }

    ProblemeBus RefusCommande(std::uint8_t bitsBloc, bool ecriture) override;
    void Cadencer(ClasseTemps classe) override;

    ResultatTransaction Ecrire(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                               std::span<const std::uint8_t> donnees) override;
    ResultatTransaction LireSequentiel(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                                       std::span<std::uint8_t> destination,
                                       const SuiviLecture& suivi) override;
    bool Sonder(std::uint8_t controle) override;
    std::int64_t HorlogeNs() override;  // the device's: the simulation's in the simulation

  private:
    ProblemeBus Ouvrir() override;
    bool Ouvert() const override { return transport_ != nullptr; }
    void Fermer() override { transport_.reset(); }  // the interface back, the kernel driver with it
    std::uint8_t Octet(std::uint8_t controle, bool lecture) const;
    // The stream out and its reply in; false (and the Panne set) when the
    // device failed.
    bool Echanger(FluxCh341a& flux, std::span<std::uint8_t> reponse);
    void NoterPanne(int erreur);
    void NoterPanne(EchecCh341a e, int erreur);  // e's facts, with its Cause set
    // A status byte as the device gave it: acknowledged or not; nothing, and
    // the Panne set, for any other value.
    std::optional<bool> Acquittement(std::uint8_t etat);
    void NoterEtatInattendu(std::uint8_t etat);
    // START, the control byte, the address bytes (and for a read the
    // repeated START and the read control byte), each with its status; STOP
    // after a refusal. The stage refused, if any; nothing goes out on a
    // device not ready (Controle) nor once a stop is asked (Interrompue).
    ResultatTransaction Adresser(std::uint8_t controle, std::span<const std::uint8_t> adresse,
                                 bool lecture);
    void Arreter();  // a STOP alone
    // The end of a read: the bus released whatever the chip made of its last
    // byte, then STOP; one status byte more in the reply, never acknowledged.
    static void Relacher(FluxCh341a& flux);

    OptionsBusCh341a options_;
    OuvertureCh341a ouvrir_;
    std::unique_ptr<TransportCh341a> transport_;
    VitesseCh341a vitesse_ = VitesseCh341a::K100;
    EchecCh341a echec_;
    std::string piloteDetache_;
    std::string nomOuvert_;
    CompteursCh341a compteurs_;
    std::optional<ClasseTemps> classe_;  // the last Cadencer's
};

// What the front ends put after -p ch341a / --ch341a: "" (the first found), a
// bus and port path "1-3" or "1-1.4", or a bus and address "001:004" as lsusb
// prints them. False when the text is none of these.
struct ChoixCh341a {
    std::string Chemin;  // "1-3"
    int Bus = -1;        // with Adresse: 1
    int Adresse = -1;    // 4
    bool Premier() const { return Chemin.empty() && Bus < 0; }
};
bool LireChoixCh341a(std::string_view texte, ChoixCh341a& choix);
// What the user calls the programmer chosen: its name, or "001:004".
std::string NomDuChoix(const ChoixCh341a& choix);

}  // namespace valdorne
