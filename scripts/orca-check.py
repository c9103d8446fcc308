#!/usr/bin/python3
# The steps of scripts/orca-check, run inside the private desktop that it starts: Orca, the
# program, and the keys pressed. Prints, step by step, what Orca said and what was expected but not
# said, the accessibility events the program sent during each run, and the clearing rate with and
# without Orca. Every folder it loads is one it made under its own temporary folder; before each
# run it checks over the accessibility bus that the program lists that folder.
import os
import re
import signal
import subprocess
import sys
import time

import dbus
import dbus.mainloop.glib
import pyatspi
from gi.repository import GLib

work = os.environ['ORCA_CHECK_WORK']
spoken_file = os.environ['ORCA_CHECK_SPOKEN']
program = os.environ['ORCA_CHECK_PROGRAM']
events_file = os.path.join(work, 'events')
missing = []


def listen():
    """The event counter, in a process of its own: one line per AT-SPI event that the program sends."""
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    session = dbus.SessionBus()
    address = session.get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
    bus = dbus.bus.BusConnection(address)
    names = {}
    out = open(events_file, 'a', buffering=1)

    def app_of(sender):
        if sender not in names:
            try:
                root = bus.get_object(sender, '/org/a11y/atspi/accessible/root', introspect=False)
                names[sender] = str(root.Get('org.a11y.atspi.Accessible', 'Name',
                                             dbus_interface='org.freedesktop.DBus.Properties'))
            except dbus.DBusException:
                names[sender] = '?'
        return names[sender]

    def on_signal(kind, *args, **kw):
        if app_of(kw['sender']) == 'quendal':
            out.write('%s:%s:%s\n' % (kw['interface'].rsplit('.', 1)[-1], kw['member'], kind))

    for interface in ('Object', 'Window', 'Focus'):
        bus.add_signal_receiver(on_signal, dbus_interface='org.a11y.atspi.Event.' + interface,
                                sender_keyword='sender', interface_keyword='interface', member_keyword='member')
    GLib.MainLoop().run()


if len(sys.argv) > 1 and sys.argv[1] == '--listen':
    listen()
    sys.exit(0)


debug_file = os.path.join(work, 'orca-debug')
steps = []
delays = []
pressed = []  # what the check itself did, as (seconds since midnight, text), shown among what was said


def utterances():
    """What Orca said, as (seconds since midnight, text): its debug log records each utterance as
    it hands it to speech-dispatcher. Orca writes the log in blocks, so the last lines are there
    only once it has written more, or has ended."""
    said, at, text = [], None, None
    with open(debug_file, encoding='utf-8', errors='replace') as f:
        for line in f:
            if at is None:
                found = re.match(r"(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)", line.rstrip('\n'))
                if not found:
                    continue
                h, m, sec, text = found.groups()
                at = int(h) * 3600 + int(m) * 60 + float(sec)
            else:
                text += ' ' + line.strip()  # an utterance of several lines
            if "'{'established" in text:
                said.append((at, text[:text.rindex("'{'established")]))
                at = None
    return said


def module_wrote():
    """What the speech module wrote to its file: the same utterances, less those that the next one
    cancelled before the module got to them."""
    with open(spoken_file, encoding='utf-8', errors='replace') as f:
        return f.read()


def now():
    t = time.time()
    local = time.localtime(t)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (t % 1)


def events():
    with open(events_file) as f:
        return f.read().splitlines()


def key(*keys, delay=0.15):
    pressed.append((now(), 'key ' + ' '.join(keys)))
    subprocess.run(['xdotool', 'key', '--clearmodifiers'] + list(keys), check=True)
    time.sleep(delay)


def type_text(text):
    # At a fast typist's pace (60 ms a key): Orca takes about 20 ms for each of the two events a
    # typed character sends, and typed by a machine (3 ms a key) the characters alone fill its queue
    # past its flood mark (50 events), where it drops every notice still queued at the next focus
    # or selection change.
    pressed.append((now(), 'typed ' + text))
    subprocess.run(['xdotool', 'type', '--delay', '60', text], check=True)


