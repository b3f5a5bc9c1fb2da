#include "app/session.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

#include "app/fenetre_aide.h"
#include "app/fenetre_apropos.h"
#include "app/fenetre_principale.h"
#include "app/fenetre_schema.h"
#include "bus/eeprom_simulee.h"
#include "bus/fabrique_ports.h"
#include "bus/ports_simules.h"
#include "bus/ui/fenetre_test_port.h"

namespace valdorne {

std::string ImageParDefaut(const std::string& type) {
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dossier)
        .filePath(QStringLiteral("puce-%1.bin").arg(QString::fromStdString(type)))
        .toStdString();
}

void RemplirImageDeDemonstration(EepromSimulee& puce) {
    // Windows-1252 text, so that the two character sets show it differently.
    std::string texte =
        "Valdorne : m\xE9moire simul\xE9"
        "e " +
        std::string(puce.Modele().Type) +
        ". Lisez-la, modifiez le buffer et programmez-la : ce fichier garde son "
        "contenu d'une s\xE9"
        "ance \xE0 l'autre.";
    auto& contenu = puce.Contenu();
    std::size_t i = 0;
    for (; i < contenu.size() && i < texte.size(); ++i) {
        contenu[i] = static_cast<std::uint8_t>(texte[i]);
    }
    for (; i < contenu.size() && i % 16 != 0; ++i) {
        contenu[i] = ' ';
    }
    for (std::size_t debut = i; i < contenu.size(); ++i) {
        contenu[i] = static_cast<std::uint8_t>(i - debut);
    }
}

SessionValdorne::SessionValdorne(const OptionsValdorne& options) {
    if (options.Simulation) {
        const ModeleEeprom* modele = TrouverModeleEeprom(options.TypeSimulation);
        if (modele == nullptr) {
            throw std::invalid_argument("unknown chip type " + options.TypeSimulation);
        }
        auto puce = std::make_unique<EepromSimulee>(*modele);
        image_ = options.Image.empty() ? ImageParDefaut(std::string(modele->Type)) : options.Image;
        std::string erreur;
        if (options.Image.empty() && !QFileInfo::exists(QString::fromStdString(image_))) {
            QDir().mkpath(QFileInfo(QString::fromStdString(image_)).absolutePath());
            RemplirImageDeDemonstration(*puce);
            if (!puce->SauverImage(image_, &erreur)) {
                throw std::runtime_error(erreur);
            }
        } else if (!puce->ChargerImage(image_, &erreur)) {
            throw std::runtime_error(erreur);
        }
        puce_ = puce.get();
        auto ports = std::make_unique<PortsSimules>();
        ports->BrancherAdaptateur(AdresseLPT1, std::move(puce));
        port_ = std::move(ports);
    } else {
        port_ = CreerPorts(ChoixDesPorts(options));
    }
    principale_ = std::make_unique<FenetrePrincipale>(etat_, *port_);
    schema_ = std::make_unique<FenetreSchema>(principale_.get());
    apropos_ = std::make_unique<FenetreAPropos>(principale_.get());
    aide_ = std::make_unique<FenetreAide>(principale_.get());
    testPort_ = std::make_unique<FenetreTestPort>(*port_, etat_, principale_.get());
    principale_->DefinirFenetres(schema_.get(), apropos_.get(), aide_.get(), testPort_.get());
}

void SessionValdorne::SauverPuce() {
    if (puce_ != nullptr) {
        puce_->SauverImage(image_);
    }
}

SessionValdorne::~SessionValdorne() {
    SauverPuce();
}

}  // namespace valdorne
