// A skin's four windows as a player in a web page shows them, stacked as a
// player stacks them (main, its shaded bar, equalizer, its shaded bar): each
// its part of its bitmap, cut by the browser's own clip path from its
// section's polygons. Each polygon is one polygon of an SVG clipPath
// (nonzero, as a clip path fills), the clipPath their union: what a player
// running in a page shows, pixel for pixel.

const SVG = 'http://www.w3.org/2000/svg';

// The clipPath element `id` holding `polygons` (Int32Arrays of x, y pairs,
// in the window's pixels), new or refilled.
export function fillClipPath(defs, id, polygons) {
  let clip = defs.querySelector(`#${id}`);
  if (!clip) {
    clip = document.createElementNS(SVG, 'clipPath');
    clip.id = id;
    clip.setAttribute('clipPathUnits', 'userSpaceOnUse');
    defs.append(clip);
  }
  clip.replaceChildren(...polygons.map((points) => {
    const polygon = document.createElementNS(SVG, 'polygon');
    const corners = [];
    for (let i = 0; i < points.length; i += 2) corners.push(`${points[i]},${points[i + 1]}`);
    polygon.setAttribute('points', corners.join(' '));
    return polygon;
  }));
  return clip;
}

// What a window of the skin view says of its section, below it.
function describe({ section, bitmap, part, polygons, note }) {
  const where = bitmap ? `${bitmap}, ${part.width} x ${part.height} at ${part.x},${part.y}` : 'no bitmap';
  const shape = polygons ? `${polygons.length} polygon${polygons.length === 1 ? '' : 's'}` : 'plain rectangle';
  return [`[${section}]`, where, shape, note].filter(Boolean).join(' · ');
}

export class SkinView {
  // `root` holds the windows, `defs` an SVG <defs> for their clip paths;
  // `onShape(section)` runs when a window's "Shape" is clicked.
  constructor(root, defs, onShape) {
    Object.assign(this, { root, defs, onShape });
  }

  // `windows`: per section { section, bitmap (its file's name, or ''),
  // part { x, y, width, height }, picture (the decoded bitmap, or null),
  // polygons (Int32Arrays, or null for no section), note }.
  show(windows) {
    this.root.replaceChildren(...windows.map((window) => this.figure(window)));
  }

  figure(window) {
    const { section, part, picture, polygons } = window;
    const figure = document.createElement('figure');
    figure.dataset.section = section;
    const canvas = document.createElement('canvas');
    canvas.width = part.width;
    canvas.height = part.height;
    // Without its bitmap the window has nothing to show but its size.
    canvas.classList.toggle('missing', !picture);
    if (picture) {
      canvas.getContext('2d').putImageData(new ImageData(picture.rgba, picture.width, picture.height), -part.x, -part.y,
        part.x, part.y, part.width, part.height);
    }
    // No section: the player's plain rectangle.
    if (polygons) canvas.style.clipPath = `url(#${fillClipPath(this.defs, `clip-${section}`, polygons).id})`;
    const caption = document.createElement('figcaption');
    caption.textContent = describe(window);
    const shape = Object.assign(document.createElement('button'), { type: 'button', textContent: 'Shape' });
    shape.disabled = !picture;
    shape.addEventListener('click', () => this.onShape(section));
    caption.append(' ', shape);
    figure.append(canvas, caption);
    return figure;
  }
}
