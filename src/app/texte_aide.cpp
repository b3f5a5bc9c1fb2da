// SPDX-License-Identifier: GPL-3.0-or-later
// Text of the help window, one translatable piece per section, put together
// with a line break between two. Edit it as plain text between the markers:
// French, lines of at most 53 characters (the window shows exactly that
// many), asterisk lines around the title and the closing note, dash lines
// around the section titles. @VERSION@ becomes the program's version.
#include "app/fenetre_aide.h"

#include "commun/traduisible.h"

namespace valdorne {

// clang-format off
const std::array<const char*, NombreSectionsAide> SectionsAide{{
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(*****************************************************
*****************************************************

                  Lecteur Valdorne

       Lecteur-programmateur d'EEPROMs série I2C
          sur le port parallèle d'un PC Linux

             Version @VERSION@ - décembre 2026

*****************************************************
*****************************************************

SOMMAIRE :

   I) Généralités.
      1°) le bus I2C
      2°) les circuits I2C et les mémoires
      3°) le but du montage et du programme

  II) Les menus.
      1°) le menu Fichier
      2°) le menu Action
      3°) le menu Buffer
      4°) le menu Mémoire
      5°) le menu Configuration
      6°) le menu Informations

 III) Divers : environnement, coordonnées...

  IV) Dernières améliorations.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(-----------------------------------------------------
I) Généralités.
-----------------------------------------------------

1°) le bus I2C

Le bus I2C (Inter-IC) a été conçu au début des
années 80 pour relier entre eux les circuits d'un
même appareil (téléviseur, magnétoscope, autoradio,
carte mère...) avec le moins de fils possible. Il
n'utilise que deux lignes, en plus de la masse :

  - SDA (Serial DAta) : la ligne des données ;
  - SCL (Serial CLock) : la ligne d'horloge.

Les deux lignes sont à collecteur ouvert : chaque
circuit peut les tirer à la masse, et une
résistance de rappel les ramène au niveau haut
quand personne ne les tire. Un niveau bas l'emporte
donc toujours sur un niveau haut.

Un circuit maître (ici le PC) fournit l'horloge et
commence chaque échange ; les circuits esclaves
(ici la mémoire) répondent quand ils reconnaissent
leur adresse. Un échange commence par une condition
START (SDA descend pendant que SCL est haut) et se
termine par une condition STOP (SDA monte pendant
que SCL est haut). Entre les deux, les octets
passent bit par bit, poids fort en tête, et chaque
octet est suivi d'un bit d'acquittement (ACK) donné
par le circuit qui le reçoit.

Chaque esclave a une adresse de 7 bits. Pour les
mémoires, les quatre premiers bits valent 1010 ;
les trois suivants sont fixés par les broches A0,
A1 et A2 du boîtier, ce qui permet de placer
jusqu'à huit mémoires sur le même bus. Le
programmateur relie ces trois broches à la masse :
la mémoire répond donc à l'adresse 1010000 (octet
de contrôle $A0 en écriture, $A1 en lecture).

La mémoire est alimentée entre sa broche 8 (+Vcc,
5 V) et sa broche 4 (masse). Sur les 24Cxx, la
broche 7 (WP) protège la mémoire contre
l'écriture ; sur la PCF8582 elle a un autre rôle
(voir le menu Mémoire).
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(2°) les circuits I2C et les mémoires

De nombreux circuits parlent I2C : mémoires,
horloges, convertisseurs, ports d'entrées-sorties,
pilotes d'afficheurs, tuners, processeurs audio...
Parmi les familles les plus répandues :

  - la famille PCF85xx : horloges, pilotes
    d'afficheurs et la PCF8582, une EEPROM de
    256 octets ;
  - la famille 24Cxx : les EEPROMs série, de la
    24C00 (16 octets) à la 24C512 (65536 octets) ;
  - et bien d'autres : ports d'entrées-sorties,
    convertisseurs, capteurs de température...

