# Drives the installed extension as GNOME's Files does (tst_install): asks it for the menu items of
# a folder, a plain file, two folders, a place that is not local and a folder's background, prints
# how many each gave and the folder's item's label, then activates the folder's item.
#     python3 nautilus_driver.py EXTENSIONS_FOLDER FOLDER_IN_HEX PLAIN_FILE
import os
import sys

import gi

gi.require_version("Nautilus", "4.0")
from gi.repository import Gio  # noqa: E402

sys.path.insert(0, sys.argv[1])
import example_moravin_quendal as extension  # noqa: E402


class Item:
    """What the extension asks of Nautilus's file info."""

    def __init__(self, location, directory):
        self.location, self.directory = location, directory

    def is_directory(self):
        return self.directory

    def get_location(self):
        return self.location


def local(path, directory):
    return Item(Gio.File.new_for_path(os.fsdecode(path)), directory)


folder = local(bytes.fromhex(sys.argv[2]), True)
menu = extension.EmptyFolderMenu()
counts = [
    len(menu.get_file_items([folder])),
    len(menu.get_file_items([local(os.fsencode(sys.argv[3]), False)])),
    len(menu.get_file_items([folder, folder])),
    len(menu.get_file_items([Item(Gio.File.new_for_uri("sftp://host/folder"), True)])),
    len(menu.get_background_items(folder)),
]
print(" ".join(map(str, counts)))
print(menu.get_file_items([folder])[0].get_property("label"))
menu.get_file_items([folder])[0].activate()
