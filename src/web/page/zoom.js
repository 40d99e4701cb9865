// The picture shown 1 to 8 times its size, each pixel a square block, the
// outline and the area over it at the same zoom, as in the window: the Zoom
// list, Ctrl+plus (or Ctrl+=), Ctrl+minus and Ctrl+0, or Ctrl with the
// wheel over the picture. Pointer positions stay in picture pixels, since
// they are read against the canvas's shown size.

const MIN_ZOOM = 1;
const MAX_ZOOM = 8;

export class Zoom {
  // `select` lists the zooms by value; `canvas` holds the picture.
  constructor(select, canvas) {
    Object.assign(this, { select, canvas, zoom: MIN_ZOOM });
    select.addEventListener('change', () => this.set(Number(select.value)));
    document.addEventListener('keydown', (event) => {
      if (!event.ctrlKey || event.altKey || event.metaKey) return;
      const steps = { '+': 1, '=': 1, '-': -1 }[event.key];
      if (steps) this.set(this.zoom + steps);
      else if (event.key === '0') this.set(MIN_ZOOM);
      else return;
      // Not the browser's own zoom of the whole page.
      event.preventDefault();
    });
    canvas.addEventListener('wheel', (event) => {
      if (!event.ctrlKey || event.deltaY === 0) return;
      event.preventDefault();
      this.set(this.zoom - Math.sign(event.deltaY));
    }, { passive: false });
  }

  set(zoom) {
    this.zoom = Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, zoom));
    this.select.value = String(this.zoom);
    this.apply();
  }

  // Sizes the canvas's picture, as loaded, at the zoom.
  apply() {
    this.canvas.style.width = `${this.canvas.width * this.zoom}px`;
    this.canvas.style.height = `${this.canvas.height * this.zoom}px`;
  }
}
