<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>an empty folder name</source>
        <translation>un nombre de carpeta vacío</translation>
    </message>
    <message>
        <source>only one folder can be given</source>
        <translation>solo se puede indicar una carpeta</translation>
    </message>
    <message>
        <source>Usage: quendal [--help] [--version] [FOLDER]
</source>
        <translation>Uso: quendal [--help] [--version] [CARPETA]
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
        <translation>Vacía una carpeta, un archivo tras otro. Si se indica una CARPETA, el programa se
inicia con ella en el cuadro de carpeta y muestra sus archivos, como «Cargar
carpeta»; no se elimina nada hasta que se pulsa «Vaciar carpeta». Sin ella, muestra
la carpeta raíz, donde nunca se elimina nada.

  --help     mostrar esta ayuda y salir
  --version  mostrar la versión y salir

Los archivos se eliminan definitivamente, no se mueven a una papelera.
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no está definida DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the window system cannot be opened</source>
        <translation>no se puede abrir el sistema de ventanas</translation>
    </message>
    <message>
        <source>quendal: no display to show the window on (%1)
</source>
        <translation>quendal: no hay ninguna pantalla donde mostrar la ventana (%1)
</translation>
    </message>
    <message>
        <source>the window system has no screen</source>
        <translation>el sistema de ventanas no tiene ninguna pantalla</translation>
    </message>
</context>
<context>
    <name>forms::BrowseWindow</name>
    <message>
        <source>This Drive Cannot Be Read, Make Sure It Is Ready!</source>
        <translation>No se puede leer esta unidad. ¡Compruebe que esté lista!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>¡No se puede abrir esta carpeta!</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>forms::MainWindow</name>
    <message>
        <source>Deletes the listed files permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Elimina definitivamente los archivos de la lista: no se mueven a una papelera y no se pueden recuperar.</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Found Within The Folder</source>
        <translation>
            <numerusform>%n archivo encontrado en la carpeta</numerusform>
            <numerusform>%n archivos encontrados en la carpeta</numerusform>
        </translation>
    </message>
    <message>
        <source>this drive&apos;s driver does not show hidden, system or read-only attributes</source>
        <translation>El controlador de esta unidad no muestra los atributos oculto, sistema o solo lectura</translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>No eliminado: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <source>Clearing finished: every listed file has been deleted.</source>
        <translation>Vaciado terminado: se han eliminado todos los archivos de la lista.</translation>
    </message>
    <message>
        <source>Clearing stopped at %1. Not deleted: %2.</source>
        <translation>Vaciado detenido en el archivo %1. No eliminado: %2.</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Found, Make Sure The Path Is Correct!</source>
        <translation>No se encuentra esta carpeta. ¡Compruebe que la ruta sea correcta!</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>¡No se puede abrir esta carpeta!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1: %n file(s)</source>
        <translation>
            <numerusform>Carpeta %1 cargada: %n archivo</numerusform>
            <numerusform>Carpeta %1 cargada: %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Clearing aborted.</source>
        <translation>Vaciado cancelado.</translation>
    </message>
    <message>
        <source>This Folder Has Been Removed</source>
        <translation>Esta carpeta se ha eliminado</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!</source>
        <translation>No se puede eliminar esta carpeta. ¡Asegúrese de que esté vacía antes de eliminarla!</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Browse for a folder</source>
        <translation>Buscar una carpeta</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>Clear Folder</source>
        <translation>Vaciar carpeta</translation>
    </message>
    <message>
        <source>Load Folder</source>
        <translation>Cargar carpeta</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>***TO ABORT HOLD ALT AND PRESS A THEN RELEASE</source>
        <translation>***PARA CANCELAR, MANTENGA ALT, PULSE A Y SUELTE</translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Ayuda </translation>
    </message>
    <message>
        <source>&gt;&gt; My Files Aren&apos;t Being Deleted</source>
        <translation>&gt;&gt; Mis archivos no se eliminan</translation>
    </message>
    <message>
        <source>&gt;&gt; The Program Isn&apos;t Working Properly</source>
        <translation>&gt;&gt; El programa no funciona correctamente</translation>
    </message>
    <message>
        <source>Hidden Files Will Not Be Deleted Or Shown</source>
        <translation>Los archivos ocultos no se eliminarán ni se mostrarán</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Mostrar ocultos</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>No mostrar ocultos</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Why a file may not be deleted, and how to remove the other files around it (F1).</source>
        <translation>Por qué puede no eliminarse un archivo y cómo eliminar los demás archivos que lo rodean (F1).</translation>
    </message>
    <message>
        <source>Deletes the files listed in %1 permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Elimina definitivamente los archivos de la lista de %1: no se mueven a una papelera y no se pueden recuperar.</translation>
    </message>
