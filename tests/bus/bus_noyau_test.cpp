// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel I2C bus on a kernel played by the tests: what it asks of i2c-dev,
// what it says when it cannot, and where it refuses to write.

#include "bus/bus_noyau.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/noyau_i2c_factice.h"

namespace valdorne {
namespace {

using test::ArbreSys;
using test::BancNoyau;

std::vector<std::uint8_t> Motif(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        v[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    }
    return v;
}

std::vector<int> Numeros(const std::vector<AdaptateurI2c>& adaptateurs) {
    std::vector<int> n;
    for (const auto& a : adaptateurs) {
        n.push_back(a.Numero);
    }
    return n;
}

// What keeps the bus from opening, and the facts its words will name
// (tests/textes/ports_test.cpp checks the words).
TEST(BusNoyau, DitCeQuiEmpecheDOuvrirLeBus) {
    struct Cas {
        const char* nom;
        std::function<void(BancNoyau&)> monter;
        CauseNoyau cause;
        std::string peripherique;
        int erreur = 0;
        std::vector<int> adaptateurs{};  // BusInexistant: the machine's buses
        std::string nomAdaptateur{};
    };
    const std::vector<Cas> cas = {
        {"permission denied", [](BancNoyau& b) { b.noyau.erreurOuverture = EACCES; },
         CauseNoyau::AccesRefuse, "/dev/i2c-1"},
        {"an adapter without its device: i2c-dev not loaded",
         [](BancNoyau& b) {
             b.sys.Adaptateur(4, "USB-I2C bridge", false);
             b.options.Peripherique = "/dev/i2c-4";
         },
         CauseNoyau::SansModule, "/dev/i2c-4"},
        {"no such bus: the machine's are listed",
         [](BancNoyau& b) {
             b.sys.Adaptateur(0, "SMBus I801 adapter at efa0");
             b.options.Peripherique = "/dev/i2c-9";
         },
         CauseNoyau::BusInexistant,
         "/dev/i2c-9",
         0,
         {0, 1}},
        {"no such bus, and no sysfs to list them",
         [](BancNoyau& b) {
             b.options.RacineSys.clear();
             b.options.Peripherique = "/dev/i2c-9";
         },
         CauseNoyau::BusAbsent, "/dev/i2c-9"},
        {"another error of open()", [](BancNoyau& b) { b.noyau.erreurOuverture = EBUSY; },
         CauseNoyau::OuvertureImpossible, "/dev/i2c-1", EBUSY},
        {"not an i2c-dev device", [](BancNoyau& b) { b.noyau.pasUnBusI2c = true; },
         CauseNoyau::PasUnBus, "/dev/i2c-1"},
        {"I2C_FUNCS refused", [](BancNoyau& b) { b.noyau.erreurFonctions = ENOTTY; },
         CauseNoyau::FonctionsInconnues, "/dev/i2c-1", ENOTTY},
        {"an adapter that does SMBus only",
         [](BancNoyau& b) { b.simulation->NoyauI2c()->adaptateur.Fonctions = I2C_FUNC_SMBUS_EMUL; },
         CauseNoyau::SmbusSeul,
         "/dev/i2c-1",
         0,
         {},
         "USB-I2C bridge on bus 1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancNoyau b;
        c.monter(b);
        const ProblemeBus p = b.Bus().ProblemeAcces();
        EXPECT_FALSE(p.Port.Existe());
        EXPECT_EQ(p.Noyau.Cause, c.cause);
        EXPECT_EQ(p.Noyau.Peripherique, c.peripherique);
        EXPECT_EQ(p.Noyau.Erreur, c.erreur);
        EXPECT_EQ(Numeros(p.Noyau.Adaptateurs), c.adaptateurs);
        EXPECT_EQ(p.Noyau.NomAdaptateur, c.nomAdaptateur);
        EXPECT_TRUE(b.noyau.transferts.empty());
        EXPECT_EQ(b.simulation->NoyauI2c()->Ouverts(), 0u) << "nothing left open";
        EXPECT_EQ(b.Bus().Ecrire(0xA0, std::vector<std::uint8_t>{0}, {}).Refus, EtapeI2c::Controle);
        EXPECT_TRUE(b.noyau.transferts.empty()) << "no traffic on a bus that could not be taken";
    }
}

TEST(BusNoyau, OuvertPourLaPremierePriseFermeApresLaDerniere) {
    BancNoyau b;
    BusNoyau& bus = b.Bus();
    EXPECT_FALSE(bus.ProblemeAcces().Existe());
    EXPECT_FALSE(bus.ProblemeAcces().Existe());  // a command within a held bus
    EXPECT_EQ(b.noyau.ouvertures, 1);
    EXPECT_EQ(bus.Numero(), 1);
    EXPECT_EQ(bus.NomAdaptateur(), "USB-I2C bridge on bus 1");
    bus.Liberer();
    EXPECT_EQ(b.noyau.fermetures, 0);
    bus.Liberer();
    EXPECT_EQ(b.noyau.fermetures, 1);
    EXPECT_FALSE(bus.Sonder(0xA0)) << "a bus given back sends nothing";
    EXPECT_TRUE(b.noyau.transferts.empty());
}

TEST(BusNoyau, UneEcritureEstUnMessageEtUneLectureUneEcriturePuisUneLecture) {
    BancNoyau b("24C64");
    BusNoyau& bus = b.Bus();
    ASSERT_FALSE(bus.ProblemeAcces().Existe());
    const std::vector<std::uint8_t> adresse{0x01, 0x20}, donnees{9, 8, 7};
    ASSERT_TRUE(bus.Ecrire(0xA0, adresse, donnees).Acquittee());
    b.Puce()->pannes.PremiereSondeAcquittee = 1;  // done writing at once
    b.noyau.transferts.clear();
    b.Trace().Effacer();

    std::vector<std::uint8_t> lu(3);
    ASSERT_TRUE(bus.LireSequentiel(0xA0, adresse, lu, {}).Acquittee());
    EXPECT_EQ(lu, donnees);
    ASSERT_EQ(b.noyau.transferts.size(), 1u);
    const auto& t = b.noyau.transferts[0];
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].adresse, 0x50);
    EXPECT_FALSE(t[0].lecture);
    EXPECT_EQ(t[0].longueur, 2);
    EXPECT_TRUE(t[1].lecture);
    EXPECT_EQ(t[1].longueur, 3);
    // On the wire: one START, the dummy write, a repeated START, 0xA1, the bytes, one STOP.
    const auto& ev = b.Trace().Evenements();
    EXPECT_EQ(
        std::count_if(ev.begin(), ev.end(),
                      [](const EvenementBus& e) { return e.sorte == EvenementBus::Sorte::Start; }),
        1);
    EXPECT_EQ(b.Trace().Octets(), (std::vector<std::uint8_t>{0xA0, 0x01, 0x20, 0xA1, 9, 8, 7}));
}

TEST(BusNoyau, LaSondeEstUnMessageSansOctetOuLaLectureDUnOctet) {
    struct Cas {
        const char* nom;
        bool quick;                          // the adapter offers I2C_FUNC_SMBUS_QUICK
        bool messagesVides;                  // and can send a message of no byte
        std::vector<std::uint8_t> surLeBus;  // what each probe puts on the wire
    };
    const Cas cas[] = {
        {"quick offered", true, true, {0xA0}},
        {"no quick: a one-byte read", false, false, {0xA1, 0xFF}},
        {"quick offered, no message of no byte: learnt at the first probe",
         true,
         false,
         {0xA1, 0xFF}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        AdaptateurI2cSimule a;
        a.Fonctions = I2C_FUNC_I2C |
                      (c.quick ? I2C_FUNC_SMBUS_EMUL : I2C_FUNC_SMBUS_EMUL & ~I2C_FUNC_SMBUS_QUICK);
        a.MessagesSansOctet = c.messagesVides;
        BancNoyau b("24C02", {}, a);
        BusNoyau& bus = b.Bus();
        ASSERT_FALSE(bus.ProblemeAcces().Existe());
        b.Trace().Effacer();
        EXPECT_TRUE(bus.Sonder(0xA0));
        EXPECT_TRUE(bus.Sonder(0xA0));
        std::vector<std::uint8_t> deux = c.surLeBus;
        deux.insert(deux.end(), c.surLeBus.begin(), c.surLeBus.end());
        EXPECT_EQ(b.Trace().Octets(), deux);
        EXPECT_FALSE(bus.Panne());
    }
}

TEST(BusNoyau, UneLongueLectureSeFaitEnPartiesQueLAdaptateurAccepte) {
    struct Cas {
        const char* type;
        std::size_t longueurMaximale;  // the adapter's own limit
        int pas;                       // progress step: 0 reports nothing
    };
    for (const Cas& c :
         {Cas{"24C512", 8192, 0}, Cas{"24C16", 100, 64}, Cas{"24C512", 8192, 2048}}) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.longueurMaximale));
        AdaptateurI2cSimule a;
        a.LongueurMaximale = c.longueurMaximale;
        BancNoyau b(c.type, {}, a);
        const auto contenu = Motif(b.Puce()->Contenu().size());
        b.Puce()->Contenu() = contenu;
        BusNoyau& bus = b.Bus();
        ASSERT_FALSE(bus.ProblemeAcces().Existe());

