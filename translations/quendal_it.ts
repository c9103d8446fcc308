<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>an empty folder name</source>
        <translation>un nome di cartella vuoto</translation>
    </message>
    <message>
        <source>only one folder can be given</source>
        <translation>si può indicare una sola cartella</translation>
    </message>
    <message>
        <source>Usage: quendal [--help] [--version] [FOLDER]
</source>
        <translation>Uso: quendal [--help] [--version] [CARTELLA]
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
        <translation>Svuota una cartella, un file alla volta. Se si indica una CARTELLA, il programma si
avvia con essa nella casella della cartella e ne elenca i file, come «Carica
cartella»; non viene eliminato nulla finché non si preme «Svuota cartella». Senza
cartella elenca la cartella radice, dove non viene mai eliminato nulla.

  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce

I file vengono eliminati definitivamente, non spostati nel cestino.
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>né DISPLAY né WAYLAND_DISPLAY sono impostate</translation>
    </message>
    <message>
        <source>the window system cannot be opened</source>
        <translation>impossibile aprire il sistema di finestre</translation>
    </message>
    <message>
        <source>quendal: no display to show the window on (%1)
</source>
        <translation>quendal: nessuno schermo su cui mostrare la finestra (%1)
</translation>
    </message>
    <message>
        <source>the window system has no screen</source>
        <translation>il sistema di finestre non ha alcuno schermo</translation>
    </message>
</context>
<context>
    <name>forms::BrowseWindow</name>
    <message>
        <source>This Drive Cannot Be Read, Make Sure It Is Ready!</source>
        <translation>Impossibile leggere questa unità, verificare che sia pronta!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>Impossibile aprire questa cartella!</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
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
        <translation>Elimina definitivamente i file elencati: non vengono spostati nel cestino e non si possono ripristinare.</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Found Within The Folder</source>
        <translation>
            <numerusform>%n file trovato nella cartella</numerusform>
            <numerusform>%n file trovati nella cartella</numerusform>
        </translation>
    </message>
    <message>
        <source>this drive&apos;s driver does not show hidden, system or read-only attributes</source>
        <translation>Il driver di questa unità non mostra gli attributi nascosto, sistema o sola lettura</translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Non eliminato: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrotto: %1</translation>
    </message>
    <message>
        <source>Clearing finished: every listed file has been deleted.</source>
        <translation>Svuotamento terminato: tutti i file elencati sono stati eliminati.</translation>
    </message>
    <message>
        <source>Clearing stopped at %1. Not deleted: %2.</source>
        <translation>Svuotamento interrotto al file %1. Non eliminato: %2.</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Found, Make Sure The Path Is Correct!</source>
        <translation>Impossibile trovare questa cartella, verificare che il percorso sia corretto!</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>Impossibile aprire questa cartella!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1: %n file(s)</source>
        <translation>
            <numerusform>Cartella %1 caricata: %n file</numerusform>
            <numerusform>Cartella %1 caricata: %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Clearing aborted.</source>
        <translation>Svuotamento annullato.</translation>
    </message>
    <message>
        <source>This Folder Has Been Removed</source>
        <translation>Questa cartella è stata rimossa</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!</source>
        <translation>Impossibile rimuovere questa cartella, assicurarsi che sia vuota prima di eliminarla!</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Browse for a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>File corrente</translation>
    </message>
    <message>
        <source>Clear Folder</source>
        <translation>Svuota cartella</translation>
    </message>
    <message>
        <source>Load Folder</source>
        <translation>Carica cartella</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>***TO ABORT HOLD ALT AND PRESS A THEN RELEASE</source>
        <translation>***PER ANNULLARE TENERE PREMUTO ALT, PREMERE A E RILASCIARE</translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Aiuto </translation>
    </message>
    <message>
        <source>&gt;&gt; My Files Aren&apos;t Being Deleted</source>
        <translation>&gt;&gt; I miei file non vengono eliminati</translation>
    </message>
    <message>
        <source>&gt;&gt; The Program Isn&apos;t Working Properly</source>
        <translation>&gt;&gt; Il programma non funziona bene</translation>
    </message>
    <message>
        <source>Hidden Files Will Not Be Deleted Or Shown</source>
        <translation>I file nascosti non verranno né eliminati né mostrati</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Mostra nascosti</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Nascondi nascosti</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Elimina cartella</translation>
    </message>
    <message>
        <source>Why a file may not be deleted, and how to remove the other files around it (F1).</source>
        <translation>Perché un file può non essere eliminato e come rimuovere gli altri file che lo circondano (F1).</translation>
    </message>
    <message>
        <source>Deletes the files listed in %1 permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Elimina definitivamente i file elencati in %1: non vengono spostati nel cestino e non si possono ripristinare.</translation>
    </message>
