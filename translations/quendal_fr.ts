<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>an empty folder name</source>
        <translation>un nom de dossier vide</translation>
    </message>
    <message>
        <source>only one folder can be given</source>
        <translation>un seul dossier peut être indiqué</translation>
    </message>
    <message>
        <source>Usage: quendal [--help] [--version] [FOLDER]
</source>
        <translation>Utilisation&#xa0;: quendal [--help] [--version] [DOSSIER]
</translation>
    </message>
    <message>
        <source>Empties a folder, one file at a time. Given a FOLDER, the program starts with it in the
folder box and lists its files, as &quot;Load Folder&quot; does; nothing is deleted until
&quot;Clear Folder&quot; is pressed. Without one it lists the root folder, where nothing is
ever deleted.

  --help     show this help and exit
  --version  show the version and exit

Files are deleted outright, not moved to a trash.
</source>
        <translation>Vide un dossier, un fichier après l&apos;autre. Avec un DOSSIER, le programme démarre
avec ce dossier dans la zone de saisie et en liste les fichiers, comme « Charger le
dossier »&#xa0;; rien n&apos;est supprimé avant un clic sur « Vider le dossier ». Sans
dossier, il liste le dossier racine, où rien n&apos;est jamais supprimé.

  --help     afficher cette aide et quitter
  --version  afficher la version et quitter

Les fichiers sont supprimés définitivement, sans passer par une corbeille.
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>the window system cannot be opened</source>
        <translation>le système de fenêtrage ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>quendal: no display to show the window on (%1)
</source>
        <translation>quendal&#xa0;: aucun écran où afficher la fenêtre (%1)
</translation>
    </message>
    <message>
        <source>the window system has no screen</source>
        <translation>le système de fenêtrage n&apos;a aucun écran</translation>
    </message>
</context>
<context>
    <name>forms::BrowseWindow</name>
    <message>
        <source>This Drive Cannot Be Read, Make Sure It Is Ready!</source>
        <translation>Impossible de lire ce lecteur, vérifiez qu&apos;il est prêt&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>Impossible d&apos;ouvrir ce dossier&#xa0;!</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>forms::MainWindow</name>
    <message>
        <source>Deletes the listed files permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Supprime définitivement les fichiers listés&#xa0;: ils ne vont pas dans une corbeille et ne peuvent pas être restaurés.</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Found Within The Folder</source>
        <translation>
            <numerusform>%n fichier trouvé dans le dossier</numerusform>
            <numerusform>%n fichiers trouvés dans le dossier</numerusform>
        </translation>
    </message>
    <message>
        <source>this drive&apos;s driver does not show hidden, system or read-only attributes</source>
        <translation>Le pilote de ce lecteur n&apos;indique pas les attributs caché, système ou lecture seule</translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Non supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clearing finished: every listed file has been deleted.</source>
        <translation>Vidage terminé&#xa0;: tous les fichiers listés ont été supprimés.</translation>
    </message>
    <message>
        <source>Clearing stopped at %1. Not deleted: %2.</source>
        <translation>Vidage arrêté au fichier %1. Non supprimé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Found, Make Sure The Path Is Correct!</source>
        <translation>Ce dossier est introuvable, vérifiez que le chemin est correct&#xa0;!</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>Impossible d&apos;ouvrir ce dossier&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1: %n file(s)</source>
        <translation>
            <numerusform>Dossier %1 chargé&#xa0;: %n fichier</numerusform>
            <numerusform>Dossier %1 chargé&#xa0;: %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Clearing aborted.</source>
        <translation>Vidage annulé.</translation>
    </message>
    <message>
        <source>This Folder Has Been Removed</source>
        <translation>Ce dossier a été supprimé</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!</source>
        <translation>Impossible de supprimer ce dossier, vérifiez qu&apos;il est vide avant de le supprimer&#xa0;!</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Browse for a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>Clear Folder</source>
        <translation>Vider le dossier</translation>
    </message>
    <message>
        <source>Load Folder</source>
        <translation>Charger le dossier</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>***TO ABORT HOLD ALT AND PRESS A THEN RELEASE</source>
        <translation>***POUR ANNULER, MAINTENIR ALT, APPUYER SUR A PUIS RELÂCHER</translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Aide </translation>
    </message>
    <message>
        <source>&gt;&gt; My Files Aren&apos;t Being Deleted</source>
        <translation>&gt;&gt; Mes fichiers ne sont pas supprimés</translation>
    </message>
    <message>
        <source>&gt;&gt; The Program Isn&apos;t Working Properly</source>
        <translation>&gt;&gt; Le programme fonctionne mal</translation>
    </message>
    <message>
        <source>Hidden Files Will Not Be Deleted Or Shown</source>
        <translation>Les fichiers cachés ne seront ni supprimés ni affichés</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Afficher les cachés</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Masquer les cachés</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer dossier</translation>
    </message>
    <message>
        <source>Why a file may not be deleted, and how to remove the other files around it (F1).</source>
        <translation>Pourquoi un fichier ne peut pas être supprimé, et comment supprimer les autres fichiers autour de lui (F1).</translation>
    </message>
    <message>
        <source>Deletes the files listed in %1 permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Supprime définitivement les fichiers listés dans %1&#xa0;: ils ne vont pas dans une corbeille et ne peuvent pas être restaurés.</translation>
    </message>