        std::vector<std::uint8_t> lu(contenu.size());
        std::vector<int> avances;
        const SuiviLecture suivi{c.pas, [&](int i) { avances.push_back(i); }};
        const std::vector<std::uint8_t> zero(b.Puce()->Modele().OctetsAdresse, 0);
        ASSERT_TRUE(bus.LireSequentiel(0xA0, zero, lu, suivi).Acquittee());
        EXPECT_EQ(lu, contenu);
        std::size_t lus = 0;
        int refus = 0;  // the adapter's limit is learnt once, at the first part
        for (std::size_t k = 0; k < b.noyau.transferts.size(); ++k) {
            if (b.noyau.resultats[k] < 0) {
                ++refus;
                continue;
            }
            for (const auto& m : b.noyau.transferts[k]) {
                if (m.lecture) {
                    EXPECT_LE(static_cast<std::size_t>(m.longueur),
                              std::min<std::size_t>(c.longueurMaximale, 8192));
                    lus += static_cast<std::size_t>(m.longueur);
                }
            }
        }
        EXPECT_EQ(lus, contenu.size()) << "every byte read once";
        EXPECT_LE(refus, c.longueurMaximale < 256 ? 2 : 0);
        if (c.pas > 0) {
            std::vector<int> attendu;
            for (int i = c.pas - 1; i + 1 < static_cast<int>(contenu.size()); i += c.pas) {
                attendu.push_back(i);
            }
            EXPECT_EQ(avances, attendu);
        }
    }
}

