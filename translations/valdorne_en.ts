<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>Application</name>
    <message>
        <source>Lecteur / Valdorne...</source>
        <translation>Reader / Valdorne...</translation>
    </message>
</context>
<context>
    <name>Ch341a</name>
    <message>
        <source>le programmateur CH341A%1</source>
        <translation>the CH341A programmer%1</translation>
    </message>
    <message>
        <source>Le programmateur CH341A%1</source>
        <translation>The CH341A programmer%1</translation>
    </message>
    <message>
        <source>Aucun programmateur CH341A (USB 1a86:5512) n&apos;est branché.
Branchez-le ; si lsusb le montre en 1a86:5523, il est en mode série : mettez son cavalier sur I2C/SPI.</source>
        <translation>No CH341A programmer (USB 1a86:5512) is plugged in.
Plug it in; if lsusb shows it as 1a86:5523, it is in serial mode: set its jumper to I2C/SPI.</translation>
    </message>
    <message>
        <source>Il n&apos;y a pas de programmateur CH341A %1.
%2</source>
        <translation>There is no CH341A programmer %1.
%2</translation>
    </message>
    <message>
        <source>Aucun n&apos;est branché.</source>
        <translation>None is plugged in.</translation>
    </message>
    <message>
        <source>Branchés : %1.</source>
        <translation>Plugged in: %1.</translation>
    </message>
    <message>
        <source>Accès refusé au programmateur CH341A%1 (%2).
Installez la règle udev %3 (le paquet l&apos;installe), puis débranchez et rebranchez le programmateur ;
ou ajoutez votre compte au groupe plugdev : sudo usermod -aG plugdev $USER
puis fermez la session et reconnectez-vous.</source>
        <translation>Access to the CH341A programmer%1 (%2) denied.
Install the udev rule %3 (the package installs it), then unplug the programmer and plug it in again;
or add your account to group plugdev: sudo usermod -aG plugdev $USER
then log out and in again.</translation>
    </message>
    <message>
        <source>Le pilote « %1 » du noyau tient %2 et refuse de le lâcher (%3).
Détachez-le : echo -n %4 | sudo tee /sys/bus/usb/drivers/%1/unbind
ou déchargez-le : sudo modprobe -r %1
puis recommencez.</source>
        <translation>The kernel driver &quot;%1&quot; holds %2 and will not let it go (%3).
Detach it: echo -n %4 | sudo tee /sys/bus/usb/drivers/%1/unbind
or unload it: sudo modprobe -r %1
then try again.</translation>
    </message>
    <message>
        <source>%1 est utilisé par un autre programme.
Fermez-le, puis recommencez.</source>
        <translation>%1 is in use by another program.
Close it, then try again.</translation>
    </message>
    <message>
        <source>%1 a disparu (débranché ?).
La commande a été arrêtée. Rebranchez-le, puis recommencez.</source>
        <translation>%1 went away (unplugged?).
The command was stopped. Plug it in again, then try again.</translation>
    </message>
    <message>
        <source>%1 ne répond plus (délai USB dépassé).
La commande a été arrêtée. Débranchez-le et rebranchez-le, puis recommencez.</source>
        <translation>%1 no longer answers (USB time-out).
The command was stopped. Unplug it and plug it in again, then try again.</translation>
    </message>
    <message>
        <source>Échec USB sur %1 : %2.</source>
        <translation>USB failure on %1: %2.</translation>
    </message>
    <message>
        <source>L&apos;USB ne peut pas être utilisé sur cette machine (libusb : %1).</source>
        <translation>USB cannot be used on this machine (libusb: %1).</translation>
    </message>
    <message>
        <source>Un pilote du noyau a été détaché du programmateur CH341A %1 (il lui est rendu à la fin).</source>
        <translation>A kernel driver was detached from the CH341A programmer %1 (it is given back at the end).</translation>
    </message>
    <message>
        <source>Le pilote « %1 » du noyau a été détaché du programmateur CH341A %2 (il lui est rendu à la fin).</source>
        <translation>The kernel driver &quot;%1&quot; was detached from the CH341A programmer %2 (it is given back at the end).</translation>
    </message>
    <message>
        <source>CH341A %1 (pilote détaché)</source>
        <translation>CH341A %1 (driver detached)</translation>
    </message>
    <message>
        <source>CH341A %1 (pilote %2 détaché)</source>
        <translation>CH341A %1 (driver %2 detached)</translation>
    </message>
    <message>
        <source>PILOTE</source>
        <translation>DRIVER</translation>
    </message>
    <message>
        <source>Son micrologiciel répond peut-être autrement que celui que Valdorne connaît ; lsusb -v -d 1a86:5512 en donne la version, qu&apos;un signalement de ce cas devrait donner.</source>
        <translation>Its firmware may answer otherwise than the one Valdorne knows; lsusb -v -d 1a86:5512 shows its version, which a report of this should give.</translation>
    </message>
    <message>
        <source>%1 a répondu %2 des %3 octets demandés.
La commande a été arrêtée.
%4</source>
        <translation>%1 answered %2 of the %3 bytes asked.
The command was stopped.
%4</translation>
    </message>
    <message>
        <source>%1 a répondu plus que les %2 octets demandés.
La commande a été arrêtée plutôt que de mal lire sa réponse.
%3</source>
        <translation>%1 answered more than the %2 bytes asked.
The command was stopped rather than misread the reply.
%3</translation>
    </message>
    <message>
        <source>%1 a répondu %2 là où un état d&apos;acquittement était attendu (0x00 acquitté, 0x80 non).
La commande a été arrêtée plutôt que de deviner ce qu&apos;il veut dire.
%3</source>
        <translation>%1 answered %2 where an acknowledge status was due (0x00 acknowledged, 0x80 not).
The command was stopped rather than guess what it means.
%3</translation>
    </message>
    <message>
        <source>--speed %1 dépasse les %2 kHz pour lesquels le type choisi est fait : la puce lirait mal des bits et pourrait prendre des données fausses.
Relancez sans --speed, ou avec --speed %2 ou moins ; --force la cadence quand même.</source>
        <translation>--speed %1 is beyond the %2 kHz the selected type is made for: the chip would misread bits and could take wrong data.
Start again without --speed, or with --speed %2 or less; --force clocks it anyway.</translation>
    </message>
    <message>
        <source>--speed %1 dépasse les %2 kHz pour lesquels la %3 est faite : elle lirait mal des bits et pourrait prendre des données fausses.
Relancez sans --speed, ou avec --speed %2 ou moins ; --force la cadence quand même.</source>
        <translation>--speed %1 is beyond the %2 kHz a %3 is made for: it would misread bits and could take wrong data.
Start again without --speed, or with --speed %2 or less; --force clocks it anyway.</translation>
    </message>
