<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>an empty folder name</source>
        <translation>ein leerer Ordnername</translation>
    </message>
    <message>
        <source>only one folder can be given</source>
        <translation>es kann nur ein Ordner angegeben werden</translation>
    </message>
    <message>
        <source>Usage: quendal [--help] [--version] [FOLDER]
</source>
        <translation>Aufruf: quendal [--help] [--version] [ORDNER]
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
        <translation>Leert einen Ordner, eine Datei nach der anderen. Mit einem ORDNER startet das
Programm mit ihm im Ordnerfeld und listet seine Dateien auf, wie „Ordner laden“;
gelöscht wird nichts, bevor „Ordner leeren“ gedrückt wird. Ohne ORDNER listet es
den Wurzelordner auf, in dem nie etwas gelöscht wird.

  --help     diese Hilfe anzeigen und beenden
  --version  die Version anzeigen und beenden

Dateien werden endgültig gelöscht, nicht in den Papierkorb verschoben.
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>the window system cannot be opened</source>
        <translation>das Fenstersystem lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>quendal: no display to show the window on (%1)
</source>
        <translation>quendal: keine Anzeige, auf der das Fenster erscheinen kann (%1)
</translation>
    </message>
    <message>
        <source>the window system has no screen</source>
        <translation>das Fenstersystem hat keinen Bildschirm</translation>
    </message>
</context>
<context>
    <name>forms::BrowseWindow</name>
    <message>
        <source>This Drive Cannot Be Read, Make Sure It Is Ready!</source>
        <translation>Dieses Laufwerk kann nicht gelesen werden, prüfen Sie, ob es bereit ist!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>Dieser Ordner kann nicht geöffnet werden!</translation>
    </message>
</context>
<context>
    <name>forms::MainWindow</name>
    <message>
        <source>Deletes the listed files permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Löscht die aufgeführten Dateien endgültig: Sie kommen nicht in den Papierkorb und lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>this drive&apos;s driver does not show hidden, system or read-only attributes</source>
        <translation>Der Treiber dieses Laufwerks zeigt die Attribute „versteckt“, „System“ und „schreibgeschützt“ nicht an</translation>
    </message>
    <message>
        <source>Clearing finished: every listed file has been deleted.</source>
        <translation>Leeren beendet: Alle aufgeführten Dateien wurden gelöscht.</translation>
    </message>
    <message>
        <source>Clearing stopped at %1. Not deleted: %2.</source>
        <translation>Leeren bei %1 angehalten. Nicht gelöscht: %2.</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Found, Make Sure The Path Is Correct!</source>
        <translation>Dieser Ordner wurde nicht gefunden, prüfen Sie, ob der Pfad stimmt!</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>Dieser Ordner kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Clearing aborted.</source>
        <translation>Leeren abgebrochen.</translation>
    </message>
    <message>
        <source>This Folder Has Been Removed</source>
        <translation>Dieser Ordner wurde entfernt</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!</source>
        <translation>Dieser Ordner kann nicht entfernt werden, achten Sie darauf, dass er vor dem Löschen leer ist!</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Browse for a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>Clear Folder</source>
        <translation>Ordner leeren</translation>
    </message>
    <message>
        <source>Load Folder</source>
        <translation>Ordner laden</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>***TO ABORT HOLD ALT AND PRESS A THEN RELEASE</source>
        <translation>***ABBRECHEN: ALT GEDRÜCKT HALTEN, A DRÜCKEN, LOSLASSEN</translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Hilfe </translation>
    </message>
    <message>
        <source>&gt;&gt; My Files Aren&apos;t Being Deleted</source>
        <translation>&gt;&gt; Meine Dateien werden nicht gelöscht</translation>
    </message>
    <message>
        <source>&gt;&gt; The Program Isn&apos;t Working Properly</source>
        <translation>&gt;&gt; Das Programm funktioniert nicht richtig</translation>
    </message>
    <message>
        <source>Hidden Files Will Not Be Deleted Or Shown</source>
        <translation>Versteckte Dateien werden weder gelöscht noch angezeigt</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Versteckte anzeigen</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Wieder ausblenden</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Found Within The Folder</source>
        <translation>
            <numerusform>%n Datei im Ordner gefunden</numerusform>
            <numerusform>%n Dateien im Ordner gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1: %n file(s)</source>
        <translation>
            <numerusform>Ordner %1 geladen: %n Datei</numerusform>
            <numerusform>Ordner %1 geladen: %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Why a file may not be deleted, and how to remove the other files around it (F1).</source>
        <translation>Warum eine Datei nicht gelöscht werden kann und wie sich die anderen Dateien um sie herum entfernen lassen (F1).</translation>
    </message>
    <message>
        <source>Deletes the files listed in %1 permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Löscht die in %1 aufgeführten Dateien endgültig: Sie kommen nicht in den Papierkorb und lassen sich nicht wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>forms::RetryWindow</name>
    <message>
        <source>

