// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_commandes.h"

#include <array>

#include "commun/traduisible.h"
#include "eeprom/catalogue.h"
#include "textes/traduction.h"

namespace valdorne {

namespace {

using enum Menu;
using enum Gestionnaire;

constexpr std::array<MenuPrincipal, 6> Menus{{
    {.Quel = Fichier,
     .NomObjet = "MenuFichier",
     .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Fichier")},
    {.Quel = Action,
     .NomObjet = "MenuAction",
     .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Action")},
    {.Quel = Buffer,
     .NomObjet = "MenuBuffer",
     .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Buffer")},
    {.Quel = Memoire,
     .NomObjet = "MenuMemoire",
     .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Mémoire")},
    {.Quel = Configuration,
     .NomObjet = "MenuConfiguration",
     .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Configuration")},
    {.Quel = Informations,
     .NomObjet = "MenuInformations",
     .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Informations")},
}};

constexpr std::string_view BulleType = QT_TRANSLATE_NOOP("Commandes", "Type de mémoire I2C");

// What a row leaves out is empty: no shortcut, no radio group, no control, no
// argument; a row without a handler is a separator.
// clang-format off
constexpr Commande Commandes[] = {
    {.NomObjet = "OptionOuvrirFichier", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Ouvrir un fichier"), .Raccourci = "Ctrl+O", .DansMenu = Fichier, .Controle = "BoutonOuvrir", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Charger le buffer depuis un fichier"), .Action = OuvrirFichier},
    {.NomObjet = "OptionSauverFichier", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Sauvegarder"), .Raccourci = "Ctrl+S", .DansMenu = Fichier, .Controle = "BoutonSauver", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Sauvegarder le contenu du buffer dans un fichier"), .Action = SauverFichier},
    {.NomObjet = "N1", .DansMenu = Fichier},
    {.NomObjet = "OptionQuitter", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Quitter"), .Raccourci = "Ctrl+Q", .DansMenu = Fichier, .Controle = "BitBtn1", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "&Quitter"), .Action = QuitterProgramme},

    {.NomObjet = "OptionLire", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Lecture"), .Raccourci = "Ctrl+L", .DansMenu = Action, .Controle = "BoutonLire", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Lire le contenu de la mémoire"), .Action = LectureMemoire},
    {.NomObjet = "N4", .DansMenu = Action},
    {.NomObjet = "OptionProgramOctet", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Programmer l'octet"), .Raccourci = "Ctrl+P", .DansMenu = Action, .Controle = "BoutonProgOctet", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Programmer l'octet sélectionné"), .Action = ProgrammerMemoire, .Argument = CibleProgrammation::OctetSelectionne},
    {.NomObjet = "OptionProgramMem", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Programmer la &Mémoire"), .Raccourci = "Ctrl+M", .DansMenu = Action, .Controle = "BoutonProgMem", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Programmer la totalité de la mémoire"), .Action = ProgrammerMemoire, .Argument = CibleProgrammation::Memoire},
    {.NomObjet = "N5", .DansMenu = Action},
    {.NomObjet = "Comparer1", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Comparer"), .Raccourci = "Ctrl+C", .DansMenu = Action, .Controle = "BoutonComparer", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Comparer les contenus du buffer et de la mémoire"), .Action = Comparer},

    {.NomObjet = "OptionBuffer00", .Libelle = QT_TRANSLATE_NOOP("Commandes", "T&out à $00"), .Raccourci = "Ctrl+F1", .DansMenu = Buffer, .Controle = "BoutonBuffer2", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des $00"), .Action = ModifierBuffer, .Argument = CommandeBuffer::Tout00},
    {.NomObjet = "OptionBufferFF", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Tout à $&FF"), .Raccourci = "Ctrl+F2", .DansMenu = Buffer, .Controle = "BoutonBuffer1", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des $FF"), .Action = ModifierBuffer, .Argument = CommandeBuffer::ToutFF},
    {.NomObjet = "OptionBufferEspaces", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Espaces"), .Raccourci = "Ctrl+F3", .DansMenu = Buffer, .Controle = "BoutonBuffer3", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des espaces"), .Action = ModifierBuffer, .Argument = CommandeBuffer::Espaces},
    {.NomObjet = "OptionBufferRandom", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Aléatoire"), .Raccourci = "Ctrl+F4", .DansMenu = Buffer, .Controle = "BoutonBuffer4", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des valeurs aléatoires"), .Action = ModifierBuffer, .Argument = CommandeBuffer::Aleatoire},
    {.NomObjet = "OptionBufferIncremente", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Incrémenté"), .Raccourci = "Ctrl+F5", .DansMenu = Buffer, .Controle = "BoutonBuffer5", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des valeurs croissantes"), .Action = ModifierBuffer, .Argument = CommandeBuffer::Incremente},
    {.NomObjet = "OptionBufferDecremente", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Décrémenté"), .Raccourci = "Ctrl+F6", .DansMenu = Buffer, .Controle = "BoutonBuffer6", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec des valeurs décroissantes"), .Action = ModifierBuffer, .Argument = CommandeBuffer::Decremente},
    {.NomObjet = "OptionBufferOctet", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Octet &Sélectionné"), .Raccourci = "Ctrl+F7", .DansMenu = Buffer, .Controle = "BoutonBuffer7", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Remplir le buffer avec la valeur sélectionnée dans la grille"), .Action = ModifierBuffer, .Argument = CommandeBuffer::OctetSelectionne},
    {.NomObjet = "OptionBufferComplemente", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Complémenté"), .Raccourci = "Ctrl+F8", .DansMenu = Buffer, .Controle = "BoutonBuffer8", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Complémenter le buffer"), .Action = ModifierBuffer, .Argument = CommandeBuffer::Complemente},
    {.NomObjet = "OptionBufferInvBits", .Libelle = QT_TRANSLATE_NOOP("Commandes", "[&B7..B0]<->[B0..B7]"), .Raccourci = "Ctrl+F9", .DansMenu = Buffer, .Action = ModifierBuffer, .Argument = CommandeBuffer::InversionBits},
    {.NomObjet = "N11", .DansMenu = Buffer},
    {.NomObjet = "OptionCaracWin", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Jeu de caractères ANSI (&Windows)"), .Raccourci = "Ctrl+W", .Groupe = 222, .CocheeAuDepart = true, .DansMenu = Buffer, .Controle = "BoutonRadioWin", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "&Win"), .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Buffer avec le jeu de caractères ANSI (Windows)"), .Action = CommandeBoutonRadioDosWin, .Argument = JeuCarac::Ansi},
    {.NomObjet = "OptionCaracDos", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Jeu de caractères OEM (&Dos)"), .Raccourci = "Ctrl+D", .Groupe = 222, .DansMenu = Buffer, .Controle = "BoutonRadioDos", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "&Dos"), .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Buffer avec le jeu de caractères OEM (Dos)"), .Action = CommandeBoutonRadioDosWin, .Argument = JeuCarac::Oem},
    {.NomObjet = "N14", .DansMenu = Buffer},
    {.NomObjet = "OptionAllerAdresse", .Libelle = QT_TRANSLATE_NOOP("Commandes", "A&ller à l'adresse..."), .Raccourci = "Ctrl+G", .DansMenu = Buffer, .Action = AllerAAdresse},
    {.NomObjet = "OptionDifferenceSuivante", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Différence sui&vante"), .Raccourci = "F3", .DansMenu = Buffer, .Action = DifferenceSuivante},
    {.NomObjet = "OptionDifferencePrecedente", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Différence &précédente"), .Raccourci = "F2", .DansMenu = Buffer, .Action = DifferencePrecedente},
    {.NomObjet = "N13", .DansMenu = Buffer},
    {.NomObjet = "OptionAnnuler", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Ann&uler"), .Raccourci = "Ctrl+Z", .DansMenu = Buffer, .Action = AnnulerModification},
    {.NomObjet = "OptionRetablir", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Rétablir"), .Raccourci = "Ctrl+Y", .DansMenu = Buffer, .Action = RetablirModification},

    {.NomObjet = "OptionPCF8582", .Libelle = QT_TRANSLATE_NOOP("Commandes", "PCF8&582 - (256 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "PCF8582 (256 o)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{0}},
    {.NomObjet = "Option24C00", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C0&0 - (16 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C00 (16 o)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{1}},
    {.NomObjet = "Option24C01", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C0&1 - (128 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C01 (128 o)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{2}},
    {.NomObjet = "Option24C02", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C0&2 - (256 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C02 (256 o)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{3}},
    {.NomObjet = "Option24C04", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C0&4 - (512 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C04 (512 o)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{4}},
    {.NomObjet = "Option24C08", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C0&8 - (1024 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C08 (1 ko)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{5}},
    {.NomObjet = "Option24C16", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C1&6 - (2048 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C16 (2 ko)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{6}},
    {.NomObjet = "Option24C32", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C&32 - (4096 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C32 (4 ko)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{7}},
    {.NomObjet = "Option24C64", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C64 - (81&92 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C64 (8 ko)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{8}},
    {.NomObjet = "N3", .DansMenu = Memoire},
    {.NomObjet = "Option24C128", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24&C128 - (16384 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C128 (16 ko)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{9}},
    {.NomObjet = "Option24C256", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C256 - (32&768 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C256 (32 ko)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{10}},
    {.NomObjet = "Option24C512", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C512 - (65536 oc&tets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24C512 (64 ko)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{11}},
    {.NomObjet = "N12", .DansMenu = Memoire},
    {.NomObjet = "Option24CM01", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24C&M01 - (131072 octets)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24CM01 (128 ko)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{12}},
    {.NomObjet = "Option24CM02", .Libelle = QT_TRANSLATE_NOOP("Commandes", "24CM02 - (262144 octet&s)"), .Groupe = 200, .DansMenu = Memoire, .Controle = "ComboBox", .TexteControle = QT_TRANSLATE_NOOP("Commandes", "24CM02 (256 ko)"), .BulleControle = BulleType, .Action = ChoixMemoire, .Argument = IndexType{13}},
    {.NomObjet = "N10", .DansMenu = Memoire},
    {.NomObjet = "OptionModePageNon", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Ecriture &Octet par octet (lent !)"), .Groupe = 201, .DansMenu = Memoire, .Action = OptionModePageClick, .Argument = ChoixModeEcriture::OctetParOctet},
    {.NomObjet = "OptionModePageOui", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Ecriture en mode &Page (rapide !)"), .Groupe = 201, .CocheeAuDepart = true, .DansMenu = Memoire, .Action = OptionModePageClick, .Argument = ChoixModeEcriture::Page},

    {.NomObjet = "OptionLPT1", .Libelle = QT_TRANSLATE_NOOP("Commandes", "LPT&1 (378h - 379h)"), .Raccourci = "Shift+F1", .Groupe = 100, .DansMenu = Configuration, .Action = LPTactif, .Argument = NumeroLPT{1}},
    {.NomObjet = "OptionLPT2", .Libelle = QT_TRANSLATE_NOOP("Commandes", "LPT&2 (278h - 279h)"), .Raccourci = "Shift+F2", .Groupe = 100, .DansMenu = Configuration, .Action = LPTactif, .Argument = NumeroLPT{2}},
    {.NomObjet = "OptionLPT3", .Libelle = QT_TRANSLATE_NOOP("Commandes", "LPT&3 (3BCh - 3BDh)"), .Raccourci = "Shift+F3", .Groupe = 100, .DansMenu = Configuration, .Action = LPTactif, .Argument = NumeroLPT{3}},
    {.NomObjet = "N2", .DansMenu = Configuration},
    {.NomObjet = "Autodetection", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Autodétection"), .Raccourci = "Ctrl+A", .DansMenu = Configuration, .Action = AutodetectionClick},
    {.NomObjet = "N8", .DansMenu = Configuration},
    {.NomObjet = "Testduportparallele", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Test du port parallèle"), .Raccourci = "Ctrl+T", .DansMenu = Configuration, .Action = TestduportparalleleClick},

    {.NomObjet = "SchemaElectrique", .Libelle = QT_TRANSLATE_NOOP("Commandes", "Schéma &Electrique"), .Raccourci = "Ctrl+E", .DansMenu = Informations, .Controle = "BoutonSchema", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Afficher le schéma électrique"), .Action = VoirSchema},
    {.NomObjet = "Aide", .Libelle = QT_TRANSLATE_NOOP("Commandes", "&Informations diverses"), .Raccourci = "Ctrl+I", .DansMenu = Informations, .Controle = "BoutonInfos", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Affichage d'un texte d'aide et d'informations diverses"), .Action = AideClick},
    {.NomObjet = "N6", .DansMenu = Informations},
    {.NomObjet = "APropos", .Libelle = QT_TRANSLATE_NOOP("Commandes", "A propos (&Version)"), .Raccourci = "Ctrl+V", .DansMenu = Informations, .Controle = "BoutonVersion", .BulleControle = QT_TRANSLATE_NOOP("Commandes", "Auteur / version du programme"), .Action = AProposClick},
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

std::string BulleAvecRaccourci(const Commande& c) {
    // The hint in the window's language; the shortcut reads the same in all.
    std::string bulle = c.BulleControle.empty()
                            ? ""
                            : textes::Traduire("Commandes", std::string(c.BulleControle).c_str());
    if (!bulle.empty() && !c.Raccourci.empty()) {
        bulle += " (" + std::string(c.Raccourci) + ")";
    }
    return bulle;
}

std::span<const MenuPrincipal> MenusPrincipaux() {
    return Menus;
}

std::span<const Commande> TableCommandes() {
    return Commandes;
}

}  // namespace valdorne