</context>
<context>
    <name>forms::RetryWindow</name>
    <message numerus="yes">
        <source>%n file(s) removed.</source>
        <translation>
            <numerusform>%n archivo eliminado.</numerusform>
            <numerusform>%n archivos eliminados.</numerusform>
        </translation>
    </message>
    <message>
        <source>

Left in the folder:</source>
        <translation>

Quedan en la carpeta:</translation>
    </message>
    <message>
        <source>All Removable Files Have Been Removed</source>
        <translation>Se han eliminado todos los archivos que se podían eliminar</translation>
    </message>
    <message>
        <source>Not All Removable Files Could Be Removed!</source>
        <translation>¡No se han podido eliminar todos los archivos eliminables!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Working... Please Wait!</source>
        <translation>Espere, por favor…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window and stops its run (Escape or Ctrl+W). Ctrl+Q ends the program in any window.</source>
        <translation>Cierra esta ventana y detiene su proceso (Esc o Ctrl+W). Ctrl+Q cierra el programa desde cualquier ventana.</translation>
    </message>
</context>
<context>
    <name>forms::SupportWindow</name>
    <message>
        <source>If Your Copy Of Quendal Is Not Working Correctly, You Can Download A New Legal Copy From%1And In The Search Box Tpye Moravin.</source>
        <translation>Si su copia de Quendal no funciona correctamente, puede descargar una nueva copia oficial desde%1escribiendo Moravin en el cuadro de búsqueda.</translation>
    </message>
    <message>
        <source>If your new copy still does not work send an email to: %1 and include in your email any error messages, what operating system your running and where you got your version of Quendal from.</source>
        <translation>Si la nueva copia sigue sin funcionar, escriba a %1 e indique en su correo los mensajes de error, el sistema operativo que usa y dónde obtuvo su versión de Quendal.</translation>
    </message>
    <message>
        <source>The Program Isn&apos;t Working Properly!</source>
        <translation>¡El programa no funciona correctamente!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>forms::TroubleshootingWindow</name>
    <message>
        <source>My Files Aren&apos;t Being Deleted</source>
        <translation>Mis archivos no se eliminan</translation>
    </message>
    <message>
        <source>Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One Of The Following:</source>
        <translation>Lo más habitual es que el problema se deba a que intenta eliminar un archivo que:</translation>
    </message>
    <message>
        <source>Currently Being Used By Another Program</source>
        <translation>está siendo usado por otro programa</translation>
    </message>
    <message>
        <source>Has Already Been Deleted</source>
        <translation>ya ha sido eliminado</translation>
    </message>
    <message>
        <source>Is An Inportant File (system)</source>
        <translation>es un archivo importante (del sistema)</translation>
    </message>
    <message>
        <source>Fortunately We Have Checked As Many Bugs As Possible For This Program, And You Can Remove Other Files Around The Problem File.</source>
        <translation>Por suerte, hemos corregido todos los errores posibles y puede eliminar los demás archivos que rodean al archivo problemático.</translation>
    </message>
    <message>
        <source>Remove Other Files From Folder</source>
        <translation>Eliminar los demás archivos de la carpeta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>forms::Window</name>
    <message>
        <source>Goes back to the main window (Escape or Ctrl+W). Ctrl+Q ends the program in any window.</source>
        <translation>Vuelve a la ventana principal (Esc o Ctrl+W). Ctrl+Q cierra el programa desde cualquier ventana.</translation>
    </message>