</context>
<context>
    <name>forms::RetryWindow</name>
    <message numerus="yes">
        <source>%n file(s) removed.</source>
        <translation>
            <numerusform>%n fichier supprimé.</numerusform>
            <numerusform>%n fichiers supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>

Left in the folder:</source>
        <translation>

Fichiers restants dans le dossier&#xa0;:</translation>
    </message>
    <message>
        <source>All Removable Files Have Been Removed</source>
        <translation>Tous les fichiers supprimables ont été supprimés</translation>
    </message>
    <message>
        <source>Not All Removable Files Could Be Removed!</source>
        <translation>Certains fichiers supprimables n&apos;ont pas pu être supprimés&#xa0;!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Working... Please Wait!</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window and stops its run (Escape or Ctrl+W). Ctrl+Q ends the program in any window.</source>
        <translation>Ferme cette fenêtre et arrête son opération (Échap ou Ctrl+W). Ctrl+Q quitte le programme depuis n&apos;importe quelle fenêtre.</translation>
    </message>
</context>
<context>
    <name>forms::SupportWindow</name>
    <message>
        <source>If Your Copy Of Quendal Is Not Working Correctly, You Can Download A New Legal Copy From%1And In The Search Box Tpye Moravin.</source>
        <translation>Si votre copie de Quendal ne fonctionne pas correctement, téléchargez une nouvelle copie officielle sur%1en tapant Moravin dans le champ de recherche.</translation>
    </message>
    <message>
        <source>If your new copy still does not work send an email to: %1 and include in your email any error messages, what operating system your running and where you got your version of Quendal from.</source>
        <translation>Si la nouvelle copie ne fonctionne toujours pas, écrivez à %1 en indiquant dans votre courriel les messages d&apos;erreur, votre système d&apos;exploitation et l&apos;endroit où vous avez obtenu votre version de Quendal.</translation>
    </message>
    <message>
        <source>The Program Isn&apos;t Working Properly!</source>
        <translation>Le programme fonctionne mal&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>forms::TroubleshootingWindow</name>
    <message>
        <source>My Files Aren&apos;t Being Deleted</source>
        <translation>Mes fichiers ne sont pas supprimés</translation>
    </message>
    <message>
        <source>Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One Of The Following:</source>
        <translation>Le plus souvent, le problème vient de ce que vous essayez de supprimer un fichier qui&#xa0;:</translation>
    </message>
    <message>
        <source>Currently Being Used By Another Program</source>
        <translation>est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>Has Already Been Deleted</source>
        <translation>a déjà été supprimé</translation>
    </message>
    <message>
        <source>Is An Inportant File (system)</source>
        <translation>est un fichier important (système)</translation>
    </message>
    <message>
        <source>Fortunately We Have Checked As Many Bugs As Possible For This Program, And You Can Remove Other Files Around The Problem File.</source>
        <translation>Heureusement, nous avons corrigé un maximum de bogues, et vous pouvez supprimer les autres fichiers autour du fichier en cause.</translation>
    </message>
    <message>
        <source>Remove Other Files From Folder</source>
        <translation>Supprimer les autres fichiers du dossier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>forms::Window</name>
    <message>
        <source>Goes back to the main window (Escape or Ctrl+W). Ctrl+Q ends the program in any window.</source>
        <translation>Revient à la fenêtre principale (Échap ou Ctrl+W). Ctrl+Q quitte le programme depuis n&apos;importe quelle fenêtre.</translation>
    </message>