</context>
<context>
    <name>forms::RetryWindow</name>
    <message numerus="yes">
        <source>%n file(s) removed.</source>
        <translation>
            <numerusform>%n file rimosso.</numerusform>
            <numerusform>%n file rimossi.</numerusform>
        </translation>
    </message>
    <message>
        <source>

Left in the folder:</source>
        <translation>

File rimasti nella cartella:</translation>
    </message>
    <message>
        <source>All Removable Files Have Been Removed</source>
        <translation>Tutti i file rimovibili sono stati rimossi</translation>
    </message>
    <message>
        <source>Not All Removable Files Could Be Removed!</source>
        <translation>Non è stato possibile rimuovere tutti i file rimovibili!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Working... Please Wait!</source>
        <translation>Attendere…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes this window and stops its run (Escape or Ctrl+W). Ctrl+Q ends the program in any window.</source>
        <translation>Chiude questa finestra e ne interrompe l&apos;operazione (Esc o Ctrl+W). Ctrl+Q chiude il programma da qualsiasi finestra.</translation>
    </message>
</context>
<context>
    <name>forms::SupportWindow</name>
    <message>
        <source>If Your Copy Of Quendal Is Not Working Correctly, You Can Download A New Legal Copy From%1And In The Search Box Tpye Moravin.</source>
        <translation>Se la copia di Quendal non funziona correttamente, è possibile scaricarne una nuova copia ufficiale da%1cercando Moravin nella casella di ricerca.</translation>
    </message>
    <message>
        <source>If your new copy still does not work send an email to: %1 and include in your email any error messages, what operating system your running and where you got your version of Quendal from.</source>
        <translation>Se anche la nuova copia non funziona, scrivere a %1 indicando nell&apos;email gli eventuali messaggi di errore, il sistema operativo in uso e dove si è ottenuta la propria versione di Quendal.</translation>
    </message>
    <message>
        <source>The Program Isn&apos;t Working Properly!</source>
        <translation>Il programma non funziona bene!</translation>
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
        <translation>I miei file non vengono eliminati</translation>
    </message>
    <message>
        <source>Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One Of The Following:</source>
        <translation>Di solito il problema è che si sta cercando di eliminare un file che:</translation>
    </message>
    <message>
        <source>Currently Being Used By Another Program</source>
        <translation>è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>Has Already Been Deleted</source>
        <translation>è già stato eliminato</translation>
    </message>
    <message>
        <source>Is An Inportant File (system)</source>
        <translation>è un file importante (di sistema)</translation>
    </message>
    <message>
        <source>Fortunately We Have Checked As Many Bugs As Possible For This Program, And You Can Remove Other Files Around The Problem File.</source>
        <translation>Per fortuna abbiamo corretto quanti più errori possibile, e si possono rimuovere gli altri file attorno al file problematico.</translation>
    </message>
    <message>
        <source>Remove Other Files From Folder</source>
        <translation>Rimuovi gli altri file dalla cartella</translation>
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
        <translation>Torna alla finestra principale (Esc o Ctrl+W). Ctrl+Q chiude il programma da qualsiasi finestra.</translation>
    </message>
