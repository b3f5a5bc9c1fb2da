<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>DialoguesFichier</name>
    <message>
        <source>%1
Ce fichier est en lecture seule.
Essayez avec un autre nom de fichier.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fichiers</name>
    <message>
        <source>est introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est un dossier, pas un fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est un tube nommé (FIFO), pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est un périphérique (mode caractère), pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est un périphérique (mode bloc), pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est une socket, pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ne peut pas être lu (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : le fichier n&apos;est pas au format HEXA de chez Intel !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : nombre d&apos;octets de l&apos;échantillon inconnu !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : trop de données sur une même ligne (maxi : 32o) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : adresse de l&apos;échantillon incorrecte !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : le nombre de données dépasse la capacité du Buffer !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : absence de la somme de controle !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : certaines données sont invalides (non HEXA) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : mauvaise valeur de la somme de contrôle !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : la ligne %1 suit l&apos;enregistrement de fin de la ligne %2 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : ligne %1, l&apos;adresse $%2 reçoit $%3 après $%4 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : le fichier est trop grand pour un fichier HEXA (plus de 64 Mio) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Valdorne  /  Fichier &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier binaire BIN (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tout fichier binaire (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier Intel HEXA (*.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tout fichier au format Intel HEXA (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier S-record (*.srec *.s19 *.s28 *.s37 *.mot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tout fichier au format S-record (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer le buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : ligne %1, le fichier n&apos;est pas au format S-record !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : ligne %1, certaines données sont invalides (non HEXA) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : ligne %1, nombre d&apos;octets de l&apos;enregistrement incorrect !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : ligne %1, mauvaise valeur de la somme de contrôle !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : ligne %1, le nombre de données dépasse la capacité du Buffer !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : ligne %1, le nombre d&apos;enregistrements annoncé est faux !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : ligne %1, l&apos;enregistrement de fin contient des données !</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 octets lus.
Le buffer va être actualisé de l&apos;adresse $0000 à $%2.
Avec cette mémoire de %3 octets, les adresses
accessibles vont de $0000 à $%4...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Ouverture du fichier :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur d&apos;ouverture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;analyse du fichier s&apos;est terminée avec succés !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : %1 %2 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun octet ! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : %1 est un texte, ni au format HEXA de chez Intel ni au format S-record !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : %1 porte le nom d&apos;un fichier %2 mais contient des données binaires !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;enregistrement n&apos;a pas pu être effectué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Glyphes</name>
    <message>
        <source>FICHIER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCHEMA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUVRIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAUVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIRE TOUTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LA MEMOIRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAMMER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UN OCTET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPARER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LES DONNEES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESPACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCTET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUFFER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INFOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grille</name>
    <message>
        <source>Adr:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemaCablage</name>
    <message>
        <source>Port // du PC :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB25 mâle coté soudures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion de l&apos;EEPROM au port //</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM I2C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Surete</name>
    <message>
        <source>%1 octet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Kio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier lu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier enregistré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image de la mémoire simulée (--image)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la trace du bus (--trace)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier des sauvegardes %1 appartient à un autre utilisateur (uid %2) : il pourrait y lire, remplacer ou retirer les sauvegardes.
Déplacez ce dossier, ou choisissez-en un à vous par XDG_DATA_HOME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier des sauvegardes %1 est ouvert aux autres utilisateurs (%2) : ils pourraient y lire, remplacer ou retirer les sauvegardes.
Fermez-le : chmod 700 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> et %1 autres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sauvegarde ancienne retirée de %2 (%3) pour rester sous sa limite de %4 : %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sauvegardes anciennes retirées de %2 (%3) pour rester sous sa limite de %4 : %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copie : dossier d&apos;autrui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copie : dossier non privé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sauvegarde retirée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sauvegardes retirées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » est à la fois %2 et %3 : l&apos;un détruirait l&apos;autre.
Choisissez un autre fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » et « %2 » sont un seul fichier, %3 et %4 : l&apos;un détruirait l&apos;autre.
Choisissez un autre fichier.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>valdorne::FenetreAPropos</name>
    <message>
        <source> A propos du lecteur programmateur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecteur / Valdorne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 - décembre 2026 - Linux, Qt 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logiciel gratuit, libre d&apos;utilisation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous pouvez le copier et le distribuer librement, complet et sans modification, à condition de ne pas le vendre. Il est fourni tel quel, sans aucune garantie : vérifiez votre montage avant de le brancher, l&apos;auteur ne répond d&apos;aucun dommage fait au PC ou aux mémoires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarques et suggestions : sur le suivi du projet Valdorne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au programme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>valdorne::FenetreAide</name>
    <message>
        <source> Aide...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*****************************************************
*****************************************************

                  Lecteur Valdorne

       Lecteur-programmateur d&apos;EEPROMs série I2C
          sur le port parallèle d&apos;un PC Linux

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
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-----------------------------------------------------
I) Généralités.
-----------------------------------------------------

1°) le bus I2C

Le bus I2C (Inter-IC) a été conçu au début des
années 80 pour relier entre eux les circuits d&apos;un
même appareil (téléviseur, magnétoscope, autoradio,
carte mère...) avec le moins de fils possible. Il
n&apos;utilise que deux lignes, en plus de la masse :

  - SDA (Serial DAta) : la ligne des données ;
  - SCL (Serial CLock) : la ligne d&apos;horloge.

Les deux lignes sont à collecteur ouvert : chaque
circuit peut les tirer à la masse, et une
résistance de rappel les ramène au niveau haut
quand personne ne les tire. Un niveau bas l&apos;emporte
donc toujours sur un niveau haut.

Un circuit maître (ici le PC) fournit l&apos;horloge et
commence chaque échange ; les circuits esclaves
(ici la mémoire) répondent quand ils reconnaissent
leur adresse. Un échange commence par une condition
START (SDA descend pendant que SCL est haut) et se
termine par une condition STOP (SDA monte pendant
que SCL est haut). Entre les deux, les octets
passent bit par bit, poids fort en tête, et chaque
octet est suivi d&apos;un bit d&apos;acquittement (ACK) donné
par le circuit qui le reçoit.

Chaque esclave a une adresse de 7 bits. Pour les
mémoires, les quatre premiers bits valent 1010 ;
les trois suivants sont fixés par les broches A0,
A1 et A2 du boîtier, ce qui permet de placer
jusqu&apos;à huit mémoires sur le même bus. Le
programmateur relie ces trois broches à la masse :
la mémoire répond donc à l&apos;adresse 1010000 (octet
de contrôle $A0 en écriture, $A1 en lecture).

La mémoire est alimentée entre sa broche 8 (+Vcc,
5 V) et sa broche 4 (masse). Sur les 24Cxx, la
broche 7 (WP) protège la mémoire contre
l&apos;écriture ; sur la PCF8582 elle a un autre rôle
(voir le menu Mémoire).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2°) les circuits I2C et les mémoires

De nombreux circuits parlent I2C : mémoires,
horloges, convertisseurs, ports d&apos;entrées-sorties,
pilotes d&apos;afficheurs, tuners, processeurs audio...
Parmi les familles les plus répandues :

  - la famille PCF85xx : horloges, pilotes
    d&apos;afficheurs et la PCF8582, une EEPROM de
    256 octets ;
  - la famille 24Cxx : les EEPROMs série, de la
    24C00 (16 octets) à la 24C512 (65536 octets) ;
  - et bien d&apos;autres : ports d&apos;entrées-sorties,
    convertisseurs, capteurs de température...

Les EEPROMs série I2C coûtent peu, tiennent dans un
boîtier à 8 broches, se contentent de deux fils et
gardent leurs données sans alimentation pendant des
dizaines d&apos;années. On les trouve partout : réglages
des téléviseurs et des magnétoscopes, autoradios
codés, tableaux de bord, modules de mémoire des PC,
badges, télécommandes, cartouches d&apos;imprimante...

Pour l&apos;amateur, savoir les lire et les programmer
permet de sauvegarder les réglages d&apos;un appareil
avant une réparation, de remplacer une mémoire
défectueuse par une neuve programmée avec le
contenu d&apos;origine, ou simplement d&apos;utiliser ces
mémoires dans ses propres montages.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3°) le but du montage et du programme

Le montage est réduit au strict minimum : une prise
DB25 mâle, un support à 8 broches, un transistor,
cinq diodes, quatre résistances et un condensateur.
Il n&apos;a pas d&apos;alimentation : la mémoire est
alimentée par quatre sorties du port parallèle.

Le programme fait tout le reste : il pilote les
lignes SCL et SDA, la broche 7 et l&apos;alimentation de
la mémoire directement depuis les bits du port
parallèle, et relit SDA sur l&apos;entrée Ack. Il permet
de lire une mémoire, de la programmer octet par
octet ou page par page, de comparer son contenu à
celui du buffer, et d&apos;échanger ce contenu avec des
fichiers binaires ou Intel HEX.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-----------------------------------------------------
II) Les menus.
-----------------------------------------------------

Toutes les commandes travaillent sur le buffer :
une zone de 65536 octets affichée dans la grille de
la fenêtre principale, seize octets par ligne, avec
l&apos;adresse, les valeurs en hexadécimal et les
caractères correspondants. Seule la zone qui
correspond à la taille de la mémoire choisie est
affichée et utilisée ; le reste du buffer garde son
contenu et réapparaît si l&apos;on choisit ensuite une
mémoire plus grande.

La plupart des commandes ont aussi un bouton dans
la barre d&apos;icônes ; une bulle d&apos;aide décrit chaque
bouton quand la souris s&apos;arrête dessus. Pendant une
opération longue, la ligne d&apos;état, en bas à gauche,
passe en noir et nomme l&apos;opération en cours, et la
barre de progression avance.

Édition du buffer dans la grille :

  - sélectionner une case avec la souris ou avec
    les flèches (Fin va au dernier caractère de la
    ligne) : l&apos;adresse et la valeur de l&apos;octet
    s&apos;affichent sous la grille ;
  - Entrée ou un double-clic ouvre la saisie sur
    l&apos;octet sélectionné ;
  - taper la nouvelle valeur : deux chiffres
    hexadécimaux dans la colonne HEXA, un caractère
    dans la colonne ASCII ;
  - Entrée valide la saisie (dans la colonne HEXA,
    la barre d&apos;espace valide aussi) ; Echap
    l&apos;annule et rend la valeur du buffer ;
  - la barre d&apos;espace, dans la grille, passe de la
    colonne HEXA à la colonne ASCII du même octet,
    et inversement.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1°) le menu Fichier

 Ouvrir un fichier ....................... Ctrl+O
  Charge le buffer depuis un fichier. Le type choisi
  dans la liste de la boîte de dialogue décide du
  format (l&apos;extension du nom ne compte pas) :
  - binaire : image octet par octet de la mémoire à
    partir de l&apos;adresse $0000 ; jusqu&apos;à 65536
    octets sont lus, quelle que soit la mémoire
    choisie, et un message indique les adresses
    remplies et celles de la mémoire ;
  - Intel HEXA : fichier texte ; chaque ligne est
    vérifiée et la première erreur est signalée.
    Les lignes lues avant l&apos;erreur restent dans le
    buffer. Les fichiers des outils courants, qui
    commencent souvent par un enregistrement
    d&apos;adresse étendue, sont acceptés.
  Le nom du fichier s&apos;affiche dans la barre de
  titre de la fenêtre.

 Sauvegarder ............................. Ctrl+S
  Enregistre la zone du buffer qui correspond à la
  mémoire choisie, en binaire ou en Intel HEXA
  (lignes de 16 octets). Le format proposé est le
  dernier utilisé. Un fichier existant n&apos;est
  remplacé qu&apos;après confirmation, et seulement une
  fois le nouveau contenu entièrement écrit.

 Quitter ................................. Ctrl+Q
  Coupe l&apos;alimentation du programmateur, enregistre
  la configuration et ferme le programme. Le bouton
  &quot;Quitter&quot; fait la même chose.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2°) le menu Action

 Lecture ................................. Ctrl+L
  Lit toute la mémoire et la recopie dans le buffer.
  Si la mémoire ne répond pas (absente, mal
  insérée, mauvais port), un message le signale et
  le buffer n&apos;est pas modifié. Une copie de chaque
  lecture réussie est gardée dans le dossier des
  sauvegardes (voir plus bas).

 Programmer l&apos;octet ...................... Ctrl+P
  Écrit dans la mémoire le seul octet sélectionné
  dans la grille, à son adresse.

 Programmer la Mémoire ................... Ctrl+M
  Écrit dans la mémoire toute la zone du buffer, en
  mode page ou octet par octet (voir le menu
  Mémoire). Le message final indique si tout s&apos;est
  bien passé ; en cas d&apos;échec, la barre de
  progression reste à l&apos;endroit de l&apos;erreur tant
  que le message est affiché, et rien n&apos;est écrit
  après l&apos;octet ou la page en défaut.

 Comparer ................................ Ctrl+C
  Relit la mémoire et compte les octets qui
  diffèrent du buffer, sans modifier le buffer.
  Attention : ici Ctrl+C compare, il ne copie pas !

  Pendant ces opérations, le programmateur est
  alimenté ; il est coupé dès la fin de chacune,
  avant tout message. On peut donc retirer ou
  insérer une mémoire entre deux opérations.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3°) le menu Buffer

 Tout à $00 .............................. Ctrl+F1
 Tout à $FF .............................. Ctrl+F2
 Espaces ($20) ........................... Ctrl+F3
 Aléatoire ............................... Ctrl+F4
 Incrémenté (00, 01, 02...) .............. Ctrl+F5
 Décrémenté (FF, FE, FD...) .............. Ctrl+F6
 Octet Sélectionné ....................... Ctrl+F7
 Complémenté (inverse chaque bit) ........ Ctrl+F8
 [B7..B0]&lt;-&gt;[B0..B7] ..................... Ctrl+F9

  Ces commandes remplissent ou transforment le
  buffer, mais seulement la zone affichée, c&apos;est à
  dire la taille de la mémoire choisie : le reste du
  buffer ne change pas. &quot;Octet Sélectionné&quot; recopie
  partout la valeur de l&apos;octet sélectionné dans la
  grille ; [B7..B0]&lt;-&gt;[B0..B7] inverse l&apos;ordre des
  bits de chaque octet (utile pour les montages qui
  câblent les données à l&apos;envers).

  Les huit boutons &quot;Remplissage du buffer&quot; de la
  barre d&apos;icônes font la même chose ; attention, le
  premier bouton remplit avec $FF et le second avec
  $00, à l&apos;inverse du menu.

 Jeu de caractères ANSI (Windows) ........ Ctrl+W
 Jeu de caractères OEM (Dos) ............. Ctrl+D

  Choisit comment les octets s&apos;affichent dans la
  colonne ASCII : avec les caractères ANSI
  (Windows-1252, en gras) ou avec ceux du DOS (page
  de code OEM 850, en maigre). Les boutons &quot;Dos&quot; et
  &quot;Win&quot; sous la grille font la même chose. Les
  octets du buffer ne sont jamais convertis : seul
  l&apos;affichage change. En mode OEM, un caractère tapé
  dans la colonne ASCII est converti en code OEM
  avant d&apos;être écrit dans le buffer.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4°) le menu Mémoire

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
  n&apos;ont pas de raccourci clavier. La grille affiche
  alors autant de lignes que la mémoire compte de
  fois 16 octets. Jusqu&apos;à la 24C16, l&apos;adresse tient
  dans un octet (les bits de poids fort passent dans
  l&apos;octet de contrôle) ; à partir de la 24C32 elle
  tient dans deux octets.

  La broche 7 : sur les 24Cxx, c&apos;est l&apos;entrée de
  protection en écriture (WP) ; le programme la
  relie à la masse pendant chaque écriture. Sur la
  PCF8582, elle n&apos;est pas mise à la masse : elle
  reste sur son réseau 56k / 2n2. Pendant les
  lectures, la broche 7 n&apos;est jamais tirée à la
  masse.

 Ecriture Octet par octet (lent !)
 Ecriture en mode Page (rapide !)

  En mode page, la mémoire est écrite par blocs de
  la taille de page indiquée ci-dessus : un seul
  cycle d&apos;écriture (quelques millisecondes) pour
  toute la page. Octet par octet, chaque octet a son
  propre cycle d&apos;écriture : c&apos;est beaucoup plus
  lent, mais cela convient aux mémoires dont la
  taille de page est plus petite que prévu. Pour la
  24C128, la 24C256 et la 24C512, seul le mode page
  est proposé.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5°) le menu Configuration

 LPT1 (378h - 379h) ...................... Shift+F1
 LPT2 (278h - 279h) ...................... Shift+F2
 LPT3 (3BCh - 3BDh) ...................... Shift+F3

  Choisit le port parallèle sur lequel est branché
  le programmateur. Sous Linux, LPT1, LPT2 et LPT3
  désignent les ports que le noyau voit à ces
  adresses ; sur un PC équipé d&apos;une carte PCI
  Express (port à une autre adresse), ils désignent
  les ports du noyau dans l&apos;ordre (voir III).

 Autodétection ........................... Ctrl+A
  Essaie les trois ports l&apos;un après l&apos;autre : sur
  chacun, le programmateur est alimenté, la ligne
  SDA est lâchée puis tirée à la masse par le
  transistor, et l&apos;entrée Ack doit suivre. Le port
  qui répond est choisi (le dernier, si plusieurs
  répondent). La mémoire n&apos;a pas besoin d&apos;être en
  place. Attention : le test écrit sur les trois
  ports, même sur ceux qui ont une imprimante.

 Test du port parallèle .................. Ctrl+T
  Ouvre une fenêtre qui montre les huit sorties
  D0 à D7 du port (une case cochée = sortie à 1) et
  ses cinq entrées. En cochant les cases, on pilote
  le programmateur à la main : D4 à D7 alimentent
  la mémoire, D0 commande SCL, D1 tire SDA à la
  masse et D2 la broche 7 ; &quot;Lire les entrées&quot;
  relit les entrées (Acknowledge = SDA). Le port de
  la fenêtre de test se choisit dans cette fenêtre
  sans changer celui du programme.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6°) le menu Informations

 Schéma Electrique ....................... Ctrl+E
  Affiche le schéma de câblage du programmateur à la
  place de la fenêtre principale. Le bouton
  &quot;Copier (presse-papier)&quot; copie ce schéma dans le
  presse-papier, sous forme d&apos;image noir et blanc :
  on peut alors le coller dans un logiciel de dessin
  ou un traitement de texte, pour l&apos;imprimer ou
  l&apos;enregistrer. &quot;Retour au programme&quot; (ou Echap)
  ramène la fenêtre principale.

 Informations diverses ................... Ctrl+I
  Affiche ce texte d&apos;aide.

 A propos (Version) ...................... Ctrl+V
  Affiche la version du programme et les conditions
  d&apos;utilisation.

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

  Les diodes Schottky de l&apos;alimentation laissent
  une tension suffisante à la mémoire. Vérifiez le
  câblage avant de brancher la prise : le port
  parallèle ne supporte pas les courts-circuits.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-----------------------------------------------------