Les EEPROMs série I2C coûtent peu, tiennent dans un
boîtier à 8 broches, se contentent de deux fils et
gardent leurs données sans alimentation pendant des
dizaines d'années. On les trouve partout : réglages
des téléviseurs et des magnétoscopes, autoradios
codés, tableaux de bord, modules de mémoire des PC,
badges, télécommandes, cartouches d'imprimante...

Pour l'amateur, savoir les lire et les programmer
permet de sauvegarder les réglages d'un appareil
avant une réparation, de remplacer une mémoire
défectueuse par une neuve programmée avec le
contenu d'origine, ou simplement d'utiliser ces
mémoires dans ses propres montages.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(3°) le but du montage et du programme

Le montage est réduit au strict minimum : une prise
DB25 mâle, un support à 8 broches, un transistor,
cinq diodes, quatre résistances et un condensateur.
Il n'a pas d'alimentation : la mémoire est
alimentée par quatre sorties du port parallèle.

Le programme fait tout le reste : il pilote les
lignes SCL et SDA, la broche 7 et l'alimentation de
la mémoire directement depuis les bits du port
parallèle, et relit SDA sur l'entrée Ack. Il permet
de lire une mémoire, de la programmer octet par
octet ou page par page, de comparer son contenu à
celui du buffer, et d'échanger ce contenu avec des
fichiers binaires ou Intel HEX.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(-----------------------------------------------------
II) Les menus.
-----------------------------------------------------

Toutes les commandes travaillent sur le buffer :
une zone de 65536 octets affichée dans la grille de
la fenêtre principale, seize octets par ligne, avec
l'adresse, les valeurs en hexadécimal et les
caractères correspondants. Seule la zone qui
correspond à la taille de la mémoire choisie est
affichée et utilisée ; le reste du buffer garde son
contenu et réapparaît si l'on choisit ensuite une
mémoire plus grande.

La plupart des commandes ont aussi un bouton dans
la barre d'icônes ; une bulle d'aide décrit chaque
bouton quand la souris s'arrête dessus. Pendant une
opération longue, la ligne d'état, en bas à gauche,
passe en noir et nomme l'opération en cours, et la
barre de progression avance.

