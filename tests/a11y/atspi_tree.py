# SPDX-License-Identifier: GPL-3.0-or-later
"""The running program's accessibility tree as a screen reader reads it, over
AT-SPI.

    atspi_tree.py    (with DISPLAY and DBUS_SESSION_BUS_ADDRESS of the program)

Checks the main window, its tools, value panels and board, then uses the
program from outside: tools pressed through their AT-SPI actions, nodes placed
and linked with the mouse on the board, the weight typed and accepted through
AT-SPI, and a route searched; after each step the names, states and
descriptions that must have changed are read again. Then the step window and
the practice in its place: the hidden table says nothing, and the practice's
explanation is told as it changes. On failure prints what
differed and the whole tree as it was seen.
"""
import subprocess
import sys
import time
from typing import NamedTuple, Optional

import pyatspi
from gi.repository import GLib

APP_NAME = "nodalia"
TOOLS = ("Seleccionar", "Insertar NODO", "Conectar dos NODOS")
# Where the two nodes go, in board pixels: far enough apart to be told apart.
FIRST = (80, 160)
SECOND = (240, 160)
WEIGHT = "7"
# How long the program gets to answer each step.
PATIENCE_S = 20


class Failure(Exception):
    pass


class Row(NamedTuple):
    """One accessible object: exactly one with this role and name must exist;
    checked and description, when given, must match too."""

    role: str
    name: str
    checked: Optional[bool] = None
    description: Optional[str] = None


def tools_with(checked):
    return [Row("radio button", tool, checked=tool == checked) for tool in TOOLS]


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def matching(app, role, name):
    return [node for node in descendants(app) if node.getRoleName() == role and node.name == name]


def has_state(node, state):
    return node.getState().contains(state)


def mismatches(app, rows):
    found = []
    for row in rows:
        nodes = matching(app, row.role, row.name)
        if len(nodes) != 1:
            found.append(f"{len(nodes)} objects with role '{row.role}' and name '{row.name}', not 1")
            continue
        node = nodes[0]
        if row.checked is not None and has_state(node, pyatspi.STATE_CHECKED) != row.checked:
            found.append(f"'{row.name}' is {'not ' if row.checked else ''}checked")
        if row.description is not None and node.description != row.description:
            found.append(f"'{row.name}' is described '{node.description}', not '{row.description}'")
    return found


def tree_dump(node, depth=0):
    marks = [
        label
        for state, label in ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_PRESSED, "pressed"),
                             (pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_SHOWING, "showing"))
        if has_state(node, state)
    ]
    lines = [f"{'  ' * depth}{node.getRoleName()} '{node.name}' '{node.description}' [{' '.join(marks)}]"]
    for child in node:
        if child is not None:
            lines.extend(tree_dump(child, depth + 1))
    return lines


def wait_for(probe):
    """The probe's first true answer, or its last answer once the program has
    had PATIENCE_S; a tree that changes while it is read counts as not yet."""
    deadline = time.monotonic() + PATIENCE_S
    while True:
        try:
            answer = probe()
        except GLib.GError as error:
            answer = None
            if time.monotonic() > deadline:
                raise Failure(f"AT-SPI kept failing: {error}") from error
        if answer or time.monotonic() > deadline:
            return answer
        time.sleep(0.1)


def expect(app, what, rows):
    last = []

    def settled():
        last[:] = mismatches(app, rows)
        return not last

    if not wait_for(settled):
        raise Failure(f"{what}:\n  " + "\n  ".join(last))


def the(app, role, name):
    nodes = wait_for(lambda: matching(app, role, name))
    if len(nodes or []) != 1:
        raise Failure(f"{len(nodes or [])} objects with role '{role}' and name '{name}', not 1")
    return nodes[0]


def press(app, role, name):
    node = the(app, role, name)
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"'{name}' offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def on_board(app, point):
    """The screen position of a board pixel, from the board's own extents."""
    extents = the(app, "canvas", "Tablero").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return str(extents.x + point[0]), str(extents.y + point[1])


def click(app, point):
    xdotool("mousemove", *on_board(app, point), "click", "1")


def drag(app, start, end):
    xdotool("mousemove", *on_board(app, start), "mousedown", "1")
    xdotool("mousemove", *on_board(app, end), "mouseup", "1")


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    apps = wait_for(lambda: [app for app in desktop if app is not None and app.name == APP_NAME])
    if not apps:
        seen = [app.name for app in desktop if app is not None]
        raise Failure(f"no application named '{APP_NAME}' in the AT-SPI desktop after {PATIENCE_S} s; seen: {seen}")
    return apps[0]