III) Divers : environnement, coordonnées...
-----------------------------------------------------

Le programme tourne sous Linux (il est développé
sous Debian 12, avec Qt 6). Il s&apos;installe avec son
paquet ou se compile depuis ses sources.

Sans option, il utilise les vrais ports parallèles
au travers du pilote ppdev du noyau (/dev/parport0,
/dev/parport1...). Il n&apos;a pas besoin des droits du
superutilisateur : il suffit d&apos;appartenir au groupe
lp. Si un port ne peut pas être ouvert, un message
dit pourquoi et quoi faire :

  - charger le pilote :     sudo modprobe ppdev
  - rejoindre le groupe :   sudo adduser $USER lp
    (puis fermer et rouvrir la session) ;
  - libérer le port si le pilote d&apos;imprimante le
    garde :                 sudo modprobe -r lp

Les ports LPT1 à LPT3 sont ceux que le noyau place
aux adresses 378h, 278h et 3BCh. Les cartes PCI
Express ont souvent une autre adresse (par exemple
D010h) : LPT1 à LPT3 désignent alors les ports du
noyau dans l&apos;ordre, et les options --lpt1 à --lpt3
nomment le périphérique de chaque LPT (par exemple
--lpt1 /dev/parport1). L&apos;accès direct aux registres
du port (sans ppdev, option --direct) n&apos;est utilisé
que sur demande explicite.

