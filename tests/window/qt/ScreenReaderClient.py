"""What a screen reader finds in the running program, through AT-SPI.

Finds the window "Zengerő", reads the four number boxes through their Value
interface and steps them through their actions, finds a radio button
labelled by its frame, asks the query field and a number box for words,
sentences and lines and the query for its attribute run, hears the
selection of a number box entered by Tab (xdotool) from the box's own part,
types the query through the query field's EditableText, presses "Keresd!"
through its Action, hears the count "Találatok: N db" from a notification
and in the hit list's new name, and again after twenty quick presses
without the gauge's news in between, and enters the list by the keyboard,
where the last focus heard is the first hit's, and on a return the current
hit's. Prints PASS and the count, or FAIL and why, and exits non-zero on
failure.
    python3 ScreenReaderClient.py QUERY
"""
import re
import subprocess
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


# A query's and a number box's words, sentences and line, at the start,
# inside, at the end and past the end of the text, as a screen reader asks
# for them when the cursor moves: (text, start, end) for each offset. A word
# runs from its start to the next word's start, the space included (Qt asks
# the box the same for word starts and word ends); the line holds the end.
WORDS = {
    "ház alma": {
        pyatspi.TEXT_BOUNDARY_WORD_START: [("ház ", 0, 4), ("alma", 4, 8), ("", 8, 8), ("", -1, -1)],
        pyatspi.TEXT_BOUNDARY_WORD_END: [("ház ", 0, 4), ("alma", 4, 8), ("", 8, 8), ("", -1, -1)],
        pyatspi.TEXT_BOUNDARY_SENTENCE_START: [("ház alma", 0, 8), ("ház alma", 0, 8), ("", 8, 8), ("", -1, -1)],
        pyatspi.TEXT_BOUNDARY_LINE_START: [("ház alma", 0, 8), ("ház alma", 0, 8), ("ház alma", 0, 8),
                                           ("", -1, -1)],
    },
    "50": {
        pyatspi.TEXT_BOUNDARY_WORD_START: [("50", 0, 2), ("50", 0, 2), ("", 2, 2), ("", -1, -1)],
        pyatspi.TEXT_BOUNDARY_WORD_END: [("50", 0, 2), ("50", 0, 2), ("", 2, 2), ("", -1, -1)],
        pyatspi.TEXT_BOUNDARY_SENTENCE_START: [("50", 0, 2), ("50", 0, 2), ("", 2, 2), ("", -1, -1)],
        pyatspi.TEXT_BOUNDARY_LINE_START: [("50", 0, 2), ("50", 0, 2), ("50", 0, 2), ("", -1, -1)],
    },
}
OFFSETS = {"ház alma": [0, 5, 8, 9], "50": [0, 1, 2, 3]}


def check_attribute_runs(window):
    """The query is one run of attributes from its first letter to its end,
    at every offset: told of an empty run, a screen reader loses the last
    letter ("virá")."""
    edit = control(window, pyatspi.ROLE_TEXT, "A keresett szó, vagy kifejezés")
    edit.queryEditableText().setTextContents("virág")
    text = edit.queryText()
    for offset in range(6):
        attributes, start, end = text.getAttributeRun(offset, True)
        if (start, end) != (0, 5):
            fail("the attribute run at %d of 'virág' is %d-%d" % (offset, start, end))
        if not attributes:
            fail("the attribute run at %d has no attributes" % offset)


def check_words_and_sentences(window):
    """Each question is answered; one that hung the program would end in a
    D-Bus timeout here."""
    edit = control(window, pyatspi.ROLE_TEXT, "A keresett szó, vagy kifejezés")
    edit.queryEditableText().setTextContents("ház alma")
    box = control(window, pyatspi.ROLE_SPIN_BUTTON, BOXES[3][0])
    for accessible in (edit, box):
        text = accessible.queryText()
        content = text.getText(0, -1)
        for boundary, expected in WORDS[content].items():
            for offset, answer in zip(OFFSETS[content], expected):
                try:
                    heard = tuple(text.getTextAtOffset(offset, boundary))
                except GLib.Error as error:
                    fail("%r at %d (%s) was not answered: %s" % (content, offset, boundary, error))
                if heard != answer:
                    fail("%r at %d (%s) reads %r, not %r" % (content, offset, boundary, heard, answer))