</context>
<context>
    <name>Commandes</name>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Action</translation>
    </message>
    <message>
        <source>&amp;Buffer</source>
        <translation>&amp;Buffer</translation>
    </message>
    <message>
        <source>&amp;Mémoire</source>
        <translation>&amp;Memory</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Informations</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>Type de mémoire I2C</source>
        <translation>I2C memory type</translation>
    </message>
    <message>
        <source>&amp;Ouvrir un fichier</source>
        <translation>&amp;Open a file</translation>
    </message>
    <message>
        <source>Charger le buffer depuis un fichier</source>
        <translation>Load the buffer from a file</translation>
    </message>
    <message>
        <source>&amp;Sauvegarder</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Sauvegarder le contenu du buffer dans un fichier</source>
        <translation>Save the buffer&apos;s content to a file</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Lecture</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>Lire le contenu de la mémoire</source>
        <translation>Read the memory&apos;s content</translation>
    </message>
    <message>
        <source>&amp;Programmer l&apos;octet</source>
        <translation>&amp;Program the byte</translation>
    </message>
    <message>
        <source>Programmer l&apos;octet sélectionné</source>
        <translation>Program the selected byte</translation>
    </message>
    <message>
        <source>Programmer la &amp;Mémoire</source>
        <translation>Program the &amp;Memory</translation>
    </message>
    <message>
        <source>Programmer la totalité de la mémoire</source>
        <translation>Program the whole memory</translation>
    </message>
    <message>
        <source>&amp;Comparer</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <source>Comparer les contenus du buffer et de la mémoire</source>
        <translation>Compare the buffer with the memory</translation>
    </message>
    <message>
        <source>T&amp;out à $00</source>
        <translation>All to $&amp;00</translation>
    </message>
    <message>
        <source>Remplir le buffer avec des $00</source>
        <translation>Fill the buffer with $00</translation>
    </message>
    <message>
        <source>Tout à $&amp;FF</source>
        <translation>All to $&amp;FF</translation>
    </message>
    <message>
        <source>Remplir le buffer avec des $FF</source>
        <translation>Fill the buffer with $FF</translation>
    </message>
    <message>
        <source>&amp;Espaces</source>
        <translation>&amp;Spaces</translation>
    </message>
    <message>
        <source>Remplir le buffer avec des espaces</source>
        <translation>Fill the buffer with spaces</translation>
    </message>
    <message>
        <source>&amp;Aléatoire</source>
        <translation>&amp;Random</translation>
    </message>
    <message>
        <source>Remplir le buffer avec des valeurs aléatoires</source>
        <translation>Fill the buffer with random values</translation>
    </message>
    <message>
        <source>&amp;Incrémenté</source>
        <translation>&amp;Incrementing</translation>
    </message>
    <message>
        <source>Remplir le buffer avec des valeurs croissantes</source>
        <translation>Fill the buffer with increasing values</translation>
    </message>
    <message>
        <source>&amp;Décrémenté</source>
        <translation>&amp;Decrementing</translation>
    </message>
    <message>
        <source>Remplir le buffer avec des valeurs décroissantes</source>
        <translation>Fill the buffer with decreasing values</translation>
    </message>
    <message>
        <source>Octet &amp;Sélectionné</source>
        <translation>Selec&amp;ted byte</translation>
    </message>
    <message>
        <source>Remplir le buffer avec la valeur sélectionnée dans la grille</source>
        <translation>Fill the buffer with the value selected in the grid</translation>
    </message>
    <message>
        <source>&amp;Complémenté</source>
        <translation>&amp;Complemented</translation>
    </message>
    <message>
        <source>Complémenter le buffer</source>
        <translation>Complement the buffer</translation>
    </message>
    <message>
        <source>[&amp;B7..B0]&lt;-&gt;[B0..B7]</source>
        <translation>[&amp;B7..B0]&lt;-&gt;[B0..B7]</translation>
    </message>
    <message>
        <source>Jeu de caractères ANSI (&amp;Windows)</source>
        <translation>ANSI character set (&amp;Windows)</translation>
    </message>
    <message>
        <source>&amp;Win</source>
        <translation>&amp;Win</translation>
    </message>
    <message>
        <source>Buffer avec le jeu de caractères ANSI (Windows)</source>
        <translation>Show the buffer in the ANSI character set (Windows)</translation>
    </message>
    <message>
        <source>Jeu de caractères OEM (&amp;Dos)</source>
        <translation>OEM character set (D&amp;OS)</translation>
    </message>
    <message>
        <source>&amp;Dos</source>
        <translation>&amp;Dos</translation>
    </message>
    <message>
        <source>Buffer avec le jeu de caractères OEM (Dos)</source>
        <translation>Show the buffer in the OEM character set (DOS)</translation>
    </message>
    <message>
        <source>PCF8&amp;582 - (256 octets)</source>
        <translation>PCF8&amp;582 - (256 bytes)</translation>
    </message>
    <message>
        <source>PCF8582 (256 o)</source>
        <translation>PCF8582 (256 B)</translation>
    </message>
    <message>
        <source>24C0&amp;0 - (16 octets)</source>
        <translation>24C0&amp;0 - (16 bytes)</translation>
    </message>
    <message>
        <source>24C00 (16 o)</source>
        <translation>24C00 (16 B)</translation>
    </message>
    <message>
        <source>24C0&amp;1 - (128 octets)</source>
        <translation>24C0&amp;1 - (128 bytes)</translation>
    </message>
    <message>
        <source>24C01 (128 o)</source>
        <translation>24C01 (128 B)</translation>
    </message>
    <message>
        <source>24C0&amp;2 - (256 octets)</source>
        <translation>24C0&amp;2 - (256 bytes)</translation>
    </message>
    <message>
        <source>24C02 (256 o)</source>
        <translation>24C02 (256 B)</translation>
    </message>
    <message>
        <source>24C0&amp;4 - (512 octets)</source>
        <translation>24C0&amp;4 - (512 bytes)</translation>
    </message>
    <message>
        <source>24C04 (512 o)</source>
        <translation>24C04 (512 B)</translation>
    </message>
    <message>
        <source>24C0&amp;8 - (1024 octets)</source>
        <translation>24C0&amp;8 - (1024 bytes)</translation>
    </message>
    <message>
        <source>24C08 (1 ko)</source>
        <translation>24C08 (1 KB)</translation>
    </message>
    <message>
        <source>24C1&amp;6 - (2048 octets)</source>
        <translation>24C1&amp;6 - (2048 bytes)</translation>
    </message>
    <message>
        <source>24C16 (2 ko)</source>
        <translation>24C16 (2 KB)</translation>
    </message>
    <message>
        <source>24C&amp;32 - (4096 octets)</source>
        <translation>24C&amp;32 - (4096 bytes)</translation>
    </message>
    <message>
        <source>24C32 (4 ko)</source>
        <translation>24C32 (4 KB)</translation>
    </message>
    <message>
        <source>24C64 - (81&amp;92 octets)</source>
        <translation>24C64 - (81&amp;92 bytes)</translation>
    </message>
    <message>
        <source>24C64 (8 ko)</source>
        <translation>24C64 (8 KB)</translation>
    </message>
    <message>
        <source>24&amp;C128 - (16384 octets)</source>
        <translation>24&amp;C128 - (16384 bytes)</translation>
    </message>
    <message>
        <source>24C128 (16 ko)</source>
        <translation>24C128 (16 KB)</translation>
    </message>
    <message>
        <source>24C256 - (32&amp;768 octets)</source>
        <translation>24C256 - (32&amp;768 bytes)</translation>
    </message>
    <message>
        <source>24C256 (32 ko)</source>
        <translation>24C256 (32 KB)</translation>
    </message>
    <message>
        <source>24C512 - (65536 oc&amp;tets)</source>
        <translation>24C512 - (65536 by&amp;tes)</translation>
    </message>
    <message>
        <source>24C512 (64 ko)</source>
        <translation>24C512 (64 KB)</translation>
    </message>
    <message>
        <source>Ecriture &amp;Octet par octet (lent !)</source>
        <translation>Write &amp;byte by byte (slow!)</translation>
    </message>
    <message>
        <source>Ecriture en mode &amp;Page (rapide !)</source>
        <translation>Write in &amp;page mode (fast!)</translation>
    </message>
    <message>
        <source>LPT&amp;1 (378h - 379h)</source>
        <translation>LPT&amp;1 (378h - 379h)</translation>
    </message>
    <message>
        <source>LPT&amp;2 (278h - 279h)</source>
        <translation>LPT&amp;2 (278h - 279h)</translation>
    </message>
    <message>
        <source>LPT&amp;3 (3BCh - 3BDh)</source>
        <translation>LPT&amp;3 (3BCh - 3BDh)</translation>
    </message>
    <message>
        <source>&amp;Autodétection</source>
        <translation>&amp;Autodetect</translation>
    </message>
    <message>
        <source>&amp;Test du port parallèle</source>
        <translation>Parallel port &amp;test</translation>
    </message>
    <message>
        <source>Schéma &amp;Electrique</source>
        <translation>&amp;Wiring diagram</translation>
    </message>
    <message>
        <source>Afficher le schéma électrique</source>
        <translation>Show the wiring diagram</translation>
    </message>
    <message>
        <source>&amp;Informations diverses</source>
        <translation>&amp;Help and information</translation>
    </message>
    <message>
        <source>Affichage d&apos;un texte d&apos;aide et d&apos;informations diverses</source>
        <translation>Show the help text and other information</translation>
    </message>
    <message>
        <source>A propos (&amp;Version)</source>
        <translation>About (&amp;Version)</translation>
    </message>
    <message>
        <source>Auteur / version du programme</source>
        <translation>The program&apos;s author and version</translation>
    </message>
    <message>
        <source>Ann&amp;uler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>Red&amp;o</translation>
    </message>
    <message>
        <source>24C&amp;M01 - (131072 octets)</source>
        <translation>24C&amp;M01 - (131072 bytes)</translation>
    </message>
    <message>
        <source>24CM01 (128 ko)</source>
        <translation>24CM01 (128 KB)</translation>
    </message>
    <message>
        <source>24CM02 - (262144 octet&amp;s)</source>
        <translation>24CM02 - (262144 byte&amp;s)</translation>
    </message>
    <message>
        <source>24CM02 (256 ko)</source>
        <translation>24CM02 (256 KB)</translation>
    </message>
    <message>
        <source>A&amp;ller à l&apos;adresse...</source>
        <translation>&amp;Go to address...</translation>
    </message>
    <message>
        <source>Différence sui&amp;vante</source>
        <translation>Ne&amp;xt difference</translation>
    </message>
    <message>
        <source>Différence &amp;précédente</source>
        <translation>Pre&amp;vious difference</translation>
    </message>
</context>
<context>
    <name>DialoguesFichier</name>
    <message>
        <source>%1
Ce fichier est en lecture seule.
Essayez avec un autre nom de fichier.</source>
        <translation>%1
This file is read-only.
Try another file name.</translation>
    </message>