TEST(BusNoyau, UnRefusEstDitASonEtapeQuelleQueSoitLErreurDuPilote) {
    struct Cas {
        const char* nom;
        const char* type;
        PannesEeprom pannes;
        EtapeI2c etape;
        int indice;
    };
    const Cas cas[] = {
        {"empty socket", "", {}, EtapeI2c::Controle, 0},
        {"high address byte", "24C64", {.NackOctetTransaction = 1}, EtapeI2c::Adresse, 0},
        {"low address byte", "24C64", {.NackOctetTransaction = 2}, EtapeI2c::Adresse, 1},
        {"a data byte", "24C64", {.NackOctetTransaction = 4}, EtapeI2c::Donnee, -1},
    };
    for (const int erreur : {ENXIO, EREMOTEIO, EIO}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + " / errno " + std::to_string(erreur));
            AdaptateurI2cSimule a;
            a.ErreurRefus = erreur;
            BancNoyau b(c.type, c.pannes, a);
            ASSERT_FALSE(b.Bus().ProblemeAcces().Existe());
            const std::vector<std::uint8_t> adresse{0x00, 0x10}, donnees{1, 2, 3};
            const auto r = b.Bus().Ecrire(0xA0, adresse, donnees);
            EXPECT_EQ(r.Refus, c.etape);
            EXPECT_EQ(r.Indice, c.indice);
            EXPECT_FALSE(b.Bus().Panne()) << "a refused byte is not a failed bus";
            if (b.Puce() != nullptr) {
                EXPECT_EQ(b.Puce()->Stats().CyclesEcriture, 0) << "looking again wrote nothing";
            }
        }
    }
}

