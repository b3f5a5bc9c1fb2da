// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_commandes.h"

#include <array>

#include "eeprom/catalogue.h"

namespace valdorne {

namespace {

using enum Menu;
using enum Gestionnaire;

constexpr std::array<MenuPrincipal, 6> Menus{{
    {Fichier, "MenuFichier", "&Fichier"},
    {Action, "MenuAction", "&Action"},
    {Buffer, "MenuBuffer", "&Buffer"},
    {Memoire, "MenuMemoire", "&Mémoire"},
    {Configuration, "MenuConfiguration", "&Configuration"},
    {Informations, "MenuInformations", "&Informations"},
}};

constexpr std::string_view BulleType = "Type de mémoire I2C";

// Name, caption, shortcut, radio group, checked at start, menu; the control that
// runs the row too, its caption or list item, its hint; the handler and its argument.
// clang-format off
constexpr Commande Commandes[] = {
    {"OptionOuvrirFichier", "&Ouvrir un fichier", "Ctrl+O", 0, false, Fichier, "BoutonOuvrir", "", "Charger le buffer depuis un fichier", OuvrirFichier, {}},
    {"OptionSauverFichier", "&Sauvegarder", "Ctrl+S", 0, false, Fichier, "BoutonSauver", "", "Sauvegarder le contenu du buffer dans un fichier", SauverFichier, {}},
    {"N1", "", "", 0, false, Fichier, "", "", "", Aucun, {}},
    {"OptionQuitter", "&Quitter", "Ctrl+Q", 0, false, Fichier, "BitBtn1", "&Quitter", "", QuitterProgramme, {}},

    {"OptionLire", "&Lecture", "Ctrl+L", 0, false, Action, "BoutonLire", "", "Lire le contenu de la mémoire", LectureMemoire, {}},
    {"N4", "", "", 0, false, Action, "", "", "", Aucun, {}},
    {"OptionProgramOctet", "&Programmer l'octet", "Ctrl+P", 0, false, Action, "BoutonProgOctet", "", "Programmer l'octet sélectionné", ProgrammerMemoire, CibleProgrammation::OctetSelectionne},
    {"OptionProgramMem", "Programmer la &Mémoire", "Ctrl+M", 0, false, Action, "BoutonProgMem", "", "Programmer la totalité de la mémoire", ProgrammerMemoire, CibleProgrammation::Memoire},
    {"N5", "", "", 0, false, Action, "", "", "", Aucun, {}},
    {"Comparer1", "&Comparer", "Ctrl+C", 0, false, Action, "BoutonComparer", "", "Comparer les contenus du buffer et de la mémoire", Comparer, {}},

    {"OptionBuffer00", "T&out à $00", "Ctrl+F1", 0, false, Buffer, "BoutonBuffer2", "", "Remplir le buffer avec des $00", ModifierBuffer, CommandeBuffer::Tout00},
    {"OptionBufferFF", "Tout à $&FF", "Ctrl+F2", 0, false, Buffer, "BoutonBuffer1", "", "Remplir le buffer avec des $FF", ModifierBuffer, CommandeBuffer::ToutFF},
    {"OptionBufferEspaces", "&Espaces", "Ctrl+F3", 0, false, Buffer, "BoutonBuffer3", "", "Remplir le buffer avec des espaces", ModifierBuffer, CommandeBuffer::Espaces},
    {"OptionBufferRandom", "&Aléatoire", "Ctrl+F4", 0, false, Buffer, "BoutonBuffer4", "", "Remplir le buffer avec des valeurs aléatoires", ModifierBuffer, CommandeBuffer::Aleatoire},
    {"OptionBufferIncremente", "&Incrémenté", "Ctrl+F5", 0, false, Buffer, "BoutonBuffer5", "", "Remplir le buffer avec des valeurs croissantes", ModifierBuffer, CommandeBuffer::Incremente},
    {"OptionBufferDecremente", "&Décrémenté", "Ctrl+F6", 0, false, Buffer, "BoutonBuffer6", "", "Remplir le buffer avec des valeurs décroissantes", ModifierBuffer, CommandeBuffer::Decremente},
    {"OptionBufferOctet", "Octet &Sélectionné", "Ctrl+F7", 0, false, Buffer, "BoutonBuffer7", "", "Remplir le buffer avec la valeur sélectionnée dans la grille", ModifierBuffer, CommandeBuffer::OctetSelectionne},
    {"OptionBufferComplemente", "&Complémenté", "Ctrl+F8", 0, false, Buffer, "BoutonBuffer8", "", "Complémenter le buffer", ModifierBuffer, CommandeBuffer::Complemente},
    {"OptionBufferInvBits", "[&B7..B0]<->[B0..B7]", "Ctrl+F9", 0, false, Buffer, "", "", "", ModifierBuffer, CommandeBuffer::InversionBits},
    {"N11", "", "", 0, false, Buffer, "", "", "", Aucun, {}},
    {"OptionCaracWin", "Jeu de caractères ANSI (&Windows)", "Ctrl+W", 222, true, Buffer, "BoutonRadioWin", "&Win", "Buffer avec le jeu de caractères ANSI (Windows)", CommandeBoutonRadioDosWin, JeuCarac::Ansi},
    {"OptionCaracDos", "Jeu de caractères OEM (&Dos)", "Ctrl+D", 222, false, Buffer, "BoutonRadioDos", "&Dos", "Buffer avec le jeu de caractères OEM (Dos)", CommandeBoutonRadioDosWin, JeuCarac::Oem},
    {"N13", "", "", 0, false, Buffer, "", "", "", Aucun, {}},
    {"OptionAnnuler", "Ann&uler", "Ctrl+Z", 0, false, Buffer, "", "", "", AnnulerModification, {}},
    {"OptionRetablir", "&Rétablir", "Ctrl+Y", 0, false, Buffer, "", "", "", RetablirModification, {}},

    {"OptionPCF8582", "PCF8&582 - (256 octets)", "", 200, false, Memoire, "ComboBox", "PCF8582 (256 o)", BulleType, ChoixMemoire, IndexType{0}},
    {"Option24C00", "24C0&0 - (16 octets)", "", 200, false, Memoire, "ComboBox", "24C00 (16 o)", BulleType, ChoixMemoire, IndexType{1}},
    {"Option24C01", "24C0&1 - (128 octets)", "", 200, false, Memoire, "ComboBox", "24C01 (128 o)", BulleType, ChoixMemoire, IndexType{2}},
    {"Option24C02", "24C0&2 - (256 octets)", "", 200, false, Memoire, "ComboBox", "24C02 (256 o)", BulleType, ChoixMemoire, IndexType{3}},
    {"Option24C04", "24C0&4 - (512 octets)", "", 200, false, Memoire, "ComboBox", "24C04 (512 o)", BulleType, ChoixMemoire, IndexType{4}},
    {"Option24C08", "24C0&8 - (1024 octets)", "", 200, false, Memoire, "ComboBox", "24C08 (1 ko)", BulleType, ChoixMemoire, IndexType{5}},
    {"Option24C16", "24C1&6 - (2048 octets)", "", 200, false, Memoire, "ComboBox", "24C16 (2 ko)", BulleType, ChoixMemoire, IndexType{6}},
    {"Option24C32", "24C&32 - (4096 octets)", "", 200, false, Memoire, "ComboBox", "24C32 (4 ko)", BulleType, ChoixMemoire, IndexType{7}},
    {"Option24C64", "24C64 - (81&92 octets)", "", 200, false, Memoire, "ComboBox", "24C64 (8 ko)", BulleType, ChoixMemoire, IndexType{8}},
    {"N3", "", "", 0, false, Memoire, "", "", "", Aucun, {}},
    {"Option24C128", "24&C128 - (16384 octets)", "", 200, false, Memoire, "ComboBox", "24C128 (16 ko)", BulleType, ChoixMemoire, IndexType{9}},
    {"Option24C256", "24C256 - (32&768 octets)", "", 200, false, Memoire, "ComboBox", "24C256 (32 ko)", BulleType, ChoixMemoire, IndexType{10}},
    {"Option24C512", "24C512 - (65536 oc&tets)", "", 200, false, Memoire, "ComboBox", "24C512 (64 ko)", BulleType, ChoixMemoire, IndexType{11}},
    {"N12", "", "", 0, false, Memoire, "", "", "", Aucun, {}},
    {"Option24CM01", "24C&M01 - (131072 octets)", "", 200, false, Memoire, "ComboBox", "24CM01 (128 ko)", BulleType, ChoixMemoire, IndexType{12}},
    {"Option24CM02", "24CM02 - (262144 octet&s)", "", 200, false, Memoire, "ComboBox", "24CM02 (256 ko)", BulleType, ChoixMemoire, IndexType{13}},
    {"N10", "", "", 0, false, Memoire, "", "", "", Aucun, {}},
    {"OptionModePageNon", "Ecriture &Octet par octet (lent !)", "", 201, false, Memoire, "", "", "", OptionModePageClick, ChoixModeEcriture::OctetParOctet},
    {"OptionModePageOui", "Ecriture en mode &Page (rapide !)", "", 201, true, Memoire, "", "", "", OptionModePageClick, ChoixModeEcriture::Page},

    {"OptionLPT1", "LPT&1 (378h - 379h)", "Shift+F1", 100, false, Configuration, "", "", "", LPTactif, NumeroLPT{1}},
    {"OptionLPT2", "LPT&2 (278h - 279h)", "Shift+F2", 100, false, Configuration, "", "", "", LPTactif, NumeroLPT{2}},
    {"OptionLPT3", "LPT&3 (3BCh - 3BDh)", "Shift+F3", 100, false, Configuration, "", "", "", LPTactif, NumeroLPT{3}},
    {"N2", "", "", 0, false, Configuration, "", "", "", Aucun, {}},
    {"Autodetection", "&Autodétection", "Ctrl+A", 0, false, Configuration, "", "", "", AutodetectionClick, {}},
    {"N8", "", "", 0, false, Configuration, "", "", "", Aucun, {}},
    {"Testduportparallele", "&Test du port parallèle", "Ctrl+T", 0, false, Configuration, "", "", "", TestduportparalleleClick, {}},

    {"SchemaElectrique", "Schéma &Electrique", "Ctrl+E", 0, false, Informations, "BoutonSchema", "", "Afficher le schéma électrique", VoirSchema, {}},
    {"Aide", "&Informations diverses", "Ctrl+I", 0, false, Informations, "BoutonInfos", "", "Affichage d'un texte d'aide et d'informations diverses", AideClick, {}},
    {"N6", "", "", 0, false, Informations, "", "", "", Aucun, {}},
    {"APropos", "A propos (&Version)", "Ctrl+V", 0, false, Informations, "BoutonVersion", "", "Auteur / version du programme", AProposClick, {}},
};
// clang-format on

// The argument each handler takes: the window connects every row through one
// switch, and these checks make its std::get calls safe.
template <class T>
constexpr std::size_t Alternative() {
    constexpr ArgumentCommande exemples[] = {
        std::monostate{}, CibleProgrammation{}, CommandeBuffer{}, JeuCarac{},
        IndexType{},      ChoixModeEcriture{},  NumeroLPT{}};
    for (const auto& e : exemples) {
        if (std::holds_alternative<T>(e)) {
            return e.index();
        }
    }
    return std::variant_npos;
}

constexpr std::size_t ArgumentAttendu(Gestionnaire g) {
    switch (g) {
        case ProgrammerMemoire:
            return Alternative<CibleProgrammation>();
        case ModifierBuffer:
            return Alternative<CommandeBuffer>();
        case CommandeBoutonRadioDosWin:
            return Alternative<JeuCarac>();
        case ChoixMemoire:
            return Alternative<IndexType>();
        case OptionModePageClick:
            return Alternative<ChoixModeEcriture>();
        case LPTactif:
            return Alternative<NumeroLPT>();
        default:
            return Alternative<std::monostate>();
    }
}

constexpr bool ChaqueArgumentEstCeluiDeSonGestionnaire() {
    for (const Commande& c : Commandes) {
        if (c.Argument.index() != ArgumentAttendu(c.Action)) {
            return false;
        }
    }
    return true;
}
static_assert(ChaqueArgumentEstCeluiDeSonGestionnaire());

// Exactly one row per value of each argument: the window finds an item for
// every memory type, port, write mode and character set, and runs every
// fill and programming target.
constexpr int Lignes(const ArgumentCommande& argument) {
    int n = 0;
    for (const Commande& c : Commandes) {
        n += c.Argument == argument;
    }
    return n;
}

constexpr bool UneLigneParValeur() {
    for (int t = 0; t < NombreTypesMemoire; ++t) {
        if (Lignes(IndexType{t}) != 1) {
            return false;
        }
    }
    for (int n = 1; n <= 3; ++n) {
        if (Lignes(NumeroLPT{n}) != 1) {
            return false;
        }
    }
    for (int k = 0; k < NombreCommandesBuffer; ++k) {
        if (Lignes(static_cast<CommandeBuffer>(k)) != 1) {
            return false;
        }
    }
    return Lignes(JeuCarac::Ansi) == 1 && Lignes(JeuCarac::Oem) == 1 &&
           Lignes(ChoixModeEcriture::Page) == 1 && Lignes(ChoixModeEcriture::OctetParOctet) == 1 &&
           Lignes(CibleProgrammation::Memoire) == 1 &&
           Lignes(CibleProgrammation::OctetSelectionne) == 1;
}
static_assert(UneLigneParValeur());

}  // namespace

std::span<const MenuPrincipal> MenusPrincipaux() {
    return Menus;
}

std::span<const Commande> TableCommandes() {
    return Commandes;
}

}  // namespace valdorne