Pour essayer le programme sans montage, lancez-le
avec un programmateur simulé :

  valdorne --simulation
  valdorne --simulation=24C02 --image puce.bin
  valdorne --simulation=24C64 --real-time

La mémoire simulée (24C16 si aucun type n&apos;est donné)
se comporte comme une vraie : adressage, pages,
cycle d&apos;écriture, broche 7. Son contenu est lu dans
le fichier donné par --image et y est réécrit ; un
fichier absent donne une mémoire vierge (tout à
$FF). Sans --image, un fichier du dossier de
données de l&apos;utilisateur sert de mémoire. Avec
--real-time, le programmateur simulé va au rythme
d&apos;un vrai (une microseconde par accès au port) : la
barre de progression avance comme avec un montage.
&quot;valdorne --help&quot; donne la liste des options.

Le programme valdorne-cli fait les mêmes opérations
en ligne de commande, pour les scripts :

  valdorne-cli types          liste des mémoires
  valdorne-cli detect         cherche le montage
  valdorne-cli read FICHIER   lit la mémoire
  valdorne-cli write FICHIER  programme et vérifie
  valdorne-cli verify FICHIER compare
  valdorne-cli convert A B    binaire &lt;-&gt; Intel HEX

avec -t pour le type (-t 24C64), -p pour le port
(lpt1, lpt2, lpt3 ou /dev/parportN), --direct pour
l&apos;accès direct aux registres et les mêmes options
--simulation et --image. &quot;man valdorne-cli&quot; donne
le détail.

