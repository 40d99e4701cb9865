// The area drag of "Set Area", as the window does it: a rectangle dragged
// over the picture from where the button went down (Shift alone makes it a
// square), shown while it is dragged; on release the pixels it showed, the
// far column and row left out, become the area the trace works in.

// The area a rectangle over a picture of `pictureWidth` x `pictureHeight` shows, as
// { left, top, right, bottom }, inclusive. A square may reach past the
// right or bottom edge; the area stops there, where the page shows the
// picture end and where quorvel-cli trace --area must stop too (an exact
// trace of the area beyond would also take more memory than the module has).
function areaOf({ left, top, width, height }, pictureWidth, pictureHeight) {
  return {
    left,
    top,
    right: Math.min(left + width - 1, pictureWidth - 1),
    bottom: Math.min(top + height - 1, pictureHeight - 1),
  };
}

// The pixel of `canvas`'s picture under the pointer of `event`, as [x, y]:
// at a zoom, a place inside a pixel names the pixel, not a fraction of it.
export function pixelAt(canvas, event) {
  const box = canvas.getBoundingClientRect();
  return [
    Math.floor(((event.clientX - box.left) * canvas.width) / box.width),
    Math.floor(((event.clientY - box.top) * canvas.height) / box.height),
  ];
}

// Follows the pointer over `canvas` while `active`, drawing the rectangle
// into the SVG element `preview` (in the picture's pixels); `onMove(x, y)`
// tells where the pointer is during a drag and `onArea(area)` the area
// once the button is released.
export class AreaDrag {
  constructor(canvas, preview, { onMove, onArea }) {
    Object.assign(this, { canvas, preview, onMove, onArea, active: false, anchor: null, rect: null });
    canvas.addEventListener('pointerdown', (event) => this.down(event));
    canvas.addEventListener('pointermove', (event) => this.move(event));
    canvas.addEventListener('pointerup', () => this.up());
  }

  get dragging() {
    return this.anchor !== null;
  }

  down(event) {
    if (!this.active || event.button !== 0 || this.anchor) return;
    this.canvas.setPointerCapture(event.pointerId);
    const [x, y] = pixelAt(this.canvas, event);
    this.anchor = [x, y];
    this.show({ left: x, top: y, width: 0, height: 0 });
  }

  move(event) {
    if (!this.anchor) return;
    let [x, y] = pixelAt(this.canvas, event);
    x = Math.min(Math.max(x, 0), this.canvas.width);
    y = Math.min(Math.max(y, 0), this.canvas.height);
    // Squared after clamping, so the square may reach past the right or
    // bottom edge of the picture.
    const [ax, ay] = this.anchor;
    if (event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey) {
      if (x - ax < y - ay) x = ax + (y - ay);
      if (y - ay < x - ax) y = ay + (x - ax);
    }
    this.show({ left: Math.min(x, ax), top: Math.min(y, ay), width: Math.abs(ax - x), height: Math.abs(ay - y) });
    this.onMove(x, y);
  }

  // The area is what the rectangle showed after the last move, whatever
  // the release position.
  up() {
    if (!this.anchor) return;
    this.anchor = null;
    this.onArea(areaOf(this.rect, this.canvas.width, this.canvas.height));
  }

  show(rect) {
    this.rect = rect;
    for (const [name, value] of Object.entries({ x: rect.left, y: rect.top, width: rect.width, height: rect.height })) {
      this.preview.setAttribute(name, value);
    }
    this.preview.style.display = '';
  }

  // The rectangle gone, for a new picture.
  reset() {
    this.anchor = null;
    this.preview.style.display = 'none';
  }
}
