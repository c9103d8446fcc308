<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>This Folder Cannot Be Opened!

The program could not %1: %2</source>
        <translation>Dieser Ordner kann nicht geöffnet werden!

Das Programm konnte nicht %1: %2</translation>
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
</context>
<context>
    <name>forms::MainWindow</name>
    <message>
        <source>Deletes the listed files permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Löscht die aufgeführten Dateien endgültig: Sie kommen nicht in einen Papierkorb und lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source> Files Found Within The Folder</source>
        <translation> Dateien im Ordner gefunden</translation>
    </message>
    <message>
        <source>this drive&apos;s driver does not show hidden, system or read-only attributes</source>
        <translation>der Treiber dieses Laufwerks zeigt keine Attribute für versteckt, System oder schreibgeschützt</translation>
    </message>
    <message>
        <source>advance the progress bar</source>
        <translation>den Fortschrittsbalken weiterrücken</translation>
    </message>
    <message>
        <source>Not deleted: </source>
        <translation>Nicht gelöscht: </translation>
    </message>
    <message>
        <source>Stopped: </source>
        <translation>Angehalten: </translation>
    </message>
    <message>
        <source>Clearing finished: every listed file has been deleted.</source>
        <translation>Leeren beendet: Jede aufgeführte Datei wurde gelöscht.</translation>
    </message>
    <message>
        <source>Clearing stopped at %1. Not deleted: %2.</source>
        <translation>Leeren bei %1 angehalten. Nicht gelöscht: %2.</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not %1: %2.</source>
        <translation>Leeren angehalten: Das Programm konnte nicht %1: %2.</translation>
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
        <source>

The program could not %1: %2</source>
        <translation>

Das Programm konnte nicht %1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Loaded %1: %2</source>
        <translation>%1 geladen: %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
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
        <translation>Einen Ordner suchen</translation>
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
        <translation>***ZUM ABBRECHEN ALT HALTEN, A DRÜCKEN, DANN LOSLASSEN</translation>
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
        <translation>Versteckte zeigen</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Ohne Versteckte</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Why a file may not be deleted, and how to remove the other files around it (F1).</source>
        <translation>Warum eine Datei nicht gelöscht werden kann und wie sich die anderen Dateien um sie herum entfernen lassen (F1).</translation>
    </message>
    <message>
        <source>Deletes the files listed in %1 permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Löscht die in %1 aufgeführten Dateien endgültig: Sie kommen nicht in einen Papierkorb und lassen sich nicht wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>forms::RetryWindow</name>
    <message>
        <source>1 file removed.</source>
        <translation>1 Datei entfernt.</translation>
    </message>
    <message>
        <source>%1 files removed.</source>
        <translation>%1 Dateien entfernt.</translation>
    </message>
    <message>
        <source>

Left in the folder:</source>
        <translation>

Im Ordner geblieben:</translation>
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
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Not All Removable Files Could Be Removed!

The program could not %1: %2</source>
        <translation>Nicht alle entfernbaren Dateien konnten entfernt werden!

Das Programm konnte nicht %1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Working... Please Wait!</source>
        <translation>Arbeite... Bitte warten!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window and stops its run (Escape or Ctrl+W). Ctrl+Q ends the program in any window.</source>
        <translation>Schließt dieses Fenster und beendet seinen Durchlauf (Esc oder Strg+W). Strg+Q beendet das Programm in jedem Fenster.</translation>
    </message>