def check_window(app):
    expect(app, "the main window as it opens", [
        Row("frame", "Trazaruta"),
        *tools_with("Seleccionar"),
        Row("label", "Nodo de empiezo: ninguno", description="Nodo de empiezo"),
        Row("label", "Nodo de fin: ninguno", description="Nodo de fin"),
        Row("label", "Distancia: 0", description="Distancia"),
        Row("canvas", "Tablero", description="0 nodos, 0 enlaces"),
    ])
    # A frame is a window to a screen reader: the panels inside must not be.
    frames = [node.name for node in descendants(app) if node.getRole() == pyatspi.ROLE_FRAME]
    if frames != ["Trazaruta"]:
        raise Failure(f"the frames are {frames}, not only the main window")
    # With the rows above, exactly one tool is checked.
    radios = [node.name for node in descendants(app) if node.getRole() == pyatspi.ROLE_RADIO_BUTTON]
    if sorted(radios) != sorted(TOOLS):
        raise Failure(f"the radio buttons are {radios}, not the tools {list(TOOLS)}")


def link_with_weight(app):
    drag(app, FIRST, SECOND)
    dialog = the(app, "dialog", "Ingrese PESO")
    the(dialog, "text", "Peso del enlace").queryEditableText().setTextContents(WEIGHT)
    press(dialog, "push button", "Aceptar")


def pick(app, button, point):
    # Qt clicks a tool button before it answers the action, so the click on
    # the board that follows meets the pick tool.
    press(app, "push button", button)
    click(app, point)


def use_the_program(app):
    steps = [
        ("pressing the node tool", lambda: press(app, "radio button", "Insertar NODO"),
         tools_with("Insertar NODO")),
        # The first node starts the route and the last placed ends it, until
        # picked otherwise.
        ("a click on the board", lambda: click(app, FIRST),
         [Row("canvas", "Tablero", description="1 nodo, 0 enlaces"),
          Row("label", "Nodo de empiezo: 1"), Row("label", "Nodo de fin: 1")]),
        ("another click on the board", lambda: click(app, SECOND),
         [Row("canvas", "Tablero", description="2 nodos, 0 enlaces"),
          Row("label", "Nodo de empiezo: 1"), Row("label", "Nodo de fin: 2")]),
        ("pressing the link tool", lambda: press(app, "radio button", "Conectar dos NODOS"),
         tools_with("Conectar dos NODOS")),
        (f"a drag from node to node and the weight {WEIGHT} accepted", lambda: link_with_weight(app),
         [Row("canvas", "Tablero", description="2 nodos, 1 enlace")]),
        ("picking the second node as the start", lambda: pick(app, "Nodo de empiezo", SECOND),
         [Row("label", "Nodo de empiezo: 2")]),
        ("picking the first node as the end", lambda: pick(app, "Nodo de fin", FIRST),
         [Row("label", "Nodo de fin: 1")]),
        ("searching the route", lambda: press(app, "push button", "Buscar ruta"),
         [Row("label", f"Distancia: {WEIGHT}"),
          Row("canvas", "Tablero", description=f"2 nodos, 1 enlace; ruta 2–1, distancia {WEIGHT}")]),
    ]
    for what, act, rows in steps:
        act()
        expect(app, f"after {what}", rows)


def heard(events, what):
    """Whether what(event) held for an event received, once the events due
    have been taken from the bus."""
    context = GLib.MainContext.default()

    def check():
        while context.iteration(False):
            pass
        return any(what(event) for event in events)

    return wait_for(check)


def listening(kinds):
    """A list that fills with the events of those kinds, and the way to stop."""
    events = []
    listener = lambda event: events.append(
        (event.type, event.source.getRoleName(), event.source.name, event.detail1, event.any_data))
    for kind in kinds:
        pyatspi.Registry.registerEventListener(listener, kind)
    return events, lambda: [pyatspi.Registry.deregisterEventListener(listener, kind) for kind in kinds]