def press_and_hear_the_count(window, query, presses=1):
    edit = control(window, pyatspi.ROLE_TEXT, "A keresett szó, vagy kifejezés")
    edit.queryEditableText().setTextContents(query)
    if edit.queryText().getText(0, -1) != query:
        fail("the query field reads %r" % edit.queryText().getText(0, -1))
    button = control(window, pyatspi.ROLE_PUSH_BUTTON, "Keresd!")
    hit_list = wait_for("the hit list", lambda: pyatspi.findDescendant(
        window, lambda a: a.getRole() == pyatspi.ROLE_LIST and a.name.startswith("Találatok")))
    renames = hit_list.name == "Találatok"

    heard = []
    announced = []
    values = []

    def on_value(event):
        if event.source.getRole() == pyatspi.ROLE_PROGRESS_BAR:
            values.append(event.source.queryValue().currentValue)

    # Each search ends in a notification; the first also renames the list.
    def done():
        return (heard or not renames) and len(announced) >= presses

    def on_name(event):
        if event.source == hit_list:
            heard.append(event)
        if done():
            pyatspi.Registry.stop()

    def on_showing(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            announced.append(event.source.name)
        if done():
            pyatspi.Registry.stop()

    def on_timeout():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    # A call to the program after the registration reaches it after the
    # registry's notice of the new listener, so the program sends the event.
    window.name
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("Keresd! offers the actions %r" % names)
    if presses == 1:
        action.doAction(names.index("Press"))
    else:
        # The action presses once however often it is asked within its
        # animation; the space bar presses at every stroke.
        if not button.queryComponent().grabFocus():
            fail("Keresd! took no focus")
        x_keys(*["space"] * presses)
    GLib.timeout_add_seconds(TIMEOUT, on_timeout)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.deregisterEventListener(on_value, "object:property-change:accessible-value")

    if renames and not heard:
        fail("no name change of the hit list within %d s" % TIMEOUT)
    if len(announced) != presses:
        fail("%d searches, %d notifications" % (presses, len(announced)))
    if not announced or announced[-1] != hit_list.name:
        fail("the notifications said %r, the list is named %r" % (announced, hit_list.name))
    # A screen reader that hears of more than a hundred changes at once drops
    # the rest (Orca's deluge), the count among them: the gauge tells of
    # nothing during a search quicker than a moment, and of at most its
    # tenths during a longer one (twelve a search), even on a loaded machine.
    if len(values) > 2 * presses:
        fail("the gauge told of %d changes during %d searches" % (len(values), presses))
    match = re.fullmatch(r"Találatok: (\d+) db", hit_list.name)
    if not match:
        fail("the hit list is named %r after the change" % hit_list.name)
    count = int(match.group(1))
    if count == 0 or count != hit_list.childCount:
        fail("the name says %d hits, the list holds %d" % (count, hit_list.childCount))
    return count, hit_list


def x_keys(*keys):
    x_window = subprocess.run(["xdotool", "search", "--name", "^Zengerő$"], capture_output=True, text=True,
                              check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window], check=True)
    subprocess.run(["xdotool", "key", "--delay", "40"] + list(keys), check=True)


def keys_and_last_focus(keys, expected):
    """Presses the keys and returns the focus events heard, once the expected
    (role, name) has been the last for a second, or at the deadline."""
    focused = []
    last_heard = [time.monotonic()]
    deadline = time.monotonic() + TIMEOUT

    def on_focus(event):
        if event.detail1:
            focused.append((event.source.getRole(), event.source.name))
            last_heard[0] = time.monotonic()

    def check():
        settled = focused and focused[-1] == expected
        if (settled and time.monotonic() - last_heard[0] > 1) or time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.getDesktop(0).childCount
    x_keys(*keys)
    GLib.timeout_add(200, check)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return focused


def enter_the_list_and_hear_the_current_hit(window, hit_list):
    """Shift+Tab from "Keresd!" enters the list; the last thing focused that
    a screen reader hears of must be the first hit, not the list. Back in the
    list after Tab, it is the current hit, wherever that is."""
    first = hit_list.getChildAtIndex(0).name
    third = hit_list.getChildAtIndex(2).name
    button = control(window, pyatspi.ROLE_PUSH_BUTTON, "Keresd!")
    if not button.queryComponent().grabFocus():
        fail("Keresd! took no focus")
    focused = keys_and_last_focus(["shift+Tab"], (pyatspi.ROLE_LIST_ITEM, first))
    if not focused or focused[-1] != (pyatspi.ROLE_LIST_ITEM, first):
        fail("entering the list, the focus went to %r; the first hit is %r" % (focused, first))
    focused = keys_and_last_focus(["Down", "Down", "Tab", "shift+Tab"], (pyatspi.ROLE_LIST_ITEM, third))
    if not focused or focused[-1] != (pyatspi.ROLE_LIST_ITEM, third):
        fail("back in the list, the focus went to %r; the current hit is %r" % (focused, third))
    return first


def check_number_box_selection(window):
    """Entering a number box selects its text; what a screen reader hears of
    that comes from the box's own part, named after it, in the tree."""
    edit = control(window, pyatspi.ROLE_TEXT, "A keresett szó, vagy kifejezés")
    if not edit.queryComponent().grabFocus():
        fail("the query box took no focus")
    sources = []

    def on_selection(event):
        sources.append((event.source.name, event.source.getIndexInParent(), event.source.parent.name))

    pyatspi.Registry.registerEventListener(on_selection, "object:text-selection-changed")
    keys_and_last_focus(["Tab", "Tab"], (pyatspi.ROLE_SPIN_BUTTON, BOXES[1][0]))
    pyatspi.Registry.deregisterEventListener(on_selection, "object:text-selection-changed")
    if not sources:
        fail("entering the number boxes changed no selection")
    for name, index, parent in sources:
        if index < 0 or name not in (parent, "A keresett szó, vagy kifejezés"):
            fail("a selection changed in %r, child %d of %r" % (name, index, parent))


def main():
    query = sys.argv[1]
    window = wait_for("window Zengerő", main_window)
    check_boxes(window)
    check_radio_group(window)
    check_words_and_sentences(window)
    check_attribute_runs(window)
    check_number_box_selection(window)
    count, hit_list = press_and_hear_the_count(window, query)
    press_and_hear_the_count(window, query, presses=20)
    first = enter_the_list_and_hear_the_current_hit(window, hit_list)
    print("PASS: the hit list is named Találatok: %d db; its first hit %r is heard on entering it" % (count, first))


if __name__ == "__main__":
    main()