</context>
<context>
    <name>forms::SupportWindow</name>
    <message>
        <source>If Your Copy Of Quendal Is Not Working Correctly, You Can Download A New Legal Copy From</source>
        <translation>Funktioniert Ihre Kopie von Quendal nicht richtig, laden Sie eine neue legale Kopie von</translation>
    </message>
    <message>
        <source>And In The Search Box Tpye Moravin.</source>
        <translation>und geben Sie im Suchfeld Moravin ein.</translation>
    </message>
    <message>
        <source>If your new copy still does not work send an email to: </source>
        <translation>Funktioniert auch die neue Kopie nicht, schreiben Sie an: </translation>
    </message>
    <message>
        <source> and include in your email any error messages, what operating system your running and where you got your version of Quendal from.</source>
        <translation> und nennen Sie in Ihrer E-Mail alle Fehlermeldungen, Ihr Betriebssystem und woher Sie Ihre Version von Quendal haben.</translation>
    </message>
    <message>
        <source>The Program Isn&apos;t Working Properly!</source>
        <translation>Das Programm funktioniert nicht richtig!</translation>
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
        <translation>Meine Dateien werden nicht gelöscht</translation>
    </message>
    <message>
        <source>Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One Of The Following:</source>
        <translation>Meist liegt es daran, dass Sie eine Datei löschen wollen, die eines von Folgendem ist:</translation>
    </message>
    <message>
        <source>Currently Being Used By Another Program</source>
        <translation>Gerade von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>Has Already Been Deleted</source>
        <translation>Wurde schon gelöscht</translation>
    </message>
    <message>
        <source>Is An Inportant File (system)</source>
        <translation>Eine wichtige Datei (System)</translation>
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
    <name>fs</name>
    <message>
        <source>read attributes</source>
        <translation>die Attribute lesen</translation>
    </message>
    <message>
        <source>the file&apos;s attribute value is not understood</source>
        <translation>der Attributwert der Datei ist unverständlich</translation>
    </message>
    <message>
        <source>read folder</source>
        <translation>den Ordner lesen</translation>
    </message>
    <message>
        <source>find folder</source>
        <translation>den Ordner finden</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>die Datei löschen</translation>
    </message>
    <message>
        <source>remove folder</source>
        <translation>den Ordner entfernen</translation>
    </message>
    <message>
        <source>open folder</source>
        <translation>den Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>fs::Failure</name>
    <message>
        <source>the file is hidden</source>
        <translation>die Datei ist versteckt</translation>
    </message>
    <message>
        <source>the file is a system file</source>
        <translation>die Datei ist eine Systemdatei</translation>
    </message>
    <message>
        <source>it is a special file (FIFO, socket or device)</source>
        <translation>es ist eine besondere Datei (FIFO, Socket oder Gerät)</translation>
    </message>
    <message>
        <source>the file has the hidden attribute</source>
        <translation>die Datei hat das Attribut „versteckt“</translation>
    </message>
    <message>
        <source>the file has the system attribute</source>
        <translation>die Datei hat das Attribut „System“</translation>
    </message>
    <message>
        <source>the file has the read-only attribute</source>
        <translation>die Datei hat das Attribut „schreibgeschützt“</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>die Datei ist unveränderlich</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>an die Datei darf nur angehängt werden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the folder may not be written by this user</source>
        <translation>dieser Benutzer darf in den Ordner nicht schreiben</translation>
    </message>
    <message>
        <source>the folder is immutable</source>
        <translation>der Ordner ist unveränderlich</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder is no longer at its path</source>
        <translation>der Ordner ist nicht mehr unter seinem Pfad</translation>
    </message>
    <message>
        <source>there is no file to delete</source>
        <translation>es gibt keine Datei zu löschen</translation>
    </message>
    <message>
        <source>no folder is named</source>
        <translation>kein Ordner ist genannt</translation>
    </message>
    <message>
        <source>no folder is loaded</source>
        <translation>kein Ordner ist geladen</translation>
    </message>
    <message>
        <source>the folder still holds hidden files</source>
        <translation>der Ordner enthält noch versteckte Dateien</translation>
    </message>
    <message>
        <source>the folder is a mount point in use</source>
        <translation>der Ordner ist ein belegter Einhängepunkt</translation>
    </message>
    <message>
        <source>the path passes through a link owned by another user</source>
        <translation>der Pfad führt über eine Verknüpfung eines anderen Benutzers</translation>
    </message>
    <message>
        <source>the folder lets only a file&apos;s owner delete it</source>
        <translation>in diesem Ordner darf nur der Besitzer einer Datei sie löschen</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es existiert nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <translation>das System erlaubt es nicht</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>der Pfad hat zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>es wird gerade benutzt</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>das Gerät meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>the file system is not reachable</source>
        <translation>das Dateisystem ist nicht erreichbar</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>something else took its place as it was about to be deleted</source>
        <translation>etwas anderes nahm ihren Platz ein, als sie gerade gelöscht werden sollte</translation>
    </message>
    <message>
        <source>something else took its place at the moment of its delete and was deleted instead; the file is still there</source>
        <translation>etwas anderes nahm im Moment des Löschens ihren Platz ein und wurde stattdessen gelöscht; die Datei ist noch da</translation>
    </message>
    <message>
        <source>another folder took its place at the moment of its removal and was removed instead; this folder is still there</source>
        <translation>ein anderer Ordner nahm im Moment des Entfernens seinen Platz ein und wurde stattdessen entfernt; dieser Ordner ist noch da</translation>
    </message>
    <message>
        <source>not enough memory to list this folder</source>
        <translation>der Speicher reicht nicht, um diesen Ordner aufzulisten</translation>
    </message>
    <message>
        <source>The program could not %1.

%2</source>
        <translation>Das Programm konnte nicht %1.

%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>something else took its place as it was about to be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something else took its place at the moment of its delete and was deleted instead; the file is still there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another folder took its place at the moment of its removal and was removed instead; this folder is still there</source>
        <translation type="unfinished"></translation>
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
        <source>read a progress-bar property</source>
        <translation>eine Eigenschaft des Fortschrittsbalkens lesen</translation>
    </message>
    <message>
        <source>no such property</source>
        <translation>diese Eigenschaft gibt es nicht</translation>
    </message>
    <message>
        <source>set the progress bar</source>
        <translation>den Fortschrittsbalken setzen</translation>
    </message>
    <message>
        <source>set the progress maximum</source>
        <translation>das Maximum des Fortschritts setzen</translation>
    </message>
    <message>
        <source>below the minimum</source>
        <translation>unter dem Minimum</translation>
    </message>
    <message>
        <source>set the progress value</source>
        <translation>den Wert des Fortschritts setzen</translation>
    </message>
    <message>
        <source>outside the bar&apos;s range</source>
        <translation>außerhalb des Bereichs des Balkens</translation>
    </message>
    <message>
        <source>set a progress-bar property</source>
        <translation>eine Eigenschaft des Fortschrittsbalkens setzen</translation>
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