</context>
<context>
    <name>fs::Failure</name>
    <message>
        <source>the file&apos;s attribute value is not understood</source>
        <translation>no se puede interpretar el valor de atributo del archivo</translation>
    </message>
    <message>
        <source>the file is hidden</source>
        <translation>el archivo está oculto</translation>
    </message>
    <message>
        <source>the file is a system file</source>
        <translation>el archivo es un archivo del sistema</translation>
    </message>
    <message>
        <source>it is a special file (FIFO, socket or device)</source>
        <translation>es un archivo especial (FIFO, socket o dispositivo)</translation>
    </message>
    <message>
        <source>the file has the hidden attribute</source>
        <translation>el archivo tiene el atributo «oculto»</translation>
    </message>
    <message>
        <source>the file has the system attribute</source>
        <translation>el archivo tiene el atributo «sistema»</translation>
    </message>
    <message>
        <source>the file has the read-only attribute</source>
        <translation>el archivo tiene el atributo «solo lectura»</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>el archivo es inmutable</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>el archivo solo admite que se añadan datos</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the folder may not be written by this user</source>
        <translation>este usuario no puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>the folder is immutable</source>
        <translation>la carpeta es inmutable</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>the folder is no longer at its path</source>
        <translation>la carpeta ya no está en su ruta</translation>
    </message>
    <message>
        <source>there is no file to delete</source>
        <translation>no hay ningún archivo que eliminar</translation>
    </message>
    <message>
        <source>no folder is named</source>
        <translation>no se ha indicado ninguna carpeta</translation>
    </message>
    <message>
        <source>no folder is loaded</source>
        <translation>no hay ninguna carpeta cargada</translation>
    </message>
    <message>
        <source>the folder still holds hidden files</source>
        <translation>la carpeta aún contiene archivos ocultos</translation>
    </message>
    <message>
        <source>the folder is a mount point in use</source>
        <translation>la carpeta es un punto de montaje en uso</translation>
    </message>
    <message>
        <source>the path passes through a link owned by another user</source>
        <translation>la ruta pasa por un enlace de otro usuario</translation>
    </message>
    <message>
        <source>the folder lets only a file&apos;s owner delete it</source>
        <translation>en esta carpeta solo el propietario de un archivo puede eliminarlo</translation>
    </message>
    <message>
        <source>something else took its place as it was about to be deleted</source>
        <translation>otra cosa ocupó el lugar del archivo justo antes de eliminarlo</translation>
    </message>
    <message>
        <source>something else took its place at the moment of its delete and was deleted instead; the file is still there</source>
        <translation>en el momento de eliminarlo, otra cosa ocupó el lugar del archivo y se eliminó en su lugar; el archivo sigue ahí</translation>
    </message>
    <message>
        <source>another folder took its place at the moment of its removal and was removed instead; this folder is still there</source>
        <translation>en el momento de eliminarla, otra carpeta ocupó su lugar y se eliminó en su lugar; esta carpeta sigue ahí</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a file</comment>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a folder</comment>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a file</comment>
        <translation>el sistema no lo permite con este archivo</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a folder</comment>
        <translation>el sistema no lo permite con esta carpeta</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>la ruta es demasiado larga</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>la ruta tiene demasiados enlaces</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a file</comment>
        <translation>el archivo está en uso</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a folder</comment>
        <translation>la carpeta está en uso</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>la carpeta no está vacía</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>el dispositivo informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>the file system is not reachable</source>
        <translation>no se puede acceder al sistema de archivos</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>not enough memory to list this folder</source>
        <translation>no hay memoria suficiente para mostrar esta carpeta</translation>
    </message>
</context>
<context>
    <name>runtime::Failure</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The program could not read folder: %1</source>
        <translation>El programa no pudo leer la carpeta: %1</translation>
    </message>
    <message>
        <source>The program could not read folder.

%1</source>
        <translation>El programa no pudo leer la carpeta.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read folder: %1.</source>
        <translation>Vaciado detenido: el programa no pudo leer la carpeta: %1.</translation>
    </message>
    <message>
        <source>read folder: %1</source>
        <translation>No se pudo leer la carpeta: %1</translation>
    </message>
    <message>
        <source>The program could not find folder: %1</source>
        <translation>El programa no pudo encontrar la carpeta: %1</translation>
    </message>
    <message>
        <source>The program could not find folder.

%1</source>
        <translation>El programa no pudo encontrar la carpeta.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not find folder: %1.</source>
        <translation>Vaciado detenido: el programa no pudo encontrar la carpeta: %1.</translation>
    </message>
    <message>
        <source>find folder: %1</source>
        <translation>No se pudo encontrar la carpeta: %1</translation>
    </message>
    <message>
        <source>The program could not open folder: %1</source>
        <translation>El programa no pudo abrir la carpeta: %1</translation>
    </message>
    <message>
        <source>The program could not open folder.

%1</source>
        <translation>El programa no pudo abrir la carpeta.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not open folder: %1.</source>
        <translation>Vaciado detenido: el programa no pudo abrir la carpeta: %1.</translation>
    </message>
    <message>
        <source>open folder: %1</source>
        <translation>No se pudo abrir la carpeta: %1</translation>
    </message>
    <message>
        <source>The program could not delete file: %1</source>
        <translation>El programa no pudo eliminar el archivo: %1</translation>
    </message>
    <message>
        <source>The program could not delete file.