</context>
<context>
    <name>fs::Failure</name>
    <message>
        <source>the file&apos;s attribute value is not understood</source>
        <translation>la valeur d&apos;attribut du fichier ne peut pas être interprétée</translation>
    </message>
    <message>
        <source>the file is hidden</source>
        <translation>le fichier est caché</translation>
    </message>
    <message>
        <source>the file is a system file</source>
        <translation>le fichier est un fichier système</translation>
    </message>
    <message>
        <source>it is a special file (FIFO, socket or device)</source>
        <translation>c&apos;est un fichier spécial (FIFO, socket ou périphérique)</translation>
    </message>
    <message>
        <source>the file has the hidden attribute</source>
        <translation>le fichier a l&apos;attribut «&#xa0;caché&#xa0;»</translation>
    </message>
    <message>
        <source>the file has the system attribute</source>
        <translation>le fichier a l&apos;attribut «&#xa0;système&#xa0;»</translation>
    </message>
    <message>
        <source>the file has the read-only attribute</source>
        <translation>le fichier a l&apos;attribut «&#xa0;lecture seule&#xa0;»</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>le fichier est immuable</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>le fichier n&apos;accepte que des ajouts</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the folder may not be written by this user</source>
        <translation>cet utilisateur n&apos;a pas le droit d&apos;écrire dans le dossier</translation>
    </message>
    <message>
        <source>the folder is immutable</source>
        <translation>le dossier est immuable</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>the folder is no longer at its path</source>
        <translation>le dossier n&apos;est plus à son emplacement</translation>
    </message>
    <message>
        <source>there is no file to delete</source>
        <translation>il n&apos;y a aucun fichier à supprimer</translation>
    </message>
    <message>
        <source>no folder is named</source>
        <translation>aucun dossier n&apos;est indiqué</translation>
    </message>
    <message>
        <source>no folder is loaded</source>
        <translation>aucun dossier n&apos;est chargé</translation>
    </message>
    <message>
        <source>the folder still holds hidden files</source>
        <translation>le dossier contient encore des fichiers cachés</translation>
    </message>
    <message>
        <source>the folder is a mount point in use</source>
        <translation>le dossier est un point de montage utilisé</translation>
    </message>
    <message>
        <source>the path passes through a link owned by another user</source>
        <translation>le chemin passe par un lien appartenant à un autre utilisateur</translation>
    </message>
    <message>
        <source>the folder lets only a file&apos;s owner delete it</source>
        <translation>dans ce dossier, seul le propriétaire d&apos;un fichier peut le supprimer</translation>
    </message>
    <message>
        <source>something else took its place as it was about to be deleted</source>
        <translation>autre chose a pris la place du fichier juste avant sa suppression</translation>
    </message>
    <message>
        <source>something else took its place at the moment of its delete and was deleted instead; the file is still there</source>
        <translation>au moment de la suppression, autre chose a pris la place du fichier et a été supprimé à sa place&#xa0;; le fichier est toujours là</translation>
    </message>
    <message>
        <source>another folder took its place at the moment of its removal and was removed instead; this folder is still there</source>
        <translation>au moment de la suppression, un autre dossier a pris sa place et a été supprimé à sa place&#xa0;; ce dossier est toujours là</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a file</comment>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a folder</comment>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a file</comment>
        <translation>le système ne le permet pas pour ce fichier</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a folder</comment>
        <translation>le système ne le permet pas pour ce dossier</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>le chemin est trop long</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>le chemin passe par trop de liens</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a file</comment>
        <translation>le fichier est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a folder</comment>
        <translation>le dossier est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>le dossier n&apos;est pas vide</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>le périphérique a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>the file system is not reachable</source>
        <translation>le système de fichiers est inaccessible</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>not enough memory to list this folder</source>
        <translation>la mémoire ne suffit pas pour lister ce dossier</translation>
    </message>
</context>
<context>
    <name>runtime::Failure</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The program could not read folder: %1</source>
        <translation>Le programme n&apos;a pas pu lire le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not read folder.

%1</source>
        <translation>Le programme n&apos;a pas pu lire le dossier.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read folder: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu lire le dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>read folder: %1</source>
        <translation>Impossible de lire le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not find folder: %1</source>
        <translation>Le programme n&apos;a pas pu trouver le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not find folder.

%1</source>
        <translation>Le programme n&apos;a pas pu trouver le dossier.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not find folder: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu trouver le dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>find folder: %1</source>
        <translation>Impossible de trouver le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not open folder: %1</source>
        <translation>Le programme n&apos;a pas pu ouvrir le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not open folder.