</context>
<context>
    <name>Fichiers</name>
    <message>
        <source>est introuvable</source>
        <translation>cannot be found</translation>
    </message>
    <message>
        <source>est un dossier, pas un fichier</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>est un tube nommé (FIFO), pas un fichier ordinaire</source>
        <translation>is a named pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>est un périphérique (mode caractère), pas un fichier ordinaire</source>
        <translation>is a device (character mode), not a regular file</translation>
    </message>
    <message>
        <source>est un périphérique (mode bloc), pas un fichier ordinaire</source>
        <translation>is a device (block mode), not a regular file</translation>
    </message>
    <message>
        <source>est une socket, pas un fichier ordinaire</source>
        <translation>is a socket, not a regular file</translation>
    </message>
    <message>
        <source>ne peut pas être lu (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>Erreur : le fichier n&apos;est pas au format HEXA de chez Intel !</source>
        <translation>Error: the file is not in Intel HEX format!</translation>
    </message>
    <message>
        <source>Erreur : nombre d&apos;octets de l&apos;échantillon inconnu !</source>
        <translation>Error: the record&apos;s byte count cannot be read!</translation>
    </message>
    <message>
        <source>Erreur : trop de données sur une même ligne (maxi : 32o) !</source>
        <translation>Error: too much data on one line (32 bytes at most)!</translation>
    </message>
    <message>
        <source>Erreur : adresse de l&apos;échantillon incorrecte !</source>
        <translation>Error: the record&apos;s address is wrong!</translation>
    </message>
    <message>
        <source>Erreur : le nombre de données dépasse la capacité du Buffer !</source>
        <translation>Error: the data goes beyond the buffer&apos;s capacity!</translation>
    </message>
    <message>
        <source>Erreur : absence de la somme de controle !</source>
        <translation>Error: the checksum is missing!</translation>
    </message>
    <message>
        <source>Erreur : certaines données sont invalides (non HEXA) !</source>
        <translation>Error: some data is invalid (not hexadecimal)!</translation>
    </message>
    <message>
        <source>Erreur : mauvaise valeur de la somme de contrôle !</source>
        <translation>Error: wrong checksum value!</translation>
    </message>
    <message>
        <source>Erreur : la ligne %1 suit l&apos;enregistrement de fin de la ligne %2 !</source>
        <translation>Error: line %1 follows the end record of line %2!</translation>
    </message>
    <message>
        <source>Erreur : ligne %1, l&apos;adresse $%2 reçoit $%3 après $%4 !</source>
        <translation>Error: line %1, address $%2 gets $%3 after $%4!</translation>
    </message>
    <message>
        <source>Erreur : le fichier est trop grand pour un fichier HEXA (plus de 64 Mio) !</source>
        <translation>Error: the file is too large for an Intel HEX file (over 64 MiB)!</translation>
    </message>
    <message>
        <source> Valdorne  /  Fichier &quot;%1&quot;</source>
        <translation> Valdorne  /  File &quot;%1&quot;</translation>
    </message>
    <message>
        <source>fichier binaire BIN (*.bin)</source>
        <translation>binary file BIN (*.bin)</translation>
    </message>
    <message>
        <source>tout fichier binaire (*.*)</source>
        <translation>any binary file (*.*)</translation>
    </message>
    <message>
        <source>fichier Intel HEXA (*.hex)</source>
        <translation>Intel HEX file (*.hex)</translation>
    </message>
    <message>
        <source>tout fichier au format Intel HEXA (*.*)</source>
        <translation>any file in Intel HEX format (*.*)</translation>
    </message>
    <message>
        <source>fichier S-record (*.srec *.s19 *.s28 *.s37 *.mot)</source>
        <translation>S-record file (*.srec *.s19 *.s28 *.s37 *.mot)</translation>
    </message>
    <message>
        <source>tout fichier au format S-record (*.*)</source>
        <translation>any file in S-record format (*.*)</translation>
    </message>
    <message>
        <source>Ouvrir un fichier</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>Enregistrer le buffer</source>
        <translation>Save the buffer</translation>
    </message>
    <message>
        <source>Erreur : ligne %1, le fichier n&apos;est pas au format S-record !</source>
        <translation>Error: line %1, the file is not in S-record format!</translation>
    </message>
    <message>
        <source>Erreur : ligne %1, certaines données sont invalides (non HEXA) !</source>
        <translation>Error: line %1, some data is invalid (not hexadecimal)!</translation>
    </message>
    <message>
        <source>Erreur : ligne %1, nombre d&apos;octets de l&apos;enregistrement incorrect !</source>
        <translation>Error: line %1, the record&apos;s byte count is wrong!</translation>
    </message>
    <message>
        <source>Erreur : ligne %1, mauvaise valeur de la somme de contrôle !</source>
        <translation>Error: line %1, wrong checksum value!</translation>
    </message>
    <message>
        <source>Erreur : ligne %1, le nombre de données dépasse la capacité du Buffer !</source>
        <translation>Error: line %1, the data goes beyond the buffer&apos;s capacity!</translation>
    </message>
    <message>
        <source>Erreur : ligne %1, le nombre d&apos;enregistrements annoncé est faux !</source>
        <translation>Error: line %1, the record count given is wrong!</translation>
    </message>
    <message>
        <source>Erreur : ligne %1, l&apos;enregistrement de fin contient des données !</source>
        <translation>Error: line %1, the end record holds data!</translation>
    </message>
    <message numerus="yes">
        <source>%1 octets lus.
Le buffer va être actualisé de l&apos;adresse $0000 à $%2.
Avec cette mémoire de %3 octets, les adresses
accessibles vont de $0000 à $%4...</source>
        <translation>
            <numerusform>%1 byte read.
The buffer is updated from address $0000 to $%2.
With this %3-byte memory, the addresses
that can be reached go from $0000 to $%4...</numerusform>
            <numerusform>%1 bytes read.
The buffer is updated from address $0000 to $%2.
With this %3-byte memory, the addresses
that can be reached go from $0000 to $%4...</numerusform>
        </translation>
    </message>
    <message>
        <source>Ouverture du fichier :</source>
        <translation>Opening the file:</translation>
    </message>
    <message>
        <source>Erreur d&apos;ouverture...</source>
        <translation>Opening error...</translation>
    </message>
    <message>
        <source>Attention...</source>
        <translation>Warning...</translation>
    </message>
    <message>
        <source>L&apos;analyse du fichier s&apos;est terminée avec succés !</source>
        <translation>The file was read successfully!</translation>
    </message>
    <message>
        <source>Erreur : %1 %2 !</source>
        <translation>Error: %1 %2!</translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun octet ! </source>
        <translation>The file holds no bytes!</translation>
    </message>
    <message>
        <source>Erreur : %1 est un texte, ni au format HEXA de chez Intel ni au format S-record !</source>
        <translation>Error: %1 is text, in neither Intel HEX nor S-record format!</translation>
    </message>
    <message>
        <source>Erreur : %1 porte le nom d&apos;un fichier %2 mais contient des données binaires !</source>
        <translation>Error: %1 has the name of a %2 file but holds binary data!</translation>
    </message>
    <message>
        <source>L&apos;enregistrement n&apos;a pas pu être effectué</source>
        <translation>The file could not be saved</translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement...</source>
        <translation>Saving error...</translation>
    </message>
    <message>
        <source>Erreur : du texte suit la somme de contrôle !</source>
        <translation>Error: text follows the checksum!</translation>
    </message>
</context>
<context>
    <name>Glyphes</name>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>SCHEMA</source>
        <translation>WIRES</translation>
    </message>
    <message>
        <source>OUVRIR</source>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>SAUVER</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>LIRE TOUTE</source>
        <translation>READ THE</translation>
    </message>
    <message>
        <source>LA MEMOIRE</source>
        <translation>MEMORY</translation>
    </message>
    <message>
        <source>PROGRAMMER</source>
        <translation>PROGRAM</translation>
    </message>
    <message>
        <source>UN OCTET</source>
        <translation>ONE BYTE</translation>
    </message>
    <message>
        <source>COMPARER</source>
        <translation>COMPARE</translation>
    </message>
    <message>
        <source>LES DONNEES</source>
        <translation>THE DATA</translation>
    </message>
    <message>
        <source>ESPACE</source>
        <translation>SPACE</translation>
    </message>
    <message>
        <source>INC.</source>
        <translation>INC.</translation>
    </message>
    <message>
        <source>DEC.</source>
        <translation>DEC.</translation>
    </message>
    <message>
        <source>OCTET</source>
        <translation>BYTE</translation>
    </message>
    <message>
        <source>SELEC</source>
        <translation>SEL.</translation>
    </message>
    <message>
        <source>BUFFER</source>
        <translation>BUFFER</translation>
    </message>
    <message>
        <source>INFOS</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
</context>
<context>
    <name>Grille</name>
    <message>
        <source>Adr:</source>
        <translation>Addr</translation>
    </message>
</context>
<context>
    <name>Indications</name>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Répété tous les %1</source>
        <translation>Repeats every %1</translation>
    </message>
    <message>
        <source>Les données lues se répètent tous les %1 octets, moins que les %2 d&apos;une %3 : la puce est peut-être plus petite</source>
        <translation>The data read repeats every %1 bytes, fewer than the %2 of a %3: the chip may be smaller</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>une %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>%1 ou une %2</source>
        <translation>%1 or a %2</translation>
    </message>
    <message>
        <source>%1, une %2</source>
        <translation>%1, a %2</translation>
    </message>
    <message>
        <source>%1 (%2 ?).</source>
        <translation>%1 (%2?).</translation>
    </message>
    <message>
        <source>Une adresse hexadécimale de $0000 à %1, avec ou sans « $ ».</source>
        <translation>A hexadecimal address from $0000 to %1, with or without &quot;$&quot;.</translation>
    </message>
    <message>
        <source>Chiffres hexadécimaux seulement (0 à 9, A à F), de $0000 à %1.</source>
        <translation>Hexadecimal digits only (0 to 9, A to F), from $0000 to %1.</translation>
    </message>
    <message>
        <source>Hors de la mémoire : ses adresses vont de $0000 à %1.</source>
        <translation>Outside the memory: its addresses go from $0000 to %1.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;existe plus : il est retiré de la liste des fichiers récents.</source>
        <translation>The file %1 no longer exists: it is taken off the list of recent files.</translation>
    </message>
    <message>
        <source>Bus %1, adresse %2</source>
        <translation>Bus %1, address %2</translation>
    </message>
    <message>
        <source> Aller à l&apos;adresse...</source>
        <translation> Go to address...</translation>
    </message>
    <message>
        <source>Adresse &amp;hexadécimale :</source>
        <translation>&amp;Hexadecimal address:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Erreur d&apos;ouverture...</source>
        <translation>Opening error...</translation>
    </message>
    <message>
        <source>Les commandes de la mémoire passent par ce bus I2C du noyau, vers la puce à cette adresse (7 bits).</source>
        <translation>The memory commands go through this kernel I2C bus, to the chip at this address (7 bits).</translation>
    </message>
    <message>
        <source>Les commandes de la mémoire passent par ce programmateur USB, vers la puce à cette adresse (7 bits).</source>
        <translation>The memory commands go through this USB programmer, to the chip at this address (7 bits).</translation>
    </message>
</context>
<context>
    <name>Modifications</name>
    <message>
        <source>Le buffer contient des modifications non enregistrées.
Les enregistrer avant de continuer ?</source>
        <translation>The buffer holds changes that were not saved.
Save them before going on?</translation>
    </message>
    <message>
        <source>Modifications non enregistrées</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Peripherique</name>
    <message>
        <source>Lecture impossible :
Vérifiez que l&apos;insertion de la mémoire est correcte.
</source>
        <translation>Read failed:
Check that the memory is inserted correctly.
</translation>
    </message>
    <message>
        <source>La programmation s&apos;est correctement déroulée...</source>
        <translation>The programming went well...</translation>
    </message>
    <message>
        <source>Programmation impossible ou erronée: 
la mémoire EEPROM est absente, défectueuse ou mal insérée...

Si le problème surgit en cours de programmation, vérifiez que
le type de mémoire sélectionné correspond bien à l&apos;EEPROM
présente physiquement...</source>
        <translation>Programming failed or wrong:
the EEPROM is missing, faulty or badly inserted...

If the problem arises during programming, check that
the selected memory type matches the EEPROM
actually in the socket...</translation>
    </message>
    <message>
        <source>Programmation interrompue : 
problème de communication avec la mémoire EEPROM...</source>
        <translation>Programming interrupted:
a communication problem with the EEPROM...</translation>
    </message>
    <message>
        <source>Erreur de communication avec la mémoire...</source>
        <translation>Error communicating with the memory...</translation>
    </message>
    <message>
        <source>Aucune différence entre le buffer et l&apos;EEPROM...</source>
        <translation>No difference between the buffer and the EEPROM...</translation>
    </message>
    <message numerus="yes">
        <source>%1 octet(s) différent(s) sur un total de %2 !</source>
        <translation>
            <numerusform>%1 byte differs out of a total of %2!</numerusform>
            <numerusform>%1 bytes differ out of a total of %2!</numerusform>
        </translation>
    </message>
    <message>
        <source>Le programmateur a été détecté sur LPT%1 (à l&apos;adresse %2)...</source>
        <translation>The programmer was found on LPT%1 (at address %2)...</translation>
    </message>
    <message>
        <source>Erreur : le programmateur n&apos;est pas connecté...</source>
        <translation>Error: the programmer is not connected...</translation>
    </message>
    <message>
        <source>Attention, erreur de lecture !</source>
        <translation>Warning, read error!</translation>
    </message>
    <message>
        <source>Lecture de la mémoire...</source>
        <translation>Reading the memory...</translation>
    </message>
    <message>
        <source>Programmation de la mémoire :</source>
        <translation>Programming the memory:</translation>
    </message>
    <message>
        <source>Programmation d&apos;un octet :</source>
        <translation>Programming one byte:</translation>
    </message>
    <message>
        <source>Programmation en cours</source>
        <translation>Programming...</translation>
    </message>
    <message>
        <source>Programmation terminée</source>
        <translation>Programming done</translation>
    </message>
    <message>
        <source>Comparaison Buffer / Mémoire :</source>
        <translation>Buffer / memory comparison:</translation>
    </message>
    <message>
        <source>Comparaison en cours...</source>
        <translation>Comparing...</translation>
    </message>
    <message>
        <source>Comparaison terminée</source>
        <translation>Comparison done</translation>
    </message>
    <message>
        <source>Autodétection du Port // :</source>
        <translation>Parallel port autodetection:</translation>
    </message>
    <message>
        <source>Adresse du port actif :</source>
        <translation>Address of the active port:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 % — %2 s restantes</source>
        <translation>%1 % — %2 s left</translation>
    </message>
    <message>
        <source>%1 % — %2 s restante</source>
        <translation>%1 % — %2 s left</translation>
    </message>
    <message>
        <source>Lecture arrêtée avant la fin :
le début du buffer vient de la mémoire,
la suite est inchangée (Ctrl+Z le rend tel qu&apos;il était).</source>
        <translation>Read stopped before the end:
the start of the buffer comes from the memory,
the rest is unchanged (Ctrl+Z gives it back as it was).</translation>
    </message>
    <message>
        <source>Programmation arrêtée avant la première écriture :
la mémoire est inchangée.</source>
        <translation>Programming stopped before the first write:
the memory is unchanged.</translation>
    </message>
    <message>
        <source>Programmation arrêtée après %1 octets sur %2 :
la mémoire est en partie écrite</source>
        <translation>Programming stopped after %1 bytes out of %2:
the memory is partly written</translation>
    </message>
    <message>
        <source>Programmation arrêtée après %1 octet sur %2 :
la mémoire est en partie écrite</source>
        <translation>Programming stopped after %1 byte out of %2:
the memory is partly written</translation>
    </message>
    <message>
        <source>;
la page %1, en cours d&apos;écriture, a été terminée</source>
        <translation>;
the page %1, being written, was let finish</translation>
    </message>
    <message>
        <source>;
l&apos;octet %1, en cours d&apos;écriture, a été terminé</source>
        <translation>;
the byte %1, being written, was let finish</translation>
    </message>
    <message>
        <source>Programmation refusée : 
le contenu de la mémoire se répète tous les %1 octets,
alors qu&apos;une %2 en compte %3 : la mémoire présente est plus petite.

Rien n&apos;a été écrit : sélectionnez le type de la mémoire présente...</source>
        <translation>Programming refused:
the memory&apos;s content repeats every %1 bytes,
where a %2 holds %3: the memory present is smaller.

Nothing was written: select the type of the memory present...</translation>
    </message>
    <message>
        <source>Programmation refusée : 
le contenu de la mémoire se répète tous les %1 octets,
alors qu&apos;une %2 en compte %3 : la mémoire présente est plus petite (sans doute : %4).

Rien n&apos;a été écrit : sélectionnez le type de la mémoire présente...</source>
        <translation>Programming refused:
the memory&apos;s content repeats every %1 bytes,
where a %2 holds %3: the memory present is smaller (probably: %4).

Nothing was written: select the type of the memory present...</translation>
    </message>
    <message>
        <source>Rien n&apos;a été écrit.</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>Contenu nouveau : %1.</source>
        <translation>New content: %1.</translation>
    </message>
    <message>
        <source>
En cours d&apos;écriture, de contenu incertain : %1.</source>
        <translation>
Being written, content uncertain: %1.</translation>
    </message>
    <message>
        <source>;
la page %1 était en cours d&apos;écriture et peut ne contenir
ni ses anciens ni ses nouveaux octets</source>
        <translation>;
page %1 was being written and may hold
neither its old nor its new bytes</translation>
    </message>
    <message>
        <source>;
l&apos;octet %1 était en cours d&apos;écriture et peut ne contenir
ni son ancienne ni sa nouvelle valeur</source>
        <translation>;
byte %1 was being written and may hold
neither its old nor its new value</translation>
    </message>
    <message>
        <source>Comparaison arrêtée avant la fin :
rien n&apos;a été comparé.</source>
        <translation>Compare stopped before the end:
nothing was compared.</translation>
    </message>
    <message>
        <source>Différence %1 / %2 : %3</source>
        <translation>Difference %1 / %2: %3</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Arrêter la commande en cours (Échap)</source>
        <translation>Stop the command under way (Esc)</translation>
    </message>
    <message>
        <source>Commande arrêtée</source>
        <translation>Command stopped</translation>
    </message>
    <message>
        <source>Lecture de la mémoire :</source>
        <translation>Reading the memory:</translation>
    </message>
    <message>
        <source>Lecture avant écriture...</source>
        <translation>Reading before writing...</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>
Libérez-le : sudo rmmod lp, ou fermez le programme qui l&apos;utilise.</source>
        <translation>
Free it: sudo rmmod lp, or close the program that uses it.</translation>
    </message>
    <message>
        <source>
Utilisez plutôt l&apos;accès par ppdev (/dev/parport), qui ne demande que le groupe lp.</source>
        <translation>
Use access through ppdev (/dev/parport) instead, which needs only group lp.</translation>
    </message>
    <message>
        <source>Aucun port parallèle n&apos;est prévu à l&apos;adresse {base}.</source>
        <translation>No parallel port is planned at address {base}.</translation>
    </message>
    <message>
        <source>Le port {lpt} ({base}) n&apos;existe pas sur cette machine.
Choisissez un autre port dans le menu Configuration, ou lancez l&apos;autodétection.</source>
        <translation>Port {lpt} ({base}) does not exist on this machine.
Choose another port in the Configuration menu, or run the autodetection.</translation>
    </message>
    <message>
        <source>Accès refusé au port {lpt} ({peripherique}).
Ajoutez votre compte au groupe lp : sudo usermod -aG lp $USER
puis fermez la session et reconnectez-vous.</source>
        <translation>Access to port {lpt} ({peripherique}) denied.
Add your account to group lp: sudo usermod -aG lp $USER
then log out and in again.</translation>
    </message>
    <message>
        <source>Le périphérique {peripherique} ({lpt}) n&apos;existe pas.
Les ports parallèles de cette machine sont : {ports}.</source>
        <translation>Device {peripherique} ({lpt}) does not exist.
This machine&apos;s parallel ports are: {ports}.</translation>
    </message>
    <message>
        <source>Le périphérique {peripherique} ({lpt}) n&apos;existe pas : le module ppdev n&apos;est sans doute pas chargé.
Chargez-le : sudo modprobe ppdev</source>
        <translation>Device {peripherique} ({lpt}) does not exist: the ppdev module is probably not loaded.
Load it: sudo modprobe ppdev</translation>
    </message>
    <message>
        <source>Le port {lpt} ({peripherique}) est occupé.</source>
        <translation>Port {lpt} ({peripherique}) is busy.</translation>
    </message>
    <message>
        <source>Le port {lpt} ({peripherique}) est occupé par « {occupant} ».</source>
        <translation>Port {lpt} ({peripherique}) is held by &quot;{occupant}&quot;.</translation>
    </message>
    <message>
        <source>Le port {lpt} ({peripherique}) est tenu par un autre pilote.</source>
        <translation>Port {lpt} ({peripherique}) is held by another driver.</translation>
    </message>
    <message>
        <source>Aucun port parallèle ne se trouve derrière {peripherique} ({lpt}).</source>
        <translation>There is no parallel port behind {peripherique} ({lpt}).</translation>
    </message>
    <message>
        <source>Le périphérique {peripherique} ({lpt}) n&apos;est pas un port parallèle.
Nommez un /dev/parportN.</source>
        <translation>Device {peripherique} ({lpt}) is not a parallel port.
Name a /dev/parportN.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le port {lpt} ({peripherique}) : {raison}.</source>
        <translation>Cannot open port {lpt} ({peripherique}): {raison}.</translation>
    </message>
    <message>
        <source>Impossible de prendre le port {lpt} ({peripherique}) : {raison}.</source>
        <translation>Cannot claim port {lpt} ({peripherique}): {raison}.</translation>
    </message>
    <message>
        <source>Le port {peripherique} a cessé de répondre : {raison}.
La commande a été arrêtée. Vérifiez la carte ou l&apos;adaptateur du port, puis recommencez.</source>
        <translation>Port {peripherique} stopped answering: {raison}.
The command was stopped. Check the port&apos;s card or adapter, then try again.</translation>
    </message>
    <message>
        <source>L&apos;accès direct au port {lpt} ({base}) est refusé : il demande les droits root ou la capacité CAP_SYS_RAWIO.</source>
        <translation>Direct access to port {lpt} ({base}) is refused: it needs root rights or the CAP_SYS_RAWIO capability.</translation>
    </message>
    <message>
        <source>L&apos;accès direct au port {lpt} ({base}) est refusé : le programme tourne en root, mais sans la capacité CAP_SYS_RAWIO (dans un conteneur ou un service restreint ?).</source>
        <translation>Direct access to port {lpt} ({base}) is refused: the program runs as root, but without the CAP_SYS_RAWIO capability (in a container or a restricted service?).</translation>
    </message>
    <message>
        <source>L&apos;accès direct au port {lpt} ({base}) est refusé, même à root : le noyau est verrouillé (mode « {mode} », comme le démarrage sécurisé le demande).</source>
        <translation>Direct access to port {lpt} ({base}) is refused, even to root: the kernel is locked down (&quot;{mode}&quot; mode, as Secure Boot asks).</translation>
    </message>
    <message>
        <source>L&apos;accès direct au port {lpt} ({base}) est refusé par le noyau, bien que le programme ait la capacité CAP_SYS_RAWIO (un module de sécurité l&apos;interdit ?).</source>
        <translation>Direct access to port {lpt} ({base}) is refused by the kernel, although the program has the CAP_SYS_RAWIO capability (a security module forbids it?).</translation>
    </message>
    <message>
        <source>Ce noyau n&apos;offre pas l&apos;accès direct aux ports : il a été compilé sans ioperm.</source>
        <translation>This kernel offers no direct access to ports: it was built without ioperm.</translation>
    </message>
    <message>
        <source>L&apos;accès direct aux ports n&apos;existe pas sur ce processeur.</source>
        <translation>Direct access to ports does not exist on this processor.</translation>
    </message>
    <message>
        <source>L&apos;accès direct au port {lpt} ({base}) est impossible : {raison}.</source>
        <translation>Direct access to port {lpt} ({base}) failed: {raison}.</translation>
    </message>
    <message>
        <source>Le programme travaille sur un bus I2C : aucun port parallèle n&apos;est utilisé.</source>
        <translation>The program works on an I2C bus: no parallel port is used.</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Accès refusé au bus I2C %1.
Ajoutez votre compte au groupe i2c : sudo usermod -aG i2c $USER
puis fermez la session et reconnectez-vous.</source>
        <translation>Access to the I2C bus %1 denied.
Add your account to group i2c: sudo usermod -aG i2c $USER
then log out and in again.</translation>
    </message>
    <message>
        <source>Le bus I2C %1 n&apos;a pas de périphérique : le module i2c-dev n&apos;est sans doute pas chargé.
Chargez-le : sudo modprobe i2c-dev</source>
        <translation>The I2C bus %1 has no device: the i2c-dev module is probably not loaded.
Load it: sudo modprobe i2c-dev</translation>
    </message>
    <message>
        <source>Le bus I2C %1 n&apos;existe pas.
Les bus I2C de cette machine sont : %2.</source>
        <translation>The I2C bus %1 does not exist.
This machine&apos;s I2C buses are: %2.</translation>
    </message>
    <message>
        <source>Le bus I2C %1 n&apos;existe pas.
Branchez l&apos;adaptateur, ou chargez le module i2c-dev :
sudo modprobe i2c-dev</source>
        <translation>The I2C bus %1 does not exist.
Plug the adapter in, or load the i2c-dev module:
sudo modprobe i2c-dev</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le bus I2C %1 : %2.</source>
        <translation>Cannot open the I2C bus %1: %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un bus I2C : ce n&apos;est pas un périphérique du module i2c-dev.</source>
        <translation>%1 is not an I2C bus: it is not a device of the i2c-dev module.</translation>
    </message>
    <message>
        <source>Le bus I2C %1 ne dit pas ce que sait faire son adaptateur (I2C_FUNCS : %2).</source>
        <translation>The I2C bus %1 does not tell what its adapter can do (I2C_FUNCS: %2).</translation>
    </message>
    <message>
        <source>L&apos;adaptateur du bus I2C %1%2 ne fait que des transferts SMBus, pas de transactions I2C complètes : il ne peut ni lire ni programmer ces mémoires, qui demandent une écriture suivie de la lecture de nombreux octets sous un même START.
Branchez la mémoire sur un adaptateur qui fait de l&apos;I2C.</source>
        <translation>The adapter of the I2C bus %1%2 makes only SMBus transfers, not whole I2C transactions: it can neither read nor program these memories, which need a write followed by a read of many bytes under one START.
Plug the memory into an adapter that does I2C.</translation>
    </message>
    <message>
        <source>Écriture refusée : le bus I2C %1 (« %2 ») est le bus SMBus de la carte mère, qui porte les EEPROM des barrettes de mémoire (SPD) ; y écrire peut rendre une barrette inutilisable.
La lecture reste permise.</source>
        <translation>Writing refused: the I2C bus %1 (&quot;%2&quot;) is the motherboard&apos;s SMBus, which carries the EEPROMs of the memory modules (SPD); writing there can make a module unusable.
Reading stays allowed.</translation>
    </message>
    <message>
        <source>Écriture refusée : le bus I2C %1%2 est celui d&apos;une prise d&apos;écran de la carte graphique (DDC) : à l&apos;adresse 0x50 se trouve l&apos;EEPROM de l&apos;écran branché (son EDID), et une image erronée peut le laisser sans image.
La lecture reste permise.</source>
        <translation>Writing refused: the I2C bus %1%2 is a graphics card&apos;s display connector (DDC): at address 0x50 sits the EEPROM of the monitor plugged there (its EDID), and a wrong image can leave it without a picture.
Reading stays allowed.</translation>
    </message>
    <message>
        <source>Écriture refusée : l&apos;adresse %1 du bus I2C %2 est tenue par le pilote « %3 » du noyau.</source>
        <translation>Writing refused: address %1 of the I2C bus %2 is held by the kernel driver &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>
Ce pilote donne accès à la mémoire par son fichier %1.
La lecture reste permise.</source>
        <translation>
This driver gives access to the memory through its file %1.
Reading stays allowed.</translation>
    </message>
    <message>
        <source>
C&apos;est l&apos;EEPROM SPD d&apos;une barrette de mémoire : la lecture reste permise.</source>
        <translation>
It is a memory module&apos;s SPD EEPROM: reading stays allowed.</translation>
    </message>
    <message>
        <source>
La lecture reste permise.</source>
        <translation>
Reading stays allowed.</translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 octet</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>L&apos;adaptateur du bus I2C %1 refuse ce transfert (%2 : %3).
La commande a été arrêtée.</source>
        <translation>The adapter of the I2C bus %1 refuses this transfer (%2: %3).
The command was stopped.</translation>
    </message>
    <message>
        <source>Le bus I2C %1 a cessé de répondre : %2.
La commande a été arrêtée. Vérifiez que l&apos;adaptateur est toujours branché, puis recommencez.</source>
        <translation>The I2C bus %1 stopped answering: %2.
The command was stopped. Check that the adapter is still plugged in, then try again.</translation>
    </message>
    <message>
        <source>Aucun port parallèle n&apos;a été trouvé sur cette machine.
Si elle en a un, chargez ses pilotes : sudo modprobe parport_pc ppdev
Sans port parallèle : valdorne --simulation pour essayer le programme, --i2c /dev/i2c-N pour un bus I2C du noyau, --ch341a pour un programmateur USB CH341A.</source>
        <translation>No parallel port was found on this machine.
If it has one, load its drivers: sudo modprobe parport_pc ppdev
Without a parallel port: valdorne --simulation to try the program, --i2c /dev/i2c-N for a kernel I2C bus, --ch341a for a CH341A USB programmer.</translation>
    </message>
    <message>
        <source>64 ko</source>
        <translation>64 KB</translation>
    </message>
    <message>
        <source>256 octets</source>
        <translation>256 bytes</translation>
    </message>
    <message>
        <source>Ce type de mémoire se sert du bit d&apos;adresse %1 pour choisir ses blocs de %2 : il n&apos;a pas de broche d&apos;adresse à cet endroit, et ne peut donc pas répondre à l&apos;adresse %3.
Adresses possibles pour ce type : %4.</source>
        <translation>This memory type uses address bit %1 to choose its blocks of %2: it has no address pin there, so it cannot answer at address %3.
Possible addresses for this type: %4.</translation>
    </message>
    <message>
        <source>Ce type de mémoire se sert des bits d&apos;adresse %1 pour choisir ses blocs de %2 : il n&apos;a pas de broche d&apos;adresse à cet endroit, et ne peut donc pas répondre à l&apos;adresse %3.
Adresses possibles pour ce type : %4.</source>
        <translation>This memory type uses address bits %1 to choose its blocks of %2: it has no address pins there, so it cannot answer at address %3.
Possible addresses for this type: %4.</translation>
    </message>
</context>
<context>
    <name>SchemaCablage</name>
    <message>
        <source>Port // du PC :</source>
        <translation>Parallel port:</translation>
    </message>
    <message>
        <source>DB25 mâle coté soudures</source>
        <translation>Male DB25, solder side</translation>
    </message>
    <message>
        <source>Connexion de l&apos;EEPROM au port //</source>
        <translation>Wiring the EEPROM to the parallel port</translation>
    </message>
    <message>
        <source>EEPROM I2C</source>
        <translation>I2C EEPROM</translation>
    </message>
</context>
<context>
    <name>Surete</name>
    <message>
        <source>%1 octet</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 Kio</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 Mio</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>le fichier lu</source>
        <translation>the file read</translation>
    </message>
    <message>
        <source>le fichier enregistré</source>
        <translation>the file saved</translation>
    </message>
    <message>
        <source>l&apos;image de la mémoire simulée (--image)</source>
        <translation>the simulated memory&apos;s image (--image)</translation>
    </message>
    <message>
        <source>la trace du bus (--trace)</source>
        <translation>the bus trace (--trace)</translation>
    </message>
    <message>
        <source>Le dossier des sauvegardes %1 appartient à un autre utilisateur (uid %2) : il pourrait y lire, remplacer ou retirer les sauvegardes.
Déplacez ce dossier, ou choisissez-en un à vous par XDG_DATA_HOME.</source>
        <translation>The backup folder %1 belongs to another user (uid %2), who could read, replace or remove the backups there.
Move this folder away, or choose one of your own with XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>Le dossier des sauvegardes %1 est ouvert aux autres utilisateurs (%2) : ils pourraient y lire, remplacer ou retirer les sauvegardes.
Fermez-le : chmod 700 %1</source>
        <translation>The backup folder %1 is open to other users (%2), who could read, replace or remove the backups there.
Close it: chmod 700 %1</translation>
    </message>
    <message>
        <source> et %1 autres</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>%1 sauvegarde ancienne retirée de %2 (%3) pour rester sous sa limite de %4 : %5</source>
        <translation>%1 older backup removed from %2 (%3) to stay under its limit of %4: %5</translation>
    </message>
    <message>
        <source>%1 sauvegardes anciennes retirées de %2 (%3) pour rester sous sa limite de %4 : %5</source>
        <translation>%1 older backups removed from %2 (%3) to stay under its limit of %4: %5</translation>
    </message>
    <message>
        <source>Copie : dossier d&apos;autrui</source>
        <translation>Copy: another&apos;s folder</translation>
    </message>
    <message>
        <source>Copie : dossier non privé</source>
        <translation>Copy: folder not private</translation>
    </message>
    <message>
        <source>%1 sauvegarde retirée</source>
        <translation>%1 backup removed</translation>
    </message>
    <message>
        <source>%1 sauvegardes retirées</source>
        <translation>%1 backups removed</translation>
    </message>
    <message>
        <source>« %1 » est à la fois %2 et %3 : l&apos;un détruirait l&apos;autre.
Choisissez un autre fichier.</source>
        <translation>&quot;%1&quot; is both %2 and %3: one would destroy the other.
Choose another file.</translation>
    </message>
    <message>
        <source>« %1 » et « %2 » sont un seul fichier, %3 et %4 : l&apos;un détruirait l&apos;autre.
Choisissez un autre fichier.</source>
        <translation>&quot;%1&quot; and &quot;%2&quot; are one file, %3 and %4: one would destroy the other.
Choose another file.</translation>
    </message>
    <message>
        <source>le compteur de numéros (--serial-counter)</source>
        <translation>the serial counter (--serial-counter)</translation>
    </message>
    <message>
        <source>le journal (--log)</source>
        <translation>the log (--log)</translation>
    </message>
</context>
<context>
    <name>valdorne::FenetreAPropos</name>
    <message>
        <source> A propos du lecteur programmateur...</source>
        <translation> About the reader-programmer...</translation>
    </message>
    <message>
        <source>Lecteur / Valdorne</source>
        <translation>Reader / Valdorne</translation>
    </message>
    <message>
        <source>Version %1 - décembre 2026 - Linux, Qt 6</source>
        <translation>Version %1 - December 2026 - Linux, Qt 6</translation>
    </message>
    <message>
        <source>Remarques et suggestions : sur le suivi du projet Valdorne.</source>
        <translation>Remarks and suggestions: on the Valdorne project&apos;s tracker.</translation>
    </message>
    <message>
        <source>Retour au programme</source>
        <translation>Back to the program</translation>
    </message>
    <message>
        <source>Logiciel libre (GPL-3.0-or-later).</source>
        <translation>Free software (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Vous pouvez le redistribuer et le modifier selon les termes de la Licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure. Il est fourni tel quel, sans aucune garantie : vérifiez votre montage avant de le brancher.</source>
        <translation>You may redistribute and modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes as it is, without any warranty: check your adapter before plugging it in.</translation>
    </message>
</context>
<context>
    <name>valdorne::FenetreAide</name>
    <message>
        <source> Aide...</source>
        <translation> Help...</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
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
        <translation>*****************************************************
*****************************************************

                  Valdorne reader

         Reader-programmer for I2C serial EEPROMs
            on the parallel port of a Linux PC

           Version @VERSION@ - December 2026

*****************************************************
*****************************************************

CONTENTS:

   I) General.
      1) the I2C bus
      2) I2C chips and memories
      3) what the adapter and the program are for

  II) The menus.
      1) the File menu
      2) the Action menu
      3) the Buffer menu
      4) the Memory menu
      5) the Configuration menu
      6) the Information menu

 III) Miscellaneous: environment, contact...

  IV) Latest improvements.
