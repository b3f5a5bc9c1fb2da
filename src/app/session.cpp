// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "app/application.h"

#include "app/fenetre_aide.h"
#include "app/fenetre_apropos.h"
#include "app/fenetre_principale.h"
#include "app/fenetre_schema.h"
#include "app/langue_fenetre.h"
#include "bus/bus_noyau.h"
#include "bus/ch341a.h"
#include "bus/fabrique_ports.h"
#include "bus/ui/fenetre_test_port.h"
#include "bus/usb_ch341a.h"
#include "commun/interruption.h"
#include "commun/texte_imprimable.h"
#include "eeprom/catalogue.h"
#include "simulation/simulation.h"
#include "textes/ch341a.h"
#include "textes/indications.h"
#include "textes/simulation.h"

namespace valdorne {

// The signal pipe's reading end, watched by the event loop.
class ReveilSignal {
  public:
    ReveilSignal(int descripteur, std::function<void()> action)
        : descripteur_(descripteur), notificateur_(descripteur, QSocketNotifier::Read) {
        QObject::connect(&notificateur_, &QSocketNotifier::activated, [this, action] {
            char tampon[16];
            while (::read(descripteur_, tampon, sizeof tampon) > 0) {
            }
            if (interruption::Signal() != 0) {
                notificateur_.setEnabled(false);
                action();
            }
        });
    }