TEST(BusNoyau, ChercherLOctetRefuseNEcritRienDansUnePuceAUnOctetDAdresse) {
    // A 24C02 read as a type with two address bytes (identify, the check
    // before a write) takes the second for data. When the driver reports a
    // refusal that did not happen (a glitch), looking for the refused byte
    // sends those bytes again: never closed by a STOP, which would store it.
    for (const int erreur : {ENXIO, EREMOTEIO, EIO}) {
        SCOPED_TRACE("errno " + std::to_string(erreur));
        BancNoyau b("24C02");
        const auto avant = b.Puce()->Contenu();
        ASSERT_FALSE(b.Bus().ProblemeAcces().Existe());
        b.noyau.erreurPanne = erreur;
        b.noyau.panneUnique = static_cast<long long>(b.noyau.transferts.size());
        std::vector<std::uint8_t> lu(16);
        const std::vector<std::uint8_t> adresse{0x00, 0x10};
        const auto r = b.Bus().LireSequentiel(0xA0, adresse, lu, {});
        EXPECT_NE(r.Refus, EtapeI2c::Aucune) << "the glitch is reported";
        EXPECT_EQ(b.Puce()->Stats().CyclesEcriture, 0);
        EXPECT_EQ(b.Puce()->Contenu(), avant);
        EXPECT_FALSE(b.Bus().Panne());
    }
}

TEST(BusNoyau, UnBusQuiDisparaitArreteToutEtLeDit) {
    BancNoyau b("24C16");
    b.noyau.panneDesLe = 1;  // the second transfer: the bridge was pulled out
    BusNoyau& bus = b.Bus();
    ASSERT_FALSE(bus.ProblemeAcces().Existe());
    const std::vector<std::uint8_t> adresse{0x00};
    EXPECT_TRUE(bus.Ecrire(0xA0, adresse, {}).Acquittee());
    EXPECT_FALSE(bus.Sonder(0xA0));
    EXPECT_EQ(bus.Panne().Noyau.Cause, CauseNoyau::BusMuet);
    EXPECT_EQ(bus.Panne().Noyau.Peripherique, "/dev/i2c-1");
    EXPECT_EQ(bus.Panne().Erreur, ENODEV);
    const auto transferts = b.noyau.transferts.size();
    std::vector<std::uint8_t> lu(4, 0x55);
    EXPECT_FALSE(bus.LireSequentiel(0xA0, adresse, lu, {}).Acquittee());
    EXPECT_FALSE(bus.Sonder(0xA0));
    EXPECT_EQ(b.noyau.transferts.size(), transferts) << "nothing more asked of a failed bus";
    EXPECT_EQ(lu, std::vector<std::uint8_t>(4, 0x55));

    // Taken again, it is opened afresh: the bridge may be back.
    b.noyau.panneDesLe = -1;
    bus.Liberer();
    EXPECT_FALSE(bus.ProblemeAcces().Existe());
    EXPECT_FALSE(bus.Panne());
    EXPECT_EQ(b.noyau.ouvertures, 2);
    EXPECT_EQ(b.noyau.fermetures, 1);
    EXPECT_TRUE(bus.Sonder(0xA0));
}

TEST(BusNoyau, UnAdaptateurQuiNePrendPasUnePageLeDit) {
    AdaptateurI2cSimule a;
    a.LongueurMaximale = 64;  // less than a 24C512's page and its two address bytes
    BancNoyau b("24C512", {}, a);
    BusNoyau& bus = b.Bus();
    ASSERT_FALSE(bus.ProblemeAcces().Existe());
    const std::vector<std::uint8_t> adresse{0, 0}, page(128, 0x42);
    EXPECT_EQ(bus.Ecrire(0xA0, adresse, page).Refus, EtapeI2c::Controle);
    EXPECT_EQ(bus.Panne().Noyau.Cause, CauseNoyau::TransfertRefuse);
    EXPECT_EQ(bus.Panne().Noyau.Longueur, 130u);
    EXPECT_EQ(b.Puce()->Stats().OctetsEcrits, 0);
}

TEST(BusNoyau, UneLectureInterrompueNeChangeRienALaDestination) {
    BancNoyau b("24C512");
    b.noyau.panneDesLe = 3;  // within a long read, after three of its parts
    BusNoyau& bus = b.Bus();
    ASSERT_FALSE(bus.ProblemeAcces().Existe());
    std::vector<std::uint8_t> lu(65536, 0x55);
    const std::vector<std::uint8_t> zero{0, 0};
    EXPECT_FALSE(bus.LireSequentiel(0xA0, zero, lu, {2048, [](int) {}}).Acquittee());
    EXPECT_EQ(b.noyau.transferts.size(), 4u);
    EXPECT_EQ(lu, std::vector<std::uint8_t>(65536, 0x55));
    EXPECT_TRUE(bus.Panne());
}