%1</source>
        <translation>Le programme n&apos;a pas pu ouvrir le dossier.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not open folder: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu ouvrir le dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>open folder: %1</source>
        <translation>Impossible d&apos;ouvrir le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not delete file: %1</source>
        <translation>Le programme n&apos;a pas pu supprimer le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not delete file.

%1</source>
        <translation>Le programme n&apos;a pas pu supprimer le fichier.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not delete file: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu supprimer le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>delete file: %1</source>
        <translation>Impossible de supprimer le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder: %1</source>
        <translation>Le programme n&apos;a pas pu supprimer le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder.

%1</source>
        <translation>Le programme n&apos;a pas pu supprimer le dossier.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not remove folder: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu supprimer le dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>remove folder: %1</source>
        <translation>Impossible de supprimer le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes: %1</source>
        <translation>Le programme n&apos;a pas pu lire les attributs&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes.

%1</source>
        <translation>Le programme n&apos;a pas pu lire les attributs.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read attributes: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu lire les attributs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>read attributes: %1</source>
        <translation>Impossible de lire les attributs&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property: %1</source>
        <translation>Le programme n&apos;a pas pu lire une propriété de la barre de progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property.

%1</source>
        <translation>Le programme n&apos;a pas pu lire une propriété de la barre de progression.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read a progress-bar property: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu lire une propriété de la barre de progression&#xa0;: %1.</translation>
    </message>
    <message>
        <source>read a progress-bar property: %1</source>
        <translation>Impossible de lire une propriété de la barre de progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar: %1</source>
        <translation>Le programme n&apos;a pas pu régler la barre de progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar.

%1</source>
        <translation>Le programme n&apos;a pas pu régler la barre de progression.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress bar: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu régler la barre de progression&#xa0;: %1.</translation>
    </message>
    <message>
        <source>set the progress bar: %1</source>
        <translation>Impossible de régler la barre de progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum: %1</source>
        <translation>Le programme n&apos;a pas pu régler le maximum de la progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum.

%1</source>
        <translation>Le programme n&apos;a pas pu régler le maximum de la progression.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress maximum: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu régler le maximum de la progression&#xa0;: %1.</translation>
    </message>
    <message>
        <source>set the progress maximum: %1</source>
        <translation>Impossible de régler le maximum de la progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value: %1</source>
        <translation>Le programme n&apos;a pas pu régler la valeur de la progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value.

%1</source>
        <translation>Le programme n&apos;a pas pu régler la valeur de la progression.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress value: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu régler la valeur de la progression&#xa0;: %1.</translation>
    </message>
    <message>
        <source>set the progress value: %1</source>
        <translation>Impossible de régler la valeur de la progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property: %1</source>
        <translation>Le programme n&apos;a pas pu régler une propriété de la barre de progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property.

%1</source>
        <translation>Le programme n&apos;a pas pu régler une propriété de la barre de progression.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set a progress-bar property: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu régler une propriété de la barre de progression&#xa0;: %1.</translation>
    </message>
    <message>
        <source>set a progress-bar property: %1</source>
        <translation>Impossible de régler une propriété de la barre de progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar: %1</source>
        <translation>Le programme n&apos;a pas pu faire avancer la barre de progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar.

%1</source>
        <translation>Le programme n&apos;a pas pu faire avancer la barre de progression.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not advance the progress bar: %1.</source>
        <translation>Vidage arrêté&#xa0;: le programme n&apos;a pas pu faire avancer la barre de progression&#xa0;: %1.</translation>
    </message>
    <message>
        <source>advance the progress bar: %1</source>
        <translation>Impossible de faire avancer la barre de progression&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>runtime::FolderList</name>
    <message>
        <source>%1, open folder, level %2</source>
        <translation>%1, dossier ouvert, niveau %2</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, niveau %2</translation>
    </message>
</context>
<context>
    <name>runtime::ProgressBar</name>
    <message>
        <source>no such property</source>
        <translation>cette propriété n&apos;existe pas</translation>
    </message>
    <message>
        <source>below the minimum</source>
        <translation>la valeur est inférieure au minimum</translation>
    </message>
    <message>
        <source>outside the bar&apos;s range</source>
        <translation>la valeur est hors de la plage de la barre</translation>
    </message>
</context>
<context>
    <name>runtime::messageBox</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
</TS>
