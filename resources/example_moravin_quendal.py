# GNOME Files (Nautilus) offers "Empty with Moravin Quendal" on a folder through this extension for
# nautilus-python, and starts the program on that folder. The program is given the folder's exact
# bytes as one argument after "--", with no shell between: a name with spaces, quotes, a leading
# "-" or bytes that are not UTF-8 reaches it as it is.
import os
import subprocess
import threading

from gi.repository import GObject, Nautilus

PROGRAM = "quendal"
LABEL = "Empty with Moravin Quendal"
ICON = "example.moravin.Quendal"


def local_folder(item):
    """The folder's path as bytes, or None for anything but one local folder."""
    if not item.is_directory():
        return None
    path = item.get_location().get_path()
    if path is None:  # not on a local file system (a network location, the trash)
        return None
    # PyGObject gives a file name as str decoded with os.fsdecode; fsencode gives its bytes back.
    return os.fsencode(path)


def empty(_menu_item, folder):
    try:
        program = subprocess.Popen([PROGRAM, "--", folder], stdin=subprocess.DEVNULL, start_new_session=True)
    except OSError as error:  # not installed where the file manager looks (PATH)
        print("Empty with Moravin Quendal:", error)
        return
    # Waited for apart, so that the program leaves no zombie behind in the file manager.
    threading.Thread(target=program.wait, daemon=True).start()


class EmptyFolderMenu(GObject.GObject, Nautilus.MenuProvider):
    def item(self, name, folder):
        menu_item = Nautilus.MenuItem(name="EmptyFolderMenu::" + name, label=LABEL, icon=ICON)
        menu_item.connect("activate", empty, folder)
        return [menu_item]

    # Nautilus 43 calls these with the files alone, earlier versions with the window first.
    def get_file_items(self, *arguments):
        files = arguments[-1]
        folder = local_folder(files[0]) if len(files) == 1 else None
        return self.item("Selection", folder) if folder else []

    def get_background_items(self, *arguments):
        folder = local_folder(arguments[-1])
        return self.item("Background", folder) if folder else []
