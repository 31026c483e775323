#!/usr/bin/python3
# The program as a screen reader meets it over AT-SPI: started under a virtual X server with the
# accessibility bus of a private session bus (see screen_reader_test.sh), its window tree is read
# and worked the way a screen reader does: names, roles and descriptions, a selector's action, and
# the announcement of a new result.
# Usage: screen_reader_test.py <path of PTambrit>
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def find_frame(timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            for j in range(application.get_child_count() if application else 0):
                frame = application.get_child_at_index(j)
                if frame is not None and frame.get_name() == "Тамбрит":
                    return frame
        time.sleep(0.1)
    return None


def nodes(node):
    yield node
    for i in range(node.get_child_count()):
        yield from nodes(node.get_child_at_index(i))


def run_events(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def act(node, *names):
    """Runs the first of the node's actions whose name is one of `names`."""
    action = node.get_action_iface()
    for i in range(action.get_n_actions()):
        if action.get_action_name(i) in names:
            action.do_action(i)
            return True
    return False


program = sys.argv[1]
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
environment.pop("WAYLAND_DISPLAY", None)
app = subprocess.Popen([program], env=environment)
try:
    frame = find_frame()
    check(frame is not None, "a frame named Тамбрит")
    if frame is None:
        sys.exit(1)
    check(frame.get_role() == Atspi.Role.FRAME, "the main window is a frame")
    everything = list(nodes(frame))

    def named(name, role=None):
        for node in everything:
            if node.get_name() == name and (role is None or node.get_role() == role):
                return node
        return None

    def described(description):
        return [n for n in everything if n.get_description() == description]

    radios = [n for n in everything if n.get_role() == Atspi.Role.RADIO_BUTTON]
    check(
        [r.get_name() for r in radios]
        == ["Время", "Скорость", "Расстояние", "Число", "Сумма", "Топливо", "Расход"],
        "seven radio buttons from the top down",
    )
    group = radios[0].get_parent() if radios else None
    check(group is not None and group.get_name() == "величина", "the selectors' group")
    check(all(r.get_parent() == group for r in radios), "all selectors in the one group")
    check(
        named("пошаговое округление", Atspi.Role.CHECK_BOX) is not None,
        "the check box's name",
    )
    status = [n for n in everything if n.get_role() == Atspi.Role.STATUS_BAR]
    check(bool(status) and status[0].get_name().startswith("Версия"), "the status bar's name")
    for button, description in [
        ("Стир.", "стереть последний знак"),
        ("Очис.", "очистить"),
        ("*", "умножить"),
        ("/", "разделить"),
        ("+", "прибавить"),
        ("-", "вычесть"),
        ("=", "вычислить"),
        (",", "десятичная запятая"),
    ]:
        node = named(button, Atspi.Role.PUSH_BUTTON)
        check(node is not None and node.get_description() == description, f"{button}: {description}")
    # The selectors and the check box tell the function key that works them.
    for radio, key in zip(radios, ["F2", "F3", "F4", "F5", "F6", "F7", "F8"]):
        check(radio.get_description() == "клавиша " + key, f"{radio.get_name()}: клавиша {key}")
    stepwise = named("пошаговое округление", Atspi.Role.CHECK_BOX)
    check(
        stepwise is not None and stepwise.get_description() == "клавиша F9",
        "the check box: клавиша F9",
    )
    first = described("первый операнд")
    check(len(first) == 1 and first[0].get_name() == "`", "the first display line reads its text")
    check(len(described("результат")) == 1, "the result line's description")

    # A screen reader's action on a selector selects it as a click does.
    number = named("Число", Atspi.Role.RADIO_BUTTON)
    check(act(number, "Toggle", "Press"), "the selector has a press or toggle action")
    run_events(0.5)
    checked = [r.get_name() for r in radios if r.get_state_set().contains(Atspi.StateType.CHECKED)]
    check(checked == ["Число"], f"one selector checked after the action: {checked}")
    quantity = described("величина первого операнда")
    check(bool(quantity) and quantity[0].get_name() == "число", "the quantity line follows")

    # 2 + 3 = by the buttons' actions; the result line announces its new text.
    names_changed = []

    def on_name_change(event):
        names_changed.append((event.source.get_description(), event.source.get_name()))

    listener = Atspi.EventListener.new(on_name_change)
    listener.register("object:property-change:accessible-name")
    run_events(0.2)
    for button in ["2", "+", "3", "="]:
        check(act(named(button, Atspi.Role.PUSH_BUTTON), "Press"), f"press {button}")
        run_events(0.2)
    run_events(0.5)
    results = [name for description, name in names_changed if description == "результат"]
    check(bool(results) and results[-1].startswith("=5"), f"the new result announced: {results}")

    # The Menu key opens the context menu, which lists "Скопировать результат" after the two
    # clipboard items, offered now that a result is shown. A menu is no child of the application:
    # a screen reader meets it through the item that takes the focus (Down).
    focused = []

    def on_focus(event):
        if event.detail1 and event.source.get_role() == Atspi.Role.MENU_ITEM:
            focused.append(event.source)

    focus_listener = Atspi.EventListener.new(on_focus)
    focus_listener.register("object:state-changed:focused")
    subprocess.run(["xdotool", "search", "--name", "Тамбрит", "windowfocus", "--sync"], check=False)
    subprocess.run(["xdotool", "key", "Menu"], check=False)
    run_events(0.5)
    subprocess.run(["xdotool", "key", "Down"], check=False)
    run_events(0.5)
    menu = focused[-1].get_parent() if focused else None
    check(menu is not None and menu.get_role() == Atspi.Role.POPUP_MENU, "the context menu opens")
    if menu is not None:
        items = [menu.get_child_at_index(i) for i in range(menu.get_child_count())]
        items = [item for item in items if item.get_role() != Atspi.Role.SEPARATOR]
        names = [item.get_name() for item in items]
        check(
            names[:3] == ["Вставить значение из буфера", "Скопировать в буфер", "Скопировать результат"]
            and names[-2:] == ["Поверх всех окон", "О программе"],
            f"the menu's items: {names}",
        )
        result = items[2] if len(items) > 2 else None
        check(
            result is not None and result.get_state_set().contains(Atspi.StateType.ENABLED),
            "Скопировать результат is offered after a result",
        )
    subprocess.run(["xdotool", "key", "Escape"], check=False)
finally:
    app.kill()
    app.wait()

print("1 passed, 0 failed" if not failures else "0 passed, 1 failed")
sys.exit(1 if failures else 0)