</translation>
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
        <translation>-----------------------------------------------------
I) General.
-----------------------------------------------------

1) the I2C bus

The I2C bus (Inter-IC) was designed in the early
1980s to connect the chips of one appliance
(television, video recorder, car radio,
motherboard...) with as few wires as possible. It
uses only two lines besides ground:

  - SDA (Serial DAta): the data line;
  - SCL (Serial CLock): the clock line.

Both lines are open-collector: any chip can pull them
to ground, and a pull-up resistor brings them back
high when nobody pulls them. A low level therefore
always wins over a high one.

A master chip (here the PC) provides the clock and
starts every exchange; the slave chips (here the
memory) answer when they recognise their address. An
exchange starts with a START condition (SDA falls
while SCL is high) and ends with a STOP condition
(SDA rises while SCL is high). In between, bytes pass
bit by bit, most significant first, and each byte is
followed by an acknowledge bit (ACK) given by the
chip that receives it.

Every slave has a 7-bit address. For memories the
first four bits are 1010; the next three are set by
pins A0, A1 and A2 of the package, so that up to
eight memories can share one bus. The programmer ties
these three pins to ground: the memory therefore
answers at address 1010000 (control byte $A0 for
writing, $A1 for reading).

The memory is powered between its pin 8 (+Vcc, 5 V)
and its pin 4 (ground). On the 24Cxx, pin 7 (WP)
protects the memory against writing; on the PCF8582
it has another role (see the Memory menu).
</translation>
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
        <translation>2) I2C chips and memories