TEST(BusNoyau, LAdresseDeLaPuceSuitSesBrochesEtSesBlocs) {
    // A 24C04 with A1 tied high: block 0 at 0x52, block 1 at 0x53.
    BancNoyau b("24C04", {}, {}, 0x52);
    ASSERT_EQ(b.Puce()->BrochesAdresse, 2);
    BusNoyau& bus = b.Bus();
    ASSERT_FALSE(bus.ProblemeAcces().Existe());
    EXPECT_FALSE(bus.RefusCommande(0x02, true).Existe());
    const std::vector<std::uint8_t> adresse{0x34}, donnees{0x42};
    ASSERT_TRUE(bus.Ecrire(0xA2, adresse, donnees).Acquittee());  // address 0x134
    EXPECT_EQ(b.noyau.transferts.back()[0].adresse, 0x53);
    // The chip stores the byte at the end of its write cycle: poll for it.
    int sondes = 0;
    while (sondes < 2500 && !bus.Sonder(0xA2)) {
        ++sondes;
    }
    EXPECT_EQ(b.Puce()->Contenu()[0x134], 0x42);

    // Where the blocks need the pins, the type cannot be there.
    struct Cas {
        int adresse;
        std::uint8_t bitsBloc;
        bool possible;
    };
    for (const Cas& c : {Cas{0x52, 0x0E, false}, Cas{0x51, 0x02, false}, Cas{0x52, 0x06, false},
                         Cas{0x54, 0x06, true}, Cas{0x56, 0x02, true}, Cas{0x57, 0x00, true},
                         Cas{0x50, 0x0E, true}}) {
        EXPECT_EQ(AdressePuceCompatible(c.adresse, c.bitsBloc), c.possible) << c.adresse;
    }
    BancNoyau seize("24C16", {}, {}, 0x52);
    ASSERT_FALSE(seize.Bus().ProblemeAcces().Existe());
    const ProblemeNoyau refus = seize.Bus().RefusCommande(0x0E, false).Noyau;
    EXPECT_EQ(refus.Cause, CauseNoyau::AdressePuceIncompatible);
    EXPECT_EQ(refus.AdressePuce, 0x52);
    EXPECT_EQ(refus.BitsBloc, 0x0E);
    EXPECT_EQ(BrochesDesBlocs(0x0E), 0x07);
    EXPECT_EQ(BrochesDesBlocs(0x02), 0x01);
}