Left in the folder:</source>
        <translation>

Im Ordner verblieben:</translation>
    </message>
    <message>
        <source>All Removable Files Have Been Removed</source>
        <translation>Alle entfernbaren Dateien wurden entfernt</translation>
    </message>
    <message>
        <source>Not All Removable Files Could Be Removed!</source>
        <translation>Nicht alle entfernbaren Dateien konnten entfernt werden!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Working... Please Wait!</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed.</source>
        <translation>
            <numerusform>%n Datei entfernt.</numerusform>
            <numerusform>%n Dateien entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Closes this window and stops its run (Escape or Ctrl+W). Ctrl+Q ends the program in any window.</source>
        <translation>Schließt dieses Fenster und beendet seinen Durchlauf (Esc oder Strg+W). Strg+Q beendet das Programm in jedem Fenster.</translation>
    </message>
</context>
<context>
    <name>forms::SupportWindow</name>
    <message>
        <source>The Program Isn&apos;t Working Properly!</source>
        <translation>Das Programm funktioniert nicht richtig!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>If Your Copy Of Quendal Is Not Working Correctly, You Can Download A New Legal Copy From%1And In The Search Box Tpye Moravin.</source>
        <translation>Funktioniert Ihre Kopie von Quendal nicht richtig, laden Sie eine neue offizielle Kopie von%1herunter und geben Sie im Suchfeld Moravin ein.</translation>
    </message>
    <message>
        <source>If your new copy still does not work send an email to: %1 and include in your email any error messages, what operating system your running and where you got your version of Quendal from.</source>
        <translation>Funktioniert auch die neue Kopie nicht, schreiben Sie an %1 und nennen Sie in Ihrer E-Mail alle Fehlermeldungen, Ihr Betriebssystem und woher Sie Ihre Version von Quendal haben.</translation>
    </message>
</context>
<context>
    <name>forms::TroubleshootingWindow</name>
    <message>
        <source>My Files Aren&apos;t Being Deleted</source>
        <translation>Meine Dateien werden nicht gelöscht</translation>
    </message>
    <message>
        <source>Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One Of The Following:</source>
        <translation>Meist liegt das Problem daran, dass Sie eine Datei löschen wollen, die:</translation>
    </message>
    <message>
        <source>Currently Being Used By Another Program</source>
        <translation>gerade von einem anderen Programm benutzt wird</translation>
    </message>
    <message>
        <source>Has Already Been Deleted</source>
        <translation>bereits gelöscht worden ist</translation>
    </message>
    <message>
        <source>Is An Inportant File (system)</source>
        <translation>eine wichtige Datei (System) ist</translation>
    </message>
    <message>
        <source>Fortunately We Have Checked As Many Bugs As Possible For This Program, And You Can Remove Other Files Around The Problem File.</source>
        <translation>Zum Glück haben wir möglichst viele Fehler behoben, und Sie können die übrigen Dateien neben der Problemdatei entfernen.</translation>
    </message>
    <message>
        <source>Remove Other Files From Folder</source>
        <translation>Andere Dateien aus dem Ordner entfernen</translation>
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
        <translation>Kehrt zum Hauptfenster zurück (Esc oder Strg+W). Strg+Q beendet das Programm in jedem Fenster.</translation>
    </message>
