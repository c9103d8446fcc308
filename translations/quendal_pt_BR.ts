<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>an empty folder name</source>
        <translation>um nome de pasta vazio</translation>
    </message>
    <message>
        <source>only one folder can be given</source>
        <translation>só é possível indicar uma pasta</translation>
    </message>
    <message>
        <source>Usage: quendal [--help] [--version] [FOLDER]
</source>
        <translation>Uso: quendal [--help] [--version] [PASTA]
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
        <translation>Esvazia uma pasta, um arquivo de cada vez. Com uma PASTA, o programa inicia com ela
na caixa de pasta e lista seus arquivos, como faz “Carregar pasta”; nada é excluído
até que “Esvaziar pasta” seja pressionado. Sem pasta, ele lista a pasta raiz, onde
nada é excluído nunca.

  --help     mostrar esta ajuda e sair
  --version  mostrar a versão e sair

Os arquivos são excluídos definitivamente, não vão para a lixeira.
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY estão definidas</translation>
    </message>
    <message>
        <source>the window system cannot be opened</source>
        <translation>não é possível abrir o sistema de janelas</translation>
    </message>
    <message>
        <source>quendal: no display to show the window on (%1)
</source>
        <translation>quendal: não há tela onde mostrar a janela (%1)
</translation>
    </message>
    <message>
        <source>the window system has no screen</source>
        <translation>o sistema de janelas não tem nenhuma tela</translation>
    </message>
</context>
<context>
    <name>forms::BrowseWindow</name>
    <message>
        <source>This Drive Cannot Be Read, Make Sure It Is Ready!</source>
        <translation>Não é possível ler esta unidade. Verifique se ela está pronta!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>Não é possível abrir esta pasta!</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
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
        <translation>Exclui definitivamente os arquivos listados: eles não vão para a lixeira e não podem ser restaurados.</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Found Within The Folder</source>
        <translation>
            <numerusform>%n arquivo encontrado na pasta</numerusform>
            <numerusform>%n arquivos encontrados na pasta</numerusform>
        </translation>
    </message>
    <message>
        <source>this drive&apos;s driver does not show hidden, system or read-only attributes</source>
        <translation>O driver desta unidade não mostra os atributos oculto, sistema ou somente leitura</translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Não excluído: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrompido: %1</translation>
    </message>
    <message>
        <source>Clearing finished: every listed file has been deleted.</source>
        <translation>Esvaziamento concluído: todos os arquivos listados foram excluídos.</translation>
    </message>
    <message>
        <source>Clearing stopped at %1. Not deleted: %2.</source>
        <translation>Esvaziamento interrompido no arquivo %1. Não excluído: %2.</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Found, Make Sure The Path Is Correct!</source>
        <translation>Esta pasta não foi encontrada. Verifique se o caminho está correto!</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Opened!</source>
        <translation>Não é possível abrir esta pasta!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1: %n file(s)</source>
        <translation>
            <numerusform>Pasta %1 carregada: %n arquivo</numerusform>
            <numerusform>Pasta %1 carregada: %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Clearing aborted.</source>
        <translation>Esvaziamento cancelado.</translation>
    </message>
    <message>
        <source>This Folder Has Been Removed</source>
        <translation>Esta pasta foi removida</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!</source>
        <translation>Não é possível remover esta pasta. Verifique se ela está vazia antes de excluí-la!</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Browse for a folder</source>
        <translation>Procurar uma pasta</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Arquivo atual</translation>
    </message>
    <message>
        <source>Clear Folder</source>
        <translation>Esvaziar pasta</translation>
    </message>
    <message>
        <source>Load Folder</source>
        <translation>Carregar pasta</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>***TO ABORT HOLD ALT AND PRESS A THEN RELEASE</source>
        <translation>***PARA CANCELAR, SEGURE ALT, PRESSIONE A E SOLTE</translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Ajuda </translation>
    </message>
    <message>
        <source>&gt;&gt; My Files Aren&apos;t Being Deleted</source>
        <translation>&gt;&gt; Meus arquivos não estão sendo excluídos</translation>
    </message>
    <message>
        <source>&gt;&gt; The Program Isn&apos;t Working Properly</source>
        <translation>&gt;&gt; O programa não funciona direito</translation>
    </message>
    <message>
        <source>Hidden Files Will Not Be Deleted Or Shown</source>
        <translation>Arquivos ocultos não serão excluídos nem exibidos</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Mostrar ocultos</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Esconder ocultos</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Excluir pasta</translation>
    </message>
    <message>
        <source>Why a file may not be deleted, and how to remove the other files around it (F1).</source>
        <translation>Por que um arquivo pode não ser excluído e como remover os outros arquivos em volta dele (F1).</translation>
    </message>
    <message>
        <source>Deletes the files listed in %1 permanently: they are not moved to a trash and cannot be restored.</source>
        <translation>Exclui definitivamente os arquivos listados em %1: eles não vão para a lixeira e não podem ser restaurados.</translation>
    </message>