Many chips speak I2C: memories, clocks, converters,
input-output ports, display drivers, tuners, audio
processors... Among the most common families:

  - the PCF85xx family: clocks, display drivers and
    the PCF8582, a 256-byte EEPROM;
  - the 24Cxx family: the serial EEPROMs, from the
    24C00 (16 bytes) to the 24C512 (65536 bytes);
  - and many others: input-output ports, converters,
    temperature sensors...

I2C serial EEPROMs are cheap, fit in an 8-pin
package, need only two wires and keep their data
without power for decades. They are everywhere:
settings of televisions and video recorders, coded
car radios, dashboards, PC memory modules, badges,
remote controls, printer cartridges...

For the hobbyist, reading and programming them means
saving an appliance&apos;s settings before a repair,
replacing a faulty memory with a new one programmed
with the original content, or simply using these
memories in one&apos;s own projects.
</translation>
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
        <translation>3) what the adapter and the program are for

The adapter is cut down to the bare minimum: a male
DB25 plug, an 8-pin socket, one transistor, five
diodes, four resistors and a capacitor. It has no
power supply: the memory is powered by four outputs
of the parallel port.

The program does all the rest: it drives the SCL and
SDA lines, pin 7 and the memory&apos;s supply straight
from bits of the parallel port, and reads SDA back on
the Ack input. It reads a memory, programs it byte by
byte or page by page, compares its content with the
buffer&apos;s, and exchanges that content with binary or
Intel HEX files.
</translation>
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
        <translation>4) the Memory menu

  PCF8582 ............... 256 bytes, pages of 4
  24C00 ................. 16 bytes, pages of 1
  24C01 ................. 128 bytes, pages of 4
  24C02 ................. 256 bytes, pages of 4
  24C04 ................. 512 bytes, pages of 16
  24C08 ................. 1024 bytes, pages of 16
  24C16 ................. 2048 bytes, pages of 16
  24C32 ................. 4096 bytes, pages of 32
  24C64 ................. 8192 bytes, pages of 32
  24C128 ................ 16384 bytes, pages of 64
  24C256 ................ 32768 bytes, pages of 64
  24C512 ................ 65536 bytes, pages of 128

  The memory type is chosen in this menu or in the
  drop-down list under the grid; these items have no
  keyboard shortcut. The grid then shows as many rows
  as the memory holds times 16 bytes. Up to the 24C16
  the address fits in one byte (the high bits go into
  the control byte); from the 24C32 on it takes two
  bytes.

  Pin 7: on the 24Cxx it is the write-protect input
  (WP); the program ties it to ground during every
  write. On the PCF8582 it is not grounded: it stays
  on its 56k / 2n2 network. During reads, pin 7 is
  never pulled to ground.

 Write byte by byte (slow!)
 Write in page mode (fast!)

  In page mode the memory is written in blocks of the
  page size given above: a single write cycle (a few
  milliseconds) for the whole page. Byte by byte,
  every byte has its own write cycle: much slower,
  but it suits memories whose page is smaller than
  expected. For the 24C128, the 24C256 and the 24C512
  only page mode is offered.
