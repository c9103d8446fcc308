# GNOME Files (Nautilus) offers "Empty with Moravin Quendal" on a folder through this extension for
# nautilus-python, and starts the program on that folder. It is started through its desktop entry,
# as Files starts every program, with Files' own launch context: the desktop shows the launch until
# the window is up (startup notification), and under Wayland the window is let come to the front.
# The program is given the folder's exact bytes as one argument, with no shell between: a name with
# spaces, quotes or bytes that are not UTF-8 reaches it as it is. Where the desktop entry cannot be
# found, the program is started by its name, the folder after "--".
import os
import subprocess
import threading

import gi
from gi.repository import Gio, GLib, GObject, Nautilus

PROGRAM = "quendal"
DESKTOP_ENTRY = "example.moravin.Quendal.desktop"
ICON = "example.moravin.Quendal"
# The menu item's text in each language the program speaks, as the desktop entries have it.
LABELS = {
    "de": "Mit Moravin Quendal leeren",
    "es": "Vaciar con Moravin Quendal",
    "fr": "Vider avec Moravin Quendal",
    "it": "Svuota con Moravin Quendal",
    "pt_BR": "Esvaziar com o Moravin Quendal",
}
LABEL = "Empty with Moravin Quendal"


def label():
    """The menu item's text in the user's language, found as gettext finds a catalogue: the languages
    of LANGUAGE in turn, then the locale of LC_ALL, LC_MESSAGES or LANG; each by its full name
    ("pt_BR"), then by its language alone ("de_AT" as "de"). English where none matches."""
    locale = next((os.environ[name] for name in ("LC_ALL", "LC_MESSAGES", "LANG") if os.environ.get(name)), "")
    languages = os.environ.get("LANGUAGE", "").split(":") if locale not in ("", "C", "POSIX") else []
    for language in languages + [locale]:
        name = language.split(".")[0].split("@")[0]
        for candidate in (name, name.split("_")[0]):
            if candidate in LABELS:
                return LABELS[candidate]
    return LABEL


def local_folder(item):
    """The folder's path as bytes, or None for anything but one local folder."""
    if not item.is_directory():
        return None
    path = item.get_location().get_path()
    if path is None:  # not on a local file system (a network location, the trash)
        return None
    # PyGObject gives a file name as str decoded with os.fsdecode; fsencode gives its bytes back.
    return os.fsencode(path)


def launch_context():
    """Files' own launch context (GTK 4's display), or None where there is no display."""
    try:
        gi.require_version("Gdk", "4.0")
        from gi.repository import Gdk
    except (ImportError, ValueError):  # another GTK already loaded, or none installed
        return None
    display = Gdk.Display.get_default()
    return display.get_app_launch_context() if display else None


def desktop_entry():
    try:
        return Gio.DesktopAppInfo.new(DESKTOP_ENTRY)
    except TypeError:  # how PyGObject says that the entry was not found
        return None


def empty(_menu_item, folder):
    entry = desktop_entry()
    if entry is not None:
        try:
            # PyGObject hands a str file name on as os.fsencode gives it: the folder's own bytes.
            entry.launch([Gio.File.new_for_path(os.fsdecode(folder))], launch_context())
            return
        except GLib.Error as error:
            print("Empty with Moravin Quendal:", error.message)
    try:
        program = subprocess.Popen([PROGRAM, "--", folder], stdin=subprocess.DEVNULL, start_new_session=True)
    except OSError as error:  # not installed where the file manager looks (PATH)
        print("Empty with Moravin Quendal:", error)
        return
    # Waited for apart, so that the program leaves no zombie behind in the file manager.
    threading.Thread(target=program.wait, daemon=True).start()


class EmptyFolderMenu(GObject.GObject, Nautilus.MenuProvider):
    def item(self, name, folder):
        menu_item = Nautilus.MenuItem(name="EmptyFolderMenu::" + name, label=label(), icon=ICON)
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