TEST(BusNoyau, NEcritNiSurLeSmbusDuPcNiSousUnPiloteDuNoyau) {
    struct Cas {
        const char* nom;
        std::function<void(BancNoyau&)> monter;
        std::uint8_t bitsBloc;
        CauseNoyau cause;  // Aucune: writing allowed
        int adresse = 0;   // EcriturePilote: the address held
        std::string pilote{};
        std::string fichier{};
        bool spd = false;
    };
    const std::vector<Cas> cas = {
        {"a PC's SMBus host, even forced",
         [](BancNoyau& b) {
             b.sys.Adaptateur(1, "SMBus I801 adapter at efa0");
             b.options.ForcerPiloteMemoire = true;
         },
         0x00, CauseNoyau::EcritureHoteSmbus},
        {"an EEPROM driver on the chip", [](BancNoyau& b) { b.sys.Client(1, 0x50, "at24"); }, 0x00,
         CauseNoyau::EcriturePilote, 0x50, "at24", "/bus/i2c/devices/1-0050/eeprom"},
        {"an EEPROM driver on another block of the chip",
         [](BancNoyau& b) { b.sys.Client(1, 0x57, "at24"); }, 0x0E, CauseNoyau::EcriturePilote,
         0x57, "at24", "/bus/i2c/devices/1-0057/eeprom"},
        {"the same driver past the chip's blocks",
         [](BancNoyau& b) { b.sys.Client(1, 0x57, "at24"); }, 0x02, CauseNoyau::Aucune},
        {"an EEPROM driver, forced",
         [](BancNoyau& b) {
             b.sys.Client(1, 0x50, "at24");
             b.options.ForcerPiloteMemoire = true;
         },
         0x00, CauseNoyau::Aucune},
        {"a memory module's SPD, even forced",
         [](BancNoyau& b) {
             b.sys.Client(1, 0x50, "ee1004");
             b.options.ForcerPiloteMemoire = true;
         },
         0x00, CauseNoyau::EcriturePilote, 0x50, "ee1004", "", true},
        {"a chip the kernel knows, without a driver",
         [](BancNoyau& b) { b.sys.Client(1, 0x50, ""); }, 0x00, CauseNoyau::Aucune},
        // A graphics card's display connector: the monitor's EDID sits at 0x50.
        {"a display bus, by its name",
         [](BancNoyau& b) { b.sys.Adaptateur(1, "NVIDIA i2c adapter 1 at 1:00.0"); }, 0x00,
         CauseNoyau::EcritureBusAffichage},
        {"a display bus, by the display controller above it",
         [](BancNoyau& b) { b.sys.Rattacher(1, ArbreSys::Parent::Pci, "0x030000"); }, 0x00,
         CauseNoyau::EcritureBusAffichage},
        {"a display bus, forced",
         [](BancNoyau& b) {
             b.sys.Adaptateur(1, "i915 gmbus dpb");
             b.options.ForcerBusAffichage = true;
         },
         0x00, CauseNoyau::Aucune},
        {"a display bus is not forced by forcing past the EEPROM driver",
         [](BancNoyau& b) {
             b.sys.Adaptateur(1, "AMDGPU DM i2c hw bus 2");
             b.options.ForcerPiloteMemoire = true;
         },
         0x00, CauseNoyau::EcritureBusAffichage},
        {"a USB-I2C bridge", [](BancNoyau& b) { b.sys.Rattacher(1, ArbreSys::Parent::Usb); }, 0x00,
         CauseNoyau::Aucune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancNoyau b("24C16");
        c.monter(b);
        BusNoyau& bus = b.Bus();
        ASSERT_FALSE(bus.ProblemeAcces().Existe());
        EXPECT_FALSE(bus.RefusCommande(c.bitsBloc, false).Existe()) << "reading stays allowed";
        const ProblemeNoyau refus = bus.RefusCommande(c.bitsBloc, true).Noyau;
        EXPECT_EQ(refus.Cause, c.cause);
        if (c.cause == CauseNoyau::Aucune) {
            continue;
        }
        EXPECT_EQ(refus.Peripherique, "/dev/i2c-1");
        EXPECT_EQ(refus.NomAdaptateur, b.Bus().NomAdaptateur());
        EXPECT_EQ(refus.Adresse, c.adresse);
        EXPECT_EQ(refus.Pilote, c.pilote);
        EXPECT_TRUE(refus.FichierPilote.ends_with(c.fichier)) << refus.FichierPilote;
        EXPECT_EQ(refus.FichierPilote.empty(), c.fichier.empty());
        EXPECT_EQ(refus.PiloteSpd, c.spd);
        // Asked all the same, the bus itself sends no data there.
        const std::vector<std::uint8_t> adresse{0x00}, donnee{0x42};
        b.noyau.transferts.clear();
        const std::uint8_t controle = c.bitsBloc == 0x0E ? 0xAE : 0xA0;
        EXPECT_EQ(bus.Ecrire(controle, adresse, donnee).Refus, EtapeI2c::Controle);
        EXPECT_TRUE(b.noyau.transferts.empty());
        EXPECT_EQ(bus.Panne().Noyau.Cause, c.cause);
        EXPECT_EQ(bus.Panne().Noyau.Adresse, c.adresse);
    }
}

TEST(BusNoyau, NomsDuBusAcceptes) {
    EXPECT_EQ(CheminBusI2c("i2c-3"), "/dev/i2c-3");
    EXPECT_EQ(CheminBusI2c("/dev/i2c-12"), "/dev/i2c-12");
    EXPECT_EQ(CheminBusI2c("/dev/i2c-bridge"), "/dev/i2c-bridge");  // a link of the user's
    for (const char* faux : {"i2c-", "i2c-x", "lpt1", "/dev/parport0", "/tmp/i2c-1", ""}) {
        EXPECT_EQ(CheminBusI2c(faux), "") << faux;
    }
}

}  // namespace
}  // namespace valdorne