</context>
<context>
    <name>fs::Failure</name>
    <message>
        <source>the file&apos;s attribute value is not understood</source>
        <translation>il valore dell&apos;attributo del file non è interpretabile</translation>
    </message>
    <message>
        <source>the file is hidden</source>
        <translation>il file è nascosto</translation>
    </message>
    <message>
        <source>the file is a system file</source>
        <translation>il file è un file di sistema</translation>
    </message>
    <message>
        <source>it is a special file (FIFO, socket or device)</source>
        <translation>è un file speciale (FIFO, socket o dispositivo)</translation>
    </message>
    <message>
        <source>the file has the hidden attribute</source>
        <translation>il file ha l&apos;attributo «nascosto»</translation>
    </message>
    <message>
        <source>the file has the system attribute</source>
        <translation>il file ha l&apos;attributo «sistema»</translation>
    </message>
    <message>
        <source>the file has the read-only attribute</source>
        <translation>il file ha l&apos;attributo «sola lettura»</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>il file è immutabile</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>il file accetta solo aggiunte</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the folder may not be written by this user</source>
        <translation>questo utente non può scrivere nella cartella</translation>
    </message>
    <message>
        <source>the folder is immutable</source>
        <translation>la cartella è immutabile</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>il file system è di sola lettura</translation>
    </message>
    <message>
        <source>the folder is no longer at its path</source>
        <translation>la cartella non si trova più nel suo percorso</translation>
    </message>
    <message>
        <source>there is no file to delete</source>
        <translation>non c&apos;è alcun file da eliminare</translation>
    </message>
    <message>
        <source>no folder is named</source>
        <translation>non è stata indicata alcuna cartella</translation>
    </message>
    <message>
        <source>no folder is loaded</source>
        <translation>non è caricata alcuna cartella</translation>
    </message>
    <message>
        <source>the folder still holds hidden files</source>
        <translation>la cartella contiene ancora file nascosti</translation>
    </message>
    <message>
        <source>the folder is a mount point in use</source>
        <translation>la cartella è un punto di montaggio in uso</translation>
    </message>
    <message>
        <source>the path passes through a link owned by another user</source>
        <translation>il percorso passa per un collegamento di un altro utente</translation>
    </message>
    <message>
        <source>the folder lets only a file&apos;s owner delete it</source>
        <translation>in questa cartella solo il proprietario di un file può eliminarlo</translation>
    </message>
    <message>
        <source>something else took its place as it was about to be deleted</source>
        <translation>qualcos&apos;altro ha preso il posto del file subito prima dell&apos;eliminazione</translation>
    </message>
    <message>
        <source>something else took its place at the moment of its delete and was deleted instead; the file is still there</source>
        <translation>al momento dell&apos;eliminazione qualcos&apos;altro ha preso il posto del file ed è stato eliminato al suo posto; il file è ancora lì</translation>
    </message>
    <message>
        <source>another folder took its place at the moment of its removal and was removed instead; this folder is still there</source>
        <translation>al momento della rimozione un&apos;altra cartella ha preso il suo posto ed è stata rimossa al suo posto; questa cartella è ancora lì</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a file</comment>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a folder</comment>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a file</comment>
        <translation>il sistema non lo consente per questo file</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a folder</comment>
        <translation>il sistema non lo consente per questa cartella</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>il percorso è troppo lungo</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>il percorso contiene troppi collegamenti</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a file</comment>
        <translation>il file è in uso</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a folder</comment>
        <translation>la cartella è in uso</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>la cartella non è vuota</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>il dispositivo ha segnalato un errore di input/output</translation>
    </message>
    <message>
        <source>the file system is not reachable</source>
        <translation>il file system non è raggiungibile</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>not enough memory to list this folder</source>
        <translation>la memoria non basta per elencare questa cartella</translation>
    </message>
</context>
<context>
    <name>runtime::Failure</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The program could not read folder: %1</source>
        <translation>Il programma non è riuscito a leggere la cartella: %1</translation>
    </message>
    <message>
        <source>The program could not read folder.

%1</source>
        <translation>Il programma non è riuscito a leggere la cartella.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read folder: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a leggere la cartella: %1.</translation>
    </message>
    <message>
        <source>read folder: %1</source>
        <translation>Impossibile leggere la cartella: %1</translation>
    </message>
    <message>
        <source>The program could not find folder: %1</source>
        <translation>Il programma non è riuscito a trovare la cartella: %1</translation>
    </message>
    <message>
        <source>The program could not find folder.

%1</source>
        <translation>Il programma non è riuscito a trovare la cartella.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not find folder: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a trovare la cartella: %1.</translation>
    </message>
    <message>
        <source>find folder: %1</source>
        <translation>Impossibile trovare la cartella: %1</translation>
    </message>
    <message>
        <source>The program could not open folder: %1</source>
        <translation>Il programma non è riuscito ad aprire la cartella: %1</translation>
    </message>
    <message>
        <source>The program could not open folder.

%1</source>
        <translation>Il programma non è riuscito ad aprire la cartella.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not open folder: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito ad aprire la cartella: %1.</translation>
    </message>
    <message>
        <source>open folder: %1</source>
        <translation>Impossibile aprire la cartella: %1</translation>
    </message>
    <message>
        <source>The program could not delete file: %1</source>
        <translation>Il programma non è riuscito a eliminare il file: %1</translation>
    </message>
    <message>
        <source>The program could not delete file.

