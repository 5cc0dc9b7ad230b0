// The form as a screen reader finds it. The window is pixels on a canvas; the program tells this
// script what it tells assistive technology on a desktop (ui/page_mirror.cpp), and the script
// keeps hidden page elements in step: a labelled field per box with its text and description,
// the button, the focus, a polite live region for the results and an alert for an error. Keys
// typed in a field go on to the program, as the canvas's keys do; a field that takes the focus
// gives it to its box.
"use strict";
(() => {
  const root = document.createElement("div");
  root.id = "form-mirror";
  root.setAttribute("role", "form");
  const live = document.createElement("div");
  live.setAttribute("aria-live", "polite");
  live.className = "form-mirror-unseen";
  // An error's message: its heading, its sentence and its buttons.
  const alertBox = document.createElement("div");
  alertBox.setAttribute("role", "alert");
  alertBox.className = "form-mirror-unseen";
  alertBox.hidden = true;
  const alertHeading = document.createElement("p");
  const alertText = document.createElement("p");
  const alertButtons = document.createElement("div");
  alertBox.append(alertHeading, alertText, alertButtons);
  document.addEventListener("DOMContentLoaded", () => document.body.append(root, live, alertBox));

  let module = () => undefined; // the program, once it runs
  const elements = new Map(); // control id -> its element
  let shown = { controls: [] };

  const canvas = () => document.getElementById("screen");
  // The hidden text area that Qt's web platform takes keys and text through, beside the canvas.
  const qtTextInput = () => {
    const next = canvas()?.nextElementSibling;
    if (!next?.id?.startsWith("qttextinput_")) return null;
    // The fields stand for it to a screen reader; it only takes keys and text on to Qt.
    next.setAttribute("aria-hidden", "true");
    return next;
  };
  // The page's focus is the application's: on the canvas, Qt's text area or a field or button of
  // ours, or on nothing at all, as when the alert's button it was on has gone.
  const inApplication = () => {
    const active = document.activeElement;
    return document.hasFocus() && (!active || active === document.body || active === canvas() ||
                                   active === qtTextInput() || root.contains(active) ||
                                   alertBox.contains(active));
  };

  // Keys and text go on to Qt's text area; what Qt takes, the browser does not do as well.
  let lastKey = { target: null, at: -Infinity };
  function forward(event) {
    if (event instanceof KeyboardEvent) lastKey = { target: event.target, at: performance.now() };
    const target = qtTextInput();
    if (!target) return;
    let copy;
    if (event instanceof KeyboardEvent) {
      copy = new KeyboardEvent(event.type, {
        key: event.key, code: event.code, location: event.location, repeat: event.repeat,
        ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey,
        metaKey: event.metaKey, keyCode: event.keyCode, charCode: event.charCode,
        which: event.which, bubbles: true, cancelable: true });
    } else if (event instanceof CompositionEvent) {
      copy = new CompositionEvent(event.type, { data: event.data, bubbles: true });
    } else {
      copy = new InputEvent(event.type, {
        inputType: event.inputType, data: event.data, dataTransfer: event.dataTransfer,
        isComposing: event.isComposing, bubbles: true, cancelable: true });
    }
    target.dispatchEvent(copy);
    if (copy.defaultPrevented) event.preventDefault();
    // Nothing typed stays in the field: it shows the box's text as the program has it.
    if (event.type === "compositionend") schedulePlace();
  }
  for (const type of ["keydown", "keyup", "beforeinput", "compositionstart", "compositionupdate",
                      "compositionend"]) {
    root.addEventListener(type, forward);
    alertBox.addEventListener(type, forward);
  }
  // A key pressed while the focus is on nothing (the alert's button gone, the focus not yet on
  // the box to correct) is the application's too, and so is the release of one pressed before.
  for (const type of ["keydown", "keyup"]) {
    document.addEventListener(type, (event) => {
      if (event.target === document.body) forward(event);
    });
  }

  function call(name, id) {
    const program = module();
    if (program && typeof program[name] === "function") program[name](id);
  }

  function create(control) {
    const element = document.createElement(control.kind === "field" ? "input" : "button");
    if (control.kind === "field") {
      element.type = "text";
      for (const attribute of ["autocomplete", "autocorrect", "autocapitalize"])
        element.setAttribute(attribute, "off");
      element.spellcheck = false;
    } else {
      element.type = "button";
      // A screen reader's press. Enter and Space reach the button through Qt, which presses it;
      // the click the browser makes of them is not a second press.
      element.addEventListener("click", () => {
        const byKey = lastKey.target === element && performance.now() - lastKey.at < 1000;
        if (!byKey) call("torvelinPressControl", control.id);
      });
    }
    element.className = "form-mirror-control";
    element.addEventListener("focus", () => {
      const known = shown.controls.find((c) => c.id === control.id) ??
        shown.alert?.controls.find((c) => c.id === control.id);
      if (!known?.focused) call("torvelinFocusControl", control.id);
    });
    return element;
  }

  function place(element, { left, top, width, height }) {
    const screen = canvas();
    const style = element.style;
    style.left = `${(screen?.offsetLeft ?? 0) + left}px`;
    style.top = `${(screen?.offsetTop ?? 0) + top}px`;
    style.width = `${width}px`;
    style.height = `${height}px`;
  }

  function show(container, controls) {
    const wanted = new Set(controls.map((c) => c.id));
    for (const [id, element] of elements)
      if (element.parentElement === container && !wanted.has(id)) {
        element.remove();
        elements.delete(id);
      }
    let previous = null;
    for (const control of controls) {
      let element = elements.get(control.id);
      if (!element) {
        element = create(control);
        elements.set(control.id, element);
      }
      // In the order the focus visits them; an element in its place stays, or it would lose
      // the browser's focus.
      const wantedAt = previous ? previous.nextElementSibling : container.firstElementChild;
      if (wantedAt !== element) container.insertBefore(element, wantedAt);
      previous = element;
      if (control.kind === "field") {
        element.setAttribute("aria-label", control.name);
        if (element.value !== control.value) element.value = control.value;
        if (document.activeElement === element)
          element.setSelectionRange(control.selectionStart, control.selectionEnd);
      } else {
        element.textContent = control.name;
      }
      if (control.description) element.setAttribute("aria-description", control.description);
      else element.removeAttribute("aria-description");
      place(element, control.place);
    }
  }

  // The browser's focus on the field or button of the control that has Qt's, as long as the
  // application has it at all.
  function follow(controls, hadFocus) {
    const focused = controls.find((c) => c.focused);
    const element = focused && elements.get(focused.id);
    if (element && document.activeElement !== element && (hadFocus || inApplication()))
      element.focus({ preventScroll: true });
  }

  let placePending = false;
  function schedulePlace() {
    if (placePending) return;
    placePending = true;
    requestAnimationFrame(() => {
      placePending = false;
      update(shown);
    });
  }

  function update(form) {
    const hadFocus = inApplication(); // a dismissed alert takes the focus with it
    shown = form;
    root.setAttribute("aria-label", form.title ?? "");
    show(root, form.controls);
    if (form.alert) {
      alertHeading.textContent = form.alert.heading;
      alertText.textContent = form.alert.text;
      alertBox.hidden = false;
      show(alertButtons, form.alert.controls);
      follow(form.alert.controls, hadFocus);
    } else {
      show(alertButtons, []);
      alertBox.hidden = true;
      alertHeading.textContent = alertText.textContent = "";
      follow(form.controls, hadFocus);
    }
  }

  // The browser's focus, put on Qt's text area by a click on a box, goes to the box's field.
  document.addEventListener("focusin", (event) => {
    if (event.target === qtTextInput()) follow(shown.alert ? shown.alert.controls : shown.controls);
  });
  window.addEventListener("resize", schedulePlace);

  let announced = 0;
  window.torvelinMirror = {
    attach(getModule) {
      module = getModule;
    },
    update,
    announce(text) {
      // The same words twice are news twice: the region is emptied first.
      live.textContent = "";
      const turn = ++announced;
      setTimeout(() => {
        if (turn === announced) live.textContent = text;
      }, 50);
    },
  };
})();