class Step:
    """A step and what Orca should say at it: everything Orca says from its start to the next
    step's start counts for it. Waits until the module's file has it, or for the timeout; the
    verdict is taken from Orca's own log once Orca has ended."""

    def __init__(self, title):
        self.title, self.start, self.events = title, now(), len(events())
        self.event_at = None  # when what the expected utterances answer happened, where a step says
        self.written = len(module_wrote())
        self.expected, self.notes = [], []
        self.once = []  # what is to be said once only in the step
        steps.append(self)

    def check(self, expected, timeout=15.0, quiet=1.0):
        self.expected = expected
        end = time.time() + timeout
        last, since = None, time.time()
        while time.time() < end:
            written = module_wrote()[self.written:]
            if written != last:
                last, since = written, time.time()
            if all(e in written for e in expected) and time.time() - since > quiet:
                break
            time.sleep(0.1)
        return last or ''

    def sent(self):
        return events()[self.events:]


def report():
    said = utterances()
    print('Orca said %d utterances; the speech module wrote %d lines to its file.' %
          (len(said), len(module_wrote().splitlines())))
    for i, step in enumerate(steps):
        until = steps[i + 1].start if i + 1 < len(steps) else float('inf')
        texts = [text for at, text in said if step.start <= at < until]
        print('\n== %s' % step.title)
        # The check's own keys among what was said, so that what they made Orca say (a Tab to the
        # next step's control) is not taken for the program's doing.
        shown = [(at, 0, 'said: ' + text) for at, text in said if step.start <= at < until]
        shown += [(at, 1, '(%s)' % text) for at, text in pressed if step.start <= at < until]
        for _, _, text in sorted(shown):
            print('   %s' % text)
        for note in step.notes:
            print('   %s' % note)
        for e in step.once:
            # Utterances, not the lines of Orca's log that a cut-off one took with it.
            times = sum(1 for text in texts if e in text and ' - EVENT MANAGER: ' not in text)
            if times > 1:
                print('   SAID %d TIMES: %s' % (times, e))
                missing.append('%s: %s said %d times' % (step.title, e, times))
        for e in step.expected:
            if not any(e in text for text in texts) and e not in ' '.join(texts):
                print('   NOT SAID: %s' % e)
                missing.append('%s: %s' % (step.title, e))
                continue
            at = next((at for at, text in said if step.start <= at < until and e in text), None)
            if at is None or step.event_at is None:  # said across utterances, or a step of several keys
                continue
            late = at - step.event_at
            print('   %.2f s after its event: %s' % (late, e))
            delays.append((step.title, e, late))
            if late > 2.0:
                missing.append('%s: %s said %.2f s after its event' % (step.title, e, late))


def find_app(timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app and app.name == 'quendal' and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.3)
    sys.exit('The program did not appear on the accessibility bus.')


def window(app, title):
    for w in app:
        if w.name == title:
            return w
    return None


def names(win):
    return [c.name for c in win]


def lists(app, folder, count):
    """Whether the main window lists exactly `folder` with `count` files."""
    main = window(app, 'Moravin - Quendal')
    shown = names(main) if main else []
    return folder in shown and '%d Files Found Within The Folder' % count in shown


def focus(app, title, name, tries=30):
    """Tab until the control named `name` of window `title` has the focus."""
    for _ in range(tries):
        win = window(app, title)
        if win:
            for control in win:
                if control.name == name and control.getState().contains(pyatspi.STATE_FOCUSED):
                    return
        key('Tab', delay=0.2)
    sys.exit('Could not reach "%s" in "%s" with Tab.' % (name, title))


def make_folder(name, count, read_only_last=False):
    folder = os.path.join(work, name)
    os.mkdir(folder)
    for i in range(1, count + 1):
        open(os.path.join(folder, 'file%05d' % i), 'w').close()
    if read_only_last:
        os.chmod(os.path.join(folder, 'file%05d' % count), 0o444)
    return folder


