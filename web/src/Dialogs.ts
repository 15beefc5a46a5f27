// The weight dialog and the message box, as the desktop's: modal, Spanish, "Nodalia".

// The page's element of that id; the page is built with all of them but the
// dialogs' own, there once their dialog is made.
export function element<T extends HTMLElement>(id: string): T {
  const found = document.getElementById(id);
  if (!found) throw new Error(`missing #${id}`);
  return found as T;
}

// The dialog of that id. Dialogs wait in templates until first wanted, so
// that the page's first layout does without them and their controls.
export function MadeDialog(id: string): HTMLDialogElement {
  const waiting = document.querySelector<HTMLTemplateElement>(`template[data-dialog="${id}"]`);
  waiting?.replaceWith(waiting.content);
  return element<HTMLDialogElement>(id);
}

// Messages wait their turn: one shown while another is open would take its place.
let lastMessage: Promise<void> = Promise.resolve();

// Shows text in the message box; resolves once it is closed.
export function ShowMessage(text: string): Promise<void> {
  lastMessage = lastMessage.then(
    () =>
      new Promise((resolve) => {
        const box = MadeDialog("MessageBox");
        element("MessageText").textContent = text;
        box.addEventListener("close", () => resolve(), { once: true });
        box.showModal();
      }),
  );
  return lastMessage;
}

// Asks for a link's weight, proposed first and selected so that typing
// replaces it: digits only, at most four, 0 to maxWeight. Enter or "Aceptar"
// with an empty field does nothing; Escape, "Cancelar" or a click or tap
// outside the dialog makes no link (null). The answer is
// given as the dialog is accepted or cancelled, within that key press or click,
// not later with the dialog's close event.
export function AskWeight(proposed: number, maxWeight: number): Promise<number | null> {
  const dialog = MadeDialog("Form2");
  const edit = element<HTMLInputElement>("Edit1");
  const form = element<HTMLFormElement>("WeightForm");
  edit.value = String(Math.min(proposed, maxWeight));
  return new Promise((resolve) => {
    const onInput = (): void => {
      // Pasted or dropped text is filtered like typed text.
      const digits = edit.value.replace(/[^0-9]/g, "").slice(0, 4);
      if (digits !== edit.value) edit.value = digits;
    };
    const onKey = (event: KeyboardEvent): void => {
      if (event.key.length === 1 && !/[0-9]/.test(event.key) && !event.ctrlKey && !event.metaKey) event.preventDefault();
    };
    const finish = (weight: number | null): void => {
      edit.removeEventListener("input", onInput);
      edit.removeEventListener("keydown", onKey);
      form.removeEventListener("submit", onSubmit);
      dialog.removeEventListener("cancel", onCancel);
      dialog.removeEventListener("close", onClose);
      dialog.removeEventListener("click", onClick);
      resolve(weight);
    };
    const onSubmit = (event: SubmitEvent): void => {
      if ((event.submitter as HTMLButtonElement | null)?.value === "cancel") finish(null);
      else if (edit.value === "" || Number(edit.value) > maxWeight) event.preventDefault();
      else finish(Number(edit.value));
    };
    const onCancel = (): void => finish(null);
    const onClose = (): void => finish(null);
    // A click on the backdrop reaches the dialog itself, outside its box.
    const onClick = (event: MouseEvent): void => {
      const box = dialog.getBoundingClientRect();
      const outside = event.clientX < box.left || event.clientX > box.right || event.clientY < box.top || event.clientY > box.bottom;
      if (event.target === dialog && outside) dialog.close();
    };
    edit.addEventListener("input", onInput);
    edit.addEventListener("keydown", onKey);
    form.addEventListener("submit", onSubmit);
    dialog.addEventListener("cancel", onCancel);
    dialog.addEventListener("close", onClose);
    dialog.addEventListener("click", onClick);
    dialog.showModal();
    edit.focus();
    edit.select();
  });
}