</context>
<context>
    <name>fs::Failure</name>
    <message>
        <source>the file is hidden</source>
        <translation>Die Datei ist versteckt</translation>
    </message>
    <message>
        <source>the file is a system file</source>
        <translation>Die Datei ist eine Systemdatei</translation>
    </message>
    <message>
        <source>it is a special file (FIFO, socket or device)</source>
        <translation>Das ist eine Spezialdatei (FIFO, Socket oder Gerät)</translation>
    </message>
    <message>
        <source>the file has the hidden attribute</source>
        <translation>Die Datei hat das Attribut „versteckt“</translation>
    </message>
    <message>
        <source>the file has the system attribute</source>
        <translation>Die Datei hat das Attribut „System“</translation>
    </message>
    <message>
        <source>the file has the read-only attribute</source>
        <translation>Die Datei hat das Attribut „schreibgeschützt“</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>Die Datei ist unveränderlich</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>An die Datei darf nur angehängt werden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Das ist ein Ordner</translation>
    </message>
    <message>
        <source>the folder may not be written by this user</source>
        <translation>Dieser Benutzer darf nicht in den Ordner schreiben</translation>
    </message>
    <message>
        <source>the folder is immutable</source>
        <translation>Der Ordner ist unveränderlich</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>Das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder is no longer at its path</source>
        <translation>Der Ordner ist nicht mehr unter seinem Pfad zu finden</translation>
    </message>
    <message>
        <source>there is no file to delete</source>
        <translation>Es gibt keine zu löschende Datei</translation>
    </message>
    <message>
        <source>no folder is named</source>
        <translation>Es wurde kein Ordner angegeben</translation>
    </message>
    <message>
        <source>no folder is loaded</source>
        <translation>Es ist kein Ordner geladen</translation>
    </message>
    <message>
        <source>the folder still holds hidden files</source>
        <translation>Der Ordner enthält noch versteckte Dateien</translation>
    </message>
    <message>
        <source>the folder is a mount point in use</source>
        <translation>Der Ordner ist ein belegter Einhängepunkt</translation>
    </message>
    <message>
        <source>the path passes through a link owned by another user</source>
        <translation>Der Pfad führt über eine Verknüpfung eines anderen Benutzers</translation>
    </message>
    <message>
        <source>the folder lets only a file&apos;s owner delete it</source>
        <translation>In diesem Ordner darf nur der Besitzer einer Datei sie löschen</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>Das ist kein Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>Der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>Der Pfad enthält zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>Der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>Das Gerät meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>the file system is not reachable</source>
        <translation>Das Dateisystem ist nicht erreichbar</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>the file&apos;s attribute value is not understood</source>
        <translation>Der Attributwert der Datei kann nicht ausgewertet werden</translation>
    </message>
    <message>
        <source>something else took its place as it was about to be deleted</source>
        <translation>Kurz vor dem Löschen hat etwas anderes den Platz der Datei eingenommen</translation>
    </message>
    <message>
        <source>something else took its place at the moment of its delete and was deleted instead; the file is still there</source>
        <translation>Im Moment des Löschens hat etwas anderes den Platz der Datei eingenommen und wurde stattdessen gelöscht; die Datei ist noch da</translation>
    </message>
    <message>
        <source>another folder took its place at the moment of its removal and was removed instead; this folder is still there</source>
        <translation>Im Moment des Entfernens hat ein anderer Ordner den Platz dieses Ordners eingenommen und wurde stattdessen entfernt; dieser Ordner ist noch da</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a file</comment>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a folder</comment>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a file</comment>
        <translation>Das System lässt das bei dieser Datei nicht zu</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a folder</comment>
        <translation>Das System lässt das bei diesem Ordner nicht zu</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a file</comment>
        <translation>Die Datei wird gerade benutzt</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a folder</comment>
        <translation>Der Ordner wird gerade benutzt</translation>
    </message>
    <message>
        <source>not enough memory to list this folder</source>
        <translation>Der Speicher reicht nicht, um diesen Ordner aufzulisten</translation>
    </message>
</context>
<context>
    <name>runtime::Failure</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The program could not read folder: %1</source>
        <translation>Das Programm konnte den Ordner nicht lesen: %1</translation>
    </message>
    <message>
        <source>The program could not read folder.

%1</source>
        <translation>Das Programm konnte den Ordner nicht lesen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read folder: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte den Ordner nicht lesen: %1.</translation>
    </message>
    <message>
        <source>read folder: %1</source>
        <translation>Der Ordner konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The program could not find folder: %1</source>
        <translation>Das Programm konnte den Ordner nicht finden: %1</translation>
    </message>
    <message>
        <source>The program could not find folder.

%1</source>
        <translation>Das Programm konnte den Ordner nicht finden.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not find folder: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte den Ordner nicht finden: %1.</translation>
    </message>
    <message>
        <source>find folder: %1</source>
        <translation>Der Ordner konnte nicht gefunden werden: %1</translation>
    </message>
    <message>
        <source>The program could not open folder: %1</source>
        <translation>Das Programm konnte den Ordner nicht öffnen: %1</translation>
    </message>
    <message>
        <source>The program could not open folder.

%1</source>
        <translation>Das Programm konnte den Ordner nicht öffnen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not open folder: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte den Ordner nicht öffnen: %1.</translation>
    </message>
    <message>
        <source>open folder: %1</source>
        <translation>Der Ordner konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The program could not delete file: %1</source>
        <translation>Das Programm konnte die Datei nicht löschen: %1</translation>
    </message>
    <message>
        <source>The program could not delete file.