Le dossier des sauvegardes garde une copie de
chaque lecture réussie, et valdorne-cli write y met
le contenu de la mémoire avant de la programmer :

  ~/.local/share/valdorne/sauvegardes
  (ou $XDG_DATA_HOME/valdorne/sauvegardes)

Chaque fichier est nommé par la date, l&apos;heure et le
type : 2026-12-03_14-05-22_24C16.bin. Pour remettre
une mémoire dans son état d&apos;avant, ouvrez le fichier
voulu et programmez la mémoire. Le dossier garde au
plus 64 Mo (variable VALDORNE_BACKUP_LIMIT) : les
plus anciens fichiers sont effacés, jamais le plus
récent.

A la fermeture, le programme enregistre sa
configuration dans le fichier D2A-DAR.CFG (12
octets) du répertoire courant : le port, le type de
mémoire, le mode d&apos;écriture, la position de la
fenêtre et le jeu de caractères. Elle est relue au
démarrage suivant. Si le fichier manque ou est
abîmé, les valeurs par défaut sont prises : LPT1,
24C16, mode page, ANSI.

Si une mémoire ne répond pas : vérifiez qu&apos;elle est
insérée dans le bon sens (encoche vers le haut du
support), que le type choisi est le bon, que le
port est le bon (essayez l&apos;Autodétection) et, avec
le Test du port parallèle, que l&apos;entrée Acknowledge
suit la sortie D1 quand D4 à D7 sont cochées.

