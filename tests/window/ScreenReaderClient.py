"""What a screen reader finds in the running program, through AT-SPI.

Finds the window "Zengerő", reads the four number boxes through their Value
interface and steps them through their actions, finds a radio button
labelled by its frame, types the query through the query field's
EditableText, presses "Keresd!" through its Action and waits for the hit
list's new name, which carries the count: "Találatok: N db". Prints PASS and
the count, or FAIL and why, and exits non-zero on failure.
    python3 ScreenReaderClient.py QUERY
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 60  # seconds; generous, since the machine may be loaded

# Name, value, minimum and maximum, from the top of the settings frame.
BOXES = [
    ("Szóvégi egyezés (betű)", 3, 2, 20),
    ("Százalékos egyezés", 10, 0, 90),
    ("Minimum szóhossz", 3, 3, 50),
    ("Maximum szóhossz", 50, 3, 50),
]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            found = find()
        except GLib.Error:
            found = None  # the program is still setting up its side
        if found:
            return found
        if time.monotonic() > deadline:
            fail("no %s within %d s" % (what, TIMEOUT))
        time.sleep(0.2)


def main_window():
    for app in pyatspi.Registry.getDesktop(0):
        for window in app or []:
            if window and window.getRole() == pyatspi.ROLE_FRAME and window.name == "Zengerő":
                return window
    return None


def control(window, role, name):
    def matches(accessible):
        return accessible.getRole() == role and accessible.name == name

    return wait_for("%s %r" % (role, name), lambda: pyatspi.findDescendant(window, matches))


def check_boxes(window):
    for name, value, minimum, maximum in BOXES:
        box = control(window, pyatspi.ROLE_SPIN_BUTTON, name)
        v = box.queryValue()
        seen = (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)
        if seen != (value, minimum, maximum, 1):
            fail("box %r reads value, minimum, maximum, step %r" % (name, seen))
    # Increase and Decrease step as the arrows do, and clamp at the bounds.
    top = control(window, pyatspi.ROLE_SPIN_BUTTON, BOXES[3][0])
    first = control(window, pyatspi.ROLE_SPIN_BUTTON, BOXES[0][0])
    for box, step, expected in ((first, "Increase", 4), (first, "Decrease", 3), (top, "Increase", 50)):
        action = box.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if step not in names:
            fail("box %r offers the actions %r" % (box.name, names))
        action.doAction(names.index(step))
        text = box.queryText().getText(0, -1)
        if (box.queryValue().currentValue, text) != (expected, str(expected)):
            fail("%s on box %r gives %r, %r" % (step, box.name, box.queryValue().currentValue, text))


def check_radio_group(window):
    button = control(window, pyatspi.ROLE_RADIO_BUTTON, "Angol (192 700 szó)")
    labels = [relation.getTarget(i).name
              for relation in button.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for i in range(relation.getNTargets())]
    if "Szótár kiválasztása" not in labels:
        fail("a radio button is labelled by %r" % labels)


def press_and_hear_the_count(window, query):
    edit = control(window, pyatspi.ROLE_TEXT, "A keresett szó, vagy kifejezés")
    edit.queryEditableText().setTextContents(query)
    if edit.queryText().getText(0, -1) != query:
        fail("the query field reads %r" % edit.queryText().getText(0, -1))
    button = control(window, pyatspi.ROLE_PUSH_BUTTON, "Keresd!")
    hit_list = control(window, pyatspi.ROLE_LIST, "Találatok")

    heard = []

    def on_name(event):
        if event.source == hit_list:
            heard.append(event)
            pyatspi.Registry.stop()

    def on_timeout():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    # A call to the program after the registration reaches it after the
    # registry's notice of the new listener, so the program sends the event.
    window.name
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("Keresd! offers the actions %r" % names)
    action.doAction(names.index("Press"))
    GLib.timeout_add_seconds(TIMEOUT, on_timeout)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")

    if not heard:
        fail("no name change of the hit list within %d s" % TIMEOUT)
    match = re.fullmatch(r"Találatok: (\d+) db", hit_list.name)
    if not match:
        fail("the hit list is named %r after the change" % hit_list.name)
    count = int(match.group(1))
    if count == 0 or count != hit_list.childCount:
        fail("the name says %d hits, the list holds %d" % (count, hit_list.childCount))
    return count


def main():
    query = sys.argv[1]
    window = wait_for("window Zengerő", main_window)
    check_boxes(window)
    check_radio_group(window)
    count = press_and_hear_the_count(window, query)
    print("PASS: the hit list is named Találatok: %d db" % count)


if __name__ == "__main__":
    main()
