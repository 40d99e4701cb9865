// A whole skin in the page: a .wsz or .zip read (zip.js), its listing
// judged and its files kept by the module's skin session, which knows the
// skin's layout; its four windows shown as a player shows them (SkinView);
// a section's part handed to the form to shape; the archive downloaded with
// its new region file, every other entry as it was.
import { SkinView } from './skin-view.js';
import { listEntries, unpack, ZipError } from './zip.js';

// Why a skin cannot be opened or saved, in the command line's words.
export class SkinRefusal extends Error {}

export class SkinPage {
  // `ui`: { root, name, windows, defs }; `ask(type, message)` questions
  // the worker; `readPicture(blob)` decodes a bitmap or throws why it
  // cannot; `onShape(section, picture, part)` opens a section's part in the
  // form.
  constructor(ui, ask, readPicture, onShape) {
    Object.assign(this, { ui, ask, readPicture, onShape, skin: null, saved: true });
    this.view = new SkinView(ui.windows, ui.defs, (section) => this.shape(section));
  }

  // Opens the archive `file`, refusing it whole, before any of it is shown,
  // as the command line refuses it.
  async open(file) {
    // An archive too large is refused before it takes the page's memory.
    const { refusal: sizeRefusal } = await this.ask('skinArchiveSize', { archive: file.name, size: file.size });
    if (sizeRefusal) throw new SkinRefusal(sizeRefusal);
    const bytes = new Uint8Array(await file.arrayBuffer());
    let entries;
    try {
      entries = listEntries(bytes);
    } catch (error) {
      if (!(error instanceof ZipError)) throw error;
      const { refusal } = await this.ask('skinArchiveUnreadable', { archive: file.name, why: error.message });
      throw new SkinRefusal(refusal);
    }
    // Names as stored, as the command line judges them.
    const listing = entries.map(({ rawName, size }) => ({ name: rawName, size }));
    const { refusal, folderFiles } = await this.ask('openSkin', { archive: file.name, bytes, entries: listing });
    if (refusal) throw new SkinRefusal(refusal);
    // Every entry is unpacked once, so that damage anywhere refuses the
    // archive before a word of it is used or carried over. An encrypted
    // entry cannot be, and counts as unreadable where it is needed.
    const unpacked = new Map();
    for (const [index, entry] of entries.entries()) {
      if (entry.encrypted || entry.name.endsWith('/')) continue;
      try {
        unpacked.set(index, unpack(bytes, entry));
      } catch (error) {
        if (!(error instanceof ZipError)) throw error;
        const { refusal: damaged } = await this.ask('skinEntryDamaged', { index, why: error.message });
        throw new SkinRefusal(damaged);
      }
    }
    for (const index of folderFiles) {
      if (unpacked.has(index)) await this.ask('skinFile', { index, bytes: unpacked.get(index) });
    }
    const { refusal: unusable } = await this.ask('skinOpened');
    if (unusable) throw new SkinRefusal(unusable);
    this.skin = { name: file.name, unpacked, pictures: new Map() };
    await this.decodeBitmaps();
    this.saved = true;
    this.ui.name.textContent = file.name;
    this.ui.root.hidden = false;
    await this.refresh();
  }

  // The windows' bitmaps, each decoded once; one that cannot be read is
  // said so under its window.
  async decodeBitmaps() {
    const { bitmaps } = await this.ask('skinBitmaps');
    for (const { file, index } of bitmaps) {
      if (this.skin.pictures.has(file)) continue;
      try {
        this.skin.pictures.set(file, { picture: await this.readPicture(new Blob([this.skin.unpacked.get(index)])) });
      } catch (error) {
        this.skin.pictures.set(file, { refusal: error.message });
      }
    }
  }

  async refresh() {
    const sizes = [];
    for (const [file, { picture }] of this.skin.pictures) {
      if (picture) sizes.push({ file, width: picture.width, height: picture.height });
    }
    const { windows } = await this.ask('skinWindows', { sizes });
    this.windows = windows.map((window) => {
      const decoded = this.skin.pictures.get(window.bitmap) ?? {};
      return {
        ...window,
        picture: window.fits ? decoded.picture : null,
        note: decoded.refusal ?? window.note,
      };
    });
    this.view.show(this.windows);
  }

  async shape(section) {
    const window = this.windows.find((candidate) => candidate.section === section);
    await this.onShape(section, window.picture, window.part);
  }

  // The form's polygons put into `section`, and the windows show them;
  // returns why they cannot be, or ''.
  async finishSection(section) {
    const { refusal } = await this.ask('finishSection', { section });
    if (refusal) return refusal;
    this.saved = false;
    await this.refresh();
    return '';
  }

  // The archive as it was, with the region file put in, as the module
  // writes it; returns why it cannot be, or ''.
  async download() {
    const { archive, refusal } = await this.ask('skinArchive');
    if (refusal) return refusal;
    const url = URL.createObjectURL(new Blob([archive], { type: 'application/zip' }));
    Object.assign(document.createElement('a'), { href: url, download: this.skin.name }).click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
    this.saved = true;
    return '';
  }
}