Pour tout savoir sur une mémoire (brochage, taille
de page, temps d&apos;écriture, rôle de la broche 7),
consultez sa fiche technique (datasheet), que son
fabricant publie sur son site.

Remarques, questions et suggestions sont les
bienvenues sur le suivi du projet Valdorne.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-----------------------------------------------------
IV) Dernières améliorations.
-----------------------------------------------------

Version @VERSION@ :
  - le programme fonctionne sous Linux : ports
    parallèles par ppdev, sans droits particuliers ;
  - un programmateur et une mémoire simulés
    permettent de l&apos;essayer sans montage ;
  - le programme valdorne-cli fait les mêmes
    opérations en ligne de commande ;
  - ouverture et sauvegarde des fichiers au format
    Intel HEX ;
  - le nom du fichier, sans son chemin, s&apos;affiche
    dans la barre de titre.

Version précédente :
  - ajout des 24C00, 24C128, 24C256 et 24C512 ;
  - la barre d&apos;icônes ;
  - le test du port parallèle ;
  - la copie du schéma dans le presse-papier ;
  - le choix du jeu de caractères DOS / Windows.

Versions antérieures :
  - ajout des 24C32 et 24C64 ;
  - l&apos;écriture en mode page ;
  - l&apos;édition des octets en ASCII ;
  - la barre d&apos;espace pour passer d&apos;une colonne à
    l&apos;autre ;
  - les modes de remplissage du buffer ;
  - au départ, le programme lisait et programmait
    les 24C01 à 24C16.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*****************************************************

  Ce programme est gratuit. Il est fourni tel quel,
  sans garantie : vérifiez votre montage avant de
  le brancher.

  Bonne programmation !

  Remarques et suggestions : sur le suivi du projet
  Valdorne.

*****************************************************</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>valdorne::FenetrePrincipale</name>
    <message>
        <source>Remplissage du buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse HEXA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donnée : $[HEXA] = [Décimal]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise à jour du buffer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>valdorne::FenetreSchema</name>
    <message>
        <source> Schéma électrique du lecteur-programmateur d&apos;EEPROMs I2C :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copier (presse-papier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retour au programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schéma électrique...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le schéma de câblage a été copié dans le presse papier de
Windows...

Vous pouvez maintenant l&apos;imprimer ou l&apos;enregistrer à partir de
n&apos;importe quel programme de retouche d&apos;image, comme par
exemple Paint (Démarrer/Programmes/Accessoires).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>valdorne::FenetreTestPort</name>
    <message>
        <source> Test du port parallèle :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Port // concerné : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sorties : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case cochée = sortie mise à &apos;1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Entrées : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lire les entrées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retour au programme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