</context>
<context>
    <name>forms::RetryWindow</name>
    <message numerus="yes">
        <source>%n file(s) removed.</source>
        <translation>
            <numerusform>%n arquivo removido.</numerusform>
            <numerusform>%n arquivos removidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>

Left in the folder:</source>
        <translation>

Arquivos restantes na pasta:</translation>
    </message>
    <message>
        <source>All Removable Files Have Been Removed</source>
        <translation>Todos os arquivos removíveis foram removidos</translation>
    </message>
    <message>
        <source>Not All Removable Files Could Be Removed!</source>
        <translation>Nem todos os arquivos removíveis puderam ser removidos!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Working... Please Wait!</source>
        <translation>Aguarde…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes this window and stops its run (Escape or Ctrl+W). Ctrl+Q ends the program in any window.</source>
        <translation>Fecha esta janela e interrompe sua execução (Esc ou Ctrl+W). Ctrl+Q encerra o programa em qualquer janela.</translation>
    </message>
</context>
<context>
    <name>forms::SupportWindow</name>
    <message>
        <source>If Your Copy Of Quendal Is Not Working Correctly, You Can Download A New Legal Copy From%1And In The Search Box Tpye Moravin.</source>
        <translation>Se a sua cópia do Quendal não estiver funcionando direito, baixe uma nova cópia oficial em%1digitando Moravin na caixa de pesquisa.</translation>
    </message>
    <message>
        <source>If your new copy still does not work send an email to: %1 and include in your email any error messages, what operating system your running and where you got your version of Quendal from.</source>
        <translation>Se a nova cópia ainda não funcionar, envie um e-mail para %1 informando as mensagens de erro, o sistema operacional que você usa e onde obteve sua versão do Quendal.</translation>
    </message>
    <message>
        <source>The Program Isn&apos;t Working Properly!</source>
        <translation>O programa não funciona direito!</translation>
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
        <translation>Meus arquivos não estão sendo excluídos</translation>
    </message>
    <message>
        <source>Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One Of The Following:</source>
        <translation>Na maioria das vezes, o problema é que você está tentando excluir um arquivo que:</translation>
    </message>
    <message>
        <source>Currently Being Used By Another Program</source>
        <translation>está sendo usado por outro programa</translation>
    </message>
    <message>
        <source>Has Already Been Deleted</source>
        <translation>já foi excluído</translation>
    </message>
    <message>
        <source>Is An Inportant File (system)</source>
        <translation>é um arquivo importante (do sistema)</translation>
    </message>
    <message>
        <source>Fortunately We Have Checked As Many Bugs As Possible For This Program, And You Can Remove Other Files Around The Problem File.</source>
        <translation>Felizmente, corrigimos o máximo de erros possível, e você pode remover os outros arquivos em volta do arquivo problemático.</translation>
    </message>
    <message>
        <source>Remove Other Files From Folder</source>
        <translation>Remover os outros arquivos da pasta</translation>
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
        <translation>Volta à janela principal (Esc ou Ctrl+W). Ctrl+Q encerra o programa em qualquer janela.</translation>
    </message>