Édition du buffer dans la grille :

  - sélectionner une case avec la souris ou avec
    les flèches (Début et Fin vont au premier et au
    dernier octet de la ligne, Ctrl+Début et
    Ctrl+Fin à ceux du buffer) : l'adresse et la
    valeur de l'octet s'affichent sous la grille ;
  - Entrée ou un double-clic ouvre la saisie sur
    l'octet sélectionné ;
  - taper la nouvelle valeur : deux chiffres
    hexadécimaux dans la colonne HEXA, un caractère
    dans la colonne ASCII ;
  - Entrée valide la saisie (dans la colonne HEXA,
    la barre d'espace valide aussi) ; Echap
    l'annule et rend la valeur du buffer ;
  - la barre d'espace, dans la grille, passe de la
    colonne HEXA à la colonne ASCII du même octet,
    et inversement.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(1°) le menu Fichier

 Ouvrir un fichier ....................... Ctrl+O
  Charge le buffer depuis un fichier, dont le
  contenu décide du format (ni son nom ni le type
  choisi dans la boîte de dialogue ne comptent) :
  - Intel HEXA ou S-record : chaque ligne est
    vérifiée et la première erreur est signalée ;
    les lignes lues avant elle restent dans le
    buffer ;
  - un autre texte est refusé ;
  - tout autre fichier est binaire : jusqu'à 262144
    octets sont lus à partir de l'adresse $0000, et
    un message indique les adresses remplies et
    celles de la mémoire.
  Le nom du fichier s'affiche dans la barre de
  titre de la fenêtre.

 Sauvegarder ............................. Ctrl+S
  Enregistre la zone du buffer de la mémoire
  choisie en binaire, Intel HEXA ou S-record, selon
  le type choisi dans la boîte de dialogue (un nom
  sans extension reçoit la sienne). Un fichier
  existant n'est remplacé qu'après confirmation, et
  seulement une fois le nouveau contenu écrit.

 Quitter ................................. Ctrl+Q
  Coupe l'alimentation du programmateur, enregistre
  la configuration et ferme le programme. Le bouton
  "Quitter" fait la même chose.

  Au-dessus de "Quitter", le menu garde les huit
  derniers fichiers ouverts ou enregistrés : un
  clic rouvre le fichier. Un fichier déposé sur la
  fenêtre s'ouvre de la même façon.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(2°) le menu Action

 Lecture ................................. Ctrl+L
  Lit toute la mémoire et la recopie dans le buffer.
  Si la mémoire ne répond pas (absente, mal
  insérée, mauvais port), un message le signale et
  le buffer n'est pas modifié. Une copie de chaque
  lecture réussie est gardée dans le dossier des
  sauvegardes (voir plus bas).

 Programmer l'octet ...................... Ctrl+P
  Écrit dans la mémoire le seul octet sélectionné
  dans la grille, à son adresse.

 Programmer la Mémoire ................... Ctrl+M
  Écrit dans la mémoire toute la zone du buffer, en
  mode page ou octet par octet (voir le menu
  Mémoire). Le message final indique si tout s'est
  bien passé ; en cas d'échec, la barre de
  progression reste à l'endroit de l'erreur tant
  que le message est affiché, et rien n'est écrit
  après l'octet ou la page en défaut.

 Comparer ................................ Ctrl+C
  Relit la mémoire et compte les octets qui
  diffèrent du buffer, sans modifier le buffer.
  Attention : ici Ctrl+C compare, il ne copie pas !
  Ensuite, la grille marque en orange les octets
  qui diffèrent ; F3 et F2 vont au suivant et au
  précédent. Échap, ou le bouton "Arrêter", arrête
  la lecture, la programmation ou la comparaison.

  Pendant ces opérations, le programmateur est
  alimenté ; il est coupé dès la fin de chacune,
  avant tout message. On peut donc retirer ou
  insérer une mémoire entre deux opérations.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(3°) le menu Buffer

 Tout à $00 .............................. Ctrl+F1
 Tout à $FF .............................. Ctrl+F2
 Espaces ($20) ........................... Ctrl+F3
 Aléatoire ............................... Ctrl+F4
 Incrémenté (00, 01, 02...) .............. Ctrl+F5
 Décrémenté (FF, FE, FD...) .............. Ctrl+F6
 Octet Sélectionné ....................... Ctrl+F7
 Complémenté (inverse chaque bit) ........ Ctrl+F8
 [B7..B0]<->[B0..B7] ..................... Ctrl+F9

  Ces commandes remplissent ou transforment le
  buffer, mais seulement la zone affichée, c'est à
  dire la taille de la mémoire choisie : le reste du
  buffer ne change pas. "Octet Sélectionné" recopie
  partout la valeur de l'octet sélectionné dans la
  grille ; [B7..B0]<->[B0..B7] inverse l'ordre des
  bits de chaque octet (utile pour les montages qui
  câblent les données à l'envers).

  Les huit boutons "Remplissage du buffer" de la
  barre d'icônes font la même chose ; attention, le
  premier bouton remplit avec $FF et le second avec
  $00, à l'inverse du menu.

 Jeu de caractères ANSI (Windows) ........ Ctrl+W
 Jeu de caractères OEM (Dos) ............. Ctrl+D

  Choisit comment les octets s'affichent dans la
  colonne ASCII : avec les caractères ANSI
  (Windows-1252, en gras) ou avec ceux du DOS (page
  de code OEM 850, en maigre). Les boutons "Dos" et
  "Win" sous la grille font la même chose. Les
  octets du buffer ne sont jamais convertis : seul
  l'affichage change. En mode OEM, un caractère tapé
  dans la colonne ASCII est converti en code OEM
  avant d'être écrit dans le buffer.

 Aller à l'adresse... .................... Ctrl+G
  Demande une adresse en hexadécimal ($1F00 ou
  1F00) et y sélectionne l'octet, du côté HEXA ou
  ASCII où se trouve la sélection. Une adresse
  hors de la mémoire choisie est refusée.

 Annuler ................................. Ctrl+Z
 Rétablir ................................ Ctrl+Y
  Annulent ou rétablissent chaque changement du
  buffer. Une étoile dans le titre signale des
  changements ni enregistrés ni programmés.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(4°) le menu Mémoire

  PCF8582 ............... 256 octets, pages de 4
  24C00 ................. 16 octets, pages de 1
  24C01 ................. 128 octets, pages de 4
  24C02 ................. 256 octets, pages de 4
  24C04 ................. 512 octets, pages de 16
  24C08 ................. 1024 octets, pages de 16
  24C16 ................. 2048 octets, pages de 16
  24C32 ................. 4096 octets, pages de 32
  24C64 ................. 8192 octets, pages de 32
  24C128 ................ 16384 octets, pages de 64
  24C256 ................ 32768 octets, pages de 64
  24C512 ................ 65536 octets, pages de 128

  Le type de mémoire se choisit dans ce menu ou dans
  la liste déroulante sous la grille ; ces items
  n'ont pas de raccourci clavier. La grille affiche
  alors autant de lignes que la mémoire compte de
  fois 16 octets. Jusqu'à la 24C16, l'adresse tient
  dans un octet (les bits de poids fort passent dans
  l'octet de contrôle) ; à partir de la 24C32 elle
  tient dans deux octets.

  La broche 7 : sur les 24Cxx, c'est l'entrée de
  protection en écriture (WP) ; le programme la
  relie à la masse pendant chaque écriture. Sur la
  PCF8582, elle n'est pas mise à la masse : elle
  reste sur son réseau 56k / 2n2. Pendant les
  lectures, la broche 7 n'est jamais tirée à la
  masse.

 Ecriture Octet par octet (lent !)
 Ecriture en mode Page (rapide !)

  En mode page, la mémoire est écrite par blocs de
  la taille de page indiquée ci-dessus : un seul
  cycle d'écriture (quelques millisecondes) pour
  toute la page. Octet par octet, chaque octet a son
  propre cycle d'écriture : c'est beaucoup plus
  lent, mais cela convient aux mémoires dont la
  taille de page est plus petite que prévu. Pour la
  24C128, la 24C256 et la 24C512, seul le mode page
  est proposé.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(5°) le menu Configuration

 LPT1 (378h - 379h) ...................... Shift+F1
 LPT2 (278h - 279h) ...................... Shift+F2
 LPT3 (3BCh - 3BDh) ...................... Shift+F3

  Choisit le port parallèle sur lequel est branché
  le programmateur. Sous Linux, LPT1, LPT2 et LPT3
  désignent les ports que le noyau voit à ces
  adresses ; sur un PC équipé d'une carte PCI
  Express (port à une autre adresse), ils désignent
  les ports du noyau dans l'ordre (voir III).

 Autodétection ........................... Ctrl+A
  Essaie les trois ports l'un après l'autre : sur
  chacun, le programmateur est alimenté, la ligne
  SDA est lâchée puis tirée à la masse par le
  transistor, et l'entrée Ack doit suivre. Le port
  qui répond est choisi (le dernier, si plusieurs
  répondent). La mémoire n'a pas besoin d'être en
  place. Attention : le test écrit sur les trois
  ports, même sur ceux qui ont une imprimante.

 Test du port parallèle .................. Ctrl+T
  Ouvre une fenêtre qui montre les huit sorties
  D0 à D7 du port (une case cochée = sortie à 1) et
  ses cinq entrées. En cochant les cases, on pilote
  le programmateur à la main : D4 à D7 alimentent
  la mémoire, D0 commande SCL, D1 tire SDA à la
  masse et D2 la broche 7 ; "Lire les entrées"
  relit les entrées (Acknowledge = SDA). Le port de
  la fenêtre de test se choisit dans cette fenêtre
  sans changer celui du programme.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(6°) le menu Informations

 Schéma Electrique ....................... Ctrl+E
  Affiche le schéma de câblage du programmateur à la
  place de la fenêtre principale. Le bouton
  "Copier (presse-papier)" copie ce schéma dans le
  presse-papier, sous forme d'image noir et blanc :
  on peut alors le coller dans un logiciel de dessin
  ou un traitement de texte, pour l'imprimer ou
  l'enregistrer. "Retour au programme" (ou Echap)
  ramène la fenêtre principale.

 Informations diverses ................... Ctrl+I
  Affiche ce texte d'aide.

 A propos (Version) ...................... Ctrl+V
  Affiche la version du programme et les conditions
  d'utilisation.

  Liste des composants du programmateur :

    2 résistances de 4,7 kOhms (4k7)
    1 résistance de 22 kOhms (22k)
    1 résistance de 56 kOhms (56k)
    1 condensateur de 2,2 nF (2n2)
    1 transistor NPN BC107B (ou 2N2222)
    5 diodes Schottky BAT85 (ou BAT83, BAT86)
    1 prise DB25 mâle et son capot
    1 support 8 broches à contacts tulipe
    de la soudure, une plaque à pastilles et du fil

  Les diodes Schottky de l'alimentation laissent
  une tension suffisante à la mémoire. Vérifiez le
  câblage avant de brancher la prise : le port
  parallèle ne supporte pas les courts-circuits.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(-----------------------------------------------------
III) Divers : environnement, coordonnées...
-----------------------------------------------------

Le programme tourne sous Linux (il est développé
sous Debian 12, avec Qt 6). Il s'installe avec son
paquet ou se compile depuis ses sources.

Sans option, il utilise les vrais ports parallèles
au travers du pilote ppdev du noyau (/dev/parport0,
/dev/parport1...). Il n'a pas besoin des droits du
superutilisateur : il suffit d'appartenir au groupe
lp. Si un port ne peut pas être ouvert, un message
dit pourquoi et quoi faire :

  - charger le pilote :     sudo modprobe ppdev
  - rejoindre le groupe :   sudo adduser $USER lp
    (puis fermer et rouvrir la session) ;
  - libérer le port si le pilote d'imprimante le
    garde :                 sudo modprobe -r lp

Les ports LPT1 à LPT3 sont ceux que le noyau place
aux adresses 378h, 278h et 3BCh. Les cartes PCI
Express ont souvent une autre adresse (par exemple
D010h) : LPT1 à LPT3 désignent alors les ports du
noyau dans l'ordre, et les options --lpt1 à --lpt3
nomment le périphérique de chaque LPT (par exemple
--lpt1 /dev/parport1). L'accès direct aux registres
du port (sans ppdev, option --direct) n'est utilisé
que sur demande explicite.

Pour essayer le programme sans montage, lancez-le
avec un programmateur simulé :

  valdorne --simulation
  valdorne --simulation=24C02 --image puce.bin
  valdorne --simulation=24C64 --real-time

La mémoire simulée (24C16 si aucun type n'est donné)
se comporte comme une vraie : adressage, pages,
cycle d'écriture, broche 7. Son contenu est lu dans
le fichier donné par --image et y est réécrit ; un
fichier absent donne une mémoire vierge (tout à
$FF). Sans --image, un fichier du dossier de
données de l'utilisateur sert de mémoire. Avec
--real-time, le programmateur simulé va au rythme
d'un vrai (une microseconde par accès au port) : la
barre de progression avance comme avec un montage.
"valdorne --help" donne la liste des options.

Le programme valdorne-cli fait les mêmes opérations
en ligne de commande, pour les scripts :

  valdorne-cli types          liste des mémoires
  valdorne-cli detect         cherche le montage
  valdorne-cli read FICHIER   lit la mémoire
  valdorne-cli write FICHIER  programme et vérifie
  valdorne-cli verify FICHIER compare
  valdorne-cli convert A B    binaire <-> Intel HEX

avec -t pour le type (-t 24C64), -p pour le port
(lpt1, lpt2, lpt3 ou /dev/parportN), --direct pour
l'accès direct aux registres et les mêmes options
--simulation et --image. "man valdorne-cli" donne
le détail.

Le dossier des sauvegardes garde une copie de
chaque lecture réussie, et valdorne-cli write y met
le contenu de la mémoire avant de la programmer :

  ~/.local/share/valdorne/sauvegardes
  (ou $XDG_DATA_HOME/valdorne/sauvegardes)

Chaque fichier est nommé par la date, l'heure et le
type : 2026-12-03_14-05-22_24C16.bin. Pour remettre
une mémoire dans son état d'avant, ouvrez le fichier
voulu et programmez la mémoire. Le dossier garde au
plus 64 Mo (variable VALDORNE_BACKUP_LIMIT) : les
plus anciens fichiers sont effacés, jamais le plus
récent.

A la fermeture, le programme enregistre sa
configuration dans le fichier D2A-DAR.CFG (12
octets) du répertoire courant : le port, le type de
mémoire, le mode d'écriture, la position de la
fenêtre et le jeu de caractères. Elle est relue au
démarrage suivant. Si le fichier manque ou est
abîmé, les valeurs par défaut sont prises : LPT1,
24C16, mode page, ANSI.

Si une mémoire ne répond pas : vérifiez qu'elle est
insérée dans le bon sens (encoche vers le haut du
support), que le type choisi est le bon, que le
port est le bon (essayez l'Autodétection) et, avec
le Test du port parallèle, que l'entrée Acknowledge
suit la sortie D1 quand D4 à D7 sont cochées.

Pour tout savoir sur une mémoire (brochage, taille
de page, temps d'écriture, rôle de la broche 7),
consultez sa fiche technique (datasheet), que son
fabricant publie sur son site.

Remarques, questions et suggestions sont les
bienvenues sur le suivi du projet Valdorne.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(-----------------------------------------------------
IV) Dernières améliorations.
-----------------------------------------------------

Version @VERSION@ :
  - le programme fonctionne sous Linux : ports
    parallèles par ppdev, sans droits particuliers ;
  - un programmateur et une mémoire simulés
    permettent de l'essayer sans montage ;
  - le programme valdorne-cli fait les mêmes
    opérations en ligne de commande ;
  - ouverture et sauvegarde des fichiers au format
    Intel HEX ;
  - le nom du fichier, sans son chemin, s'affiche
    dans la barre de titre.

Version précédente :
  - ajout des 24C00, 24C128, 24C256 et 24C512 ;
  - la barre d'icônes ;
  - le test du port parallèle ;
  - la copie du schéma dans le presse-papier ;
  - le choix du jeu de caractères DOS / Windows.

Versions antérieures :
  - ajout des 24C32 et 24C64 ;
  - l'écriture en mode page ;
  - l'édition des octets en ASCII ;
  - la barre d'espace pour passer d'une colonne à
    l'autre ;
  - les modes de remplissage du buffer ;
  - au départ, le programme lisait et programmait
    les 24C01 à 24C16.
)AIDE"),
    QT_TRANSLATE_NOOP("valdorne::FenetreAide", R"AIDE(*****************************************************

  Ce programme est gratuit. Il est fourni tel quel,
  sans garantie : vérifiez votre montage avant de
  le brancher.

  Bonne programmation !

  Remarques et suggestions : sur le suivi du projet
  Valdorne.

*****************************************************)AIDE"),
}};
// clang-format on

}  // namespace valdorne