%1</source>
        <translation>El programa no pudo eliminar el archivo.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not delete file: %1.</source>
        <translation>Vaciado detenido: el programa no pudo eliminar el archivo: %1.</translation>
    </message>
    <message>
        <source>delete file: %1</source>
        <translation>No se pudo eliminar el archivo: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder: %1</source>
        <translation>El programa no pudo eliminar la carpeta: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder.

%1</source>
        <translation>El programa no pudo eliminar la carpeta.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not remove folder: %1.</source>
        <translation>Vaciado detenido: el programa no pudo eliminar la carpeta: %1.</translation>
    </message>
    <message>
        <source>remove folder: %1</source>
        <translation>No se pudo eliminar la carpeta: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes: %1</source>
        <translation>El programa no pudo leer los atributos: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes.

%1</source>
        <translation>El programa no pudo leer los atributos.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read attributes: %1.</source>
        <translation>Vaciado detenido: el programa no pudo leer los atributos: %1.</translation>
    </message>
    <message>
        <source>read attributes: %1</source>
        <translation>No se pudo leer los atributos: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property: %1</source>
        <translation>El programa no pudo leer una propiedad de la barra de progreso: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property.

%1</source>
        <translation>El programa no pudo leer una propiedad de la barra de progreso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read a progress-bar property: %1.</source>
        <translation>Vaciado detenido: el programa no pudo leer una propiedad de la barra de progreso: %1.</translation>
    </message>
    <message>
        <source>read a progress-bar property: %1</source>
        <translation>No se pudo leer una propiedad de la barra de progreso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar: %1</source>
        <translation>El programa no pudo ajustar la barra de progreso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar.

%1</source>
        <translation>El programa no pudo ajustar la barra de progreso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress bar: %1.</source>
        <translation>Vaciado detenido: el programa no pudo ajustar la barra de progreso: %1.</translation>
    </message>
    <message>
        <source>set the progress bar: %1</source>
        <translation>No se pudo ajustar la barra de progreso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum: %1</source>
        <translation>El programa no pudo ajustar el máximo del progreso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum.

%1</source>
        <translation>El programa no pudo ajustar el máximo del progreso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress maximum: %1.</source>
        <translation>Vaciado detenido: el programa no pudo ajustar el máximo del progreso: %1.</translation>
    </message>
    <message>
        <source>set the progress maximum: %1</source>
        <translation>No se pudo ajustar el máximo del progreso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value: %1</source>
        <translation>El programa no pudo ajustar el valor del progreso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value.

%1</source>
        <translation>El programa no pudo ajustar el valor del progreso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress value: %1.</source>
        <translation>Vaciado detenido: el programa no pudo ajustar el valor del progreso: %1.</translation>
    </message>
    <message>
        <source>set the progress value: %1</source>
        <translation>No se pudo ajustar el valor del progreso: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property: %1</source>
        <translation>El programa no pudo ajustar una propiedad de la barra de progreso: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property.

%1</source>
        <translation>El programa no pudo ajustar una propiedad de la barra de progreso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set a progress-bar property: %1.</source>
        <translation>Vaciado detenido: el programa no pudo ajustar una propiedad de la barra de progreso: %1.</translation>
    </message>
    <message>
        <source>set a progress-bar property: %1</source>
        <translation>No se pudo ajustar una propiedad de la barra de progreso: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar: %1</source>
        <translation>El programa no pudo hacer avanzar la barra de progreso: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar.

%1</source>
        <translation>El programa no pudo hacer avanzar la barra de progreso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not advance the progress bar: %1.</source>
        <translation>Vaciado detenido: el programa no pudo hacer avanzar la barra de progreso: %1.</translation>
    </message>
    <message>
        <source>advance the progress bar: %1</source>
        <translation>No se pudo hacer avanzar la barra de progreso: %1</translation>
    </message>
</context>
<context>
    <name>runtime::FolderList</name>
    <message>
        <source>%1, open folder, level %2</source>
        <translation>%1, carpeta abierta, nivel %2</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, nivel %2</translation>
    </message>
</context>
<context>
    <name>runtime::ProgressBar</name>
    <message>
        <source>no such property</source>
        <translation>esa propiedad no existe</translation>
    </message>
    <message>
        <source>below the minimum</source>
        <translation>el valor está por debajo del mínimo</translation>
    </message>
    <message>
        <source>outside the bar&apos;s range</source>
        <translation>el valor está fuera del intervalo de la barra</translation>
    </message>
</context>
<context>
    <name>runtime::messageBox</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
</TS>