</translation>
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
        <translation>5) the Configuration menu

 LPT1 (378h - 379h) ...................... Shift+F1
 LPT2 (278h - 279h) ...................... Shift+F2
 LPT3 (3BCh - 3BDh) ...................... Shift+F3

  Chooses the parallel port the programmer is plugged
  into. Under Linux, LPT1, LPT2 and LPT3 are the
  ports the kernel sees at those addresses; on a PC
  with a PCI Express card (a port at another
  address), they are the kernel&apos;s ports in order (see
  III).

 Autodetect .............................. Ctrl+A
  Tries the three ports one after the other: on each,
  the programmer is powered, the SDA line is released
  then pulled to ground by the transistor, and the
  Ack input must follow. The port that answers is
  chosen (the last one, if several answer). The
  memory need not be in place. Beware: the test
  writes to all three ports, even those with a
  printer.

 Parallel port test ...................... Ctrl+T
  Opens a window that shows the port&apos;s eight outputs
  D0 to D7 (a ticked box = output at 1) and its five
  inputs. Ticking the boxes drives the programmer by
  hand: D4 to D7 power the memory, D0 drives SCL, D1
  pulls SDA to ground and D2 pin 7; &quot;Read the inputs&quot;
  reads the inputs again (Acknowledge = SDA). The
  test window&apos;s port is chosen in that window without
  changing the program&apos;s.