</context>
<context>
    <name>fs::Failure</name>
    <message>
        <source>the file&apos;s attribute value is not understood</source>
        <translation>não é possível interpretar o valor de atributo do arquivo</translation>
    </message>
    <message>
        <source>the file is hidden</source>
        <translation>o arquivo está oculto</translation>
    </message>
    <message>
        <source>the file is a system file</source>
        <translation>o arquivo é um arquivo do sistema</translation>
    </message>
    <message>
        <source>it is a special file (FIFO, socket or device)</source>
        <translation>é um arquivo especial (FIFO, socket ou dispositivo)</translation>
    </message>
    <message>
        <source>the file has the hidden attribute</source>
        <translation>o arquivo tem o atributo “oculto”</translation>
    </message>
    <message>
        <source>the file has the system attribute</source>
        <translation>o arquivo tem o atributo “sistema”</translation>
    </message>
    <message>
        <source>the file has the read-only attribute</source>
        <translation>o arquivo tem o atributo “somente leitura”</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the file is immutable</source>
        <translation>o arquivo é imutável</translation>
    </message>
    <message>
        <source>the file is append-only</source>
        <translation>o arquivo só aceita acréscimos</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the folder may not be written by this user</source>
        <translation>este usuário não pode gravar na pasta</translation>
    </message>
    <message>
        <source>the folder is immutable</source>
        <translation>a pasta é imutável</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>the folder is no longer at its path</source>
        <translation>a pasta não está mais em seu caminho</translation>
    </message>
    <message>
        <source>there is no file to delete</source>
        <translation>não há nenhum arquivo para excluir</translation>
    </message>
    <message>
        <source>no folder is named</source>
        <translation>nenhuma pasta foi indicada</translation>
    </message>
    <message>
        <source>no folder is loaded</source>
        <translation>nenhuma pasta está carregada</translation>
    </message>
    <message>
        <source>the folder still holds hidden files</source>
        <translation>a pasta ainda contém arquivos ocultos</translation>
    </message>
    <message>
        <source>the folder is a mount point in use</source>
        <translation>a pasta é um ponto de montagem em uso</translation>
    </message>
    <message>
        <source>the path passes through a link owned by another user</source>
        <translation>o caminho passa por um link de outro usuário</translation>
    </message>
    <message>
        <source>the folder lets only a file&apos;s owner delete it</source>
        <translation>nesta pasta, só o dono de um arquivo pode excluí-lo</translation>
    </message>
    <message>
        <source>something else took its place as it was about to be deleted</source>
        <translation>outra coisa tomou o lugar do arquivo pouco antes da exclusão</translation>
    </message>
    <message>
        <source>something else took its place at the moment of its delete and was deleted instead; the file is still there</source>
        <translation>no momento da exclusão, outra coisa tomou o lugar do arquivo e foi excluída no lugar dele; o arquivo continua lá</translation>
    </message>
    <message>
        <source>another folder took its place at the moment of its removal and was removed instead; this folder is still there</source>
        <translation>no momento da remoção, outra pasta tomou o lugar dela e foi removida em seu lugar; esta pasta continua lá</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a file</comment>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>of a folder</comment>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a file</comment>
        <translation>o sistema não permite isso neste arquivo</translation>
    </message>
    <message>
        <source>the system does not permit it</source>
        <comment>of a folder</comment>
        <translation>o sistema não permite isso nesta pasta</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>o caminho é longo demais</translation>
    </message>
    <message>
        <source>the path has too many links</source>
        <translation>o caminho tem links demais</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a file</comment>
        <translation>o arquivo está em uso</translation>
    </message>
    <message>
        <source>it is in use</source>
        <comment>of a folder</comment>
        <translation>a pasta está em uso</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>a pasta não está vazia</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>o dispositivo informou um erro de entrada/saída</translation>
    </message>
    <message>
        <source>the file system is not reachable</source>
        <translation>o sistema de arquivos não está acessível</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>not enough memory to list this folder</source>
        <translation>não há memória suficiente para listar esta pasta</translation>
    </message>
</context>
<context>
    <name>runtime::Failure</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The program could not read folder: %1</source>
        <translation>O programa não conseguiu ler a pasta: %1</translation>
    </message>
    <message>
        <source>The program could not read folder.

%1</source>
        <translation>O programa não conseguiu ler a pasta.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read folder: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu ler a pasta: %1.</translation>
    </message>
    <message>
        <source>read folder: %1</source>
        <translation>Não foi possível ler a pasta: %1</translation>
    </message>
    <message>
        <source>The program could not find folder: %1</source>
        <translation>O programa não conseguiu encontrar a pasta: %1</translation>
    </message>
    <message>
        <source>The program could not find folder.

%1</source>
        <translation>O programa não conseguiu encontrar a pasta.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not find folder: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu encontrar a pasta: %1.</translation>
    </message>
    <message>
        <source>find folder: %1</source>
        <translation>Não foi possível encontrar a pasta: %1</translation>
    </message>
    <message>
        <source>The program could not open folder: %1</source>
        <translation>O programa não conseguiu abrir a pasta: %1</translation>
    </message>
    <message>
        <source>The program could not open folder.

%1</source>
        <translation>O programa não conseguiu abrir a pasta.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not open folder: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu abrir a pasta: %1.</translation>
    </message>
    <message>
        <source>open folder: %1</source>
        <translation>Não foi possível abrir a pasta: %1</translation>
    </message>
    <message>
        <source>The program could not delete file: %1</source>
        <translation>O programa não conseguiu excluir o arquivo: %1</translation>
    </message>
    <message>
        <source>The program could not delete file.