  private:
    int descripteur_;
    QSocketNotifier notificateur_;
};

namespace {

// The window's port when it works on an I2C bus: no parallel port is touched.
class SansPortParallele : public InterfacePort {
  public:
    std::uint8_t LirePort(std::uint16_t) override { return 0xFF; }
    void EcrirePort(std::uint16_t, std::uint8_t) override {}
    ProblemePort ProblemeAcces(std::uint16_t) override {
        return {.Cause = CauseProbleme::PortInutilise};
    }
    bool PortPresent(std::uint16_t) override { return false; }
};

}  // namespace

SessionValdorne::SessionValdorne(const OptionsValdorne& options) {
    etat_.Bus.Lenteur = static_cast<int>(options.Lenteur);
    etat_.Bus.Rapide = options.BusRapide;
    InterfacePort* port = nullptr;
    if (options.Simulation) {
        MontageSimule montage;
        montage.Puce = TrouverModeleEeprom(options.TypeSimulation);
        if (options.Ch341a) {
            montage.Ch341a = true;
            montage.AdressePuce =
                options.AdressePuce >= 0 ? options.AdressePuce : AdressePuceParDefaut;
        }
        if (!options.BusI2c.empty()) {
            montage.BusI2c = NumeroDuBusI2c(options.BusI2c);
            montage.AdressePuce =
                options.AdressePuce >= 0 ? options.AdressePuce : AdressePuceParDefaut;
        }
        if (montage.Puce == nullptr) {
            throw std::invalid_argument("unknown chip type " + options.TypeSimulation);
        }
        // Without --image, a file of the user's that gets a text and a pattern
        // the first time.
        const bool demonstration = options.Image.empty();
        montage.TempsReel = options.TempsReel;
        montage.Image =
            demonstration ? ImageParDefaut(std::string(montage.Puce->Type)) : options.Image;
        const QString image = QString::fromStdString(montage.Image);
        const bool premiereFois = demonstration && !QFileInfo::exists(image);
        if (premiereFois) {
            QDir().mkpath(QFileInfo(image).absolutePath());
        }
        if (options.TempsAccesNs != 0) {
            montage.TempsAccesNs = options.TempsAccesNs;
        }
        ProblemeImage probleme;
        simulation_ = MonterSimulation(montage, probleme);
        if (simulation_ == nullptr) {
            throw std::runtime_error(textes::cli::ProblemeImage(probleme));
        }
        if (premiereFois) {
            RemplirImageDeDemonstration(*simulation_->Puce());
            if (!simulation_->SauverImage(&probleme)) {
                throw std::runtime_error(textes::cli::ProblemeImage(probleme));
            }
        }
        port = &simulation_->Port();
    } else if (options.BusI2c.empty() && !options.Ch341a) {
        ports_ = CreerPorts(ChoixDesPorts(options));
        port = ports_.get();
    }
    std::string legende;
    if (options.Ch341a) {
        ChoixCh341a choix;
        (void)LireChoixCh341a(options.Ch341aChoisi, choix);  // checked with the options
        OptionsBusCh341a o = OptionsDuChoix(choix, options.AdressePuce, options.VitesseKHz);
        o.ForcerVitesse = options.ForcerVitesse;
        OuvertureCh341a ouvrir;
        if (simulation_ != nullptr) {
            Ch341aSimule* appareil = simulation_->Ch341a();
            if (o.Nom.empty()) {
                o.Nom = appareil->Nom;
            }
            ouvrir = [appareil, choix](EchecCh341a& e, std::string& p) {
                return appareil->Ouvrir(choix, e, p);
            };
        } else {
            ouvrir = [choix](EchecCh341a& e, std::string& p) { return OuvrirCh341a(choix, e, p); };
        }
        // Opened by each command and given back after it, as a kernel bus.
        legende = textes::LegendeCh341a(o.Nom.empty() ? std::string("USB") : o.Nom);
        bus_ = std::make_unique<BusCh341a>(o, ouvrir);
        ports_ = std::make_unique<SansPortParallele>();
        port = ports_.get();
    }
    if (!options.BusI2c.empty()) {
        OptionsBusNoyau o;
        o.Peripherique = CheminBusI2c(options.BusI2c);  // "i2c-1" is /dev/i2c-1
        o.AdressePuce = options.AdressePuce >= 0 ? options.AdressePuce : AdressePuceParDefaut;
        if (simulation_ != nullptr) {
            o.RacineSys.clear();
            bus_ = std::make_unique<BusNoyau>(o, *simulation_->NoyauI2c());
        } else {
            bus_ = std::make_unique<BusNoyau>(o);
        }
        // The adapter of the set-up plays the bus's controller: leave it alone.
        ports_ = std::make_unique<SansPortParallele>();
        port = ports_.get();
    }

    principale_ = std::make_unique<FenetrePrincipale>(etat_, *port, nullptr, bus_.get());
    if (!legende.empty()) {
        principale_->LegendeBus(legende);
    }
    if (simulation_ != nullptr) {
        principale_->Fichiers().ImageSimulee = simulation_->Montage().Image;
    }
    // The chip named on the line is the one selected, over the settings file's.
    if (options.Simulation && options.TypeSimulationDonne) {
        principale_->AppliquerTypeMemoire(IndexTypeMemoire(options.TypeSimulation));
        principale_->AfficherBuffer();
    }
    if (bus_ != nullptr) {
        // A CH341A has no path: its name, as the status line gives it, stands for one.
        const int adresse = options.AdressePuce >= 0 ? options.AdressePuce : AdressePuceParDefaut;
        if (options.Ch341a) {
            principale_->MontrerBusI2c(textes::fenetre::BusI2cUtilise(legende, adresse),
                                       textes::fenetre::BulleCh341aUtilise);
        } else {
            principale_->MontrerBusI2c(
                textes::fenetre::BusI2cUtilise(CheminBusI2c(options.BusI2c), adresse),
                textes::fenetre::BulleBusI2c);
        }
    }
    schema_ = std::make_unique<FenetreSchema>(principale_.get());
    apropos_ = std::make_unique<FenetreAPropos>(principale_.get());
    aide_ = std::make_unique<FenetreAide>(principale_.get());
    testPort_ = std::make_unique<FenetreTestPort>(*port, etat_, principale_.get());
    principale_->DefinirFenetres(schema_.get(), apropos_.get(), aide_.get(), testPort_.get());

    // Once the event loop runs, so that the report box opens over the window.
    if (!options.Fichier.empty()) {
        QTimer::singleShot(0, principale_.get(),
                           [this, chemin = options.Fichier] { principale_->OuvrirChemin(chemin); });
    }

    port_ = port;
    if (const int reveil = interruption::DescripteurReveil(); reveil >= 0) {
        reveil_ = std::make_unique<ReveilSignal>(reveil, [this] { Arreter(); });
    }
}

void SessionValdorne::Arreter() {
    // The port test window may have left its own port's lines set by hand.
    if (testPort_->isVisible()) {
        PilotageAdaptateur(*port_, testPort_->PortTest()).CouperProgrammateur();
    }
    principale_->close();  // FormClose: power-down, settings file
    // The chip's image is saved once the loop has ended (ExecuterSession).
    QCoreApplication::exit(interruption::CodeSortie(interruption::Signal()));
}

EtatFichiers& SessionValdorne::Fichiers() {
    return principale_->Fichiers();
}

EepromSimulee* SessionValdorne::PuceSimulee() const {
    return simulation_ != nullptr ? simulation_->Puce() : nullptr;
}

const std::string& SessionValdorne::Image() const {
    static const std::string aucune;
    return simulation_ != nullptr ? simulation_->Montage().Image : aucune;
}

bool SessionValdorne::SauverPuce(std::string* erreur) {
    if (simulation_ == nullptr || puceSauvee_) {
        return true;
    }
    puceSauvee_ = true;
    ProblemeImage probleme;
    if (simulation_->SauverImage(&probleme)) {
        return true;
    }
    if (erreur != nullptr) {
        *erreur = textes::cli::ProblemeImage(probleme);
    }
    return false;
}

SessionValdorne::~SessionValdorne() {
    (void)SauverPuce();
}

int ExecuterSession(const OptionsValdorne& options) {
    std::unique_ptr<SessionValdorne> session;
    try {
        session = std::make_unique<SessionValdorne>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "valdorne: %s\n", e.what());
        // The box waits for a user; a signal ends it as it ends the window, and
        // one that came during the start-up leaves it unshown.
        if (!interruption::Demandee()) {
            std::unique_ptr<ReveilSignal> reveil;
            if (const int descripteur = interruption::DescripteurReveil(); descripteur >= 0) {
                reveil = std::make_unique<ReveilSignal>(descripteur, [] {
                    QCoreApplication::exit(interruption::CodeSortie(interruption::Signal()));
                });
            }
            ApplicationValdorne::MontrerException(e.what());
        }
        return interruption::Demandee() ? interruption::CodeSortie(interruption::Signal()) : 1;
    }
    if (Simulation* simulation = session->Simulee()) {
        if (simulation->ImageEnLectureSeule()) {
            std::fprintf(
                stderr, "valdorne: %s\n",
                MessageImprimable(textes::cli::AvisLectureSeule(simulation->Montage().Image))
                    .c_str());
        }
    }
    session->Principale().setWindowIconText(Traduit("Application", TitreApplication));
    session->Principale().show();
    const int sortie = QApplication::exec();
    std::string erreur;
    if (!session->SauverPuce(&erreur)) {
        std::fprintf(stderr, "valdorne: %s\n", erreur.c_str());
        return sortie != 0 ? sortie : 1;
    }
    return sortie;
}

}  // namespace valdorne
