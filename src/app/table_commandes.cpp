// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_commandes.h"

#include <array>

#include "commun/traduisible.h"
#include "eeprom/catalogue.h"

namespace valdorne {

namespace {

using enum Menu;
using enum Gestionnaire;

constexpr std::array<MenuPrincipal, 6> Menus{{
    {Fichier, "MenuFichier", QT_TRANSLATE_NOOP("Commandes", "&Fichier")},
    {Action, "MenuAction", QT_TRANSLATE_NOOP("Commandes", "&Action")},
    {Buffer, "MenuBuffer", QT_TRANSLATE_NOOP("Commandes", "&Buffer")},
    {Memoire, "MenuMemoire", QT_TRANSLATE_NOOP("Commandes", "&Mémoire")},
    {Configuration, "MenuConfiguration", QT_TRANSLATE_NOOP("Commandes", "&Configuration")},
    {Informations, "MenuInformations", QT_TRANSLATE_NOOP("Commandes", "&Informations")},
}};

constexpr std::string_view BulleType = QT_TRANSLATE_NOOP("Commandes", "Type de mémoire I2C");

// Name, caption, shortcut, radio group, checked at start, menu; the control that
// runs the row too, its caption or list item, its hint; the handler and its argument.
// clang-format off
constexpr Commande Commandes[] = {
    {"OptionOuvrirFichier", QT_TRANSLATE_NOOP("Commandes", "&Ouvrir un fichier"), "Ctrl+O", 0, false, Fichier, "BoutonOuvrir", "", QT_TRANSLATE_NOOP("Commandes", "Charger le buffer depuis un fichier"), OuvrirFichier, {}},
    {"OptionSauverFichier", QT_TRANSLATE_NOOP("Commandes", "&Sauvegarder"), "Ctrl+S", 0, false, Fichier, "BoutonSauver", "", QT_TRANSLATE_NOOP("Commandes", "Sauvegarder le contenu du buffer dans un fichier"), SauverFichier, {}},
    {"N1", "", "", 0, false, Fichier, "", "", "", Aucun, {}},
    {"OptionQuitter", QT_TRANSLATE_NOOP("Commandes", "&Quitter"), "Ctrl+Q", 0, false, Fichier, "BitBtn1", QT_TRANSLATE_NOOP("Commandes", "&Quitter"), "", QuitterProgramme, {}},

    {"OptionLire", QT_TRANSLATE_NOOP("Commandes", "&Lecture"), "Ctrl+L", 0, false, Action, "BoutonLire", "", QT_TRANSLATE_NOOP("Commandes", "Lire le contenu de la mémoire"), LectureMemoire, {}},
    {"N4", "", "", 0, false, Action, "", "", "", Aucun, {}},
    {"OptionProgramOctet", QT_TRANSLATE_NOOP("Commandes", "&Programmer l'octet"), "Ctrl+P", 0, false, Action, "BoutonProgOctet", "", QT_TRANSLATE_NOOP("Commandes", "Programmer l'octet sélectionné"), ProgrammerMemoire, CibleProgrammation::OctetSelectionne},
    {"OptionProgramMem", QT_TRANSLATE_NOOP("Commandes", "Programmer la &Mémoire"), "Ctrl+M", 0, false, Action, "BoutonProgMem", "", QT_TRANSLATE_NOOP("Commandes", "Programmer la totalité de la mémoire"), ProgrammerMemoire, CibleProgrammation::Memoire},
    {"N5", "", "", 0, false, Action, "", "", "", Aucun, {}},
    {"Comparer1", QT_TRANSLATE_NOOP("Commandes", "&Comparer"), "Ctrl+C", 0, false, Action, "BoutonComparer", "", QT_TRANSLATE_NOOP("Commandes", "Comparer les contenus du buffer et de la mémoire"), Comparer, {}},

    {"OptionBuffer00", QT_TRANSLATE_NOOP("Commandes", "T&out à $00"), "Ctrl+F1", 0, false, Buffer, "BoutonBuffer2", "", QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des $00"), ModifierBuffer, CommandeBuffer::Tout00},
    {"OptionBufferFF", QT_TRANSLATE_NOOP("Commandes", "Tout à $&FF"), "Ctrl+F2", 0, false, Buffer, "BoutonBuffer1", "", QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des $FF"), ModifierBuffer, CommandeBuffer::ToutFF},
    {"OptionBufferEspaces", QT_TRANSLATE_NOOP("Commandes", "&Espaces"), "Ctrl+F3", 0, false, Buffer, "BoutonBuffer3", "", QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des espaces"), ModifierBuffer, CommandeBuffer::Espaces},
    {"OptionBufferRandom", QT_TRANSLATE_NOOP("Commandes", "&Aléatoire"), "Ctrl+F4", 0, false, Buffer, "BoutonBuffer4", "", QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des valeurs aléatoires"), ModifierBuffer, CommandeBuffer::Aleatoire},
    {"OptionBufferIncremente", QT_TRANSLATE_NOOP("Commandes", "&Incrémenté"), "Ctrl+F5", 0, false, Buffer, "BoutonBuffer5", "", QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des valeurs croissantes"), ModifierBuffer, CommandeBuffer::Incremente},
    {"OptionBufferDecremente", QT_TRANSLATE_NOOP("Commandes", "&Décrémenté"), "Ctrl+F6", 0, false, Buffer, "BoutonBuffer6", "", QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des valeurs décroissantes"), ModifierBuffer, CommandeBuffer::Decremente},
    {"OptionBufferOctet", QT_TRANSLATE_NOOP("Commandes", "Octet &Sélectionné"), "Ctrl+F7", 0, false, Buffer, "BoutonBuffer7", "", QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec la valeur sélectionnée dans la grille"), ModifierBuffer, CommandeBuffer::OctetSelectionne},
    {"OptionBufferComplemente", QT_TRANSLATE_NOOP("Commandes", "&Complémenté"), "Ctrl+F8", 0, false, Buffer, "BoutonBuffer8", "", QT_TRANSLATE_NOOP("Commandes", "Complémenter le buffer"), ModifierBuffer, CommandeBuffer::Complemente},
    {"OptionBufferInvBits", QT_TRANSLATE_NOOP("Commandes", "[&B7..B0]<->[B0..B7]"), "Ctrl+F9", 0, false, Buffer, "", "", "", ModifierBuffer, CommandeBuffer::InversionBits},
    {"N11", "", "", 0, false, Buffer, "", "", "", Aucun, {}},
    {"OptionCaracWin", QT_TRANSLATE_NOOP("Commandes", "Jeu de caractères ANSI (&Windows)"), "Ctrl+W", 222, true, Buffer, "BoutonRadioWin", QT_TRANSLATE_NOOP("Commandes", "&Win"), QT_TRANSLATE_NOOP("Commandes", "Buffer avec le jeu de caractères ANSI (Windows)"), CommandeBoutonRadioDosWin, JeuCarac::Ansi},
    {"OptionCaracDos", QT_TRANSLATE_NOOP("Commandes", "Jeu de caractères OEM (&Dos)"), "Ctrl+D", 222, false, Buffer, "BoutonRadioDos", QT_TRANSLATE_NOOP("Commandes", "&Dos"), QT_TRANSLATE_NOOP("Commandes", "Buffer avec le jeu de caractères OEM (Dos)"), CommandeBoutonRadioDosWin, JeuCarac::Oem},
    {"N13", "", "", 0, false, Buffer, "", "", "", Aucun, {}},
    {"OptionAnnuler", QT_TRANSLATE_NOOP("Commandes", "Ann&uler"), "Ctrl+Z", 0, false, Buffer, "", "", "", AnnulerModification, {}},
    {"OptionRetablir", QT_TRANSLATE_NOOP("Commandes", "&Rétablir"), "Ctrl+Y", 0, false, Buffer, "", "", "", RetablirModification, {}},

    {"OptionPCF8582", QT_TRANSLATE_NOOP("Commandes", "PCF8&582 - (256 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "PCF8582 (256 o)"), BulleType, ChoixMemoire, IndexType{0}},
    {"Option24C00", QT_TRANSLATE_NOOP("Commandes", "24C0&0 - (16 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C00 (16 o)"), BulleType, ChoixMemoire, IndexType{1}},
    {"Option24C01", QT_TRANSLATE_NOOP("Commandes", "24C0&1 - (128 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C01 (128 o)"), BulleType, ChoixMemoire, IndexType{2}},
    {"Option24C02", QT_TRANSLATE_NOOP("Commandes", "24C0&2 - (256 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C02 (256 o)"), BulleType, ChoixMemoire, IndexType{3}},
    {"Option24C04", QT_TRANSLATE_NOOP("Commandes", "24C0&4 - (512 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C04 (512 o)"), BulleType, ChoixMemoire, IndexType{4}},
    {"Option24C08", QT_TRANSLATE_NOOP("Commandes", "24C0&8 - (1024 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C08 (1 ko)"), BulleType, ChoixMemoire, IndexType{5}},
    {"Option24C16", QT_TRANSLATE_NOOP("Commandes", "24C1&6 - (2048 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C16 (2 ko)"), BulleType, ChoixMemoire, IndexType{6}},
    {"Option24C32", QT_TRANSLATE_NOOP("Commandes", "24C&32 - (4096 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C32 (4 ko)"), BulleType, ChoixMemoire, IndexType{7}},
    {"Option24C64", QT_TRANSLATE_NOOP("Commandes", "24C64 - (81&92 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C64 (8 ko)"), BulleType, ChoixMemoire, IndexType{8}},
    {"N3", "", "", 0, false, Memoire, "", "", "", Aucun, {}},
    {"Option24C128", QT_TRANSLATE_NOOP("Commandes", "24&C128 - (16384 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C128 (16 ko)"), BulleType, ChoixMemoire, IndexType{9}},
    {"Option24C256", QT_TRANSLATE_NOOP("Commandes", "24C256 - (32&768 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C256 (32 ko)"), BulleType, ChoixMemoire, IndexType{10}},
    {"Option24C512", QT_TRANSLATE_NOOP("Commandes", "24C512 - (65536 oc&tets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24C512 (64 ko)"), BulleType, ChoixMemoire, IndexType{11}},
    {"N12", "", "", 0, false, Memoire, "", "", "", Aucun, {}},
    {"Option24CM01", QT_TRANSLATE_NOOP("Commandes", "24C&M01 - (131072 octets)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24CM01 (128 ko)"), BulleType, ChoixMemoire, IndexType{12}},
    {"Option24CM02", QT_TRANSLATE_NOOP("Commandes", "24CM02 - (262144 octet&s)"), "", 200, false, Memoire, "ComboBox", QT_TRANSLATE_NOOP("Commandes", "24CM02 (256 ko)"), BulleType, ChoixMemoire, IndexType{13}},
    {"N10", "", "", 0, false, Memoire, "", "", "", Aucun, {}},
    {"OptionModePageNon", QT_TRANSLATE_NOOP("Commandes", "Ecriture &Octet par octet (lent !)"), "", 201, false, Memoire, "", "", "", OptionModePageClick, ChoixModeEcriture::OctetParOctet},
    {"OptionModePageOui", QT_TRANSLATE_NOOP("Commandes", "Ecriture en mode &Page (rapide !)"), "", 201, true, Memoire, "", "", "", OptionModePageClick, ChoixModeEcriture::Page},

    {"OptionLPT1", QT_TRANSLATE_NOOP("Commandes", "LPT&1 (378h - 379h)"), "Shift+F1", 100, false, Configuration, "", "", "", LPTactif, NumeroLPT{1}},
    {"OptionLPT2", QT_TRANSLATE_NOOP("Commandes", "LPT&2 (278h - 279h)"), "Shift+F2", 100, false, Configuration, "", "", "", LPTactif, NumeroLPT{2}},
    {"OptionLPT3", QT_TRANSLATE_NOOP("Commandes", "LPT&3 (3BCh - 3BDh)"), "Shift+F3", 100, false, Configuration, "", "", "", LPTactif, NumeroLPT{3}},
    {"N2", "", "", 0, false, Configuration, "", "", "", Aucun, {}},
    {"Autodetection", QT_TRANSLATE_NOOP("Commandes", "&Autodétection"), "Ctrl+A", 0, false, Configuration, "", "", "", AutodetectionClick, {}},
    {"N8", "", "", 0, false, Configuration, "", "", "", Aucun, {}},
    {"Testduportparallele", QT_TRANSLATE_NOOP("Commandes", "&Test du port parallèle"), "Ctrl+T", 0, false, Configuration, "", "", "", TestduportparalleleClick, {}},

    {"SchemaElectrique", QT_TRANSLATE_NOOP("Commandes", "Schéma &Electrique"), "Ctrl+E", 0, false, Informations, "BoutonSchema", "", QT_TRANSLATE_NOOP("Commandes", "Afficher le schéma électrique"), VoirSchema, {}},
    {"Aide", QT_TRANSLATE_NOOP("Commandes", "&Informations diverses"), "Ctrl+I", 0, false, Informations, "BoutonInfos", "", QT_TRANSLATE_NOOP("Commandes", "Affichage d'un texte d'aide et d'informations diverses"), AideClick, {}},
    {"N6", "", "", 0, false, Informations, "", "", "", Aucun, {}},
    {"APropos", QT_TRANSLATE_NOOP("Commandes", "A propos (&Version)"), "Ctrl+V", 0, false, Informations, "BoutonVersion", "", QT_TRANSLATE_NOOP("Commandes", "Auteur / version du programme"), AProposClick, {}},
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
