#include "app/table_commandes.h"

#include <array>

namespace valdorne {

namespace {

using enum Menu;

constexpr std::array<MenuPrincipal, 6> Menus{{
    {Fichier, "MenuFichier", "&Fichier"},
    {Action, "MenuAction", "&Action"},
    {Buffer, "MenuBuffer", "&Buffer"},
    {Memoire, "MenuMemoire", "&Mémoire"},
    {Configuration, "MenuConfiguration", "&Configuration"},
    {Informations, "MenuInformations", "&Informations"},
}};

constexpr std::string_view BulleType = "Type de mémoire I2C";

// clang-format off
constexpr Commande Commandes[] = {
    {"OptionOuvrirFichier", "&Ouvrir un fichier", "Ctrl+O", 0, false, Fichier, "BoutonOuvrir", "Charger le buffer depuis un fichier", "OuvrirFichier"},
    {"OptionSauverFichier", "&Sauvegarder", "Ctrl+S", 0, false, Fichier, "BoutonSauver", "Sauvegarder le contenu du buffer dans un fichier", "SauverFichier"},
    {"N1", "", "", 0, false, Fichier, "", "", ""},
    {"OptionQuitter", "&Quitter", "Ctrl+Q", 0, false, Fichier, "BitBtn1", "", "QuitterProgramme"},

    {"OptionLire", "&Lecture", "Ctrl+L", 0, false, Action, "BoutonLire", "Lire le contenu de la mémoire", "LectureMemoire"},
    {"N4", "", "", 0, false, Action, "", "", ""},
    {"OptionProgramOctet", "&Programmer l'octet", "Ctrl+P", 0, false, Action, "BoutonProgOctet", "Programmer l'octet sélectionné", "ProgrammerMemoire"},
    {"OptionProgramMem", "Programmer la &Mémoire", "Ctrl+M", 0, false, Action, "BoutonProgMem", "Programmer la totalité de la mémoire", "ProgrammerMemoire"},
    {"N5", "", "", 0, false, Action, "", "", ""},
    {"Comparer1", "&Comparer", "Ctrl+C", 0, false, Action, "BoutonComparer", "Comparer les contenus du buffer et de la mémoire", "Comparer"},

    {"OptionBuffer00", "T&out à $00", "Ctrl+F1", 0, false, Buffer, "BoutonBuffer2", "Remplir le buffer avec des $00", "ModifierBuffer"},
    {"OptionBufferFF", "Tout à $&FF", "Ctrl+F2", 0, false, Buffer, "BoutonBuffer1", "Remplir le buffer avec des $FF", "ModifierBuffer"},
    {"OptionBufferEspaces", "&Espaces", "Ctrl+F3", 0, false, Buffer, "BoutonBuffer3", "Remplir le buffer avec des espaces", "ModifierBuffer"},
    {"OptionBufferRandom", "&Aléatoire", "Ctrl+F4", 0, false, Buffer, "BoutonBuffer4", "Remplir le buffer avec des valeurs aléatoires", "ModifierBuffer"},
    {"OptionBufferIncremente", "&Incrémenté", "Ctrl+F5", 0, false, Buffer, "BoutonBuffer5", "Remplir le buffer avec des valeurs croissantes", "ModifierBuffer"},
    {"OptionBufferDecremente", "&Décrémenté", "Ctrl+F6", 0, false, Buffer, "BoutonBuffer6", "Remplir le buffer avec des valeurs décroissantes", "ModifierBuffer"},
    {"OptionBufferOctet", "Octet &Sélectionné", "Ctrl+F7", 0, false, Buffer, "BoutonBuffer7", "Remplir le buffer avec la valeur sélectionnée dans la grille", "ModifierBuffer"},
    {"OptionBufferComplemente", "&Complémenté", "Ctrl+F8", 0, false, Buffer, "BoutonBuffer8", "Complémenter le buffer", "ModifierBuffer"},
    {"OptionBufferInvBits", "[&B7..B0]<->[B0..B7]", "Ctrl+F9", 0, false, Buffer, "", "", "ModifierBuffer"},
    {"N11", "", "", 0, false, Buffer, "", "", ""},
    {"OptionCaracWin", "Jeu de caractères ANSI (&Windows)", "Ctrl+W", 222, true, Buffer, "BoutonRadioWin", "Buffer avec le jeu de caractères ANSI (Windows)", "CommandeBoutonRadioDosWin"},
    {"OptionCaracDos", "Jeu de caractères OEM (&Dos)", "Ctrl+D", 222, false, Buffer, "BoutonRadioDos", "Buffer avec le jeu de caractères OEM (Dos)", "CommandeBoutonRadioDosWin"},

    {"OptionPCF8582", "PCF8&582 - (256 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C00", "24C0&0 - (16 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C01", "24C0&1 - (128 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C02", "24C0&2 - (256 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C04", "24C0&4 - (512 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C08", "24C0&8 - (1024 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C16", "24C1&6 - (2048 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C32", "24C&32 - (4096 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C64", "24C64 - (81&92 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"N3", "", "", 0, false, Memoire, "", "", ""},
    {"Option24C128", "24&C128 - (16384 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C256", "24C256 - (32&768 octets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"Option24C512", "24C512 - (65536 oc&tets)", "", 200, false, Memoire, "ComboBox", BulleType, "ChoixMemoire"},
    {"N10", "", "", 0, false, Memoire, "", "", ""},
    {"OptionModePageNon", "Ecriture &Octet par octet (lent !)", "", 201, false, Memoire, "", "", "OptionModePageClick"},
    {"OptionModePageOui", "Ecriture en mode &Page (rapide !)", "", 201, true, Memoire, "", "", "OptionModePageClick"},

    {"OptionLPT1", "LPT&1 (378h - 379h)", "Shift+F1", 100, false, Configuration, "", "", "LPTactif"},
    {"OptionLPT2", "LPT&2 (278h - 279h)", "Shift+F2", 100, false, Configuration, "", "", "LPTactif"},
    {"OptionLPT3", "LPT&3 (3BCh - 3BDh)", "Shift+F3", 100, false, Configuration, "", "", "LPTactif"},
    {"N2", "", "", 0, false, Configuration, "", "", ""},
    {"Autodetection", "&Autodétection", "Ctrl+A", 0, false, Configuration, "", "", "AutodetectionClick"},
    {"N8", "", "", 0, false, Configuration, "", "", ""},
    {"Testduportparallele", "&Test du port parallèle", "Ctrl+T", 0, false, Configuration, "", "", "TestduportparalleleClick"},

    {"SchemaElectrique", "Schéma &Electrique", "Ctrl+E", 0, false, Informations, "BoutonSchema", "Afficher le schéma électrique", "VoirSchema"},
    {"Aide", "&Informations diverses", "Ctrl+I", 0, false, Informations, "BoutonInfos", "Affichage d'un texte d'aide et d'informations diverses", "AideClick"},
    {"N6", "", "", 0, false, Informations, "", "", ""},
    {"APropos", "A propos (&Version)", "Ctrl+V", 0, false, Informations, "BoutonVersion", "Auteur / version du programme", "AProposClick"},
};
// clang-format on

}  // namespace

std::span<const MenuPrincipal> MenusPrincipaux() {
    return Menus;
}

std::span<const Commande> TableCommandes() {
    return Commandes;
}

const Commande* TrouverCommande(std::string_view nomObjet) {
    for (const auto& c : Commandes) {
        if (c.NomObjet == nomObjet) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace valdorne