def hear_the_board(app):
    """The board's nodes listed with their links, the node under the keyboard
    cursor told as the cursor comes to it, and the listing told as it changes."""
    canvas = the(app, "canvas", "Tablero")
    nodes = [f"Nodo 1: enlace con 2, peso {WEIGHT}; nodo de fin", f"Nodo 2: enlace con 1, peso {WEIGHT}; nodo de empiezo"]
    listed = lambda: [child.name for child in canvas if child is not None and child.getRoleName() == "list item"]
    if wait_for(lambda: listed() == nodes) is None or listed() != nodes:
        raise Failure(f"the board lists {listed()}, not {nodes}")

    events, stop = listening(["object:state-changed:focused", "focus:"])
    try:
        canvas.queryComponent().grabFocus()
        if not wait_for(lambda: has_state(canvas, pyatspi.STATE_FOCUSED)):
            raise Failure("the board did not take the focus")
        # The cursor starts in the board's middle, level with the first node.
        steps = (160 - FIRST[0]) // 10
        xdotool("key", "--delay", "20", *["shift+Left"] * steps)
        if not heard(events, lambda event: event[2] == nodes[0] and event[0].startswith("object:state-changed:focused")
                     and event[3] == 1):
            raise Failure(f"the node under the cursor was not told; events: {events}")
    finally:
        stop()

    # A third node, alone, made the end: the listing tells there is no route.
    events, stop = listening(["object:text-changed"])
    try:
        press(app, "radio button", "Insertar NODO")
        click(app, (160, 260))
        pick(app, "Nodo de fin", (160, 260))
        press(app, "push button", "Buscar ruta")
        if not heard(events, lambda event: event[2] == "Recorrido" and "Nodos no conectados" in str(event[4])):
            raise Failure(f"the listing's 'Nodos no conectados' was not told; events: {events}")
    finally:
        stop()


def key_in_main_window(key):
    """key pressed with the main window focused, once the X server says it is."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Trazaruta"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        raise Failure("no main window to press keys in")

    def focused():
        subprocess.run(["xdotool", "windowfocus", found[0]], stderr=subprocess.DEVNULL)
        return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip() == found[0]

    if not wait_for(focused):
        raise Failure("the main window did not take the focus")
    xdotool("key", key)


def side_window(app, name):
    # Qt gives a window with a parent the role of a filler.
    return the(app, "filler", name)


def cells(table):
    """The names of a table's cells, headers left out."""
    return [node.name for node in table if node is not None and node.getRole() == pyatspi.ROLE_TABLE_CELL]


def practise(app):
    """The step window, then the practice in its place: the hidden step
    window's table must say nothing, and the practice's explanation must be
    told when it changes, though the focus stays in the answer field."""
    key_in_main_window("F5")
    steps = the(side_window(app, "Paso a paso"), "table", "Tabla de etiquetas")
    if not wait_for(lambda: cells(steps)):
        raise Failure("the step window's table has no cells")
    key_in_main_window("F6")
    practice = side_window(app, "Práctica")
    if not wait_for(lambda: not cells(steps)):
        raise Failure(f"the hidden step window's table still reads out {cells(steps)}")

    told = []
    listener = lambda event: told.append(event.source.name)
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    try:
        entry = the(practice, "text", "Nodo que se fija")
        entry.queryComponent().grabFocus()
        xdotool("type", "2")
        xdotool("key", "Return")
        context = GLib.MainContext.default()

        def heard():
            while context.iteration(False):
                pass
            return any(name.startswith("Bien: en el paso 0 se fija 2") for name in told)

        if not wait_for(heard):
            raise Failure(f"the explanation was not told; names changed: {told}")
        if not wait_for(lambda: entry.description.startswith("Bien: en el paso 0 se fija 2")):
            raise Failure(f"the answer field, focused, is described '{entry.description}', not by the explanation")
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")


def main():
    app = None
    try:
        app = find_application()
        check_window(app)
        use_the_program(app)
        hear_the_board(app)
        practise(app)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        if app is not None:
            print("The tree as seen over AT-SPI (role 'name' 'description' [states]):", file=sys.stderr)
            try:
                print("\n".join(tree_dump(app)), file=sys.stderr)
            except GLib.GError as error:
                print(f"  unreadable: {error}", file=sys.stderr)
        return 1
    print("AT-SPI showed the window, tools, panels and board as expected, followed them through a route search,"
          " listed the board's nodes, told the node under the cursor and the listing as it changed,"
          " and told the practice's explanation with the step window's table hidden")
    return 0


if __name__ == "__main__":
    sys.exit(main())