%1</source>
        <translation>Il programma non è riuscito a eliminare il file.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not delete file: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a eliminare il file: %1.</translation>
    </message>
    <message>
        <source>delete file: %1</source>
        <translation>Impossibile eliminare il file: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder: %1</source>
        <translation>Il programma non è riuscito a rimuovere la cartella: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder.

%1</source>
        <translation>Il programma non è riuscito a rimuovere la cartella.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not remove folder: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a rimuovere la cartella: %1.</translation>
    </message>
    <message>
        <source>remove folder: %1</source>
        <translation>Impossibile rimuovere la cartella: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes: %1</source>
        <translation>Il programma non è riuscito a leggere gli attributi: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes.

%1</source>
        <translation>Il programma non è riuscito a leggere gli attributi.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read attributes: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a leggere gli attributi: %1.</translation>
    </message>
    <message>
        <source>read attributes: %1</source>
        <translation>Impossibile leggere gli attributi: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property: %1</source>
        <translation>Il programma non è riuscito a leggere una proprietà della barra di avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property.

%1</source>
        <translation>Il programma non è riuscito a leggere una proprietà della barra di avanzamento.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read a progress-bar property: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a leggere una proprietà della barra di avanzamento: %1.</translation>
    </message>
    <message>
        <source>read a progress-bar property: %1</source>
        <translation>Impossibile leggere una proprietà della barra di avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar: %1</source>
        <translation>Il programma non è riuscito a impostare la barra di avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar.

%1</source>
        <translation>Il programma non è riuscito a impostare la barra di avanzamento.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress bar: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a impostare la barra di avanzamento: %1.</translation>
    </message>
    <message>
        <source>set the progress bar: %1</source>
        <translation>Impossibile impostare la barra di avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum: %1</source>
        <translation>Il programma non è riuscito a impostare il massimo dell&apos;avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum.

%1</source>
        <translation>Il programma non è riuscito a impostare il massimo dell&apos;avanzamento.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress maximum: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a impostare il massimo dell&apos;avanzamento: %1.</translation>
    </message>
    <message>
        <source>set the progress maximum: %1</source>
        <translation>Impossibile impostare il massimo dell&apos;avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value: %1</source>
        <translation>Il programma non è riuscito a impostare il valore dell&apos;avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value.

%1</source>
        <translation>Il programma non è riuscito a impostare il valore dell&apos;avanzamento.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress value: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a impostare il valore dell&apos;avanzamento: %1.</translation>
    </message>
    <message>
        <source>set the progress value: %1</source>
        <translation>Impossibile impostare il valore dell&apos;avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property: %1</source>
        <translation>Il programma non è riuscito a impostare una proprietà della barra di avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property.

%1</source>
        <translation>Il programma non è riuscito a impostare una proprietà della barra di avanzamento.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set a progress-bar property: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a impostare una proprietà della barra di avanzamento: %1.</translation>
    </message>
    <message>
        <source>set a progress-bar property: %1</source>
        <translation>Impossibile impostare una proprietà della barra di avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar: %1</source>
        <translation>Il programma non è riuscito a far avanzare la barra di avanzamento: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar.

%1</source>
        <translation>Il programma non è riuscito a far avanzare la barra di avanzamento.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not advance the progress bar: %1.</source>
        <translation>Svuotamento interrotto: il programma non è riuscito a far avanzare la barra di avanzamento: %1.</translation>
    </message>
    <message>
        <source>advance the progress bar: %1</source>
        <translation>Impossibile far avanzare la barra di avanzamento: %1</translation>
    </message>
</context>
<context>
    <name>runtime::FolderList</name>
    <message>
        <source>%1, open folder, level %2</source>
        <translation>%1, cartella aperta, livello %2</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, livello %2</translation>
    </message>
</context>
<context>
    <name>runtime::ProgressBar</name>
    <message>
        <source>no such property</source>
        <translation>questa proprietà non esiste</translation>
    </message>
    <message>
        <source>below the minimum</source>
        <translation>il valore è inferiore al minimo</translation>
    </message>
    <message>
        <source>outside the bar&apos;s range</source>
        <translation>il valore è fuori dall&apos;intervallo della barra</translation>
    </message>
</context>
<context>
    <name>runtime::messageBox</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
</TS>