%1</source>
        <translation>Das Programm konnte die Datei nicht löschen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not delete file: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte die Datei nicht löschen: %1.</translation>
    </message>
    <message>
        <source>delete file: %1</source>
        <translation>Die Datei konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder: %1</source>
        <translation>Das Programm konnte den Ordner nicht entfernen: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder.

%1</source>
        <translation>Das Programm konnte den Ordner nicht entfernen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not remove folder: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte den Ordner nicht entfernen: %1.</translation>
    </message>
    <message>
        <source>remove folder: %1</source>
        <translation>Der Ordner konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes: %1</source>
        <translation>Das Programm konnte die Attribute nicht lesen: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes.

%1</source>
        <translation>Das Programm konnte die Attribute nicht lesen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read attributes: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte die Attribute nicht lesen: %1.</translation>
    </message>
    <message>
        <source>read attributes: %1</source>
        <translation>Die Attribute konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property: %1</source>
        <translation>Das Programm konnte eine Eigenschaft des Fortschrittsbalkens nicht lesen: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property.

%1</source>
        <translation>Das Programm konnte eine Eigenschaft des Fortschrittsbalkens nicht lesen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read a progress-bar property: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte eine Eigenschaft des Fortschrittsbalkens nicht lesen: %1.</translation>
    </message>
    <message>
        <source>read a progress-bar property: %1</source>
        <translation>Eine Eigenschaft des Fortschrittsbalkens konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar: %1</source>
        <translation>Das Programm konnte den Fortschrittsbalken nicht setzen: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar.

%1</source>
        <translation>Das Programm konnte den Fortschrittsbalken nicht setzen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress bar: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte den Fortschrittsbalken nicht setzen: %1.</translation>
    </message>
    <message>
        <source>set the progress bar: %1</source>
        <translation>Der Fortschrittsbalken konnte nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum: %1</source>
        <translation>Das Programm konnte das Maximum des Fortschritts nicht setzen: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum.

%1</source>
        <translation>Das Programm konnte das Maximum des Fortschritts nicht setzen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress maximum: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte das Maximum des Fortschritts nicht setzen: %1.</translation>
    </message>
    <message>
        <source>set the progress maximum: %1</source>
        <translation>Das Maximum des Fortschritts konnte nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value: %1</source>
        <translation>Das Programm konnte den Wert des Fortschritts nicht setzen: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value.

%1</source>
        <translation>Das Programm konnte den Wert des Fortschritts nicht setzen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress value: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte den Wert des Fortschritts nicht setzen: %1.</translation>
    </message>
    <message>
        <source>set the progress value: %1</source>
        <translation>Der Wert des Fortschritts konnte nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property: %1</source>
        <translation>Das Programm konnte eine Eigenschaft des Fortschrittsbalkens nicht setzen: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property.

%1</source>
        <translation>Das Programm konnte eine Eigenschaft des Fortschrittsbalkens nicht setzen.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set a progress-bar property: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte eine Eigenschaft des Fortschrittsbalkens nicht setzen: %1.</translation>
    </message>
    <message>
        <source>set a progress-bar property: %1</source>
        <translation>Eine Eigenschaft des Fortschrittsbalkens konnte nicht gesetzt werden: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar: %1</source>
        <translation>Das Programm konnte den Fortschrittsbalken nicht weiterrücken: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar.

%1</source>
        <translation>Das Programm konnte den Fortschrittsbalken nicht weiterrücken.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not advance the progress bar: %1.</source>
        <translation>Leeren angehalten: Das Programm konnte den Fortschrittsbalken nicht weiterrücken: %1.</translation>
    </message>
    <message>
        <source>advance the progress bar: %1</source>
        <translation>Der Fortschrittsbalken konnte nicht weitergerückt werden: %1</translation>
    </message>
</context>
<context>
    <name>runtime::FolderList</name>
    <message>
        <source>%1, open folder, level %2</source>
        <translation>%1, geöffneter Ordner, Ebene %2</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, Ebene %2</translation>
    </message>
</context>
<context>
    <name>runtime::ProgressBar</name>
    <message>
        <source>no such property</source>
        <translation>Diese Eigenschaft gibt es nicht</translation>
    </message>
    <message>
        <source>below the minimum</source>
        <translation>Der Wert liegt unter dem Minimum</translation>
    </message>
    <message>
        <source>outside the bar&apos;s range</source>
        <translation>Der Wert liegt außerhalb des Bereichs des Balkens</translation>
    </message>
</context>
<context>
    <name>runtime::messageBox</name>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
</context>
</TS>
