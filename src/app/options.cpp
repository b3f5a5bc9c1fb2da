#include "app/options.h"

#include "bus/eeprom_simulee.h"

namespace valdorne {

bool DemandeAide(const std::vector<std::string>& arguments) {
    for (const auto& a : arguments) {
        if (a == "-h" || a == "--help") {
            return true;
        }
    }
    return false;
}

LectureOptions LireOptions(const std::vector<std::string>& arguments) {
    LectureOptions lecture;
    OptionsValdorne& o = lecture.Options;
    bool image = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "-h" || a == "--help") {
            o.Aide = true;
        } else if (a == "--simulation") {
            o.Simulation = true;
        } else if (a.rfind("--simulation=", 0) == 0) {
            o.Simulation = true;
            o.TypeSimulation = a.substr(13);
            const ModeleEeprom* modele = TrouverModeleEeprom(o.TypeSimulation);
            if (modele == nullptr) {
                lecture.Erreur = "unknown chip type for --simulation: '" + o.TypeSimulation + "'";
                return lecture;
            }
            o.TypeSimulation = std::string(modele->Type);
        } else if (a == "--image" || a.rfind("--image=", 0) == 0) {
            if (a == "--image") {
                if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                    lecture.Erreur = "--image needs a file name";
                    return lecture;
                }
                o.Image = arguments[++i];
            } else {
                o.Image = a.substr(8);
            }
            if (o.Image.empty()) {
                lecture.Erreur = "--image needs a file name";
                return lecture;
            }
            image = true;
        } else {
            lecture.Erreur = "unknown argument: '" + a + "'";
            return lecture;
        }
    }
    if (image && !o.Simulation) {
        lecture.Erreur = "--image goes with --simulation";
    }
    return lecture;
}

std::string TexteAide(std::string_view programme) {
    std::string t = "Usage: " + std::string(programme) + " [--simulation[=TYPE] [--image FILE]]\n";
    t += R"(
Reads, programs and verifies I2C serial EEPROMs through the adapter on a
parallel port.

Without an option the program drives the real parallel ports. Where no
port can be reached, every register reads 0xFF and every device command
reports a missing chip.

  --simulation[=TYPE]  Plug the simulated adapter into LPT1, with a chip of
                       TYPE in its socket (24C16 when no TYPE is given):
                       PCF8582, 24C00, 24C01, 24C02, 24C04, 24C08, 24C16,
                       24C32, 24C64, 24C128, 24C256 or 24C512.
  --image FILE         Content of the simulated chip: loaded from FILE at
                       start (a missing file is a blank chip, all 0xFF) and
                       saved back to it at exit. Without it, a file in the
                       user's data folder, filled with a readable text and a
                       pattern the first time.
  -h, --help           Show this text.

The options choose the hardware only: the window, its texts and its
commands are the same with or without them.
)";
    return t;
}

}  // namespace valdorne