</translation>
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
        <translation>6) the Information menu

 Wiring diagram .......................... Ctrl+E
  Shows the programmer&apos;s wiring diagram in place of
  the main window. The &quot;Copy (clipboard)&quot; button
  copies the diagram to the clipboard as a black and
  white picture: it can then be pasted into a drawing
  program or a word processor, to print or save it.
  &quot;Back to the program&quot; (or Escape) brings the main
  window back.

 Help and information .................... Ctrl+I
  Shows this help text.

 About (Version) ......................... Ctrl+V
  Shows the program&apos;s version and its terms of use.

  Parts list of the programmer:

    2 resistors of 4.7 kOhm (4k7)
    1 resistor of 22 kOhm (22k)
    1 resistor of 56 kOhm (56k)
    1 capacitor of 2.2 nF (2n2)
    1 NPN transistor BC107B (or 2N2222)
    5 Schottky diodes BAT85 (or BAT83, BAT86)
    1 male DB25 plug and its hood
    1 8-pin turned-contact socket
    solder, a perforated board and wire

  The supply&apos;s Schottky diodes leave the memory
  enough voltage. Check the wiring before plugging
  the adapter in: the parallel port does not
  withstand short circuits.
</translation>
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
        <translation>-----------------------------------------------------
III) Miscellaneous: environment, contact...
-----------------------------------------------------

The program runs under Linux (it is developed on
Debian 12, with Qt 6). It installs from its package
or builds from its sources.

Without an option it uses the real parallel ports
through the kernel&apos;s ppdev driver (/dev/parport0,
/dev/parport1...). It needs no superuser rights:
membership of group lp is enough. If a port cannot be
opened, a message says why and what to do:

  - load the driver:       sudo modprobe ppdev
  - join the group:        sudo adduser $USER lp
    (then log out and in again);
  - free the port if the printer driver holds
    it:                    sudo modprobe -r lp

Ports LPT1 to LPT3 are those the kernel places at
addresses 378h, 278h and 3BCh. PCI Express cards
often have another address (D010h, for instance):
LPT1 to LPT3 are then the kernel&apos;s ports in order,
and options --lpt1 to --lpt3 name each LPT&apos;s device
(for instance --lpt1 /dev/parport1). Direct access to
the port&apos;s registers (without ppdev, option --direct)
is used only when asked for.

To try the program without an adapter, start it with
a simulated programmer:

  valdorne --simulation
  valdorne --simulation=24C02 --image chip.bin
  valdorne --simulation=24C64 --real-time

The simulated memory (a 24C16 when no type is given)
behaves as a real one: addressing, pages, write
cycle, pin 7. Its content is read from the file given
by --image and written back to it; a missing file
gives a blank memory (all $FF). Without --image, a
file of the user&apos;s data folder serves as the memory.
With --real-time the simulated programmer runs at the
pace of a real one (one microsecond per port access):
the progress bar moves as with an adapter. &quot;valdorne
--help&quot; lists the options.

The valdorne-cli program runs the same operations on
the command line, for scripts:

  valdorne-cli types          list of the memories
  valdorne-cli detect         looks for the adapter
  valdorne-cli read FILE      reads the memory
  valdorne-cli write FILE     programs and verifies
  valdorne-cli verify FILE    compares
  valdorne-cli convert A B    binary &lt;-&gt; Intel HEX

with -t for the type (-t 24C64), -p for the port
(lpt1, lpt2, lpt3 or /dev/parportN), --direct for
direct access to the registers, and the same
--simulation and --image options. &quot;man valdorne-cli&quot;
gives the details.

The backup folder keeps a copy of every successful
read, and valdorne-cli write puts the memory&apos;s
content there before programming it:

  ~/.local/share/valdorne/sauvegardes
  (or $XDG_DATA_HOME/valdorne/sauvegardes)

Each file is named by the date, the time and the
type: 2026-12-03_14-05-22_24C16.bin. To bring a
memory back to its earlier state, open the file you
want and program the memory. The folder keeps at most
64 MB (variable VALDORNE_BACKUP_LIMIT): the oldest
files are deleted, never the most recent.

On closing, the program saves its configuration in
the file D2A-DAR.CFG (12 bytes) of the current
folder: the port, the memory type, the write mode,
the window&apos;s position and the character set. It is
read again at the next start. If the file is missing
or damaged, the defaults are taken: LPT1, 24C16, page
mode, ANSI.

If a memory does not answer: check that it is
inserted the right way round (notch towards the top
of the socket), that the chosen type is the right
one, that the port is the right one (try Autodetect)
and, with the Parallel port test, that the
Acknowledge input follows output D1 when D4 to D7 are
ticked.

To know everything about a memory (pinout, page size,
write time, role of pin 7), see its datasheet, which
its maker publishes on its website.

Remarks, questions and suggestions are welcome on the
Valdorne project&apos;s tracker.
</translation>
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
        <translation>-----------------------------------------------------
IV) Latest improvements.
-----------------------------------------------------

Version @VERSION@:
  - the program runs under Linux: parallel ports
    through ppdev, without special rights;
  - a simulated programmer and memory let you try it
    without an adapter;
  - the valdorne-cli program runs the same operations
    on the command line;
  - files opened and saved in Intel HEX format;
  - the file&apos;s name, without its path, shows in the
    title bar.

Previous version:
  - the 24C00, 24C128, 24C256 and 24C512 added;
  - the toolbar;
  - the parallel port test;
  - the diagram copied to the clipboard;
  - the choice of the DOS / Windows character set.

Earlier versions:
  - the 24C32 and 24C64 added;
  - writing in page mode;
  - editing bytes as ASCII;
  - the space bar to move from one column to the
    other;
  - the buffer fill modes;
  - at first, the program read and programmed the
    24C01 to 24C16.
</translation>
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
        <translation>*****************************************************

  This program is free. It comes as it is, without
  warranty: check your adapter before plugging it
  in.

  Happy programming!

  Remarks and suggestions: on the Valdorne
  project&apos;s tracker.

*****************************************************</translation>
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
    les flèches (Début et Fin vont au premier et au
    dernier octet de la ligne, Ctrl+Début et
    Ctrl+Fin à ceux du buffer) : l&apos;adresse et la
    valeur de l&apos;octet s&apos;affichent sous la grille ;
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
        <translation>-----------------------------------------------------
II) The menus.
-----------------------------------------------------

Every command works on the buffer: a 65536-byte area
shown in the main window&apos;s grid, sixteen bytes per
row, with the address, the values in hexadecimal and
the matching characters. Only the part that matches
the size of the chosen memory is shown and used; the
rest of the buffer keeps its content and comes back
if a larger memory is chosen later.

Most commands also have a button in the toolbar; a
tooltip describes each button when the mouse rests on
it. During a long operation the status line, at the
bottom left, turns black and names the operation
under way, and the progress bar moves.

Editing the buffer in the grid:

  - select a cell with the mouse or the arrow keys
    (Home and End go to the row&apos;s first and last
    byte, Ctrl+Home and Ctrl+End to the buffer&apos;s):
    the byte&apos;s address and value show under the grid;
  - Enter or a double-click opens the entry on the
    selected byte;
  - type the new value: two hexadecimal digits in the
    HEX column, one character in the ASCII column;
  - Enter confirms the entry (in the HEX column the
    space bar confirms too); Escape cancels it and
    gives back the buffer&apos;s value;
  - the space bar, in the grid, moves from the HEX
    column to the ASCII column of the same byte, and
    back.