%1</source>
        <translation>O programa não conseguiu excluir o arquivo.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not delete file: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu excluir o arquivo: %1.</translation>
    </message>
    <message>
        <source>delete file: %1</source>
        <translation>Não foi possível excluir o arquivo: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder: %1</source>
        <translation>O programa não conseguiu remover a pasta: %1</translation>
    </message>
    <message>
        <source>The program could not remove folder.

%1</source>
        <translation>O programa não conseguiu remover a pasta.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not remove folder: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu remover a pasta: %1.</translation>
    </message>
    <message>
        <source>remove folder: %1</source>
        <translation>Não foi possível remover a pasta: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes: %1</source>
        <translation>O programa não conseguiu ler os atributos: %1</translation>
    </message>
    <message>
        <source>The program could not read attributes.

%1</source>
        <translation>O programa não conseguiu ler os atributos.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read attributes: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu ler os atributos: %1.</translation>
    </message>
    <message>
        <source>read attributes: %1</source>
        <translation>Não foi possível ler os atributos: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property: %1</source>
        <translation>O programa não conseguiu ler uma propriedade da barra de progresso: %1</translation>
    </message>
    <message>
        <source>The program could not read a progress-bar property.

%1</source>
        <translation>O programa não conseguiu ler uma propriedade da barra de progresso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not read a progress-bar property: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu ler uma propriedade da barra de progresso: %1.</translation>
    </message>
    <message>
        <source>read a progress-bar property: %1</source>
        <translation>Não foi possível ler uma propriedade da barra de progresso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar: %1</source>
        <translation>O programa não conseguiu definir a barra de progresso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress bar.

%1</source>
        <translation>O programa não conseguiu definir a barra de progresso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress bar: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu definir a barra de progresso: %1.</translation>
    </message>
    <message>
        <source>set the progress bar: %1</source>
        <translation>Não foi possível definir a barra de progresso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum: %1</source>
        <translation>O programa não conseguiu definir o máximo do progresso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress maximum.

%1</source>
        <translation>O programa não conseguiu definir o máximo do progresso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress maximum: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu definir o máximo do progresso: %1.</translation>
    </message>
    <message>
        <source>set the progress maximum: %1</source>
        <translation>Não foi possível definir o máximo do progresso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value: %1</source>
        <translation>O programa não conseguiu definir o valor do progresso: %1</translation>
    </message>
    <message>
        <source>The program could not set the progress value.

%1</source>
        <translation>O programa não conseguiu definir o valor do progresso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set the progress value: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu definir o valor do progresso: %1.</translation>
    </message>
    <message>
        <source>set the progress value: %1</source>
        <translation>Não foi possível definir o valor do progresso: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property: %1</source>
        <translation>O programa não conseguiu definir uma propriedade da barra de progresso: %1</translation>
    </message>
    <message>
        <source>The program could not set a progress-bar property.

%1</source>
        <translation>O programa não conseguiu definir uma propriedade da barra de progresso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not set a progress-bar property: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu definir uma propriedade da barra de progresso: %1.</translation>
    </message>
    <message>
        <source>set a progress-bar property: %1</source>
        <translation>Não foi possível definir uma propriedade da barra de progresso: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar: %1</source>
        <translation>O programa não conseguiu avançar a barra de progresso: %1</translation>
    </message>
    <message>
        <source>The program could not advance the progress bar.

%1</source>
        <translation>O programa não conseguiu avançar a barra de progresso.

%1</translation>
    </message>
    <message>
        <source>Clearing stopped: the program could not advance the progress bar: %1.</source>
        <translation>Esvaziamento interrompido: o programa não conseguiu avançar a barra de progresso: %1.</translation>
    </message>
    <message>
        <source>advance the progress bar: %1</source>
        <translation>Não foi possível avançar a barra de progresso: %1</translation>
    </message>
</context>
<context>
    <name>runtime::FolderList</name>
    <message>
        <source>%1, open folder, level %2</source>
        <translation>%1, pasta aberta, nível %2</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, nível %2</translation>
    </message>
</context>
<context>
    <name>runtime::ProgressBar</name>
    <message>
        <source>no such property</source>
        <translation>essa propriedade não existe</translation>
    </message>
    <message>
        <source>below the minimum</source>
        <translation>o valor está abaixo do mínimo</translation>
    </message>
    <message>
        <source>outside the bar&apos;s range</source>
        <translation>o valor está fora do intervalo da barra</translation>
    </message>
</context>
<context>
    <name>runtime::messageBox</name>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
</TS>