def load(app, folder, count):
    focus(app, 'Moravin - Quendal', 'Folder')
    key('ctrl+a', 'BackSpace')
    type_text(folder)
    step = Step('Load %s (%d files)' % (os.path.basename(folder), count))
    step.once = ['Loaded %s: ' % folder]
    step.event_at = now()
    key('Return')
    step.check(['Loaded %s: %d file' % (folder, count)], timeout=30)
    if not lists(app, folder, count):
        sys.exit('The program does not list %s: stopping before any run.' % folder)


def files_left(folder):
    return len(os.listdir(folder))


def click(app, title, name):
    """A click of the mouse in the middle of the control named `name` of window `title`."""
    for control in window(app, title):
        if control.name == name:
            x, y, w, h = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            pressed.append((now(), 'click on ' + name))
            subprocess.run(['xdotool', 'mousemove', str(x + w // 2), str(y + h // 2), 'click', '1'], check=True)
            return
    sys.exit('No "%s" in "%s" to click.' % (name, title))


def run(app, folder, count, how, abort_key='alt+a', abort_after=0.4, tries=''):
    """A run of `count` files: 'end' completes, 'stop' stops at the read-only last file, 'abort' is
    aborted with `abort_key` (or 'click', a click on "Abort") `abort_after` seconds after the start.
    Returns the seconds from the key to the end of the deletes."""
    load(app, folder, count)
    focus(app, 'Moravin - Quendal', 'Clear Folder')
    step = Step('%s run, %d files%s' % (how if how != 'abort' else 'abort (%s after %.1f s)' % (abort_key, abort_after),
                                       count, tries))
    started = time.time()
    key('space', delay=0)
    if how == 'abort':
        time.sleep(abort_after)
        step.event_at = now()
        if abort_key == 'click':
            click(app, 'Moravin - Quendal', 'Abort')
        else:
            key(abort_key, delay=0)
    # The end of a run that ends by itself: when the number of files left last changed.
    left, changed = -1, now()
    while time.time() - started < max(120, count / 40):
        left_now = files_left(folder)
        if left_now == left and left_now <= (1 if how == 'stop' else 0 if how == 'end' else count):
            break
        if left_now != left:
            left, changed = left_now, now()
        time.sleep(0.05)
    took = time.time() - started
    if how != 'abort':
        step.event_at = changed
    expected = {'end': ['Clearing finished'],
                'stop': ['Clearing stopped at file%05d' % count, 'Not deleted: the file is read-only'],
                'abort': ['Clearing aborted']}[how]
    step.check(expected, timeout=20)
    sent = step.sent()
    deleted = count - files_left(folder)
    kinds = {}
    for e in sent:
        kinds[e] = kinds.get(e, 0) + 1
    step.notes.append('%.2f s from the key to the last delete' % took)
    step.notes.append('events sent: %d for %d files deleted (%.3f a file): %s' %
                      (len(sent), deleted, len(sent) / max(deleted, 1),
                       ', '.join('%s %d' % (k, v) for k, v in sorted(kinds.items(), key=lambda kv: -kv[1]))))
    return took, deleted


# Orca as installed, but for its debug log, which it writes in blocks: here a line at a time, so that
# the log holds every utterance as soon as it is made, also when Orca has to be killed.
ORCA = """import builtins, sys
opened = builtins.open
def open_lines(file, mode='r', *args, **kwargs):
    if file == sys.argv[-1].split('=', 1)[1] and 'w' in mode:
        return opened(file, mode, 1)
    return opened(file, mode, *args, **kwargs)
builtins.open = open_lines
sys.argv[0] = '/usr/bin/orca'
# Orca will not start beside another Orca of the same user, and --replace kills every one of them:
# another session's reader, another check's. This one runs in a desktop of its own and is ended by
# the check alone, by its own process: it finds no other.
launcher = {'__name__': 'orca_check', '__file__': '/usr/bin/orca'}
exec(compile(opened('/usr/bin/orca').read(), '/usr/bin/orca', 'exec'), launcher)
launcher['otherOrcas'] = lambda: []
sys.exit(launcher['main']())
"""


def start_orca():
    orca = subprocess.Popen(['/usr/bin/python3', '-c', ORCA, '--debug-file=' + debug_file],
                            stdout=open(os.path.join(work, 'orca.log'), 'a'), stderr=subprocess.STDOUT)
    started = module_wrote().count('Screen reader on')
    end = time.time() + 20
    while module_wrote().count('Screen reader on') == started and time.time() < end:
        time.sleep(0.2)
    time.sleep(1)
    return orca


def stop_orca(orca):
    """Orca sometimes hangs saying goodbye: a second signal makes it quit, a kill ends it."""
    for stop in (orca.terminate, orca.terminate, orca.kill):
        if orca.poll() is not None:
            return
        stop()
        try:
            orca.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass


sizes = [int(n) for n in os.environ.get('ORCA_CHECK_SIZES', '20000,100000').split(',') if n]


def main():
    open(events_file, 'w').close()
    listener = subprocess.Popen([sys.executable, __file__, '--listen'])
    orca = start_orca()
    cwd = os.path.join(work, 'start')
    os.mkdir(cwd)
    os.mkdir(os.path.join(cwd, 'inner'))
    env = dict(os.environ, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
    step = Step('Start')
    quendal = subprocess.Popen([program], env=env, cwd=cwd, stderr=open(os.path.join(work, 'quendal.log'), 'w'))
    try:
        app = find_app()
        win = subprocess.run(['xdotool', 'search', '--sync', '--name', 'Moravin - Quendal'],
                             capture_output=True, text=True).stdout.split()[0]
        subprocess.run(['xdotool', 'windowactivate', '--sync', win])
        step.check(['Moravin - Quendal'])

        for count in (30, 1000, 5000):
            run(app, make_folder('end%d' % count, count), count, 'end')
            run(app, make_folder('stop%d' % count, count, read_only_last=True), count, 'stop')
        for count in (1000, 5000):
            run(app, make_folder('abort%d' % count, count), count, 'abort')
        run(app, make_folder('escape5000', 5000), 5000, 'abort', abort_key='Escape')

        # Large folders: loads, one after another of the same folder and of another, a run that
        # completes at 20,000, and aborts by Alt+A, Escape and a click on "Abort" 2 s into a run,
        # each tried three times at 20,000 and once at 100,000. An abort's folder is the next one's.
        for count in sizes:
            folder, other = make_folder('big%d' % count, count), make_folder('other%d' % count, count)
            load(app, folder, count)
            # The list's true count and the position in it, as a table's.
            step = Step('Into the file list of %d files' % count)
            focus(app, 'Moravin - Quendal', 'Files')
            step.check(['table with %d rows' % count, '1 of %d' % count])
            step = Step('End in the file list of %d files' % count)
            step.event_at = now()
            key('End')
            step.check(['%d of %d' % (count, count)])
            # The word at the caret, asked for at the end of the text, is answered.
            focus(app, 'Moravin - Quendal', 'Folder')
            key('End')
            step = Step('Ctrl+Left in the folder box')
            step.event_at = now()
            key('ctrl+Left')
            step.check([os.path.basename(folder)])
            if not lists(app, folder, count):
                sys.exit('The program does not answer after Ctrl+Left in the folder box.')
            load(app, folder, count)
            load(app, other, count)
            if count <= 20000:
                run(app, other, count, 'end')
            for how in ('alt+a', 'Escape', 'click'):
                for attempt in range(1, (3 if count <= 20000 else 1) + 1):
                    run(app, folder, files_left(folder), 'abort', abort_key=how, abort_after=2.0,
                        tries=' (try %d)' % attempt if count <= 20000 else '')

        folder = make_folder('notfound', 0)
        os.rmdir(folder)
        focus(app, 'Moravin - Quendal', 'Folder')
        key('ctrl+a', 'BackSpace')
        type_text(folder)
        step = Step('Load a folder that is not there')
        key('Return')
        step.check(['Error', 'This Folder Cannot Be Found'])
        key('Return')

        focus(app, 'Moravin - Quendal', ">> My Files Aren't Being Deleted")
        step = Step('The "My Files Aren\'t Being Deleted" window')
        key('Return')
        step.check(["My Files Aren't Being Deleted", 'Currently Being Used By Another Program'])
        key('Escape')

        focus(app, 'Moravin - Quendal', ">> The Program Isn't Working Properly")
        step = Step('The "The Program Isn\'t Working Properly!" window')
        key('Return')
        step.check(["The Program Isn't Working Properly", 'From www.moravin.example And',
                    'support@moravin.example'])
        key('Escape')

        folder = make_folder('retry', 30, read_only_last=True)
        load(app, folder, 30)
        focus(app, 'Moravin - Quendal', ">> My Files Aren't Being Deleted")
        key('Return', delay=1)
        focus(app, "My Files Aren't Being Deleted", 'Remove Other Files From Folder')
        step = Step('The retry run and its end box')
        # The title, which the window's activation says too, where Orca gets to it before the box.
        step.once = ['notification Working... Please Wait!']
        key('space')
        step.check(['Working... Please Wait!', 'All Removable Files Have Been Removed'])
        step = Step('The end box\'s details, by Tab: "Show Details..." hands them the focus')
        key('Tab')
        key('space', delay=1)
        for _ in range(6):
            key('Down', delay=0.4)
        step.check(['Details', '29 files removed', 'Left in the folder', 'file00030'])
        step = Step('The main window afresh after the retry run')
        step.event_at = now()
        key('Escape', delay=1)
        step.check(['Moravin - Quendal', 'Loaded /: '])

        focus(app, 'Moravin - Quendal', 'Browse for a folder')
        step = Step('The browse window')
        key('space')
        drive = '/' if os.stat(cwd).st_dev == os.stat('/').st_dev else ''
        step.check(['Browse dialog', 'Drives combo box', drive])
        step = Step('The drive list dropped down')
        key('alt+Down')
        step.check([drive] if drive else [])
        key('Escape', delay=0.5)
        step = Step('The folder list')
        key('Tab')
        step.check(['Folders', 'start, open folder, level'])
        step = Step('A folder opened in the folder list')
        key('Down')
        key('Return')
        step.check(['inner, open folder, level'])
        key('alt+F4', delay=1)

        # The clearing rate with Orca running and without it, from the key to the last delete, in
        # turns, so that the machine's other load weighs on both alike.
        stop_orca(orca)
        report()
        took = {'with Orca': [], 'without Orca': []}
        for i in range(3):
            for label in took:
                if label == 'with Orca':
                    orca = start_orca()
                took[label].append(run(app, make_folder('rate%d-%d' % (i, len(took[label]) + 3 * (label != 'with Orca')),
                                                        5000), 5000, 'end')[0])
                if label == 'with Orca':
                    stop_orca(orca)
        rates = {label: 5000 / sorted(times)[1] for label, times in took.items()}
        print('\n== Clearing rate, 5,000 files, in turns (median of 3)')
        for label, rate in rates.items():
            print('   %s: %.0f files/s (%s s)' % (label, rate, ', '.join('%.2f' % t for t in took[label])))
        ratio = rates['with Orca'] / rates['without Orca']
        print('   with / without: %.3f' % ratio)
        if ratio < 0.95:
            missing.append('the rate with Orca is %.1f%% below the rate without it' % (100 * (1 - ratio)))
    finally:
        quendal.terminate()
        quendal.wait()
        stop_orca(orca)
        listener.terminate()


    if delays:
        late = sorted(d for _, _, d in delays)
        print('\n== Delays from each event to its utterance: %d said, median %.2f s, longest %.2f s (%s: %s)' %
              (len(late), late[len(late) // 2], late[-1], *max(delays, key=lambda d: d[2])[:2]))
    print('\n%d expected but not said, or said late%s' % (len(missing), ''.join('\n   ' + m for m in missing)))
    return 1 if missing else 0


if __name__ == '__main__':
    signal.signal(signal.SIGTERM, lambda *a: sys.exit(1))
    sys.exit(main())