</translation>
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
  Ensuite, la grille marque en orange les octets
  qui diffèrent ; F3 et F2 vont au suivant et au
  précédent. Échap, ou le bouton &quot;Arrêter&quot;, arrête
  la lecture, la programmation ou la comparaison.

  Pendant ces opérations, le programmateur est
  alimenté ; il est coupé dès la fin de chacune,
  avant tout message. On peut donc retirer ou
  insérer une mémoire entre deux opérations.
</source>
        <translation>2) the Action menu

 Read .................................... Ctrl+L
  Reads the whole memory and copies it into the
  buffer. If the memory does not answer (missing,
  badly inserted, wrong port), a message says so and
  the buffer is left unchanged. A copy of every
  successful read is kept in the backup folder (see
  below).

 Program the byte ........................ Ctrl+P
  Writes only the byte selected in the grid into the
  memory, at its address.

 Program the Memory ...................... Ctrl+M
  Writes the whole buffer area into the memory, in
  page mode or byte by byte (see the Memory menu).
  The final message says whether all went well; on
  failure, the progress bar stays where the error
  happened while the message is shown, and nothing is
  written after the failed byte or page.

 Compare ................................. Ctrl+C
  Reads the memory again and counts the bytes that
  differ from the buffer, without changing the
  buffer. Beware: here Ctrl+C compares, it does not
  copy!
  Then the grid marks the differing bytes in orange;
  F3 and F2 go to the next and the previous one.
  Escape, or the &quot;Stop&quot; button, stops the read,
  the programming or the compare.

  During these operations the programmer is powered;
  it is powered down as soon as each one ends, before
  any message. A memory can therefore be removed or
  inserted between two operations.
</translation>
    </message>
    <message>
        <source>1°) le menu Fichier

 Ouvrir un fichier ....................... Ctrl+O
  Charge le buffer depuis un fichier, dont le
  contenu décide du format (ni son nom ni le type
  choisi dans la boîte de dialogue ne comptent) :
  - Intel HEXA ou S-record : chaque ligne est
    vérifiée et la première erreur est signalée ;
    les lignes lues avant elle restent dans le
    buffer ;
  - un autre texte est refusé ;
  - tout autre fichier est binaire : jusqu&apos;à 262144
    octets sont lus à partir de l&apos;adresse $0000, et
    un message indique les adresses remplies et
    celles de la mémoire.
  Le nom du fichier s&apos;affiche dans la barre de
  titre de la fenêtre.

 Sauvegarder ............................. Ctrl+S
  Enregistre la zone du buffer de la mémoire
  choisie en binaire, Intel HEXA ou S-record, selon
  le type choisi dans la boîte de dialogue (un nom
  sans extension reçoit la sienne). Un fichier
  existant n&apos;est remplacé qu&apos;après confirmation, et
  seulement une fois le nouveau contenu écrit.

 Quitter ................................. Ctrl+Q
  Coupe l&apos;alimentation du programmateur, enregistre
  la configuration et ferme le programme. Le bouton
  &quot;Quitter&quot; fait la même chose.

  Au-dessus de &quot;Quitter&quot;, le menu garde les huit
  derniers fichiers ouverts ou enregistrés : un
  clic rouvre le fichier. Un fichier déposé sur la
  fenêtre s&apos;ouvre de la même façon.
</source>
        <translation>1) the File menu

 Open a file ............................. Ctrl+O
  Loads the buffer from a file, whose content decides
  the format (neither its name nor the type chosen in
  the dialog count):
  - Intel HEX or S-record: every line is checked and
    the first error is reported; the lines read
    before it stay in the buffer;
  - any other text is refused;
  - any other file is binary: up to 262144 bytes are
    read from address $0000, and a message gives the
    addresses filled and those of the memory.
  The file&apos;s name shows in the window&apos;s title bar.

 Save .................................... Ctrl+S
  Writes the part of the buffer of the chosen memory
  in binary, Intel HEX or S-record, as the type
  chosen in the dialog says (a name without an
  extension gets that type&apos;s). An existing file is
  replaced only after confirmation, and only once
  the new content is written.

 Quit .................................... Ctrl+Q
  Powers the programmer down, saves the configuration
  and closes the program. The &quot;Quit&quot; button does the
  same.

  Above &quot;Quit&quot;, the menu keeps the last eight files
  opened or saved: a click opens the file again. A
  file dropped on the window opens the same way.
</translation>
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

 Aller à l&apos;adresse... .................... Ctrl+G
  Demande une adresse en hexadécimal ($1F00 ou
  1F00) et y sélectionne l&apos;octet, du côté HEXA ou
  ASCII où se trouve la sélection. Une adresse
  hors de la mémoire choisie est refusée.

 Annuler ................................. Ctrl+Z
 Rétablir ................................ Ctrl+Y
  Annulent ou rétablissent chaque changement du
  buffer. Une étoile dans le titre signale des
  changements ni enregistrés ni programmés.
</source>
        <translation>3) the Buffer menu

 All to $00 .............................. Ctrl+F1
 All to $FF .............................. Ctrl+F2
 Spaces ($20) ............................ Ctrl+F3
 Random .................................. Ctrl+F4
 Incrementing (00, 01, 02...) ............ Ctrl+F5
 Decrementing (FF, FE, FD...) ............ Ctrl+F6
 Selected byte ........................... Ctrl+F7
 Complemented (every bit inverted) ....... Ctrl+F8
 [B7..B0]&lt;-&gt;[B0..B7] ..................... Ctrl+F9

  These commands fill or transform the buffer, but
  only the area shown, that is the size of the chosen
  memory: the rest of the buffer does not change.
  &quot;Selected byte&quot; copies the value of the byte
  selected in the grid everywhere;
  [B7..B0]&lt;-&gt;[B0..B7] reverses the order of the bits
  of every byte (useful for boards that wire the data
  backwards).

  The eight &quot;Buffer fill&quot; buttons of the toolbar do
  the same; beware, the first button fills with $FF
  and the second with $00, the other way round from
  the menu.

 ANSI character set (Windows) ............ Ctrl+W
 OEM character set (DOS) ................. Ctrl+D

  Chooses how the bytes show in the ASCII column:
  with the ANSI characters (Windows-1252, in bold) or
  with those of DOS (OEM code page 850, in regular).
  The &quot;Dos&quot; and &quot;Win&quot; buttons under the grid do the
  same. The buffer&apos;s bytes are never converted: only
  the display changes. In OEM mode, a character typed
  in the ASCII column is converted to its OEM code
  before it is written into the buffer.

 Go to address... ........................ Ctrl+G
  Asks for an address in hexadecimal ($1F00 or 1F00)
  and selects the byte there, on the HEX or ASCII
  side where the selection is. An address outside the
  chosen memory is refused.

 Undo .................................... Ctrl+Z
 Redo .................................... Ctrl+Y
  Undo or redo each change of the buffer. A star in
  the title tells of changes neither saved nor
  programmed.
</translation>
    </message>
</context>
<context>
    <name>valdorne::FenetrePrincipale</name>
    <message>
        <source>Remplissage du buffer</source>
        <translation>Buffer fill</translation>
    </message>
    <message>
        <source>Adresse HEXA</source>
        <translation>HEX address</translation>
    </message>
    <message>
        <source>Donnée : $[HEXA] = [Décimal]</source>
        <translation>Data: $[HEX] = [Decimal]</translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement...</source>
        <translation>Saving error...</translation>
    </message>
    <message>
        <source>Mise à jour du buffer</source>
        <translation>Updating the buffer</translation>
    </message>
</context>
<context>
    <name>valdorne::FenetreSchema</name>
    <message>
        <source> Schéma électrique du lecteur-programmateur d&apos;EEPROMs I2C :</source>
        <translation> Wiring diagram of the I2C EEPROM reader-programmer:</translation>
    </message>
    <message>
        <source>&amp;Copier (presse-papier)</source>
        <translation>&amp;Copy (clipboard)</translation>
    </message>
    <message>
        <source>&amp;Retour au programme</source>
        <translation>&amp;Back to the program</translation>
    </message>
    <message>
        <source>Schéma électrique...</source>
        <translation>Wiring diagram...</translation>
    </message>
    <message>
        <source>Le schéma de câblage a été copié dans le presse papier de
Windows...

Vous pouvez maintenant l&apos;imprimer ou l&apos;enregistrer à partir de
n&apos;importe quel programme de retouche d&apos;image, comme par
exemple Paint (Démarrer/Programmes/Accessoires).</source>
        <translation>The wiring diagram has been copied to the clipboard...

You can now print or save it from any image
editing program, for instance GIMP or LibreOffice Draw.</translation>
    </message>
</context>
<context>
    <name>valdorne::FenetreTestPort</name>
    <message>
        <source> Test du port parallèle :</source>
        <translation> Parallel port test:</translation>
    </message>
    <message>
        <source> Port // concerné : </source>
        <translation> Parallel port: </translation>
    </message>
    <message>
        <source> Sorties : </source>
        <translation> Outputs: </translation>
    </message>
    <message>
        <source>Case cochée = sortie mise à &apos;1&apos;</source>
        <translation>Ticked box = output set to &apos;1&apos;</translation>
    </message>
    <message>
        <source> Entrées : </source>
        <translation> Inputs: </translation>
    </message>
    <message>
        <source>Lire les entrées</source>
        <translation>Read the inputs</translation>
    </message>
    <message>
        <source>&amp;Retour au programme</source>
        <translation>&amp;Back to the program</translation>
    </message>
</context>
</TS>
